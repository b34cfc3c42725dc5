#pragma once

#include "app/ChoixSauvegarde.h"
#include "platform/Dialogues.h"
#include "report/QuestionPeriode.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Dialogs for tests, the report's period and the backup choice among them: records
// every text shown and gives the scripted answers in order (Non when the script is
// exhausted). Nothing is opened.
class DialoguesScriptes final : public Dialogues, public QuestionPeriode, public ChoixSauvegarde {
public:
    // Answers of the next question boxes, in order.
    QList<Reponse> reponses;
    // Paths returned by the next file-open dialogs, in order ("" = cancelled).
    QStringList fichiers;
    // Answers of the next period requests, in order (nothing = cancelled, also when exhausted).
    QList<std::optional<DemandePeriode>> periodes;
    // Answers of the next backup choices, in order (nothing = cancelled, also when exhausted).
    QList<std::optional<qsizetype>> choixSauvegardes;
    // Called when a window is to be shown modally (it is not shown otherwise).
    std::function<void(QWidget*)> surFenetreModale;
    // Called with the parent of each question box, before it is answered.
    std::function<void(QWidget*)> surQuestion;
    // When set, answers the file-open dialogs instead of `fichiers` (for a real dialog).
    std::function<QString(QWidget*, const QString&, const QString&, const QString&)> surFichier;

    QStringList questions;       // texts of the question boxes shown
    QStringList informations;    // texts of the information boxes shown
    QStringList fichiersMontres; // files offered to open beside an information
    QStringList fenetresModales; // object names of the windows shown modally
    struct DemandeFichier {
        QString dossier, nom, filtre;
    };
    QList<DemandeFichier> demandesFichier;
    QList<DemandePeriode> demandesPeriode;              // the proposals of the period requests
    QList<QList<SauvegardeProposee>> listesSauvegardes; // the backups offered at each choice

    Reponse question(QWidget* parent, const QString& texte) override;
    Reponse questionAnnulable(QWidget* parent, const QString& texte) override;
    void information(QWidget* parent, const QString& texte) override;
    void informationFichier(QWidget* parent, const QString& texte, const QString& chemin) override
    {
        fichiersMontres << chemin;
        information(parent, texte);
    }
    QString ouvrirFichier(QWidget* parent, const QString& dossierDepart, const QString& nomFichier,
                          const QString& filtre) override;
    void montrerModal(QWidget* fenetre) override;
    std::optional<DemandePeriode> demander(QWidget* parent, const DemandePeriode& proposee) override;
    std::optional<qsizetype> choisir(QWidget* parent, const QList<SauvegardeProposee>& sauvegardes) override;
};
