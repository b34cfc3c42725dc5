#pragma once

#include "report/core/OptionsRapport.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class QWidget;

// The period of a report: a window of rows described by `fenetre`, or the dates
// du..au; with the guideline to judge by and whether the readings are listed.
struct DemandePeriode {
    bool parDates = false;
    QDate du;
    QDate au;
    QString fenetre;
    NormeTension norme = NormeTension::Esc2024;
    bool listeMesures = false;
};

// A backup offered for restoring: when it was made and the readings it holds
// (-1 when it cannot be read).
struct SauvegardeProposee {
    QDateTime instant;
    int mesures = -1;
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
    // Asks which backup to read, among `sauvegardes` listed newest first; the index
    // of the one chosen, nothing when cancelled.
    virtual std::optional<qsizetype> choisirSauvegarde(QWidget* parent,
                                                       const QList<SauvegardeProposee>& sauvegardes) = 0;
};
