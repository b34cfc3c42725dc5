// Recording a reading, loading a row, and correcting a stored date and time.
#include "Saisie.h"

#include "platform/Panneau.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
// Background of the date and time fields: FondDirect while the clock fills them read-only,
// FondManuel once the mode box is unchecked.
const QColor FondDirect(0xFF, 0xD5, 0xBF);
const QColor FondManuel(0xF5, 0xBA, 0xC2);

QCheckBox* ChDTreel(const Saisie& s) { return s.m->findChild<QCheckBox*>(QStringLiteral("ChDTreel")); }
QToolButton* SpVal(const Saisie& s) { return s.m->findChild<QToolButton*>(QStringLiteral("SpVal")); }

// Unchecks ChDTreel with a real click, so its toggle handling runs; the assertion ends the test if
// the click missed.
void ModeManuel(const Saisie& s)
{
    QTest::mouseClick(ChDTreel(s), Qt::LeftButton, {}, QPoint(10, 9));
    ASSERT_FALSE(ChDTreel(s)->isChecked());
}

// Clicks a row of the grid, as the user does.
void CliquerLigne(const Saisie& s, int ligne)
{
    auto* grille = s.m->findChild<QTableView*>(QStringLiteral("StringGrid1"));
    // Test rows are 1-based and model rows 0-based, so row n is model row n - 1. Scrolling first
    // makes the cell visible, so its rectangle gives a click point inside the viewport.
    const QModelIndex index = grille->model()->index(ligne - 1, 2);
    grille->scrollTo(index);
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->visualRect(index).center());
}

// The four date and time fields in screen order, compared as one list.
QStringList DateHeure(const Saisie& s)
{
    return {s.champ("EdDate")->text(), s.champ("EdHeures")->text(), s.champ("EdMinutes")->text(),
            s.champ("EdSecondes")->text()};
}
} // namespace

// Row 4000 is the last row: after recording, the current row stays on it instead of moving down.
TEST(Enregistrement, OnRow4000TheRowIsWrittenAndStaysCurrent)
{
    Saisie s;
    s.m->tableau().setLigneCourante(4000);
    s.pad(QStringLiteral("120V80V60V"));
    EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 4000), QStringLiteral("120"));
    EXPECT_EQ(s.ligneCourante(), 4000);
    EXPECT_EQ(s.paY(), QStringLiteral("4000"));
    // The next reading would replace the one just recorded, and no row is free after
    // it: nothing is recorded, and the user is told how to correct row 4000.
    s.p.env.horloge.avancer(60);
    s.pad(QStringLiteral("130V85V65V"));
    EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 4000), QStringLiteral("120"));
    EXPECT_TRUE(s.cellule(TableauMesures::ColMaxi, 3999).isEmpty());
    ASSERT_FALSE(s.p.env.dialogues.informations.isEmpty());
    EXPECT_TRUE(s.p.env.dialogues.informations.last().contains(QStringLiteral("plus de ligne libre")));
    // The refused values stay in the fields, so nothing typed is lost.
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("130"));
    // Loaded by a click, it is corrected as designed.
    CliquerLigne(s, 4000);
    // Each "DDD" or "DD" empties the loaded value before retyping, since a field takes three
    // digits at most.
    s.pad(QStringLiteral("DDD130VDD85VDD65V"));
    EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 4000), QStringLiteral("130"));
    EXPECT_EQ(s.cellule(TableauMesures::ColHeure, 4000), QStringLiteral("07:05:09"));
}

