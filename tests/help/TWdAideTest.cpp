#include "help/TWdAide.h"
#include "app/TWdMain.h"
#include "support/Environnement.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
struct Texte {
    const char* nom;
    int gauche, haut, pixels;
    bool gras;
    const char* texte;
};

// The page as designed, in reading order.
const Texte Textes[] = {
    {"La2", 81, 47, 16, false, "   Logiciel de gestion des mesures de tension artérielle"},
    {"La3", 174, 66, 16, false, "et de pulsations cardiaques"},
    {"La4", 18, 91, 15, true, "Champ \"Maxima\""},
    {"La13", 152, 91, 15, false, ":  Mesure de la systole (pression sanguine maximum)."},
    {"La5", 18, 110, 15, true, "Champ \"Minima\""},
    {"La14", 152, 110, 15, false, ":  Mesure de la diastole (pression sanguine minimum)."},
    {"La6", 18, 129, 15, true, "Champ \"Pulsation\""},
    {"La15", 152, 129, 15, false, ":  Mesure de la fréquence cardiaque."},
    {"La7", 40, 150, 15, false, "Ces informations sont données par un sphygmotensiomètre, ou plus"},
    {"La8", 40, 169, 15, false, "communément appelé tensiomètre. Un tensiomètre classique (manuel)"},
    {"La9", 40, 188, 15, false, "permet de donner le maxima et le minima. "},
    {"La10", 40, 207, 15, false, "Le teniomètre électronique donne les trois valeurs et certains donnent"},
    {"La11", 40, 226, 15, false, "les \"extrasystoles\". Ceux-ci correspondent à un \"recalage\" des battements du"},
    {"La12", 40, 245, 15, false, "coeur (le plus souvent bénin)."},
    {"La16", 18, 268, 15, true, "Enregistrement des valeurs :"},
    {"La17", 40, 287, 15, false, "Saisies à l'aide du clavier ou du PAD (souris), puis stoquées dans le tableau."},
    {"La31", 40, 306, 15, false, "Validation lorsque les trois valeurs sont saisies  et le bouton \"V\" cliqué."},
    {"La18", 18, 329, 15, true, "Action des boutons :"},
    {"La19", 40, 348, 15, false, "- \"Gr1\" ou \"Gr3\" : Historique graphique (unique ou séparé) des mesures."},
    {"La20", 40, 367, 15, false, "- \"Vide\" : Aller à la prochaine ligne vide dans le tableau."},
    {"La21", 40, 386, 15, false, "- \"Effacer ligne\" : Effacer la ligne sélectionnée dans le tableau."},
    {"La22", 40, 405, 15, false, "- \"Ecr.\" : Copie écran de la fenêtre courante dans le presse-papier."},
    {"La23", 40, 424, 15, false, "- \"v' (à droite de la date et heure) : Permet de bloquer la date et l'heure"},
    {"La24", 72, 443, 15, false, "pour modifier une ancienne valeur enregistrée dans le  tableau."},
    {"La25", 40, 462, 15, false, "- Flèches haut, bas, fin : Déplacement de la ligne dans le tableau."},
    {"La26", 40, 481, 15, false, "- Disquette : Sauvegarde des données modifiées."},
    {"La27", 18, 504, 15, true, "Graphiques :"},
    {"La28", 40, 523, 15, false, "- \"Lissage\" : Représentation lissée des mesures."},
    {"La29", 40, 542, 15, false, "Barre violette : correspond à la valeur moyenne  des mesures."},
    {"La30", 40, 561, 15, false, "Barre bleue : Valeur normale préconisée par l'OMS."},
    {"La32", 18, 584, 15, true, "Produits (Menu \"Configuration\") :"},
    {"La33", 40, 603, 15, false, "Permet l'enregistrement des produits pharmaceutiques utilisés."},
    {"La34", 40, 622, 15, false, "Un changement de nom n'affecte que la ligne courante."},
};

QTimer* Timer2(Programme& p)
{
    return p.fenetres->WdMain()->findChild<QTimer*>(QStringLiteral("Timer2"));
}

void OuvrirAideParLeMenu(Programme& p)
{
    p.fenetres->WdMain()->findChild<QAction*>(QStringLiteral("MenuItem12"))->trigger();
}
}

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
    int nbLabels = 0;
    for (auto* l : pa1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        nbLabels += l->objectName().startsWith(QStringLiteral("La"));
    EXPECT_EQ(nbLabels, std::size(Textes));
    for (const Texte& t : Textes) {
        auto* label = pa1->findChild<QLabel*>(QString::fromLatin1(t.nom));
        ASSERT_TRUE(label) << t.nom;
        EXPECT_EQ(label->text(), QString::fromUtf8(t.texte)) << t.nom;
        EXPECT_EQ(label->pos(), QPoint(t.gauche, t.haut)) << t.nom;
        EXPECT_EQ(label->font().family(), QStringLiteral("Cambria")) << t.nom;
        EXPECT_EQ(label->font().pixelSize(), t.pixels) << t.nom;
        EXPECT_EQ(label->font().bold(), t.gras) << t.nom;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << t.nom;
        EXPECT_FALSE(label->wordWrap()) << t.nom;
        // Room for the whole text on one line, leading and trailing blanks included.
        const QFontMetrics m(label->font());
        EXPECT_GE(label->width(), m.horizontalAdvance(label->text())) << t.nom;
        EXPECT_LT(label->height(), 2 * m.lineSpacing()) << t.nom;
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
