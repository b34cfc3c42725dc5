#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QWidget;

// The period of a report: a window of rows described by `fenetre`, or the dates du..au.
struct DemandePeriode {
    bool parDates = false;
    QDate du;
    QDate au;
    QString fenetre;
};

// Every box and dialog the program opens goes through here, so that tests can
// script the answers instead of opening a real modal box.
class Dialogues {
public:
    enum class Reponse { Oui, Non, Ignorer, Annuler };

    virtual ~Dialogues() = default;
    // Question box: question icon, buttons "Oui", "Non", "Ignorer"; only Oui acts.
    virtual Reponse question(QWidget* parent, const QString& texte) = 0;
    // Question with "Oui", "Non" and "Annuler" (for unsaved changes).
    virtual Reponse questionAnnulable(QWidget* parent, const QString& texte) = 0;
    // Information box with one OK button.
    virtual void information(QWidget* parent, const QString& texte) = 0;
    // File-open dialog; returns the chosen path, or an empty text when cancelled.
    virtual QString ouvrirFichier(QWidget* parent, const QString& dossierDepart, const QString& nomFichier,
                                  const QString& filtre) = 0;
    // Shows a secondary window modally and returns when it is closed.
    virtual void montrerModal(QWidget* fenetre) = 0;
    // Asks for the period of a report, starting from a proposal; nothing when cancelled.
    virtual std::optional<DemandePeriode> demanderPeriode(QWidget* parent, const DemandePeriode& proposee) = 0;
};