// Rows 1 and 3 hold readings, row 2 was emptied: a reading typed after a click on
// row 2 fills it, and the current row moves onto row 3, which the user never loaded.
TEST(Enregistrement, ARowHoldingAReadingNotLoadedIsNotReplacedWithoutAQuestion)
{
    // Oui keeps both readings and puts the new one on row 4, Non replaces row 3, and Annuler
    // records nothing and leaves the typed Maxima in its field. The current row ends on 5, 4 or 3.
    const struct {
        const char* nom;
        QList<Dialogues::Reponse> reponses;
        const char* ligne3;    // Maxima of row 3 afterwards
        const char* ligne4;    // Maxima of row 4 afterwards
        int courante;          // the current row afterwards
        const char* champMaxi; // what EdMaxi shows afterwards
    } cas[] = {
        {"keep both (the default)", {Dialogues::Reponse::Oui}, "103", "141", 5, ""},
        {"replace", {Dialogues::Reponse::Non}, "141", "", 4, ""},
        {"cancel", {Dialogues::Reponse::Annuler}, "103", "", 3, "141"},
    };
    for (const auto& c : cas) {
        Saisie s;
        s.remplir(1);
        s.remplir(3);
        s.m->tableau().setCellule(TableauMesures::ColMaxi, 3, QStringLiteral("103"));
        // Clicking row 2 loads it. Recording there moves the current row to 3, which holds a
        // reading the user never loaded.
        CliquerLigne(s, 2);
        s.pad(QStringLiteral("135V85V70V"));
        EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 2), QStringLiteral("135")) << c.nom;
        ASSERT_EQ(s.ligneCourante(), 3) << c.nom;
        const auto questionsAvant = s.p.env.dialogues.questions.size();
        s.p.env.dialogues.reponses = c.reponses;
        s.pad(QStringLiteral("141V88V72V"));
        ASSERT_EQ(s.p.env.dialogues.questions.size(), questionsAvant + 1) << c.nom;
        const QString question = s.p.env.dialogues.questions.last();
        // Both readings named, and where the new one would go.
        EXPECT_TRUE(question.contains(QStringLiteral("La ligne 3 contient déjà une mesure"))) << c.nom;
        // remplir writes 120, 80 and 71 in a row; row 3's Maxima was set to 103 afterwards, so the
        // question names 103, 80, 71.
        EXPECT_TRUE(question.contains(QStringLiteral("Maxima 103, Minima 80, Pulsation 71"))) << qPrintable(question);
        EXPECT_TRUE(question.contains(QStringLiteral("Maxima 141, Minima 88, Pulsation 72"))) << qPrintable(question);
        EXPECT_TRUE(question.contains(QStringLiteral("Garder les deux : la nouvelle mesure va à la ligne 4")))
            << qPrintable(question);
        EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 3), QString::fromUtf8(c.ligne3)) << c.nom;
        EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 4), QString::fromUtf8(c.ligne4)) << c.nom;
        EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 1), QStringLiteral("120")) << c.nom;
        EXPECT_EQ(s.ligneCourante(), c.courante) << c.nom;
        EXPECT_EQ(s.paY(), QString::number(c.courante)) << c.nom;
        EXPECT_EQ(s.champ("EdMaxi")->text(), QString::fromUtf8(c.champMaxi)) << c.nom;
    }
}

// How the current row came onto a filled row decides: loaded (a click, the
// navigation buttons) it is corrected as designed; moved there otherwise (the wheel,
// "Vide", the program) the user is asked first.
TEST(Enregistrement, OnlyARowTheUserLoadedIsCorrectedWithoutAQuestion)
{
    // Each case brings the current row onto the filled row 3 another way, and question tells
    // whether recording must ask first. With Oui answered, a question means the reading went to
    // row 4; no question means row 3 was corrected.
    const struct {
        const char* nom;
        void (*amener)(const Saisie&); // brings the current row onto row 3
        bool question;
    } cas[] = {
        {"click", [](const Saisie& s) { CliquerLigne(s, 3); }, false},
        {"up button",
         [](const Saisie& s) {
             // Loading row 4, then moving up with SpHaut, counts as loading row 3.
             CliquerLigne(s, 4);
             QTest::mouseClick(s.controle("SpHaut"), Qt::LeftButton);
         },
         false},
        {"loaded, date and time corrected with v",
         [](const Saisie& s) {
             ModeManuel(s);
             CliquerLigne(s, 3);
             QTest::mouseClick(SpVal(s), Qt::LeftButton);
         },
         false},
        {"wheel", [](const Saisie& s) { s.m->StringGrid1MouseWheel(-2); }, true},
        {"program", [](const Saisie& s) { s.m->tableau().setLigneCourante(3); }, true},
        {"loaded, then changed under it",
         [](const Saisie& s) {
             // Changing the row after it was loaded makes it count as not loaded again.
             CliquerLigne(s, 3);
             s.m->tableau().setCellule(TableauMesures::ColMaxi, 3, QStringLiteral("99"));
         },
         true},
    };
    for (const auto& c : cas) {
        Saisie s;
        s.remplir(3);
        c.amener(s);
        ASSERT_EQ(s.ligneCourante(), 3) << c.nom;
        const auto questionsAvant = s.p.env.dialogues.questions.size();
        s.p.env.dialogues.reponses = {Dialogues::Reponse::Oui};
        s.pad(QStringLiteral("DDD141VDD88VDD72V"));
        EXPECT_EQ(s.p.env.dialogues.questions.size() > questionsAvant, c.question) << c.nom;
        EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 3) == QStringLiteral("141"), !c.question) << c.nom;
        EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 4) == QStringLiteral("141"), c.question) << c.nom;
    }
}

