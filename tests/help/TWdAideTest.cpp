/*
 * Tests the help window TWdAide, both on its own and inside a started Programme. It checks the
 * fixed window, with a scroll area holding the cream page Pa1, and the 53 text labels La2 to La54
 * with their fonts and places. It also covers the "Ne plus afficher" box, keyboard scrolling, and
 * how the main window's Timer2 and MenuItem12 open the window. Modal openings are recorded in
 * p.env.dialogues.fenetresModales. The hook surFenetreModale is called with each window opened
 * that way, which lets a test act while the window is showing.
 */
#include "help/TWdAide.h"
#include "app/TWdMain.h"
#include "support/Environnement.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

namespace {
// Expected name, corner, pixel size, boldness and exact text of one label of the page.
struct Texte {
    const char* nom;
    int gauche, haut, pixels;
    bool gras;
    const char* texte;
};

// A few lines of the page as designed: the title, a heading and its text on the same
// line, a line of the recording paragraph and the last line.
const Texte Echantillon[] = {
    {"La2", 81, 47, 16, false, "   Logiciel de gestion des mesures de tension artérielle"},
    {"La4", 18, 91, 15, true, "Champ \"Maxima\""},
    {"La13", 152, 91, 15, false, ":  Mesure de la systole (pression sanguine maximum)."},
    {"La31", 40, 306, 15, false, "Validation lorsque les trois valeurs sont saisies  et le bouton \"V\" cliqué."},
    {"La34", 40, 622, 15, false, "Un changement de nom n'affecte que la ligne courante."},
    {"La35", 18, 644, 15, true, "Tensiomètre Bluetooth : menu \"Fichier\""},
};
// Labels named La... that are direct children of the page, counted after the page is shown.
constexpr int NbTextes = 53; // La2 to La54

// Lookups by object name; they give null when the name is absent, hence the ASSERT_TRUE before
// each use.
QLabel* Page(const TWdAide& aide) { return aide.findChild<QLabel*>(QStringLiteral("Pa1")); }
QScrollArea* Defilement(const TWdAide& aide) { return aide.findChild<QScrollArea*>(QStringLiteral("DefilAide")); }

QTimer* Timer2(Programme& p) { return p.fenetres->WdMain()->findChild<QTimer*>(QStringLiteral("Timer2")); }

void OuvrirAideParLeMenu(Programme& p)
{
    // Triggers the menu action as a click would, so the opening goes through the same modal
    // recording as the timer's.
    p.fenetres->WdMain()->findChild<QAction*>(QStringLiteral("MenuItem12"))->trigger();
}
} // namespace

