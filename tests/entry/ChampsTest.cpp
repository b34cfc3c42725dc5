// The value fields and the pad: digits, deletion, validation, the active field.
#include "Saisie.h"

#include "app/PanneauSaisie.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {
// The pad's background for each active field, as the tests compare it: Vert while Maxima is active
// (1), Bleu for Minima (2), Jaune for Pulsation (3).
const QColor Vert(0x8C, 0xFF, 0x8C);
const QColor Bleu(0xCA, 0xCA, 0xFF);
const QColor Jaune(0xFF, 0xFF, 0x8A);
} // namespace

// One reading typed on the pad alone: each digit appends to the active field, "V" validates it and
// activates the next one, and validating Pulsation writes the row and returns to Maxima on the
// next row.
TEST(Champs, TypicalReadingWithThePadRecordsTheRowAndMovesDown)
{
    // The three CRLF-separated lines given to Saisie reappear in cells 6 to 8 of the recorded row.
    Saisie s(QByteArray("A\r\nB\r\nC\r\n"));
    EXPECT_EQ(s.focus(), s.champ("EdMaxi"));
    EXPECT_EQ(s.couleurPad(), Vert);
    s.pad(QStringLiteral("135"));
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("135"));
    s.pad(QStringLiteral("V"));
    EXPECT_EQ(s.m->ChampActif(), 2);
    EXPECT_EQ(s.couleurPad(), Bleu);
    EXPECT_EQ(s.focus(), s.champ("EdMini"));
    s.pad(QStringLiteral("8"));
    // The difference shows as soon as Minima has a digit: 135 - 8 = 127, then after "2" it is 135
    // - 82 = 53.
    EXPECT_EQ(s.champ("EdDelta")->text(), QStringLiteral("127"));
    s.pad(QStringLiteral("2V"));
    EXPECT_EQ(s.champ("EdDelta")->text(), QStringLiteral("53"));
    EXPECT_EQ(s.couleurPad(), Jaune);
    EXPECT_EQ(s.focus(), s.champ("EdPulse"));
    s.pad(QStringLiteral("71V"));

    // Columns 1 to 15 of row 1: the stamp from the test clock, Maxima, Minima, Pulsation, the
    // three lines given to Saisie, then seven empty cells; the difference is not stored.
    const QStringList attendu = {"05/03/2024", "07:04:09", "135", "82", "71", "A", "B", "C",
                                 "",           "",         "",    "",   "",   "",  ""};
    for (int c = 1; c <= 15; ++c)
        EXPECT_EQ(s.cellule(c, 1), attendu[c - 1]) << c;
    for (const char* nom : {"EdMaxi", "EdMini", "EdDelta", "EdPulse"})
        EXPECT_TRUE(s.champ(nom)->text().isEmpty()) << nom;
    // After the row is written, the current row (its number shown in PaY), the active field, the
    // pad colour and the focus all reset for the next reading.
    EXPECT_EQ(s.ligneCourante(), 2);
    EXPECT_EQ(s.paY(), QStringLiteral("2"));
    EXPECT_EQ(s.m->ChampActif(), 1);
    EXPECT_EQ(s.couleurPad(), Vert);
    EXPECT_EQ(s.focus(), s.champ("EdMaxi"));
}

// Return, keypad Enter, Tab and Down must each behave as the pad's "V": three validations record
// row 7 and move to row 8. Each key gets a fresh Saisie so one key's effects cannot reach the
// next.
TEST(Champs, TheKeypadAndEachValidationKeyRecordLikeThePad)
{
    const struct {
        Qt::Key cle;
        Qt::KeyboardModifiers mod;
    } validations[] = {{Qt::Key_Return, Qt::NoModifier},
                       {Qt::Key_Enter, Qt::KeypadModifier},
                       {Qt::Key_Tab, Qt::NoModifier},
                       {Qt::Key_Down, Qt::NoModifier}};
    for (const auto& v : validations) {
        Saisie s;
        s.m->tableau().setLigneCourante(7);
        s.pave(QStringLiteral("135"));
        s.touche(v.cle, v.mod);
        s.pave(QStringLiteral("82"));
        s.touche(v.cle, v.mod);
        EXPECT_EQ(s.champ("EdDelta")->text(), QStringLiteral("53"));
        s.pave(QStringLiteral("71"));
        s.touche(v.cle, v.mod);
        EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 7), QStringLiteral("135")) << v.cle;
        EXPECT_EQ(s.cellule(TableauMesures::ColMini, 7), QStringLiteral("82")) << v.cle;
        EXPECT_EQ(s.cellule(TableauMesures::ColPulse, 7), QStringLiteral("71")) << v.cle;
        EXPECT_EQ(s.ligneCourante(), 8) << v.cle;
        EXPECT_EQ(s.focus(), s.champ("EdMaxi")) << v.cle;
    }
}

