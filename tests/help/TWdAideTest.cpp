#include "help/TWdAide.h"
#include "app/TWdMain.h"
#include "support/Environnement.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

namespace {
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
constexpr int NbTextes = 34; // La2 to La35

QTimer* Timer2(Programme& p) { return p.fenetres->WdMain()->findChild<QTimer*>(QStringLiteral("Timer2")); }

void OuvrirAideParLeMenu(Programme& p)
{
    p.fenetres->WdMain()->findChild<QAction*>(QStringLiteral("MenuItem12"))->trigger();
}
} // namespace

TEST(FenetreAide, FixedWindowWithItsCreamPanelAndTitle)
{
    TWdAide aide;
    EXPECT_EQ(aide.windowTitle(), QStringLiteral(" Aide"));
    EXPECT_EQ(aide.size(), QSize(536, 667));
    EXPECT_EQ(aide.minimumSize(), aide.maximumSize());
    auto* pa1 = aide.findChild<QLabel*>(QStringLiteral("Pa1"));
    ASSERT_TRUE(pa1);
    EXPECT_EQ(pa1->geometry(), QRect(0, 0, 536, 667));
    EXPECT_EQ(pa1->palette().color(QPalette::Window), QColor(0xFF, 0xF7, 0xE1));
    EXPECT_EQ(pa1->frameShadow(), QFrame::Sunken);
    auto* pa2 = aide.findChild<QLabel*>(QStringLiteral("Pa2"));
    ASSERT_TRUE(pa2);
    EXPECT_EQ(pa2->parentWidget(), pa1);
    EXPECT_EQ(pa2->geometry(), QRect(191, 9, 154, 34));
    EXPECT_EQ(pa2->x() + pa2->width() / 2, 536 / 2); // centred
    EXPECT_EQ(pa2->palette().color(QPalette::Window), QColor(0xBB, 0xBB, 0xFF));
    EXPECT_EQ(pa2->text(), QStringLiteral("SyDiCardo"));
    EXPECT_EQ(pa2->font().pixelSize(), 19);
    EXPECT_TRUE(pa2->font().bold());
    EXPECT_EQ(aide.findChildren<QAbstractButton*>().size(), 1); // no button but the box
}

TEST(FenetreAide, EveryTextExactWithItsPlaceAndFont)
{
    TWdAide aide;
    // The texts take their size when the page is first shown.
    aide.show();
    auto* pa1 = aide.findChild<QLabel*>(QStringLiteral("Pa1"));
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
        EXPECT_EQ(label->objectName(), QStringLiteral("La%1").arg(nom.mid(2).toInt())) << nom.toStdString();
        EXPECT_FALSE(label->text().trimmed().isEmpty()) << nom.toStdString();
        EXPECT_EQ(label->font().family(), QStringLiteral("Cambria")) << nom.toStdString();
        EXPECT_EQ(label->font().pixelSize(), label->y() < 91 ? 16 : 15) << nom.toStdString();
        EXPECT_EQ(label->font().bold(), label->x() == 18) << nom.toStdString();
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << nom.toStdString();
        EXPECT_FALSE(label->wordWrap()) << nom.toStdString();
        const QFontMetrics m(label->font());
        EXPECT_GE(label->width(), m.horizontalAdvance(label->text())) << nom.toStdString();
        EXPECT_LT(label->height(), 2 * m.lineSpacing()) << nom.toStdString();
        EXPECT_LE(label->geometry().right(), 536) << nom.toStdString();
        if (i > 0 && textes[i - 1]->y() != label->y()) {
            EXPECT_GE(label->y() - textes[i - 1]->y(), 19) << nom.toStdString();
        }
    }
    for (const Texte& t : Echantillon) {
        auto* label = pa1->findChild<QLabel*>(QString::fromLatin1(t.nom));
        ASSERT_TRUE(label) << t.nom;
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
    EXPECT_EQ(ck->x(), std::min(351, 536 - 8 - ck->width()));
    EXPECT_GE(ck->width(), ck->sizeHint().width());
    EXPECT_LE(ck->geometry().bottom(), 666);
    // The line on the cuff beside it, whole, left of the box.
    aide.show();
    auto* bluetooth = aide.findChild<QLabel*>(QStringLiteral("La35"));
    ASSERT_TRUE(bluetooth);
    EXPECT_LT(bluetooth->x() + QFontMetrics(bluetooth->font()).horizontalAdvance(bluetooth->text()), ck->x());
}

TEST(FenetreAide, OpensCentredOnTheMainWindow)
{
    Programme p;
    p.demarrer();
    TWdAide* aide = p.fenetres->WdAide();
    aide->show();
    EXPECT_LE((aide->frameGeometry().center() - p.fenetres->WdMain()->frameGeometry().center()).manhattanLength(), 2);
    Capturer(aide, QStringLiteral("fenetre-aide"));
    aide->hide();
}

TEST(FenetreAide, EscapeDoesNotCloseIt)
{
    Programme p;
    p.demarrer();
    TWdAide* aide = p.fenetres->WdAide();
    aide->show();
    aide->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(aide));
    QTest::keyClick(aide->focusWidget() ? aide->focusWidget() : aide, Qt::Key_Escape);
    QTest::keyClick(aide, Qt::Key_Escape);
    EXPECT_TRUE(aide->isVisible());
    aide->hide();
}

TEST(AideAuDemarrage, OpensOnceByItselfAfterTheMainWindowIsShown)
{
    Programme p;
    p.demarrer();
    EXPECT_EQ(Timer2(p)->interval(), 400);
    EXPECT_TRUE(p.env.dialogues.fenetresModales.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(p.env.dialogues.fenetresModales, QStringList{QStringLiteral("WdAide")}, 3000);
    EXPECT_FALSE(Timer2(p)->isActive());
}

TEST(AideAuDemarrage, CheckedBoxKeepsItClosedButTheMenuStillOpensIt)
{
    Programme p;
    p.fenetres->WdAide()->CkAide()->setChecked(true);
    p.demarrer();
    p.fenetres->WdMain()->Timer2Timer();
    EXPECT_FALSE(Timer2(p)->isActive());
    EXPECT_TRUE(p.env.dialogues.fenetresModales.isEmpty());
    bool cocheeALOuverture = false;
    p.env.dialogues.surFenetreModale = [&](QWidget*) {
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
    QTest::qWait(0);
    EXPECT_EQ(p.env.dialogues.fenetresModales.size(), 1);
}

TEST(AideAuDemarrage, TheBoxKeepsItsStateBetweenShowings)
{
    Programme p;
    p.demarrer();
    p.env.dialogues.surFenetreModale = [&](QWidget*) { p.fenetres->WdAide()->CkAide()->click(); };
    p.fenetres->WdMain()->Timer2Timer();
    EXPECT_TRUE(p.fenetres->WdAide()->CkAide()->isChecked());
    OuvrirAideParLeMenu(p);
    EXPECT_FALSE(p.fenetres->WdAide()->CkAide()->isChecked());
    EXPECT_EQ(p.env.dialogues.fenetresModales.size(), 2);
}
