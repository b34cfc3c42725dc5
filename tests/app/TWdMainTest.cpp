/*
 * Exercises the main window through a Programme, which builds the windows (p.fenetres) and a test
 * environment (p.env) whose dialogues record questions, information boxes and modal windows
 * instead of showing them, whose clock can be set and whose directory holds the data files. Each
 * test makes its own Programme; most call demarrer to run the start-up, whose question about a new
 * data file is answered from env.dialogues.reponses. Widgets are found by object name, clicked or
 * triggered, and their text, geometry and colours compared with fixed values. Timer handlers are
 * called directly rather than waited for.
 */
#include "app/TWdMain.h"
#include "VersionProgramme.h"
#include "app/Application.h"
#include "graphs/TWdGraphe.h"
#include "graphs/TWdGraphe3.h"
#include "help/TWdAide.h"
#include "journal/core/TableauMesures.h"
#include "products/TWdProduits.h"
#include "support/Environnement.h"

#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
// The start-up question word for word, trailing spaces included: the comparison is exact, so any
// change of wording must be copied here.
const QString Question = QStringLiteral("Création d'un nouveau fichier de données (Oui=Yes, Non=No) ?   ");

// Finds an action among the window's descendants by object name and returns its caption; a missing
// action gives a marker text, so the comparison fails instead of dereferencing null.
QString TexteAction(QWidget* dans, const char* nom)
{
    auto* a = dans->findChild<QAction*>(QString::fromLatin1(nom));
    return a ? a->text() : QStringLiteral("<absent>");
}
} // namespace

// The main window comes first and alone: each other window is made when first
// opened, the help window at a first start included, and only once.
TEST(Demarrage, ShowsOnlyTheMainWindowAndMakesEachOtherOneWhenFirstOpened)
{
    // Building the Programme makes only the main window; ordreCreation lists the windows in the
    // order they were made.
    Programme p;
    EXPECT_EQ(p.fenetres->ordreCreation(), QStringList{"WdMain"});
    // Declining the question must still make no other window during the start.
    p.env.dialogues.reponses = {Dialogues::Reponse::Non};
    p.demarrer();
    EXPECT_EQ(p.fenetres->ordreCreation(), QStringList{"WdMain"});
    // Every top-level widget but the main window must be hidden once started.
    const QWidgetList visibles = QApplication::topLevelWidgets();
    for (QWidget* w : visibles)
        EXPECT_EQ(w->isVisible(), w == p.fenetres->WdMain()) << w->objectName().toStdString();

    TWdMain* m = p.fenetres->WdMain();
    // Timer2Timer is the delayed start-up step that opens help; it is what makes WdAide first in
    // the creation order.
    m->Timer2Timer();
    // MenuItem9 and MenuItem10 are each triggered twice: the second time must reuse the window, so
    // it appears once in the creation list but twice in the modal list.
    for (const char* action : {"MenuItem9", "MenuItem10", "MenuItem7", "MenuItem9", "MenuItem12", "MenuItem10"})
        m->findChild<QAction*>(QString::fromLatin1(action))->trigger();
    // Mapping: timer gives WdAide, MenuItem9 WdGraphe3, MenuItem10 WdProduits, MenuItem7 WdGraphe;
    // MenuItem12 reopens help, so it adds a modal showing but no creation.
    EXPECT_EQ(p.fenetres->ordreCreation(), (QStringList{"WdMain", "WdAide", "WdGraphe3", "WdProduits", "WdGraphe"}));
    EXPECT_EQ(p.env.dialogues.fenetresModales,
              (QStringList{"WdAide", "WdGraphe3", "WdProduits", "WdGraphe", "WdGraphe3", "WdAide", "WdProduits"}));
    // The windows each open as their own: children of the main window.
    for (QWidget* w : {static_cast<QWidget*>(p.fenetres->WdGraphe()), static_cast<QWidget*>(p.fenetres->WdAide())})
        EXPECT_EQ(w->parentWidget(), m) << w->objectName().toStdString();
}