// A field holds three digits at most, from the pad or the keypad: the fourth is dropped without
// validating or moving on, and the caret stays after the third.
TEST(Champs, AFourthDigitIsDroppedAndTheFocusStays)
{
    Saisie s;
    s.pad(QStringLiteral("1234"));
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("123"));
    s.pave(QStringLiteral("5"));
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("123"));
    EXPECT_EQ(s.focus(), s.champ("EdMaxi"));
    EXPECT_EQ(s.m->ChampActif(), 1);
    EXPECT_EQ(s.champ("EdMaxi")->cursorPosition(), 3);
}

// Four ways of deleting, each on a fresh Saisie: deleting in an empty field does nothing, each
// deletion removes only the last digit, and extra deletions stop at empty.
TEST(Champs, DeletionRemovesTheLastDigitAndLeavesAnEmptyFieldAlone)
{
    const struct {
        const char* nom;
        Qt::Key cle;
        Qt::KeyboardModifiers mod;
    } effacements[] = {{"Del", Qt::Key_unknown, Qt::NoModifier},
                       {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
                       {"keypad point", Qt::Key_Period, Qt::KeypadModifier},
                       {"keypad comma", Qt::Key_Comma, Qt::KeypadModifier}};
    for (const auto& e : effacements) {
        Saisie s;
        // Del has no key of its own in the table, so Qt::Key_unknown marks it and it goes through
        // the pad instead.
        auto effacer = [&] {
            if (e.cle == Qt::Key_unknown)
                s.pad(QStringLiteral("D"));
            else
                s.touche(e.cle, e.mod);
        };
        effacer();
        EXPECT_TRUE(s.champ("EdMaxi")->text().isEmpty()) << e.nom;
        EXPECT_EQ(s.focus(), s.champ("EdMaxi")) << e.nom;
        s.pad(QStringLiteral("12"));
        effacer();
        EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("1")) << e.nom;
        effacer();
        effacer();
        EXPECT_TRUE(s.champ("EdMaxi")->text().isEmpty()) << e.nom;
    }
}

// Up from Maxima stays put; from Pulsation it goes to Minima, then to Maxima, recolouring the pad
// each time and leaving the row unchanged.
TEST(Champs, UpArrowGoesBackOneFieldExceptFromMaxima)
{
    Saisie s;
    s.touche(Qt::Key_Up);
    EXPECT_EQ(s.m->ChampActif(), 1);
    EXPECT_EQ(s.focus(), s.champ("EdMaxi"));
    s.pad(QStringLiteral("VV"));
    ASSERT_EQ(s.focus(), s.champ("EdPulse"));
    s.touche(Qt::Key_Up);
    EXPECT_EQ(s.m->ChampActif(), 2);
    EXPECT_EQ(s.focus(), s.champ("EdMini"));
    EXPECT_EQ(s.couleurPad(), Bleu);
    s.touche(Qt::Key_Up);
    EXPECT_EQ(s.m->ChampActif(), 1);
    EXPECT_EQ(s.focus(), s.champ("EdMaxi"));
    EXPECT_EQ(s.couleurPad(), Vert);
    EXPECT_EQ(s.ligneCourante(), 1);
}

// Tab counts as a validation: it moves the active field forward by one, and the focus follows that
// move only. Shift+Backtab also moves forward here, not back.
TEST(Champs, TabValidatesAndNeverMovesTheFocusByItself)
{
    Saisie s;
    // As after a save with the save button: Maxima active while Minima has the focus.
    s.pad(QStringLiteral("V"));
    s.m->setChampActif(1);
    s.m->CouleurPad();
    ASSERT_EQ(s.focus(), s.champ("EdMini"));
    // The keypad digit goes to the active field, Maxima, not to Minima, which holds the focus.
    s.pave(QStringLiteral("9"));
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("9"));
    EXPECT_TRUE(s.champ("EdMini")->text().isEmpty());
    s.touche(Qt::Key_Tab);
    EXPECT_EQ(s.m->ChampActif(), 2);
    EXPECT_EQ(s.focus(), s.champ("EdMini"));
    s.touche(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(s.m->ChampActif(), 3);
    EXPECT_EQ(s.focus(), s.champ("EdPulse"));
    for (const char* nom : {"EdMaxi", "EdMini", "EdPulse"})
        EXPECT_FALSE(s.champ(nom)->text().contains(QLatin1Char('\t'))) << nom;
}

