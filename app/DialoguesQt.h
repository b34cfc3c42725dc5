#pragma once

#include "app/ChoixSauvegarde.h"
#include "platform/Dialogues.h"
#include "report/QuestionPeriode.h"

// The real boxes, with Qt's standard buttons (French through the Qt translations),
// and the real dialogs of the report's period and of the backup to restore.
class DialoguesQt final : public Dialogues, public QuestionPeriode, public ChoixSauvegarde {
public:
    Reponse question(QWidget* parent, const QString& texte) override;
    Reponse questionAnnulable(QWidget* parent, const QString& texte) override;
    Reponse questionFusion(QWidget* parent, const QString& texte) override;
    Reponse questionMesureRemplie(QWidget* parent, const QString& texte) override;
    void information(QWidget* parent, const QString& texte) override;
    void informationFichier(QWidget* parent, const QString& texte, const QString& chemin) override;
    QString ouvrirFichier(QWidget* parent, const QString& dossierDepart, const QString& nomFichier,
                          const QString& filtre) override;
    void montrerModal(QWidget* fenetre) override;
    std::optional<DemandePeriode> demander(QWidget* parent, const DemandePeriode& proposee) override;
    std::optional<qsizetype> choisir(QWidget* parent, const QList<SauvegardeProposee>& sauvegardes) override;
};
