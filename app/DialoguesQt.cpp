/*
 * Answers the program's questions, notices, file requests and modal windows with QMessageBox,
 * QFileDialog and the program's own dialogs, each call blocking until the user answers. Every box
 * takes the title of the parent's top-level window, or the application's display name when there
 * is no parent. The plain yes/no questions share Demander, which turns the standard button
 * returned by exec() into a Dialogues::Reponse. Boxes with buttons of their own compare
 * clickedButton() instead, since those buttons have no standard code.
 */
#include "app/DialoguesQt.h"

#include "app/DialogueSauvegardes.h"
#include "report/DialoguePeriode.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace {
QString TitreBoite(QWidget* parent)
{
    return parent ? parent->window()->windowTitle() : QApplication::applicationDisplayName();
}

// Yes and No are always offered; the third button decides what the box can return, and any result
// other than Yes, No or Ignore falls to Annuler.
Dialogues::Reponse Demander(QWidget* parent, const QString& texte, QMessageBox::StandardButton troisieme)
{
    QMessageBox boite(QMessageBox::Question, TitreBoite(parent), texte, QMessageBox::Yes | QMessageBox::No | troisieme,
                      parent);
    boite.setDefaultButton(QMessageBox::Yes);
    switch (boite.exec()) {
    case QMessageBox::Yes:
        return Dialogues::Reponse::Oui;
    case QMessageBox::No:
        return Dialogues::Reponse::Non;
    case QMessageBox::Ignore:
        return Dialogues::Reponse::Ignorer;
    default:
        return Dialogues::Reponse::Annuler;
    }
}
} // namespace

Dialogues::Reponse DialoguesQt::question(QWidget* parent, const QString& texte)
{
    // The third button here is Ignore, so Annuler can only come from a result that is none of the
    // three buttons.
    const Reponse r = Demander(parent, texte, QMessageBox::Ignore);
    // Closing the box without a button counts as declining.
    return r == Reponse::Annuler ? Reponse::Ignorer : r;
}

Dialogues::Reponse DialoguesQt::questionAnnulable(QWidget* parent, const QString& texte)
{
    // The third button is Cancel, which reaches the default branch of Demander, so the caller can
    // tell cancelling from declining.
    return Demander(parent, texte, QMessageBox::Cancel);
}

Dialogues::Reponse DialoguesQt::questionFusion(QWidget* parent, const QString& texte)
{
    QMessageBox boite(QMessageBox::Question, TitreBoite(parent), texte, QMessageBox::Yes | QMessageBox::No, parent);
    boite.setInformativeText(QStringLiteral("Oui : le remplacer par le tableau.\n"
                                            "Non : le laisser tel quel ; le tableau reste non sauvé.\n"
                                            "Fusionner : relire le fichier tel qu'il est sur le disque, y ajouter les "
                                            "mesures saisies ici depuis la dernière sauvegarde, en retirer celles "
                                            "effacées ici, puis sauver."));
    // The object name lets this button be found by name, as the other named buttons below can be.
    QPushButton* fusionner = boite.addButton(QStringLiteral("Fusionner"), QMessageBox::AcceptRole);
    fusionner->setObjectName(QStringLiteral("BtFusionner"));
    // The answer that loses nothing, on either side, is the one Entrée gives.
    boite.setDefaultButton(fusionner);
    // Escape gives No, which leaves the file as it is and the table unsaved.
    boite.setEscapeButton(QMessageBox::No);
    boite.exec();
    if (boite.clickedButton() == fusionner)
        return Reponse::Fusionner;
    // Yes gives Oui; No, Escape or closing the box give Non.
    return boite.clickedButton() == boite.button(QMessageBox::Yes) ? Reponse::Oui : Reponse::Non;
}

