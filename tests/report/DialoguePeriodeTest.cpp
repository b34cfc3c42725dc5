/*
 * Drives the period dialog of the doctor's report through widgets found by object name. These
 * cover the window-or-dates choice, the date range, the guideline list, the list-of-readings box
 * and one treatment tick per product. Most tests build the dialog directly, click or type, then
 * read periode() for the request it would return. One test instead opens it modally through
 * DialoguesQt and answers it from a zero-delay timer. The helpers Coches and Coche read the
 * product ticks through their "produit" property and count only ticks visible within the dialog.
 */
#include "report/DialoguePeriode.h"
#include "app/DialoguesQt.h"
#include "support/Environnement.h"
#include "support/GardeModale.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(DialoguePeriode, OffersTheWindowFirstThenARangeWhoseEndFollowsItsStart)
{
    // The leading false means the window is proposed rather than dates. The text becomes the
    // window option's label, as checked below. The dates are still loaded into the edits, which
    // stay disabled until dates are chosen.
    const DemandePeriode proposee{false, QDate(2024, 2, 28), QDate(2024, 5, 30),
                                  QStringLiteral("Les 186 lignes du graphe, de la ligne 116 à la ligne courante 301")};
    DialoguePeriode d(proposee);
    d.show();
    Capturer(&d, QStringLiteral("rapport-periode"));
    auto* fenetre = d.findChild<QRadioButton*>(QStringLiteral("RbFenetre"));
    auto* dates = d.findChild<QRadioButton*>(QStringLiteral("RbDates"));
    auto* du = d.findChild<QDateEdit*>(QStringLiteral("EdDu"));
    auto* au = d.findChild<QDateEdit*>(QStringLiteral("EdAu"));
    // findChild gives null for a name it cannot find. The assertion ends the test here rather than
    // dereferencing a missing widget.
    ASSERT_TRUE(fenetre && dates && du && au);
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Rapport pour le médecin"));
    EXPECT_EQ(fenetre->text(), proposee.fenetre);
    EXPECT_TRUE(fenetre->isChecked());
    EXPECT_FALSE(du->isEnabled());
    EXPECT_EQ(du->date(), QDate(2024, 2, 28));
    EXPECT_EQ(au->date(), QDate(2024, 5, 30));
    EXPECT_FALSE(d.periode().parDates);

    // The click aims near the left edge at mid-height, where the radio's indicator and label
    // start, rather than at the centre of the widget.
    QTest::mouseClick(dates, Qt::LeftButton, {}, QPoint(5, dates->height() / 2));
    EXPECT_TRUE(dates->isChecked());
    EXPECT_TRUE(du->isEnabled() && au->isEnabled());
    // A start after the end carries the end along: the range never runs backwards.
    du->setDate(QDate(2024, 6, 10));
    EXPECT_EQ(au->date(), QDate(2024, 6, 10));

    // BtEcrire accepts the dialog. periode() read afterwards carries the dates choice and the
    // start date that dragged the end along.
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtEcrire")), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const DemandePeriode choisie = d.periode();
    EXPECT_TRUE(choisie.parDates);
    EXPECT_EQ(choisie.du, QDate(2024, 6, 10));
    EXPECT_EQ(choisie.au, QDate(2024, 6, 10));
}

TEST(DialoguePeriode, CancelRejects)
{
    // Proposing parDates true starts the dialog with the dates option checked.
    DialoguePeriode d({true, QDate(2024, 1, 1), QDate(2024, 1, 31), QStringLiteral("Fenêtre")});
    d.show();
    EXPECT_TRUE(d.findChild<QRadioButton*>(QStringLiteral("RbDates"))->isChecked());
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtAnnuler")), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// The real dialogs: the period dialog opened modally, answered from a timer.
TEST(DialoguePeriode, ThroughTheRealDialogsAcceptGivesThePeriodAndCancelNothing)
{
    DialoguesQt dialogues;
    const DemandePeriode proposee{false, QDate(2024, 1, 1), QDate(2024, 1, 31), QStringLiteral("Fenêtre")};
    // The same modal round is run once with each button, fresh timer and flag each time.
    for (const char* bouton : {"BtEcrire", "BtAnnuler"}) {
        bool repondu = false;
        // demander blocks in the modal dialog's event loop, and the zero-delay timer fires inside
        // that loop. There the lambda finds the active modal dialog, checks the dates option and
        // clicks the button. The repondu flag records that a modal dialog was found. This makes a
        // dialog that never opened fail below instead of passing with an empty result.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            repondu = true;
            modal->findChild<QRadioButton*>(QStringLiteral("RbDates"))->setChecked(true);
            QTest::mouseClick(modal->findChild<QPushButton*>(QString::fromLatin1(bouton)), Qt::LeftButton);
        });
        const GardeModale garde;
        const std::optional<DemandePeriode> choisie = dialogues.demander(nullptr, proposee);
        ASSERT_TRUE(repondu) << bouton;
        // Accepting returns the proposal's dates with parDates set by the check made in the timer.
        // Cancelling returns no value at all.
        if (QString::fromLatin1(bouton) == QStringLiteral("BtEcrire")) {
            ASSERT_TRUE(choisie);
            EXPECT_TRUE(choisie->parDates);
            EXPECT_EQ(choisie->du, QDate(2024, 1, 1));
            EXPECT_EQ(choisie->au, QDate(2024, 1, 31));
        } else {
            EXPECT_FALSE(choisie);
        }
    }
}