TEST(FenetreAide, FixedWindowWithItsCreamPanelAndTitle)
{
    TWdAide aide;
    EXPECT_EQ(aide.windowTitle(), QStringLiteral(" Aide"));
    // The page keeps its width and height in sight; the window is wider by the scroll
    // bar that brings the rest of the page.
    QScrollArea* defilement = Defilement(aide);
    ASSERT_TRUE(defilement);
    EXPECT_EQ(defilement->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const int barre = defilement->verticalScrollBar()->sizeHint().width();
    EXPECT_GT(barre, 0);
    // The page's 536-pixel width plus the scroll bar's hinted width, by 667 high; equal minimum
    // and maximum sizes keep the window from being resized.
    EXPECT_EQ(aide.size(), QSize(536 + barre, 667));
    EXPECT_EQ(aide.minimumSize(), aide.maximumSize());
    auto* pa1 = Page(aide);
    ASSERT_TRUE(pa1);
    EXPECT_EQ(defilement->widget(), pa1);
    EXPECT_EQ(pa1->pos(), QPoint(0, 0));
    EXPECT_EQ(pa1->width(), 536);
    // The page is taller than the window, which is why the vertical bar is always on.
    EXPECT_GT(pa1->height(), 667);
    EXPECT_EQ(pa1->palette().color(QPalette::Window), QColor(0xFF, 0xF7, 0xE1));
    EXPECT_EQ(pa1->frameShadow(), QFrame::Sunken);
    auto* pa2 = aide.findChild<QLabel*>(QStringLiteral("Pa2"));
    ASSERT_TRUE(pa2);
    EXPECT_EQ(pa2->parentWidget(), pa1);
    EXPECT_EQ(pa2->geometry(), QRect(191, 9, 154, 34));
    // 191 + 154 / 2 = 268, half of the page's 536.
    EXPECT_EQ(pa2->x() + pa2->width() / 2, 536 / 2); // centred
    EXPECT_EQ(pa2->palette().color(QPalette::Window), QColor(0xBB, 0xBB, 0xFF));
    EXPECT_EQ(pa2->text(), QStringLiteral("SyDiCardo"));
    EXPECT_EQ(pa2->font().pixelSize(), 19);
    EXPECT_TRUE(pa2->font().bold());
    // The check box is the only button of any kind in the window.
    EXPECT_EQ(aide.findChildren<QAbstractButton*>().size(), 1); // no button but the box
}

TEST(FenetreAide, EveryTextExactWithItsPlaceAndFont)
{
    TWdAide aide;
    // The texts take their size when the page is first shown.
    aide.show();
    auto* pa1 = Page(aide);
    QList<QLabel*> textes;
    for (auto* l : pa1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (l->objectName().startsWith(QStringLiteral("La")))
            textes << l;
    ASSERT_EQ(textes.size(), NbTextes);

    // What holds for every line of the page: one line of plain Cambria text with room
    // for all of it, leading and trailing blanks included; headings bold in the left
    // margin; the lines read downwards without overlapping.
    std::sort(textes.begin(), textes.end(),
              [](QLabel* a, QLabel* b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
    for (int i = 0; i < textes.size(); ++i) {
        QLabel* label = textes[i];
        const QString nom = label->objectName();
        // Rebuilding the name from its number rejects forms such as "La05", which would come back
        // as "La5".
        EXPECT_EQ(label->objectName(), QStringLiteral("La%1").arg(nom.mid(2).toInt())) << nom.toStdString();
        EXPECT_FALSE(label->text().trimmed().isEmpty()) << nom.toStdString();
        EXPECT_EQ(label->font().family(), QStringLiteral("Cambria")) << nom.toStdString();
        // The title lines above y 91 use 16 pixels and every line from y 91 on uses 15, as in the
        // samples La2 and La4.
        EXPECT_EQ(label->font().pixelSize(), label->y() < 91 ? 16 : 15) << nom.toStdString();
        // Bold exactly when placed in the left margin at x 18.
        EXPECT_EQ(label->font().bold(), label->x() == 18) << nom.toStdString();
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << nom.toStdString();
        EXPECT_FALSE(label->wordWrap()) << nom.toStdString();
        const QFontMetrics m(label->font());
        // The untrimmed text is measured, so leading and trailing blanks must also fit in the
        // width.
        EXPECT_GE(label->width(), m.horizontalAdvance(label->text())) << nom.toStdString();
        // Under two line spacings high, so each label holds a single line.
        EXPECT_LT(label->height(), 2 * m.lineSpacing()) << nom.toStdString();
        EXPECT_LE(label->geometry().right(), 536) << nom.toStdString();
        EXPECT_LE(label->geometry().bottom(), pa1->height() - 8) << nom.toStdString();
        // Labels sharing a row, like La4 and La13 at y 91, are not compared; a new row must be at
        // least 19 pixels lower.
        if (i > 0 && textes[i - 1]->y() != label->y()) {
            EXPECT_GE(label->y() - textes[i - 1]->y(), 19) << nom.toStdString();
        }
    }
    for (const Texte& t : Echantillon) {
        auto* label = pa1->findChild<QLabel*>(QString::fromLatin1(t.nom));
        ASSERT_TRUE(label) << t.nom;
        // fromUtf8, since the samples hold accented letters.
        EXPECT_EQ(label->text(), QString::fromUtf8(t.texte)) << t.nom;
        EXPECT_EQ(label->pos(), QPoint(t.gauche, t.haut)) << t.nom;
        EXPECT_EQ(label->font().pixelSize(), t.pixels) << t.nom;
        EXPECT_EQ(label->font().bold(), t.gras) << t.nom;
    }
}

TEST(FenetreAide, BoxNePlusAfficherAtTheBottomRightUnchecked)
{
    TWdAide aide;
    QCheckBox* ck = aide.CkAide();
    ASSERT_TRUE(ck);
    EXPECT_EQ(ck->objectName(), QStringLiteral("CkAide"));
    EXPECT_EQ(ck->text(), QStringLiteral("Ne plus afficher au démarrage"));
    EXPECT_FALSE(ck->isChecked());
    // At (351, 644) as designed, or further left when the default font needs the room.
    EXPECT_EQ(ck->y(), 644);
    // For example, a box 200 pixels wide gives min(351, 536 − 8 − 200) = 328.
    EXPECT_EQ(ck->x(), std::min(351, 536 - 8 - ck->width()));
    EXPECT_GE(ck->width(), ck->sizeHint().width());
    EXPECT_LE(ck->geometry().bottom(), 666);
    // Under the scrolled page, in sight wherever the page is.
    EXPECT_EQ(ck->parentWidget(), &aide);
    ASSERT_TRUE(Defilement(aide));
    // A child of the window outside the scroll area, so scrolling the page never moves it.
    EXPECT_FALSE(ck->geometry().intersects(Defilement(aide)->geometry()));
}

TEST(FenetreAide, TheKeysScrollThePageToItsLastLineAndTheHintGoes)
{
    TWdAide aide;
    aide.show();
    QScrollArea* defilement = Defilement(aide);
    auto* suite = aide.findChild<QLabel*>(QStringLiteral("LaSuite"));
    ASSERT_TRUE(suite);
    EXPECT_TRUE(suite->isVisible());
    EXPECT_FALSE(suite->geometry().intersects(defilement->geometry()));
    // The scroll area holds the focus, so key clicks sent to the focus widget scroll the page.
    EXPECT_EQ(aide.focusWidget(), defilement);
    auto visible = [&](const char* nom) {
        QWidget* label = Page(aide)->findChild<QLabel*>(QString::fromLatin1(nom));
        const QRect vue(QPoint(0, 0), defilement->viewport()->size());
        // True only when the label's whole rectangle, mapped into the viewport, lies inside it.
        return vue.contains(QRect(label->mapTo(defilement->viewport(), QPoint(0, 0)), label->size()));
    };
    EXPECT_TRUE(visible("La34"));
    EXPECT_FALSE(visible("La54"));
    const struct {
        Qt::Key touche;
        bool derniere;
    } touches[] = {{Qt::Key_End, true}, {Qt::Key_Home, false}, {Qt::Key_PageDown, true}, {Qt::Key_Up, false}};
    for (const auto& t : touches) {
        QTest::keyClick(aide.focusWidget(), t.touche);
        EXPECT_EQ(visible("La54"), t.derniere) << t.touche;
        // The LaSuite hint shows exactly while the last line is out of sight.
        EXPECT_EQ(suite->isVisible(), !t.derniere) << t.touche;
    }
    // Opened again, the page starts at its top.
    QTest::keyClick(aide.focusWidget(), Qt::Key_End);
    aide.hide();
    aide.show();
    // Scrolled to the end, then hidden and shown again, the window is back at the first line.
    EXPECT_TRUE(visible("La2"));
}

TEST(FenetreAide, TellsOfEveryLaterFeatureByItsMenuItem)
{
    Programme p;
    p.demarrer();
    QStringList page;
    // Every label under the page, the title included, is joined into one text to search.
    for (auto* l : Page(*p.fenetres->WdAide())->findChildren<QLabel*>())
        page << l->text();
    const QString texte = page.join(QLatin1Char('\n'));
    // Each named as its menu shows it, between double quotes, under the menu's name.
    const struct {
        const char* action;
        const char* menu;
    } fonctions[] = {
        {"MenuItem17", "Fichier"},       // the cuff over Bluetooth
        {"MenuItem18", "Configuration"}, // the reminders
        {"MenuItem19", "Configuration"}, // the week of measurements
        {"MenuItem13", "Fichier"},       // the report for the doctor
        {"MenuItem15", "Fichier"},       // restoring a backup
        {"MenuItem14", "Fichier"},       // importing from another device
    };
    for (const auto& f : fonctions) {
        auto* action = p.fenetres->WdMain()->findChild<QAction*>(QString::fromLatin1(f.action));
        ASSERT_TRUE(action) << f.action;
        // Mnemonic markers are removed, so "&Abc" is looked for as "Abc" between double quotes.
        const QString nom = QLatin1Char('"') + action->text().remove(QLatin1Char('&')) + QLatin1Char('"');
        EXPECT_TRUE(texte.contains(nom)) << nom.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(f.menu)))) << f.menu;
    }
    // And the backups, which need no menu: every save keeps the version it replaces.
    EXPECT_TRUE(texte.contains(QStringLiteral("sauvegarde"), Qt::CaseInsensitive));
    EXPECT_TRUE(texte.contains(QStringLiteral("gardée")));
}

TEST(FenetreAide, OpensCentredOnTheMainWindow)
{
    Programme p;
    p.demarrer();
    TWdAide* aide = p.fenetres->WdAide();
    aide->show();
    // A Manhattan distance of up to 2 pixels between the two frame centres is accepted.
    EXPECT_LE((aide->frameGeometry().center() - p.fenetres->WdMain()->frameGeometry().center()).manhattanLength(), 2);
    Capturer(aide, QStringLiteral("fenetre-aide"));
    aide->hide();
}

TEST(FenetreAide, EscapeClosesIt)
{
    Programme p;
    p.demarrer();
    TWdAide* aide = p.fenetres->WdAide();
    aide->show();
    aide->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(aide));
    // Falls back to the window itself when nothing inside it has the focus.
    QTest::keyClick(aide->focusWidget() ? aide->focusWidget() : aide, Qt::Key_Escape);
    EXPECT_FALSE(aide->isVisible());
}

