#pragma once

#include <QString>

class QWidget;

// The boxes and dialogs any window may open go through here, so that tests can
// script the answers instead of opening a real modal box. A feature's own dialog
// has its question declared in that feature, injected the same way.
class Dialogues {
public:
    enum class Reponse { Oui, Non, Ignorer, Annuler, Fusionner };

    virtual ~Dialogues() = default;
    // Question box: question icon, buttons "Oui", "Non", "Ignorer"; only Oui acts.
    virtual Reponse question(QWidget* parent, const QString& texte) = 0;
    // Question with "Oui", "Non" and "Annuler" (for unsaved changes).
    virtual Reponse questionAnnulable(QWidget* parent, const QString& texte) = 0;
    // Question about a file changed elsewhere: "Oui" (replace it), "Non" (leave it)
    // and "Fusionner" (merge), each explained in the box; closing the box is Non.
    virtual Reponse questionFusion(QWidget* parent, const QString& texte) { return question(parent, texte); }
    // A reading about to be recorded onto a row that holds another one: "Garder les
    // deux" (Oui, the default), "Remplacer" (Non) and "Annuler"; closing the box is Annuler.
    virtual Reponse questionMesureRemplie(QWidget* parent, const QString& texte)
    {
        return questionAnnulable(parent, texte);
    }
    // Information box with one OK button.
    virtual void information(QWidget* parent, const QString& texte) = 0;
    // Information about a file just written, with "OK" and "Ouvrir", which opens the
    // file with the desktop's application for it.
    virtual void informationFichier(QWidget* parent, const QString& texte, const QString& /*chemin*/)
    {
        information(parent, texte);
    }
    // File-open dialog; returns the chosen path, or an empty text when cancelled.
    virtual QString ouvrirFichier(QWidget* parent, const QString& dossierDepart, const QString& nomFichier,
                                  const QString& filtre) = 0;
    // Shows a secondary window modally and returns when it is closed.
    virtual void montrerModal(QWidget* fenetre) = 0;
};