// The window icon: the program's two small pictures, pixel for pixel, and no other
// size (title bars and task bars scale them).
TEST(Demarrage, TheWindowIconHoldsTheTwoSmallPicturesAsDrawn)
{
    // The application-wide names and icon are saved because PreparerApplication changes them; they
    // are put back at the end so later tests in the same process see them unchanged.
    const QString organisation = QCoreApplication::organizationName();
    const QString nom = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    const QIcon avant = QApplication::windowIcon();
    {
        QTranslator traduction;
        PreparerApplication(traduction);
        const QIcon icone = QApplication::windowIcon();
        // Exactly two sizes, and in this order: any extra size would fail here.
        EXPECT_EQ(icone.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
        for (int cote : {32, 64}) {
            const QImage dessin(QStringLiteral(":/icons/sydicardo-%1.png").arg(cote));
            // A resource missing or of another size stops the loop, so the pixel comparison never
            // runs on a null image.
            ASSERT_EQ(dessin.size(), QSize(cote, cote));
            // Both sides go through a QPixmap before comparing, so they share the same image
            // format.
            EXPECT_EQ(icone.pixmap(QSize(cote, cote)).toImage(), QPixmap::fromImage(dessin).toImage()) << cote;
        }
    }
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(nom);
    QCoreApplication::setApplicationVersion(version);
    QApplication::setWindowIcon(avant);
}

// The window system's window has the designed size before the start-up question
// lets events run: else the server hands back the default size, and the main
// window stays cut at 640 x 480 once shown.
TEST(Demarrage, TheQuestionOfTheFirstStartFindsTheWindowAtItsDesignedSize)
{
    // Answering Yes, No or dismissing the question must all find the same size.
    for (auto reponse : {Dialogues::Reponse::Oui, Dialogues::Reponse::Non, Dialogues::Reponse::Ignorer}) {
        Programme p;
        p.env.dialogues.reponses = {reponse};
        QSize natif;
        // Called with the question's parent each time a question is asked; only the first call is
        // kept, natif being empty until then.
        p.env.dialogues.surQuestion = [&natif](QWidget* parent) {
            if (natif.isEmpty())
                natif = parent->window()->windowHandle()->geometry().size();
        };
        p.demarrer();
        TWdMain* m = p.fenetres->WdMain();
        // The designed client area plus the menu bar, which the window stacks above its central
        // widget.
        const QSize attendu(TWdMain::LargeurClient, TWdMain::HauteurClient + m->menuBar()->height());
        // The native size at question time, after the start, and the widget's own size must all
        // agree.
        EXPECT_EQ(natif, attendu);
        EXPECT_EQ(m->windowHandle()->geometry().size(), attendu);
        EXPECT_EQ(m->size(), attendu);
    }
}

TEST(Demarrage, CaptionsOfTheWindows)
{
    // No demarrer here: asking p.fenetres for each window makes it, and its caption is set as it
    // is built.
    Programme p;
    // SYDICARDO_VERSION is a string literal joined with the others at compile time.
    EXPECT_EQ(p.fenetres->WdMain()->windowTitle(), QStringLiteral(" SyDiCardo - v" SYDICARDO_VERSION " by Lorvanet"));
    EXPECT_EQ(p.fenetres->WdGraphe()->windowTitle(), QStringLiteral(" Graphe 1"));
    EXPECT_EQ(p.fenetres->WdProduits()->windowTitle(), QStringLiteral(" Produits"));
    EXPECT_EQ(p.fenetres->WdGraphe3()->windowTitle(), QStringLiteral(" Graphe 3"));
    EXPECT_EQ(p.fenetres->WdAide()->windowTitle(), QStringLiteral(" Aide"));
}

TEST(Demarrage, WithoutADataFileDecliningLeavesTheDefaultNameAndALightRedGrid)
{
    for (auto reponse : {Dialogues::Reponse::Non, Dialogues::Reponse::Ignorer}) {
        Programme p;
        p.env.dialogues.reponses = {reponse};
        p.demarrer();
        TWdMain* m = p.fenetres->WdMain();
        EXPECT_EQ(p.env.dialogues.questions, QStringList{Question});
        // The default data file sits in the environment's directory.
        EXPECT_EQ(m->NomFichier(), p.env.chemin(QStringLiteral("SyDiCardo.dat")));
        EXPECT_EQ(m->windowTitle(),
                  QStringLiteral(" SyDiCardo - v" SYDICARDO_VERSION " by Lorvanet    -    SyDiCardo.dat"));
        // The light red, 255,125,125, of a grid with no data file.
        EXPECT_EQ(m->couleurGrille(), QColor(0xFF, 0x7D, 0x7D));
        EXPECT_EQ(m->Repertoire(), p.env.repertoire());
    }
}

TEST(FenetrePrincipale, ClientAreaAndPanels)
{
    Programme p;
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    EXPECT_EQ(m->centralWidget()->size(), QSize(772, 670));
    EXPECT_EQ(m->height(), 670 + m->menuBar()->height());
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(m->minimumSize(), m->maximumSize()); // not resizable
    // The four panels tile the 772 x 670 area with a 2-pixel margin: Pa1 (x 2 to 466) over Pa4 (y
    // 270 to 306), Pa2 a 304 square on the right up to x 770, Pa3 the full width from y 306 down
    // to 668.
    const struct {
        const char* nom;
        QRect place;
    } panneaux[] = {{"Pa1", QRect(2, 2, 464, 268)},
                    {"Pa2", QRect(466, 2, 304, 304)},
                    {"Pa4", QRect(2, 270, 464, 36)},
                    {"Pa3", QRect(2, 306, 768, 362)}};
    for (const auto& pa : panneaux) {
        auto* w = m->findChild<QWidget*>(QString::fromLatin1(pa.nom));
        ASSERT_TRUE(w) << pa.nom;
        EXPECT_EQ(w->geometry(), pa.place) << pa.nom;
    }
}

TEST(FenetrePrincipale, MenuCaptions)
{
    Programme p;
    TWdMain* m = p.fenetres->WdMain();
    QStringList barre;
    for (QAction* a : m->menuBar()->actions())
        barre << a->text();
    // Graphe 3 comes before Graphe 1 in the bar.
    EXPECT_EQ(barre, (QStringList{"&Fichier", "&Graphe 3", "G&raphe 1", "&Configuration", "&Aide"}));
    auto* fichier = m->findChild<QMenu*>(QStringLiteral("MenuItem1"));
    ASSERT_TRUE(fichier);
    QStringList items;
    for (QAction* a : fichier->actions())
        items << a->text();
    EXPECT_EQ(items,
              (QStringList{"&Sauver, fichier Data (.dat)", "Sauver, en type &CSV (.csv)", "&Lire, fichier &Data (.dat)",
                           "Lire, fichier CS&V (.csv)", "&Importer des mesures d'un autre appareil...",
                           "Lire le tensiomètre (&Bluetooth)...", "&Nouveau fichier Data (.dat)",
                           "&Rapport pour le médecin (PDF)", "Res&taurer une sauvegarde...", "&Quitter"}));
    EXPECT_EQ(TexteAction(m, "MenuItem10"), QStringLiteral("&Produits"));
}

TEST(FenetrePrincipale, ToolbarCaptionsHintsAndCursors)
{
    Programme p;
    TWdMain* m = p.fenetres->WdMain();
    const struct {
        const char* nom;
        const char* texte;
        const char* bulle;
    } boutons[] = {{"SpeedButton3", "Vide", " Prochain champ vide "},
                   {"SpdEffLigne", "Effacer ligne", ""},
                   {"SpeedButton1", "Ecr.", " Copie écran "},
                   {"SpeedButton4", "Gr3", " Graphe 3 "},
                   {"SpeedButton2", "Gr1", " Graphe 1 "},
                   {"SpDebut", "", "  1 ère ligne  "},
                   {"SpHaut", "", " Haut "},
                   {"SpBas", "", " Bas "},
                   {"SpFin", "", "  Dernière ligne non vide  "},
                   {"SpSauve", "", ""}};
    // Holds the previous button's right edge, so the buttons must lie left to right in the table's
    // order.
    int gauche = 0;
    for (const auto& b : boutons) {
        auto* w = m->findChild<QToolButton*>(QString::fromLatin1(b.nom));
        ASSERT_TRUE(w) << b.nom;
        EXPECT_EQ(w->text(), QString::fromUtf8(b.texte)) << b.nom;
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(b.bulle)) << b.nom;
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor) << b.nom;
        EXPECT_GE(w->x(), gauche) << b.nom << " left to right";
        // No button reaches past x 463.
        EXPECT_LE(w->geometry().right(), 463) << b.nom;
        gauche = w->geometry().right();
    }
    EXPECT_EQ(m->findChild<QToolButton*>(QStringLiteral("SpDebut"))->geometry(), QRect(289, 1, 34, 34));
    EXPECT_EQ(m->findChild<QToolButton*>(QStringLiteral("SpdEffLigne"))->geometry(), QRect(116, 2, 76, 33));
}