TEST(AideAuDemarrage, OpensOnceByItselfAfterTheMainWindowIsShown)
{
    Programme p;
    p.demarrer();
    EXPECT_EQ(Timer2(p)->interval(), 400);
    // Nothing opens during demarrer itself; the help waits for Timer2's 400 ms.
    EXPECT_TRUE(p.env.dialogues.fenetresModales.isEmpty());
    // QTRY runs the event loop for up to 3 s until the single expected WdAide opening is recorded.
    QTRY_COMPARE_WITH_TIMEOUT(p.env.dialogues.fenetresModales, QStringList{QStringLiteral("WdAide")}, 3000);
    // After firing once, the timer stays stopped.
    EXPECT_FALSE(Timer2(p)->isActive());
}

TEST(AideAuDemarrage, CheckedBoxKeepsItClosedButTheMenuStillOpensIt)
{
    Programme p;
    p.fenetres->WdAide()->CkAide()->setChecked(true);
    p.demarrer();
    // The handler is called directly, so the test does not have to wait for the timer.
    p.fenetres->WdMain()->Timer2Timer();
    EXPECT_FALSE(Timer2(p)->isActive());
    EXPECT_TRUE(p.env.dialogues.fenetresModales.isEmpty());
    bool cocheeALOuverture = false;
    p.env.dialogues.surFenetreModale = [&](QWidget*) {
        // Records the box state at the moment of opening, to show that the menu opens the window
        // without clearing the box.
        cocheeALOuverture = p.fenetres->WdAide()->CkAide()->isChecked();
    };
    OuvrirAideParLeMenu(p);
    EXPECT_EQ(p.env.dialogues.fenetresModales, QStringList{QStringLiteral("WdAide")});
    EXPECT_TRUE(cocheeALOuverture);
}

