/*
 * Copies a picture of a window to the clipboard and tells the user through the injected Dialogues
 * whether that worked. A main window is grabbed from its central widget, below the menu bar.
 */
#include "platform/CopieEcran.h"

#include "platform/Dialogues.h"

#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMimeData>

bool CopieEcran(QWidget* fenetre)
{
    if (!fenetre)
        return false;
    QWidget* client = fenetre;
    if (auto* principale = qobject_cast<QMainWindow*>(fenetre); principale && principale->centralWidget())
        client = principale->centralWidget();
    const QImage image = client->grab().toImage();
    if (image.isNull())
        return false;
    QClipboard* pressePapier = QApplication::clipboard();
    pressePapier->setImage(image);
    const QMimeData* contenu = pressePapier->mimeData();
    // The clipboard is read back, so an image it did not take counts as a failure.
    return contenu && contenu->hasImage();
}

void CopierEtInformer(QWidget* fenetre, Dialogues& dialogues)
{
    const bool copiee = CopieEcran(fenetre);
    dialogues.information(fenetre, QString::fromUtf8(copiee ? MessageCopieEcran : MessageCopieEcranEchec));
}
