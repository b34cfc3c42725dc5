/*
 * Builds a dialog's button box with a default accepting button and an Annuler button. Only
 * rejection is wired to the dialog here, so the caller must connect accepted().
 */
#include "platform/BoutonsDialogue.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

BoutonsDialogue CreerBoutonsDialogue(QDialog* dialogue, const QString& texte, const QString& nom)
{
    BoutonsDialogue b;
    b.boite = new QDialogButtonBox(dialogue);
    b.valider = b.boite->addButton(texte, QDialogButtonBox::AcceptRole);
    b.valider->setObjectName(nom);
    b.valider->setDefault(true);
    b.boite->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("BtAnnuler"));
    QObject::connect(b.boite, &QDialogButtonBox::rejected, dialogue, &QDialog::reject);
    return b;
}