Dialogues::Reponse DialoguesQt::questionMesureRemplie(QWidget* parent, const QString& texte)
{
    // No standard buttons: the box shows only the three added below.
    QMessageBox boite(QMessageBox::Question, TitreBoite(parent), texte, QMessageBox::NoButton, parent);
    QPushButton* garder = boite.addButton(QStringLiteral("Garder les deux"), QMessageBox::YesRole);
    garder->setObjectName(QStringLiteral("BtGarderLesDeux"));
    QPushButton* remplacer = boite.addButton(QStringLiteral("Remplacer"), QMessageBox::NoRole);
    remplacer->setObjectName(QStringLiteral("BtRemplacer"));
    QPushButton* annuler = boite.addButton(QMessageBox::Cancel);
    boite.setDefaultButton(garder);
    boite.setEscapeButton(annuler);
    boite.exec();
    if (boite.clickedButton() == garder)
        return Reponse::Oui;
    // Cancel, Escape or closing the box give Annuler; Oui stands for keeping both readings and Non
    // for replacing.
    return boite.clickedButton() == remplacer ? Reponse::Non : Reponse::Annuler;
}

void DialoguesQt::information(QWidget* parent, const QString& texte)
{
    QMessageBox boite(QMessageBox::Information, TitreBoite(parent), texte, QMessageBox::Ok, parent);
    boite.exec();
}

void DialoguesQt::informationFichier(QWidget* parent, const QString& texte, const QString& chemin)
{
    QMessageBox boite(QMessageBox::Information, TitreBoite(parent), texte, QMessageBox::Ok, parent);
    QPushButton* ouvrir = boite.addButton(QStringLiteral("Ouvrir"), QMessageBox::ActionRole);
    ouvrir->setObjectName(QStringLiteral("BtOuvrir"));
    boite.setDefaultButton(QMessageBox::Ok);
    boite.exec();
    // Ouvrir hands the file to the desktop's default application; only when openUrl reports
    // failure does a second box name the file, with native separators.
    if (boite.clickedButton() == ouvrir && !QDesktopServices::openUrl(QUrl::fromLocalFile(chemin)))
        information(parent, QStringLiteral("Aucune application du bureau n'a pu ouvrir le fichier :\n") +
                                QDir::toNativeSeparators(chemin));
}

QString DialoguesQt::ouvrirFichier(QWidget* parent, const QString& dossierDepart, const QString& nomFichier,
                                   const QString& filtre)
{
    // The start path joins the folder and the proposed name, so the dialog opens there with the
    // name filled in; an empty string means the user cancelled.
    return QFileDialog::getOpenFileName(parent, QString(), QDir(dossierDepart).filePath(nomFichier), filtre);
}

void DialoguesQt::montrerModal(QWidget* fenetre)
{
    // A QDialog runs its own modal loop through exec().
    if (auto* dialogue = qobject_cast<QDialog*>(fenetre)) {
        dialogue->exec();
        return;
    }
    // A plain window: make it application-modal and wait until it hides.
    fenetre->setWindowModality(Qt::ApplicationModal);
    fenetre->show();
    QEventLoop boucle;
    // The QPointer turns null if the window is deleted while shown, which ends the loop instead of
    // touching a destroyed widget.
    QPointer<QWidget> garde(fenetre);
    // WaitForMoreEvents sleeps until the next event instead of spinning; the loop ends once the
    // window hides or is destroyed.
    while (garde && garde->isVisible())
        boucle.processEvents(QEventLoop::WaitForMoreEvents);
}

std::optional<DemandePeriode> DialoguesQt::demander(QWidget* parent, const DemandePeriode& proposee)
{
    DialoguePeriode dialogue(proposee, parent);
    // Rejected or closed: no period, so the caller makes no report.
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogue.periode();
}

std::optional<qsizetype> DialoguesQt::choisir(QWidget* parent, const QList<SauvegardeProposee>& sauvegardes)
{
    DialogueSauvegardes dialogue(sauvegardes, parent);
    // An accepted dialog with no row selected also counts as a cancel, so a returned index is
    // never negative.
    if (dialogue.exec() != QDialog::Accepted || dialogue.choix() < 0)
        return std::nullopt;
    return dialogue.choix();
}