// In manual mode, a new reading still takes the clock's stamp, not the date and time fields, and
// those fields keep what the user typed.
TEST(Enregistrement, InManualModeTheClockStillStampsTheReading)
{
    Saisie s;
    s.m->RafraichirDateHeure();
    ModeManuel(s);
    s.champ("EdDate")->setText(QStringLiteral("01/01/2000"));
    s.champ("EdHeures")->setText(QStringLiteral("23"));
    s.p.env.horloge.regler(QDateTime(QDate(2024, 12, 14), QTime(8, 5, 30)));
    s.m->InitSaisie();
    s.pad(QStringLiteral("135V82V71V"));
    EXPECT_EQ(s.cellule(TableauMesures::ColDate, 1), QStringLiteral("14/12/2024"));
    EXPECT_EQ(s.cellule(TableauMesures::ColHeure, 1), QStringLiteral("08:05:30"));
    EXPECT_EQ(DateHeure(s), (QStringList{"01/01/2000", "23", "04", "09"})); // the fields are not touched
}

// Unchecking the mode box makes the four fields editable with FondManuel, enables v and puts the
// caret at the end of EdDate, at 10 for dd/MM/yyyy. Checking it again restores read-only but keeps
// the values until the next refresh.
TEST(Enregistrement, TheModeBoxSwitchesTheDateAndTimeFields)
{
    Saisie s;
    s.m->RafraichirDateHeure();
    QLineEdit* champs[] = {s.champ("EdDate"), s.champ("EdHeures"), s.champ("EdMinutes"), s.champ("EdSecondes")};
    for (QLineEdit* c : champs) {
        EXPECT_TRUE(c->isReadOnly());
        EXPECT_EQ(CouleurFond(c), FondDirect);
    }
    ModeManuel(s);
    for (QLineEdit* c : champs) {
        EXPECT_FALSE(c->isReadOnly()) << qPrintable(c->objectName());
        EXPECT_EQ(CouleurFond(c), FondManuel);
        EXPECT_EQ(c->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_TRUE(SpVal(s)->isEnabled());
    EXPECT_EQ(SpVal(s)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(s.focus(), s.champ("EdDate"));
    EXPECT_EQ(s.champ("EdDate")->cursorPosition(), 10);

    // The clock leaves manual fields alone...
    s.p.env.horloge.regler(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    s.m->RafraichirDateHeure();
    EXPECT_EQ(DateHeure(s), (QStringList{"05/03/2024", "07", "04", "09"}));
    // ...and rewrites them at its next tick once back in live mode.
    QTest::mouseClick(ChDTreel(s), Qt::LeftButton, {}, QPoint(10, 9));
    for (QLineEdit* c : champs) {
        EXPECT_TRUE(c->isReadOnly());
        EXPECT_EQ(CouleurFond(c), FondDirect);
        EXPECT_EQ(c->cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_FALSE(SpVal(s)->isEnabled());
    EXPECT_EQ(DateHeure(s), (QStringList{"05/03/2024", "07", "04", "09"}));
    s.m->RafraichirDateHeure();
    EXPECT_EQ(DateHeure(s), (QStringList{"02/01/2025", "03", "04", "05"}));
}

// v writes the hand-set date and time into row 5. A nine-character date and an empty one become
// 00/00/0000, while "ab/cd/efgh" is written as it stands. Each time part is padded to two
// characters with zeros ("7" gives 07, "" gives 00, "x" gives 0x) and joined with '/'.
TEST(Enregistrement, ValidatingAHandSetDateAndTime)
{
    Saisie s;
    s.remplir(5);
    s.m->tableau().setLigneCourante(5);
    ModeManuel(s);
    const struct {
        const char* date;
        const char* h;
        const char* mn;
        const char* sec;
        const char* colDate;
        const char* colHeure;
    } cas[] = {{"14/12/2024", "7", "", "5", "14/12/2024", "07/00/05"},
               {"4/12/2024", "08", "5", "00", "00/00/0000", "08/05/00"},
               {"", "", "", "", "00/00/0000", "00/00/00"},
               {"ab/cd/efgh", "99", "ab", "x", "ab/cd/efgh", "99/ab/0x"}};
    for (const auto& c : cas) {
        s.champ("EdDate")->setText(QString::fromUtf8(c.date));
        s.champ("EdHeures")->setText(QString::fromUtf8(c.h));
        s.champ("EdMinutes")->setText(QString::fromUtf8(c.mn));
        s.champ("EdSecondes")->setText(QString::fromUtf8(c.sec));
        // This pad digit goes to Maxima but is not recorded by v: row 5 keeps the 120 from
        // remplir.
        s.pad(QStringLiteral("9"));
        QTest::mouseClick(SpVal(s), Qt::LeftButton);
        EXPECT_EQ(s.cellule(TableauMesures::ColDate, 5), QString::fromUtf8(c.colDate)) << c.date;
        EXPECT_EQ(s.cellule(TableauMesures::ColHeure, 5), QString::fromUtf8(c.colHeure)) << c.date;
        // After v the time fields show the padded parts, so they must match the stored time split
        // on '/'.
        const QStringList heure = QString::fromUtf8(c.colHeure).split(QLatin1Char('/'));
        EXPECT_EQ(DateHeure(s).mid(1), heure);
        // Neither the row, the values nor the active field move; a second "v" writes the same.
        EXPECT_EQ(s.ligneCourante(), 5);
        EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 5), QStringLiteral("120"));
        EXPECT_EQ(s.m->ChampActif(), 1);
        QTest::mouseClick(SpVal(s), Qt::LeftButton);
        EXPECT_EQ(s.cellule(TableauMesures::ColHeure, 5), QString::fromUtf8(c.colHeure));
        // InitSaisie clears the pad digit, so the next case starts from an empty Maxima.
        s.m->InitSaisie();
    }
}

// In live mode a click loads only the values; in manual mode it also loads the date and time. A
// stored time is split into hours, minutes and seconds only at the expected length.
TEST(Enregistrement, ClickingARowLoadsItsValuesAndInManualModeItsDateAndTime)
{
    Saisie s;
    s.remplir(3);
    s.remplir(4);
    s.m->tableau().setCellule(TableauMesures::ColHeure, 4, QStringLiteral("8:05:30"));
    s.m->RafraichirDateHeure();

    // Live mode: the values, not the date and time.
    s.pad(QStringLiteral("V5"));
    CliquerLigne(s, 3);
    EXPECT_EQ(s.ligneCourante(), 3);
    EXPECT_EQ(s.paY(), QStringLiteral("3"));
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("120"));
    EXPECT_EQ(s.champ("EdMini")->text(), QStringLiteral("80"));
    EXPECT_EQ(s.champ("EdPulse")->text(), QStringLiteral("71"));
    EXPECT_EQ(s.champ("EdDelta")->text(), QStringLiteral("40"));
    EXPECT_EQ(DateHeure(s), (QStringList{"05/03/2024", "07", "04", "09"}));
    EXPECT_EQ(s.m->ChampActif(), 1);
    EXPECT_EQ(s.focus(), s.champ("EdMaxi"));
    EXPECT_EQ(s.champ("EdMaxi")->cursorPosition(), 3);

    ModeManuel(s);
    CliquerLigne(s, 3);
    // Row 3 as filled by remplir: its date and time are split into the four fields.
    EXPECT_EQ(DateHeure(s), (QStringList{"01/02/2024", "08", "05", "30"}));
    EXPECT_EQ(s.focus(), s.champ("EdMaxi"));
    CliquerLigne(s, 4); // a time of 7 characters is not split
    EXPECT_EQ(DateHeure(s), (QStringList{"01/02/2024", "", "", ""}));
    CliquerLigne(s, 9); // an empty row empties everything
    EXPECT_EQ(DateHeure(s), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(s.champ("EdMaxi")->text().isEmpty());
    EXPECT_TRUE(s.champ("EdDelta")->text().isEmpty());
}

// A hand-set date and time written with v, then read back through a row click.
TEST(Enregistrement, CorrectingAStoredReading)
{
    Saisie s;
    s.remplir(2);
    ModeManuel(s);
    CliquerLigne(s, 2);
    s.champ("EdDate")->setText(QStringLiteral("31/01/2024"));
    QTest::keyClicks(s.champ("EdHeures"), QStringLiteral("x")); // maximum 2 characters
    s.champ("EdHeures")->setText(QStringLiteral("21"));
    QTest::mouseClick(SpVal(s), Qt::LeftButton);
    EXPECT_EQ(s.cellule(TableauMesures::ColDate, 2), QStringLiteral("31/01/2024"));
    // v stores the time with '/' between its parts; reloading splits it into hours, minutes and
    // seconds just as it splits a ':' time.
    EXPECT_EQ(s.cellule(TableauMesures::ColHeure, 2), QStringLiteral("21/05/30"));
    // The hand-set time reads back like a clock time.
    CliquerLigne(s, 1);
    CliquerLigne(s, 2);
    EXPECT_EQ(DateHeure(s), (QStringList{"31/01/2024", "21", "05", "30"}));
}