// Only keypad digits and the pad feed values: main-keyboard digits, letters, editing and
// navigation keys and typed text all leave Maxima at "12", with the active field, focus and row
// unchanged.
TEST(Champs, MainKeyboardDigitsLettersAndOtherKeysDoNothing)
{
    Saisie s;
    s.pad(QStringLiteral("12"));
    for (Qt::Key cle : {Qt::Key_5, Qt::Key_0, Qt::Key_A, Qt::Key_Z, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Space,
                        Qt::Key_Left, Qt::Key_Home, Qt::Key_Minus, Qt::Key_F2})
        s.touche(cle);
    QTest::keyClicks(s.focus(), QStringLiteral("9x;"));
    QTest::sendKeyEvent(QTest::Click, s.focus(), Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("12"));
    EXPECT_EQ(s.m->ChampActif(), 1);
    EXPECT_EQ(s.focus(), s.champ("EdMaxi"));
    EXPECT_EQ(s.ligneCourante(), 1);
}

// A digit of the main keyboard (QWERTY, or an AZERTY digit key without Shift) still
// does nothing, but a line beside the fields says where values are typed; a key of
// the keypad takes it away.
TEST(Champs, AMainKeyboardDigitSaysToUseTheKeypadOrThePad)
{
    // The hint expected in avis() after a main-keyboard digit. Unshifted AZERTY digit keys are
    // given by key code and text; a letter and Escape give no hint.
    const QString Conseil = QStringLiteral("Tapez les valeurs avec le pavé numérique (Verr Num) ou le Pad.");
    const struct {
        const char* nom;
        Qt::Key cle;
        const char* texte;
        bool conseil;
    } cas[] = {
        {"5 of the main keyboard", Qt::Key_5, "5", true},
        {"AZERTY 2 (é)", Qt::Key_Eacute, "é", true},
        {"AZERTY 1 (&)", Qt::Key_Ampersand, "&", true},
        {"AZERTY 0 (à)", Qt::Key_Agrave, "à", true},
        {"a letter", Qt::Key_A, "a", false},
        {"Escape", Qt::Key_Escape, "", false},
    };
    for (const auto& c : cas) {
        Saisie s;
        QTest::sendKeyEvent(QTest::Click, s.focus(), c.cle, QString::fromUtf8(c.texte), Qt::NoModifier);
        EXPECT_TRUE(s.champ("EdMaxi")->text().isEmpty()) << c.nom;
        EXPECT_EQ(s.m->saisie().avis(), c.conseil ? Conseil : QString()) << c.nom;
        if (!c.conseil)
            continue;
        // A keypad digit both clears the hint and goes into the field.
        s.pave(QStringLiteral("1"));
        EXPECT_TRUE(s.m->saisie().avis().isEmpty()) << c.nom;
        EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("1")) << c.nom;
    }
}