TEST(AideAuDemarrage, AlreadyOpenFromTheMenuWhenTheTimerFiresIsNotOpenedAgain)
{
    Programme p;
    p.demarrer();
    TWdAide* aide = p.fenetres->WdAide();
    // The help window is open from the menu while the start-up timer fires.
    p.env.dialogues.surFenetreModale = [&](QWidget* fenetre) {
        // The window is made visible while the timer's handler runs, then hidden as if closed by
        // the user.
        fenetre->show();
        p.fenetres->WdMain()->Timer2Timer();
        fenetre->hide();
    };
    OuvrirAideParLeMenu(p);
    EXPECT_EQ(p.env.dialogues.fenetresModales, QStringList{QStringLiteral("WdAide")});
    EXPECT_FALSE(Timer2(p)->isActive());
    EXPECT_FALSE(aide->isVisible());
    // Dropped, not put off: nothing opens it afterwards.
    p.env.dialogues.surFenetreModale = nullptr;
    // A zero wait runs the pending events, so a deferred opening would appear in the count.
    QTest::qWait(0);
    EXPECT_EQ(p.env.dialogues.fenetresModales.size(), 1);
}

TEST(AideAuDemarrage, TheBoxKeepsItsStateBetweenShowings)
{
    Programme p;
    p.demarrer();
    // Each showing clicks the box once: the timer's showing checks it, and the menu's showing
    // unchecks it again.
    p.env.dialogues.surFenetreModale = [&](QWidget*) { p.fenetres->WdAide()->CkAide()->click(); };
    p.fenetres->WdMain()->Timer2Timer();
    EXPECT_TRUE(p.fenetres->WdAide()->CkAide()->isChecked());
    OuvrirAideParLeMenu(p);
    EXPECT_FALSE(p.fenetres->WdAide()->CkAide()->isChecked());
    EXPECT_EQ(p.env.dialogues.fenetresModales.size(), 2);
}
