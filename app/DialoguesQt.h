#pragma once

#include "platform/Dialogues.h"

// The real boxes, with Qt's standard buttons (French through the Qt translations).
class DialoguesQt final : public Dialogues {
public:
    Reponse question(QWidget* parent, const QString& texte) override;
    Reponse questionAnnulable(QWidget* parent, const QString& texte) override;
    void information(QWidget* parent, const QString& texte) override;
    QString ouvrirFichier(QWidget* parent, const QString& dossierDepart, const QString& nomFichier,
                          const QString& filtre) override;
    void montrerModal(QWidget* fenetre) override;
    std::optional<DemandePeriode> demanderPeriode(QWidget* parent, const DemandePeriode& proposee) override;
    std::optional<qsizetype> choisirSauvegarde(QWidget* parent, const QList<SauvegardeProposee>& sauvegardes) override;
};