// The guideline and the list option come preset from the proposal and go back in
// the period chosen, whatever else is chosen.
TEST(DialoguePeriode, OffersTheThreeGuidelinesEscFirstAndTheListOfReadings)
{
    {
        // When the proposal sets neither the guideline nor the list option, the dialog shows ESC
        // 2024 and leaves the list unchecked.
        DialoguePeriode d({false, QDate(2024, 1, 1), QDate(2024, 1, 31), QStringLiteral("Fenêtre")});
        auto* normes = d.findChild<QComboBox*>(QStringLiteral("CbNorme"));
        auto* liste = d.findChild<QCheckBox*>(QStringLiteral("CkListe"));
        ASSERT_TRUE(normes && liste);
        QStringList noms;
        for (int i = 0; i < normes->count(); ++i)
            noms << normes->itemText(i);
        EXPECT_EQ(noms, (QStringList{QStringLiteral("ESC 2024"), QStringLiteral("ESH 2023"),
                                     QStringLiteral("ACC/AHA 2017")}));
        EXPECT_EQ(normes->currentText(), QStringLiteral("ESC 2024"));
        EXPECT_FALSE(liste->isChecked());
        EXPECT_EQ(liste->text(), QStringLiteral("&Joindre la liste des mesures de la période"));
        EXPECT_EQ(d.periode().norme, NormeTension::Esc2024);
        EXPECT_FALSE(d.periode().listeMesures);
    }
    // Every guideline is crossed with both list settings: each must come preset and come back
    // unchanged from periode().
    for (const NormeTension norme : {NormeTension::Esc2024, NormeTension::Esh2023, NormeTension::AccAha2017})
        for (const bool listeMesures : {false, true}) {
            DemandePeriode proposee{true, QDate(2024, 1, 1), QDate(2024, 1, 31), QStringLiteral("Fenêtre")};
            proposee.norme = norme;
            proposee.listeMesures = listeMesures;
            DialoguePeriode d(proposee);
            d.show();
            auto* normes = d.findChild<QComboBox*>(QStringLiteral("CbNorme"));
            auto* liste = d.findChild<QCheckBox*>(QStringLiteral("CkListe"));
            EXPECT_EQ(normes->currentText(), NomNorme(norme));
            EXPECT_EQ(liste->isChecked(), listeMesures);
            EXPECT_EQ(d.periode().norme, norme);
            EXPECT_EQ(d.periode().listeMesures, listeMesures);

            // The next guideline down the list, chosen with the keyboard, and the box toggled.
            normes->setFocus();
            // Key_Down moves to the next entry and does nothing on the last one. That is why the
            // expected index is capped at NbNormes - 1: ACC/AHA 2017, index 2, stays 2.
            QTest::keyClick(normes, Qt::Key_Down);
            // The click toggles the box, so the accepted value is the opposite of the proposed
            // one.
            QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint(5, liste->height() / 2));
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtEcrire")), Qt::LeftButton);
            EXPECT_EQ(d.result(), QDialog::Accepted);
            const DemandePeriode choisie = d.periode();
            const int suivante = std::min(static_cast<int>(norme) + 1, NbNormes - 1);
            EXPECT_EQ(choisie.norme, static_cast<NormeTension>(suivante));
            EXPECT_EQ(choisie.listeMesures, !listeMesures);
            EXPECT_TRUE(choisie.parDates);
            EXPECT_EQ(choisie.du, QDate(2024, 1, 1));
        }
}

namespace {
// The ticks the dialog shows: "name=1" for a treatment, "name=0" for a product set apart.
QStringList Coches(const DialoguePeriode& d)
{
    QStringList coches;
    // isVisibleTo keeps only ticks the dialog actually shows, so ticks that exist as children but
    // are hidden are not counted.
    for (const QCheckBox* ck : d.findChildren<QCheckBox*>(QStringLiteral("CkTraitement")))
        if (ck->isVisibleTo(&d))
            coches << ck->property("produit").toString() +
                          (ck->isChecked() ? QStringLiteral("=1") : QStringLiteral("=0"));
    return coches;
}

QCheckBox* Coche(const DialoguePeriode& d, const QString& produit)
{
    // Returns the first visible tick for that exact product name, or null when none is shown.
    for (QCheckBox* ck : d.findChildren<QCheckBox*>(QStringLiteral("CkTraitement")))
        if (ck->property("produit").toString() == produit && ck->isVisibleTo(&d))
            return ck;
    return nullptr;
}
} // namespace