// Neither Ctrl+V, Shift+Insert nor a middle click pastes into Maxima, whether the clipboard holds
// letters or digits.
TEST(Champs, PasteAndDropNeverReachTheValueFields)
{
    Saisie s;
    for (const QString& presse : {QStringLiteral("abc"), QStringLiteral("45")}) {
        QGuiApplication::clipboard()->setText(presse);
        s.touche(Qt::Key_V, Qt::ControlModifier);
        s.touche(Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(s.champ("EdMaxi"), Qt::MiddleButton);
        EXPECT_TRUE(s.champ("EdMaxi")->text().isEmpty()) << qPrintable(presse);
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("1a"));
    s.champ("EdMaxi")->paste(); // even the edit's own command finds only digits acceptable
    EXPECT_TRUE(s.champ("EdMaxi")->text().isEmpty());
    for (const char* nom : {"EdMaxi", "EdMini", "EdPulse"}) {
        EXPECT_EQ(s.champ(nom)->contextMenuPolicy(), Qt::NoContextMenu) << nom;
        EXPECT_FALSE(s.champ(nom)->acceptDrops()) << nom;
    }
}

// A left click on a value field makes it active, with its pad colour and the focus, and pad digits
// then go there.
TEST(Champs, ClickingAValueFieldMakesItActive)
{
    Saisie s;
    s.pad(QStringLiteral("12"));
    QTest::mouseClick(s.champ("EdPulse"), Qt::LeftButton);
    EXPECT_EQ(s.m->ChampActif(), 3);
    EXPECT_EQ(s.couleurPad(), Jaune);
    EXPECT_EQ(s.focus(), s.champ("EdPulse"));
    s.pad(QStringLiteral("6"));
    EXPECT_EQ(s.champ("EdPulse")->text(), QStringLiteral("6"));
    QTest::mouseClick(s.champ("EdMaxi"), Qt::LeftButton, {}, QPoint(5, 15));
    EXPECT_EQ(s.m->ChampActif(), 1);
    EXPECT_EQ(s.champ("EdMaxi")->cursorPosition(), 2); // caret after the last digit wherever clicked
    QTest::mouseClick(s.champ("EdMini"), Qt::LeftButton);
    EXPECT_EQ(s.m->ChampActif(), 2);
    EXPECT_EQ(s.couleurPad(), Bleu);
}

// Each case types maxima, "V", then minima. The difference is unsigned (80 and 120 give 40), and
// it is empty when it is zero or when either side is empty: "007" and "7" give 7 - 7 = 0, so
// nothing.
TEST(Champs, DifferenceOfThePressures)
{
    const struct {
        const char* maxi;
        const char* mini;
        const char* delta;
    } cas[] = {{"120", "80", "40"}, {"80", "120", "40"}, {"90", "90", ""},
               {"120", "", ""},     {"", "80", ""},      {"007", "7", ""}};
    Saisie s;
    for (const auto& c : cas) {
        // InitSaisie between cases empties the fields and makes Maxima active again, so each pad
        // string starts from Maxima.
        s.m->InitSaisie();
        s.pad(QString::fromLatin1(c.maxi) + QStringLiteral("V") + QString::fromLatin1(c.mini));
        EXPECT_EQ(s.champ("EdDelta")->text(), QString::fromLatin1(c.delta)) << c.maxi << " " << c.mini;
    }
    // Deleting the last digit of Minima empties the difference at once.
    s.m->InitSaisie();
    s.pad(QStringLiteral("120V8"));
    EXPECT_EQ(s.champ("EdDelta")->text(), QStringLiteral("112"));
    // Deleting the single digit of Minima leaves it empty. Retyping "8" restores 120 - 8 = 112,
    // and the "55" typed into Pulsation after V leaves it unchanged.
    s.pad(QStringLiteral("D"));
    EXPECT_TRUE(s.champ("EdDelta")->text().isEmpty());
    // Pulsation does not count.
    s.pad(QStringLiteral("8V55"));
    EXPECT_EQ(s.champ("EdDelta")->text(), QStringLiteral("112"));
}

// Three validations with all three fields empty write nothing, keep row 2 current and show the
// notice in LbAvis.
TEST(Champs, ThreeValidationsOfEmptyFieldsRecordNothingAndSaySo)
{
    Saisie s;
    s.remplir(1);
    s.m->tableau().setLigneCourante(2);
    s.pad(QStringLiteral("VVV"));
    EXPECT_TRUE(s.m->tableau().estLigneVide(2));
    EXPECT_EQ(s.ligneCourante(), 2);
    EXPECT_EQ(s.m->saisie().avis(), QStringLiteral("Rien n'est enregistré : Maxima, Minima et Pulsation sont vides."));
    auto* avis = s.m->findChild<QLabel*>(QStringLiteral("LbAvis"));
    ASSERT_NE(avis, nullptr);
    EXPECT_TRUE(avis->isVisible());
    // Beside the fields, over no field and no key of the pad.
    for (const char* nom : {"EdMaxi", "EdMini", "EdPulse", "GrbPad"})
        EXPECT_FALSE(avis->geometry().intersects(s.controle(nom)->geometry())) << nom;
    // The next key typed takes it away; one value is enough to record.
    s.pave(QStringLiteral("7"));
    EXPECT_TRUE(s.m->saisie().avis().isEmpty());
    // With only Maxima "7" filled, three validations record the row, so empty Minima and Pulsation
    // are allowed, and row 3 becomes current.
    s.pad(QStringLiteral("VVV"));
    EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 2), QStringLiteral("7"));
    EXPECT_EQ(s.ligneCourante(), 3);
}

// Key codes 96 to 105 map to the digits 0 to 9 (code minus 96); the codes just outside that range,
// and others such as 0, 13 and 65535, give an empty string.
TEST(Champs, KeypadCodesGiveTheirDigitOthersNothing)
{
    for (int code = 96; code <= 105; ++code)
        EXPECT_EQ(PanneauSaisie::ToucheVersChiffre(code), QString::number(code - 96));
    for (int code : {0, 8, 13, 48, 57, 95, 106, 110, 65535})
        EXPECT_TRUE(PanneauSaisie::ToucheVersChiffre(code).isEmpty()) << code;
}