TEST(FenetrePrincipale, GraphButtonsOpenTheirWindowsModally)
{
    Programme p;
    TWdMain* m = p.fenetres->WdMain();
    QTest::mouseClick(m->findChild<QToolButton*>(QStringLiteral("SpeedButton2")), Qt::LeftButton);
    QTest::mouseClick(m->findChild<QToolButton*>(QStringLiteral("SpeedButton4")), Qt::LeftButton);
    m->findChild<QAction*>(QStringLiteral("MenuItem7"))->trigger();
    m->findChild<QAction*>(QStringLiteral("MenuItem9"))->trigger();
    m->findChild<QAction*>(QStringLiteral("MenuItem10"))->trigger();
    m->findChild<QAction*>(QStringLiteral("MenuItem12"))->trigger();
    // Buttons and menu items alike open their windows modally, even without demarrer.
    EXPECT_EQ(p.env.dialogues.fenetresModales,
              (QStringList{"WdGraphe", "WdGraphe3", "WdGraphe", "WdGraphe3", "WdProduits", "WdAide"}));
}

TEST(FenetrePrincipale, HelpOpensOnceAtStartUnlessItsBoxIsChecked)
{
    {
        Programme p;
        p.demarrer();
        // demarrer starts Timer2 at 400 ms; its handler stops it, so help opens once.
        auto* timer2 = p.fenetres->WdMain()->findChild<QTimer*>(QStringLiteral("Timer2"));
        EXPECT_TRUE(timer2->isActive());
        EXPECT_EQ(timer2->interval(), 400);
        p.fenetres->WdMain()->Timer2Timer();
        EXPECT_FALSE(timer2->isActive());
        EXPECT_EQ(p.env.dialogues.fenetresModales.count(QStringLiteral("WdAide")), 1);
    }
    {
        Programme p;
        // With the box checked before the start, the tick opens no help.
        p.fenetres->WdAide()->CkAide()->setChecked(true);
        p.demarrer();
        p.fenetres->WdMain()->Timer2Timer();
        EXPECT_EQ(p.env.dialogues.fenetresModales.count(QStringLiteral("WdAide")), 0);
    }
}

