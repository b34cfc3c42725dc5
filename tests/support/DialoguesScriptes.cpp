/*
 * Test dialogs answer from queues that the test fills beforehand, and they log each request. Each
 * answer is taken from the front of its queue; an empty queue gives Non, an empty path or a
 * cancelled choice. Optional hooks let a test act on the parent or on a modal window, or answer
 * file dialogs itself.
 */
#include "DialoguesScriptes.h"

#include <QWidget>

Dialogues::Reponse DialoguesScriptes::question(QWidget* parent, const QString& texte)
{
    questions << texte;
    // The hook runs before the answer is taken, so it can still append to reponses.
    if (surQuestion)
        surQuestion(parent);
    return reponses.isEmpty() ? Reponse::Non : reponses.takeFirst();
}

Dialogues::Reponse DialoguesScriptes::questionAnnulable(QWidget* parent, const QString& texte)
{
    // Shares the same queue and log as question.
    return question(parent, texte);
}

void DialoguesScriptes::information(QWidget*, const QString& texte) { informations << texte; }

QString DialoguesScriptes::ouvrirFichier(QWidget* parent, const QString& dossierDepart, const QString& nomFichier,
                                         const QString& filtre)
{
    // Recorded even when surFichier answers, which then leaves fichiers untouched.
    demandesFichier.append({dossierDepart, nomFichier, filtre});
    if (surFichier)
        return surFichier(parent, dossierDepart, nomFichier, filtre);
    return fichiers.isEmpty() ? QString() : fichiers.takeFirst();
}

void DialoguesScriptes::montrerModal(QWidget* fenetre)
{
    // The window is only named and never shown; fenetre must not be null.
    fenetresModales << fenetre->objectName();
    if (surFenetreModale)
        surFenetreModale(fenetre);
}

std::optional<DemandePeriode> DialoguesScriptes::demander(QWidget*, const DemandePeriode& proposee)
{
    demandesPeriode << proposee;
    return periodes.isEmpty() ? std::nullopt : periodes.takeFirst();
}

std::optional<qsizetype> DialoguesScriptes::choisir(QWidget*, const QList<SauvegardeProposee>& sauvegardes)
{
    listesSauvegardes << sauvegardes;
    return choixSauvegardes.isEmpty() ? std::nullopt : choixSauvegardes.takeFirst();
}