// The period's products, each with a tick "traitement de la tension", ticked unless set
// apart (compared by name, case and blanks aside). The list follows the period chosen;
// a tick keeps its state by name, and the names of other periods stay set apart.
TEST(DialoguePeriode, ListsThePeriodsProductsWithATickForTheTreatments)
{
    DemandePeriode proposee{false, QDate(2024, 1, 1), QDate(2024, 1, 31), QStringLiteral("Fenêtre")};
    // The odd spacing and case of "vitamine  d3" test that matching ignores case and blanks.
    // "Vitamine D3" is therefore shown unticked below.
    proposee.horsTension = {QStringLiteral("vitamine  d3"), QStringLiteral("Magnésium")};
    // produitsPeriode gives the products for a request. Here the window yields Ramipril and
    // Vitamine D3, and dates yield Amlodipine and Ramipril, so switching period changes the list.
    proposee.produitsPeriode = [](const DemandePeriode& demande) {
        return demande.parDates ? QStringList{QStringLiteral("Amlodipine 5 mg"), QStringLiteral("Ramipril 5 mg")}
                                : QStringList{QStringLiteral("Ramipril 5 mg"), QStringLiteral("Vitamine D3")};
    };
    DialoguePeriode d(proposee);
    d.show();
    QApplication::processEvents(); // the scroll area lays its list out
    Capturer(&d, QStringLiteral("rapport-periode-produits"));
    EXPECT_EQ(Coches(d), (QStringList{QStringLiteral("Ramipril 5 mg=1"), QStringLiteral("Vitamine D3=0")}));
    QCheckBox* ramipril = Coche(d, QStringLiteral("Ramipril 5 mg"));
    ASSERT_TRUE(ramipril);
    EXPECT_EQ(ramipril->text(), QStringLiteral("traitement de la tension"));

    // Unticked by the user: set apart, as written in the journal.
    QTest::mouseClick(ramipril, Qt::LeftButton, {}, QPoint(5, ramipril->height() / 2));
    // Unticking appends the product name after the entries already set apart, keeping their order.
    EXPECT_EQ(d.periode().horsTension, (QStringList{QStringLiteral("vitamine  d3"), QStringLiteral("Magnésium"),
                                                    QStringLiteral("Ramipril 5 mg")}));
    // Ticked again: a treatment, whatever the spelling it was set apart under.
    QCheckBox* vitamine = Coche(d, QStringLiteral("Vitamine D3"));
    QTest::mouseClick(vitamine, Qt::LeftButton, {}, QPoint(5, vitamine->height() / 2));
    // Ticking again removes the entry stored under its original spelling "vitamine  d3". Removal
    // therefore matches the normalised name, not the exact text.
    EXPECT_EQ(d.periode().horsTension, (QStringList{QStringLiteral("Magnésium"), QStringLiteral("Ramipril 5 mg")}));

    // Another period: its own products, Ramipril still set apart.
    auto* dates = d.findChild<QRadioButton*>(QStringLiteral("RbDates"));
    QTest::mouseClick(dates, Qt::LeftButton, {}, QPoint(5, dates->height() / 2));
    // In the dates period, Ramipril shows unticked because it is still set apart. Magnésium, which
    // no period lists, stays set apart untouched through to the accepted result.
    EXPECT_EQ(Coches(d), (QStringList{QStringLiteral("Amlodipine 5 mg=1"), QStringLiteral("Ramipril 5 mg=0")}));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtEcrire")), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.periode().horsTension, (QStringList{QStringLiteral("Magnésium"), QStringLiteral("Ramipril 5 mg")}));

    // A period without products says so, and sets nothing apart.
    DemandePeriode sans{false, QDate(2024, 1, 1), QDate(2024, 1, 31), QStringLiteral("Fenêtre")};
    sans.horsTension = {QStringLiteral("Magnésium")};
    DialoguePeriode vide(sans);
    vide.show();
    EXPECT_TRUE(Coches(vide).isEmpty());
    // With no product source set, no ticks appear, the label says no product is noted, and
    // horsTension comes back exactly as proposed.
    EXPECT_EQ(vide.findChild<QLabel*>(QStringLiteral("LbProduits"))->text(),
              QStringLiteral("Aucun produit n'est noté avec les mesures de la période."));
    EXPECT_EQ(vide.periode().horsTension, QStringList{QStringLiteral("Magnésium")});
}