TEST(Grille, GeometryTitlesAndRowNumbers)
{
    Programme p;
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    auto* grille = m->findChild<QTableView*>(QStringLiteral("StringGrid1"));
    ASSERT_TRUE(grille);
    EXPECT_EQ(grille->verticalHeader()->width(), 30);
    EXPECT_EQ(grille->verticalHeader()->defaultSectionSize(), 19);
    EXPECT_EQ(grille->horizontalHeader()->height(), 19);
    // The date column is 90 wide, the next four 70, the ten others 260.
    const int largeurs[15] = {90, 70, 70, 70, 70, 260, 260, 260, 260, 260, 260, 260, 260, 260, 260};
    for (int c = 0; c < 15; ++c) {
        EXPECT_EQ(grille->columnWidth(c), largeurs[c]) << c;
        // titre is numbered from 1: grid column 0 has titre(1).
        EXPECT_EQ(grille->model()->headerData(c, Qt::Horizontal).toString(), TableauMesures::titre(c + 1));
    }
    // Row headers count from 1: index 3999 reads "4000", the last of 4000 rows.
    EXPECT_EQ(grille->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
    EXPECT_EQ(grille->model()->headerData(3999, Qt::Vertical).toString(), QStringLiteral("4000"));
    EXPECT_EQ(grille->model()->rowCount(), 4000);
    EXPECT_EQ(grille->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grille->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grille->viewport()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(m->couleurGrille(), QColor(0xFF, 0x7D, 0x7D));
    // A picture of the empty main window, saved by Capturer under this name.
    Capturer(m, QStringLiteral("fenetre-principale-vide"));
}

TEST(Grille, CurrentRowFollowsClicksAndIsShownInPaY)
{
    Programme p;
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    auto* grille = m->findChild<QTableView*>(QStringLiteral("StringGrid1"));
    auto* paY = m->findChild<QLabel*>(QStringLiteral("PaY"));
    EXPECT_EQ(paY->text(), QStringLiteral("1"));
    // Clicking model row 4 makes the current row 5: the table's rows are numbered from 1.
    const QRect cellule = grille->visualRect(grille->model()->index(4, 2));
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, cellule.center());
    EXPECT_EQ(m->tableau().ligneCourante(), 5);
    // After setting the row, AfficherNumLigne updates PaY, selects grid index 2999 and scrolls it
    // into view.
    m->tableau().setLigneCourante(3000);
    m->AfficherNumLigne();
    EXPECT_EQ(paY->text(), QStringLiteral("3000"));
    EXPECT_EQ(grille->currentIndex().row(), 2999);
    EXPECT_TRUE(grille->viewport()->rect().intersects(grille->visualRect(grille->model()->index(2999, 0))));
}

TEST(Grille, EndOfDataOnAnEmptyTableSelectsRow2)
{
    Programme p;
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    // With no readings, the end of data lands on row 2, DerniereLigneRemplie from row 1 gives 1
    // and the next incomplete row is 3.
    m->AllerFinDonnees();
    EXPECT_EQ(m->tableau().ligneCourante(), 2);
    EXPECT_EQ(m->DerniereLigneRemplie(1), 1);
    EXPECT_EQ(m->LigneIncompleteSuivante(), 3);
}

TEST(CopieEcran, PutsTheClientAreaOnTheClipboardThenSaysSo)
{
    Programme p;
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    // Text on the clipboard first, so the image read back can only come from the copy.
    QApplication::clipboard()->setText(QStringLiteral("avant"));
    QTest::mouseClick(m->findChild<QToolButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    const QImage image = QApplication::clipboard()->image();
    // The client area alone, 772 x 670, without the menu bar.
    EXPECT_EQ(image.size(), QSize(772, 670));
    EXPECT_EQ(p.env.dialogues.informations,
              QStringList{QStringLiteral("La fenêtre courante a été copiée dans le presse-papier.")});
    // A second copy replaces the first, and the box comes again.
    m->tableau().setLigneCourante(40);
    // After moving to row 40 the picture must differ: the copy is taken afresh each time.
    QTest::mouseClick(m->findChild<QToolButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    EXPECT_NE(QApplication::clipboard()->image(), image);
    EXPECT_EQ(p.env.dialogues.informations.size(), 2);
}

TEST(Horloge, TheTickShowsTheTimeAndKeepsTheLiveDateAndTimeFields)
{
    Programme p;
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    // Two seconds before midnight on the last day of the year.
    p.env.horloge.regler(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58)));
    // One tick fills the clock label and the live date and time fields from the environment's
    // clock.
    m->Timer1Timer();
    EXPECT_EQ(m->findChild<QLabel*>(QStringLiteral("PaHr"))->text(), QStringLiteral("23:59:58"));
    // Date as day/month/year with two-digit day and month; hours, minutes and seconds each in
    // their own field.
    EXPECT_EQ(m->findChild<QLineEdit*>(QStringLiteral("EdDate"))->text(), QStringLiteral("31/12/2025"));
    EXPECT_EQ(m->findChild<QLineEdit*>(QStringLiteral("EdHeures"))->text(), QStringLiteral("23"));
    EXPECT_EQ(m->findChild<QLineEdit*>(QStringLiteral("EdMinutes"))->text(), QStringLiteral("59"));
    EXPECT_EQ(m->findChild<QLineEdit*>(QStringLiteral("EdSecondes"))->text(), QStringLiteral("58"));
}
