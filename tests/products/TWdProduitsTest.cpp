// The products window and how the names reach the main window and the readings.
#include "products/TWdProduits.h"
#include "app/PanneauSaisie.h"
#include "app/TWdMain.h"
#include "journal/core/TableauMesures.h"
#include "platform/Panneau.h"
#include "support/Environnement.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {
// The two colours of the LaSauve label: orange at rest, and red while a save is being signalled or
// after one failed.
const QColor OrangeSauve(0xFF, 0xA8, 0x51);
const QColor RougeSauve(0xFF, 0x00, 0x00);
// Five names on five CR LF lines, used as the products file unless a test passes another.
const QByteArray CinqProduits("A\r\nB\r\nC\r\nD\r\nE\r\n");

// The program started with a products file; the products window opens for real
// (shown, not modal) whenever the main window asks for it.
struct Produits {
    Programme p;
    TWdMain* m = nullptr;
    TWdProduits* w = nullptr;

    // A null array writes no file at all, so the program starts without one.
    explicit Produits(const QByteArray& fichier = CinqProduits)
    {
        if (!fichier.isNull())
            p.env.ecrire(QStringLiteral("Sydicardo.prd"), fichier);
        // Modal opening is replaced by a plain show and activation, so the test keeps control
        // while the window is open. Waiting for the window to become active lets keyboard input
        // reach it.
        p.env.dialogues.surFenetreModale = [](QWidget* fenetre) {
            fenetre->show();
            fenetre->activateWindow();
            (void)QTest::qWaitForWindowActive(fenetre);
        };
        // The file must be in place before demarrer, because the list and the two product fields
        // are filled at start.
        p.demarrer();
        m = p.fenetres->WdMain();
        w = p.fenetres->WdProduits();
    }
    // Hidden on teardown so that no window stays open past its test.
    ~Produits() { w->hide(); }

    // Opens the products window the way the menu does.
    void ouvrir() const { m->MenuItem10Click(); }
    template <class T = QWidget> T* controle(const char* nom) const
    {
        return w->findChild<T*>(QString::fromLatin1(nom));
    }
    QListWidget* liste() const { return controle<QListWidget>("ListBox1"); }
    QLineEdit* edModif() const { return controle<QLineEdit>("EdModif"); }
    QString compteur() const { return controle<QLabel>("PaCount")->text(); }
    QColor couleurSauve() const { return CouleurFond(controle<QLabel>("LaSauve")); }
    void cliquer(const char* nom) const { QTest::mouseClick(controle<QToolButton>(nom), Qt::LeftButton); }
    void cliquerLigne(int numero) const
    {
        QListWidget* l = liste();
        // Clicks the centre of a line, numbered from 1 like the counter, inside the list's
        // viewport where the items are drawn.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(numero - 1)).center());
    }
    // Types a name over the selected text of EdModif, then Enter.
    void valider(const QString& nom) const
    {
        edModif()->selectAll();
        QTest::keyClicks(edModif(), nom);
        QTest::keyClick(edModif(), Qt::Key_Return);
    }
    QString champ(const char* nom) const { return m->findChild<QLineEdit*>(QString::fromLatin1(nom))->text(); }
    QByteArray fichier() const { return p.env.lire(QStringLiteral("Sydicardo.prd")); }
    // A reading recorded (three empty fields would record nothing).
    void enregistrer() const
    {
        // Three values are placed, then each field is confirmed in turn, which records a row
        // carrying the current product names.
        m->saisie().afficherValeurs(QStringLiteral("120"), QStringLiteral("80"), QStringLiteral("70"));
        for (int i = 0; i < 3; ++i)
            m->saisie().ValiderChamp();
    }
};

// Contrast ratio of two colours as the WCAG 2.1 defines it, 1 to 21.
double Contraste(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        // Channels are linearised before weighting. The 0.05 added to both luminances keeps the
        // ratio finite for black and gives (1 + 0.05) / 0.05 = 21 for black on white.
        const auto lineaire = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QByteArray Lignes(const QList<QByteArray>& noms)
{
    QByteArray octets;
    for (int i = 0; i < 10; ++i)
        octets += (i < noms.size() ? noms[i] : QByteArray()) + "\r\n";
    return octets;
}
} // namespace

TEST(FenetreProduits, LayoutColoursAndCaptions)
{
    Produits s;
    s.ouvrir();
    const struct {
        const char* nom;
        QRect place;
        QColor fond;
    } controles[] = {{"Pa0", {0, 0, 528, 428}, QColor(0xFF, 0xF0, 0xCE)},
                     {"ListBox1", {10, 10, 508, 280}, QColor(0x00, 0x60, 0x60)},
                     {"Pa3", {10, 290, 338, 32}, QColor(0xFF, 0xF5, 0xDD)},
                     {"PaDepl", {348, 290, 116, 32}, QColor(0xFF, 0xF5, 0xDD)},
                     {"GroupBox4", {10, 330, 508, 88}, QColor(0xBF, 0xFF, 0xBF)}};
    // Each control is checked for its place within its parent and for its fill colour. A missing
    // name stops the test before a null pointer is used.
    for (const auto& c : controles) {
        QWidget* x = s.controle(c.nom);
        ASSERT_TRUE(x) << c.nom;
        EXPECT_EQ(x->geometry(), c.place) << c.nom;
        EXPECT_EQ(CouleurFond(x), c.fond) << c.nom;
    }
    EXPECT_EQ(s.w->size(), QSize(528, 428));
    EXPECT_EQ(s.w->windowTitle(), QStringLiteral(" Produits"));
    EXPECT_EQ(s.liste()->palette().color(QPalette::Text), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(s.liste()->font().pixelSize(), 19);
    EXPECT_EQ(s.liste()->viewport()->cursor().shape(), Qt::PointingHandCursor);

    auto* paCount = s.controle<QLabel>("PaCount");
    EXPECT_EQ(paCount->parentWidget(), s.controle("Pa3"));
    EXPECT_EQ(paCount->size(), QSize(70, 28));
    EXPECT_EQ(CouleurFond(paCount), QColor(0x00, 0xFF, 0x00));
    auto* ligne = s.controle<QLabel>("Label4");
    EXPECT_EQ(ligne->text(), QStringLiteral("Ligne"));
    EXPECT_LE(ligne->geometry().right(), paCount->x());
    auto* laSauve = s.controle<QLabel>("LaSauve");
    EXPECT_EQ(laSauve->text(), QStringLiteral("  Sauvegarde automatique  "));
    EXPECT_TRUE(laSauve->autoFillBackground());
    EXPECT_EQ(laSauve->font().pixelSize(), 16);
    EXPECT_GE(laSauve->x(), paCount->geometry().right());
    EXPECT_LE(laSauve->geometry().right(), 337);
    EXPECT_EQ(s.couleurSauve(), OrangeSauve);

    int x = -1;
    // The four move buttons must sit left to right in this order, each starting past the right
    // edge of the one before.
    for (const char* nom : {"SpdDebut", "SpdHaut", "SpdBas", "SpdFin"}) {
        auto* b = s.controle<QToolButton>(nom);
        ASSERT_TRUE(b) << nom;
        EXPECT_EQ(b->parentWidget(), s.controle("PaDepl")) << nom;
        EXPECT_EQ(b->size(), QSize(28, 28)) << nom;
        EXPECT_GT(b->x(), x) << nom;
        EXPECT_FALSE(b->icon().isNull()) << nom;
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << nom;
        x = b->geometry().right();
    }
    auto* sortie = s.controle<QToolButton>("SpeedButton4");
    EXPECT_EQ(sortie->geometry(), QRect(464, 290, 54, 32));
    EXPECT_EQ(sortie->text(), QStringLiteral("Sortie"));
    EXPECT_TRUE(sortie->font().bold());
    EXPECT_EQ(sortie->font().pixelSize(), 13);

    auto* groupe = s.controle<QGroupBox>("GroupBox4");
    EXPECT_EQ(groupe->title(), QStringLiteral("  Modification d'un produit  "));
    EXPECT_EQ(s.controle<QLabel>("Label3")->text(),
              QStringLiteral("Cliquez sur une ligne et modifiez la. Validation par \"+\""));
    EXPECT_EQ(s.edModif()->parentWidget(), groupe);
    EXPECT_EQ(s.edModif()->size(), QSize(452, 30));
    EXPECT_EQ(CouleurFond(s.edModif()), QColor(0xFF, 0xF5, 0xDD));
    EXPECT_EQ(s.edModif()->cursor().shape(), Qt::PointingHandCursor);
    auto* spdModif = s.controle<QToolButton>("SpdModif");
    // SpdModif starts one pixel to the right of the edit field's right edge, aligned at the top,
    // and both must fit inside the group box.
    EXPECT_EQ(spdModif->geometry(), QRect(s.edModif()->geometry().topRight() + QPoint(1, 0), QSize(36, 30)));
    EXPECT_TRUE(spdModif->text().isEmpty());
    EXPECT_FALSE(spdModif->icon().isNull());
    EXPECT_LE(spdModif->geometry().right(), 507);
    EXPECT_LE(s.edModif()->geometry().bottom(), 87);
    Capturer(s.w, QStringLiteral("fenetre-produits"));
}

TEST(FenetreProduits, AtStartTheFileFillsTheListAndTheTwoProductFields)
{
    // The empty second line of the file is skipped, so C becomes name 2 and fills EdProduit2.
    Produits s(QByteArray("A\r\n\r\nC"));
    EXPECT_EQ(s.w->produits(), (QStringList{"A", "C", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(s.compteur(), QStringLiteral("1/10"));
    EXPECT_EQ(s.champ("EdProduit1"), QStringLiteral("A"));
    EXPECT_EQ(s.champ("EdProduit2"), QStringLiteral("C"));
}

TEST(FenetreProduits, WithoutAFileTenEmptyNamesAndNoFileUntilTheFirstValidation)
{
    Produits s(QByteArray{});
    EXPECT_EQ(s.w->produits(), QStringList(10, QString()));
    EXPECT_EQ(s.compteur(), QStringLiteral("1/10"));
    EXPECT_TRUE(s.champ("EdProduit1").isEmpty());
    EXPECT_TRUE(s.champ("EdProduit2").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(s.p.env.chemin(QStringLiteral("Sydicardo.prd"))));
    // The reading is recorded with no names, so every product column of row 1 stays empty.
    s.enregistrer();
    for (int c = TableauMesures::ColProduit1; c < TableauMesures::NbColonnes; ++c)
        EXPECT_TRUE(s.m->tableau().cellule(c, 1).isEmpty()) << c;
    s.ouvrir();
    s.valider(QStringLiteral("A"));
    s.valider(QStringLiteral("B")); // line 2, selected after the validation
    // The file is created only by a validation, and it then holds both names and eight empty
    // lines.
    EXPECT_EQ(s.fichier(), QByteArray("A\r\nB\r\n") + QByteArray("\r\n").repeated(8));
}

TEST(FenetreProduits, OpeningSelectsLine1AndPutsItInTheEditFieldSelected)
{
    Produits s;
    s.ouvrir();
    EXPECT_TRUE(s.w->isVisible());
    EXPECT_EQ(s.liste()->currentRow(), 0);
    EXPECT_EQ(s.edModif()->text(), QStringLiteral("A"));
    EXPECT_EQ(s.edModif()->selectedText(), QStringLiteral("A"));
    EXPECT_EQ(s.w->focusWidget(), s.edModif());
    EXPECT_EQ(s.compteur(), QStringLiteral("1/10"));
    // Opened again from either product field, after moving elsewhere: line 1 again.
    for (const char* champ : {"EdProduit1", "EdProduit2"}) {
        s.cliquerLigne(5);
        QTest::keyClicks(s.edModif(), QStringLiteral("x"));
        s.w->close();
        QTest::mouseClick(s.m->findChild<QLineEdit*>(QString::fromLatin1(champ)), Qt::LeftButton);
        EXPECT_TRUE(s.w->isVisible()) << champ;
        EXPECT_EQ(s.liste()->currentRow(), 0) << champ;
        EXPECT_EQ(s.edModif()->text(), QStringLiteral("A")) << champ;
        EXPECT_EQ(s.compteur(), QStringLiteral("1/10")) << champ;
    }
    // Three openings went through the modal hook: once from the menu and once from each product
    // field.
    EXPECT_EQ(s.p.env.dialogues.fenetresModales, QStringList(3, QStringLiteral("WdProduits")));
}

TEST(FenetreProduits, EnterReplacesTheSelectedNameAndSavesTheList)
{
    Produits s;
    s.ouvrir();
    // Clicking a line loads its name, selected, with the focus in the field, so typing replaces it
    // at once.
    s.cliquerLigne(4);
    EXPECT_EQ(s.compteur(), QStringLiteral("4/10"));
    EXPECT_EQ(s.edModif()->text(), QStringLiteral("D"));
    EXPECT_EQ(s.edModif()->selectedText(), QStringLiteral("D"));
    EXPECT_EQ(s.w->focusWidget(), s.edModif());
    QTest::keyClicks(s.edModif(), QStringLiteral("Ramipril; 5 mg"));
    QTest::keyClick(s.edModif(), Qt::Key_Return);
    EXPECT_EQ(s.w->produit(4), QStringLiteral("Ramipril; 5 mg"));
    // Saving writes all ten lines, and the semicolon stays part of the name.
    EXPECT_EQ(s.fichier(), Lignes({"A", "B", "C", "Ramipril; 5 mg", "E"}));
    EXPECT_TRUE(s.w->isVisible());
    // The next line is ready: its name in the field, selected, to be typed over.
    EXPECT_EQ(s.liste()->currentRow(), 4);
    EXPECT_EQ(s.compteur(), QStringLiteral("5/10"));
    EXPECT_EQ(s.edModif()->selectedText(), QStringLiteral("E"));
    EXPECT_EQ(s.w->focusWidget(), s.edModif());
    // Enter with the field emptied empties the entry; the "+" button does the same.
    s.edModif()->clear();
    // The keypad Enter acts like Return.
    QTest::keyClick(s.edModif(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(s.w->produit(5).isEmpty());
    EXPECT_EQ(s.fichier(), Lignes({"A", "B", "C", "Ramipril; 5 mg", ""}));
    s.cliquerLigne(2);
    QTest::keyClicks(s.edModif(), QStringLiteral("Z"));
    s.cliquer("SpdModif");
    EXPECT_EQ(s.fichier(), Lignes({"A", "Z", "C", "Ramipril; 5 mg", ""}));
    // After the + button, as after Enter, the selection moves down one line, from 2 to 3.
    EXPECT_EQ(s.compteur(), QStringLiteral("3/10"));
}

// Names typed one after another, each followed by Enter, fill the lines downwards;
// on the last line the selection stays.
TEST(FenetreProduits, NamesTypedOneAfterAnotherFillTheNextLines)
{
    const struct {
        int depart; // line selected first
        QList<QByteArray> noms;
        QByteArray fichier;
        int arrivee; // line selected at the end
    } cas[] = {
        {1, {"Amlodipine", "Ramipril", "Kardégic"}, Lignes({"Amlodipine", "Ramipril", "Kardégic"}), 4},
        {9, {"Neuf", "Dix"}, Lignes({"", "", "", "", "", "", "", "", "Neuf", "Dix"}), 10},
        {10, {"Dix", "Encore"}, Lignes({"", "", "", "", "", "", "", "", "", "Encore"}), 10},
    };
    for (const auto& c : cas) {
        Produits s(Lignes({}));
        s.ouvrir();
        s.cliquerLigne(c.depart);
        for (const QByteArray& nom : c.noms) {
            s.edModif()->selectAll();
            s.edModif()->insert(QString::fromUtf8(nom)); // typed keys are ASCII only in QTest
            QTest::keyClick(s.edModif(), Qt::Key_Return);
        }
        EXPECT_EQ(s.fichier(), c.fichier) << c.depart;
        EXPECT_EQ(s.w->ligneSelectionnee(), c.arrivee - 1) << c.depart;
        EXPECT_EQ(s.compteur(), QStringLiteral("%1/10").arg(c.arrivee)) << c.depart;
    }
}

// The names and the line numbers stand out from their background, selected or not,
// the list having the focus or not: a contrast of at least 4.5 to 1.
TEST(FenetreProduits, TheListIsReadable)
{
    Produits s;
    s.ouvrir();
    const QPalette palette = s.liste()->palette();
    const struct {
        QPalette::ColorRole texte, fond;
    } paires[] = {{QPalette::Text, QPalette::Base}, {QPalette::HighlightedText, QPalette::Highlight}};
    // Both the focused and the unfocused colour groups are checked, for plain and for highlighted
    // text, because the focus usually sits in the edit field and not in the list.
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive})
        for (const auto& p : paires)
            EXPECT_GE(Contraste(palette.color(groupe, p.texte), palette.color(groupe, p.fond)), 4.5)
                << groupe << " " << p.texte << " " << p.fond;
    EXPECT_EQ(palette.color(QPalette::Text), QColor(0x00, 0xFF, 0x00)); // the names stay green
}

// On a list of empty names each of the ten lines is drawn (its frame, its number),
// all within the list.
TEST(FenetreProduits, EveryLineIsSeenEvenEmpty)
{
    Produits s(Lignes({}));
    s.ouvrir();
    QListWidget* l = s.liste();
    // The viewport is grabbed once. Its image may be larger than the widget, so positions are
    // scaled from widget pixels to image pixels.
    const QImage image = l->viewport()->grab().toImage();
    const QColor fond = l->palette().color(QPalette::Base);
    for (int n = 1; n <= 10; ++n) {
        const QRect r = l->visualItemRect(l->item(n - 1));
        // Each row must be at least one text line tall and lie wholly inside the viewport, so no
        // line is cut off at the list's edge.
        EXPECT_GE(r.height(), QFontMetrics(l->font()).height()) << n;
        EXPECT_TRUE(QRect(QPoint(0, 0), l->viewport()->size()).contains(r)) << n;
        int traces = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                traces += QColor(image.pixel(x * image.width() / l->viewport()->width(),
                                             y * image.height() / l->viewport()->height())) != fond;
        EXPECT_GT(traces, r.width()) << n; // more than a dot: a frame, a number
    }
}

// The caption says 'Validation par "+"': the button beside the field shows a plus.
TEST(FenetreProduits, TheValidationButtonShowsThePlusTheCaptionNames)
{
    Produits s;
    s.ouvrir();
    EXPECT_TRUE(s.controle<QLabel>("Label3")->text().endsWith(QStringLiteral("\"+\"")));
    auto* spdModif = s.controle<QToolButton>("SpdModif");
    // The icon is drawn at 20 × 20. A pixel counts as traced when it is opaque and its green is
    // more than twice both its red and its blue.
    const QImage image = spdModif->icon().pixmap(QSize(20, 20)).toImage();
    ASSERT_EQ(image.size(), QSize(20, 20));
    // The arms of a cross in green, the corners empty.
    const struct {
        int x, y;
        bool trace;
    } points[] = {{10, 10, true}, {10, 3, true},  {10, 16, true}, {3, 10, true},   {16, 10, true},
                  {3, 3, false},  {16, 3, false}, {3, 16, false}, {16, 16, false}, {6, 14, false}};
    for (const auto& p : points) {
        const QColor c = image.pixelColor(p.x, p.y);
        EXPECT_EQ(c.alpha() == 255 && c.green() > 2 * c.red() && c.green() > 2 * c.blue(), p.trace)
            << p.x << "," << p.y;
    }
    // The tooltip names the Enter key as the other way to validate.
    EXPECT_TRUE(spdModif->toolTip().contains(QStringLiteral("Entrée")));
}

TEST(FenetreProduits, SaveSignalTurnsRedThenBackAfter200ms)
{
    Produits s;
    s.ouvrir();
    auto* timer = s.w->findChild<QTimer*>(QStringLiteral("TimerSauve"));
    ASSERT_TRUE(timer);
    // A single 200 ms shot brings the colour back, so the save itself does not wait.
    EXPECT_EQ(timer->interval(), 200);
    EXPECT_TRUE(timer->isSingleShot());
    s.valider(QStringLiteral("X"));
    EXPECT_EQ(s.couleurSauve(), RougeSauve);
    EXPECT_TRUE(timer->isActive());
    // The window stays usable meanwhile: nothing waits for the signal to end.
    s.cliquer("SpdHaut");
    EXPECT_EQ(s.compteur(), QStringLiteral("1/10"));
    // The colour is polled for up to two seconds instead of sleeping a fixed time, so the test
    // does not depend on exact timer accuracy.
    QDeadlineTimer limite(2000);
    while (s.couleurSauve() != OrangeSauve && !limite.hasExpired())
        QTest::qWait(10);
    EXPECT_EQ(s.couleurSauve(), OrangeSauve);
}

TEST(FenetreProduits, AFailedSaveSaysSoAndLeavesTheSignalRed)
{
    Produits s;
    s.ouvrir();
    const QString chemin = s.p.env.chemin(QStringLiteral("Sydicardo.prd"));
    // The file's name taken by a folder: the file cannot be replaced.
    ASSERT_TRUE(QFile::remove(chemin));
    // Making a folder under the file's name makes the final replacement fail.
    ASSERT_TRUE(QDir().mkdir(chemin));
    s.valider(QStringLiteral("Nouveau"));
    EXPECT_EQ(
        s.p.env.dialogues.informations,
        QStringList{QStringLiteral("Sauvegarde du fichier Sydicardo.prd impossible : un dossier porte son nom (") +
                    chemin + QStringLiteral(").")});
    // The name stays changed in memory although the file was not written.
    EXPECT_EQ(s.w->produit(1), QStringLiteral("Nouveau"));
    EXPECT_EQ(s.couleurSauve(), RougeSauve);
    // No timer is running to turn the signal orange, so the red stays as a lasting sign of the
    // failure.
    EXPECT_FALSE(s.w->findChild<QTimer*>(QStringLiteral("TimerSauve"))->isActive());
    // The list is kept: once the folder is gone the next validation writes all of it.
    ASSERT_TRUE(QDir().rmdir(chemin));
    s.valider(QStringLiteral("Deux")); // on line 2, the next after a validation
    EXPECT_EQ(s.fichier(), Lignes({"Nouveau", "Deux", "C", "D", "E"}));
    // A successful save adds no message.
    EXPECT_EQ(s.p.env.dialogues.informations.size(), 1);
    // After a failure, it takes RetablirSauve to bring the orange back.
    s.w->RetablirSauve();
    EXPECT_EQ(s.couleurSauve(), OrangeSauve);
}

TEST(FenetreProduits, NavigationButtonsLoadTheLineWithoutTakingTheFocus)
{
    Produits s;
    s.ouvrir();
    const struct {
        const char* bouton;
        int depart; // line number
        int arrivee;
    } cas[] = {{"SpdHaut", 1, 1}, {"SpdHaut", 4, 3}, {"SpdBas", 10, 10},
               {"SpdBas", 2, 3},  {"SpdFin", 3, 10}, {"SpdDebut", 7, 1}};
    for (const auto& c : cas) {
        s.w->SelectionnerLigne(c.depart - 1);
        s.edModif()->setText(QStringLiteral("non validé"));
        s.cliquer(c.bouton);
        EXPECT_EQ(s.liste()->currentRow(), c.arrivee - 1) << c.bouton << c.depart;
        EXPECT_EQ(s.compteur(), QStringLiteral("%1/10").arg(c.arrivee)) << c.bouton << c.depart;
        EXPECT_EQ(s.edModif()->text(), s.w->produit(c.arrivee)) << c.bouton << c.depart;
        // Unlike a click in the list, the buttons leave the loaded text unselected.
        EXPECT_TRUE(s.edModif()->selectedText().isEmpty()) << c.bouton;
    }
    // A click in the list, the selected line included, also drops what was typed.
    s.cliquerLigne(1);
    QTest::keyClicks(s.edModif(), QStringLiteral("abc"));
    s.cliquerLigne(1);
    EXPECT_EQ(s.edModif()->text(), QStringLiteral("A"));
    EXPECT_EQ(s.fichier(), CinqProduits); // nothing was validated
}

TEST(FenetreProduits, TypingStopsAt40Characters)
{
    Produits s;
    s.ouvrir();
    // Forty-five keys are typed but the field keeps 40, so the stored name is 40 characters long.
    QTest::keyClicks(s.edModif(), QString(45, QLatin1Char('m')));
    EXPECT_EQ(s.edModif()->text().size(), 40);
    QTest::keyClick(s.edModif(), Qt::Key_Return);
    EXPECT_EQ(s.w->produit(1), QString(40, QLatin1Char('m')));
}

// However the selected line changes, the edit field and the counter follow it, and
// a validation goes to the line that the user sees selected.
TEST(FenetreProduits, EveryWayOfSelectingALineBehavesAsAClick)
{
    const struct {
        const char* nom;
        std::function<void(const Produits&)> faire;
        int ligne;
    } gestes[] = {
        {"press on line 2 released on line 4",
         [](const Produits& s) {
             QListWidget* l = s.liste();
             const auto centre = [l](int n) { return l->visualItemRect(l->item(n - 1)).center(); };
             QTest::mousePress(l->viewport(), Qt::LeftButton, {}, centre(2));
             QTest::mouseMove(l->viewport(), centre(3));
             QTest::mouseMove(l->viewport(), centre(4));
             QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, centre(4));
         },
         4},
        {"Down key in the list", [](const Produits& s) { QTest::keyClick(s.liste(), Qt::Key_Down); }, 2},
        {"End key in the list", [](const Produits& s) { QTest::keyClick(s.liste(), Qt::Key_End); }, 10},
        {"right click on line 3",
         [](const Produits& s) {
             QListWidget* l = s.liste();
             QTest::mouseClick(l->viewport(), Qt::RightButton, {}, l->visualItemRect(l->item(2)).center());
         },
         3},
    };
    for (const auto& g : gestes) {
        Produits s;
        s.ouvrir();
        g.faire(s);
        EXPECT_EQ(s.w->ligneSelectionnee(), g.ligne - 1) << g.nom;
        EXPECT_EQ(s.compteur(), QStringLiteral("%1/10").arg(g.ligne)) << g.nom;
        EXPECT_EQ(s.edModif()->text(), s.w->produit(g.ligne)) << g.nom;
        EXPECT_EQ(s.edModif()->selectedText(), s.w->produit(g.ligne)) << g.nom;
        s.valider(QStringLiteral("Nouveau"));
        EXPECT_EQ(s.w->produit(g.ligne), QStringLiteral("Nouveau")) << g.nom;
        EXPECT_EQ(s.w->produit(1), g.ligne == 1 ? QStringLiteral("Nouveau") : QStringLiteral("A")) << g.nom;
    }
}

// Names in the file may be longer than what can be typed: shown and kept whole.
TEST(FenetreProduits, ALongNameFromTheFileIsLoadedWhole)
{
    const QString long45(45, QLatin1Char('n'));
    // The 45-character name is longer than the 40 that can be typed. Enter without typing must
    // store it whole, not cut to the field's limit.
    Produits s(long45.toUtf8() + "\r\nB\r\n");
    s.ouvrir();
    EXPECT_EQ(s.edModif()->text(), long45);
    QTest::keyClick(s.edModif(), Qt::Key_Return);
    EXPECT_EQ(s.w->produit(1), long45);
    s.cliquer("SpdDebut");
    EXPECT_EQ(s.edModif()->text(), long45);
}

TEST(FenetreProduits, SortieShowsTheNewNamesTheCloseButtonDoesNot)
{
    // One pass leaves by Sortie and the other by closing the window. Closing leaves the main
    // window's two product fields as they were.
    for (const bool parSortie : {true, false}) {
        Produits s;
        s.enregistrer(); // row 1 with A..E
        s.ouvrir();
        s.valider(QStringLiteral("A2"));
        s.valider(QStringLiteral("B2")); // line 2, selected after the validation
        if (parSortie)
            s.cliquer("SpeedButton4");
        else
            s.w->close();
        EXPECT_FALSE(s.w->isVisible());
        EXPECT_EQ(s.champ("EdProduit1"), parSortie ? QStringLiteral("A2") : QStringLiteral("A"));
        EXPECT_EQ(s.champ("EdProduit2"), parSortie ? QStringLiteral("B2") : QStringLiteral("B"));
        // Either way the next reading carries the new names, and row 1 keeps the old ones.
        s.enregistrer();
        const TableauMesures& t = s.m->tableau();
        EXPECT_EQ(t.cellule(TableauMesures::ColProduit1, 2), QStringLiteral("A2"));
        EXPECT_EQ(t.cellule(TableauMesures::ColProduit1 + 1, 2), QStringLiteral("B2"));
        EXPECT_EQ(t.cellule(TableauMesures::ColProduit1 + 2, 2), QStringLiteral("C"));
        EXPECT_EQ(t.cellule(TableauMesures::ColProduit1, 1), QStringLiteral("A"));
        EXPECT_EQ(t.cellule(TableauMesures::ColProduit1 + 1, 1), QStringLiteral("B"));
        // The sixth product column is empty because the file holds only five names.
        EXPECT_EQ(t.cellule(TableauMesures::ColProduit1 + 5, 1), QString());
    }
}

TEST(FenetreProduits, EscapeDoesNotCloseTheWindow)
{
    Produits s;
    s.ouvrir();
    QTest::keyClick(s.edModif(), Qt::Key_Escape);
    // Escape is sent both to the field and to the window itself.
    QTest::keyClick(s.w, Qt::Key_Escape);
    EXPECT_TRUE(s.w->isVisible());
}

TEST(FenetreProduits, ReinitialisingWritesTenEmptyLinesAndRefreshesNothingElse)
{
    Produits s;
    // Reinitialising writes ten empty lines and empties the names in memory. The list is left with
    // no current row, and the counter, the product fields and the signal keep what they showed.
    s.m->ReinitProduits();
    EXPECT_EQ(s.fichier(), QByteArray("\r\n").repeated(10));
    EXPECT_EQ(s.w->produits(), QStringList(10, QString()));
    EXPECT_EQ(s.liste()->currentRow(), -1);
    EXPECT_EQ(s.compteur(), QStringLiteral("1/10"));
    EXPECT_EQ(s.champ("EdProduit1"), QStringLiteral("A"));
    EXPECT_EQ(s.champ("EdProduit2"), QStringLiteral("B"));
    EXPECT_EQ(s.couleurSauve(), OrangeSauve);
    s.enregistrer();
    EXPECT_TRUE(s.m->tableau().cellule(TableauMesures::ColProduit1, 1).isEmpty());
    s.ouvrir();
    EXPECT_EQ(s.liste()->currentRow(), 0);
    EXPECT_EQ(s.compteur(), QStringLiteral("1/10"));
    s.cliquer("SpeedButton4");
    EXPECT_TRUE(s.champ("EdProduit1").isEmpty());
}

TEST(FenetreProduits, ReinitialisingInAFolderWhereTheFileCannotBeWrittenSaysSo)
{
    Produits s;
    const QString chemin = s.p.env.chemin(QStringLiteral("Sydicardo.prd"));
    ASSERT_TRUE(QFile::remove(chemin));
    ASSERT_TRUE(QDir().mkdir(chemin));
    // The message names the folder that takes the file's place, and the names are emptied in
    // memory anyway.
    s.m->ReinitProduits();
    EXPECT_EQ(
        s.p.env.dialogues.informations,
        QStringList{QStringLiteral("Sauvegarde du fichier Sydicardo.prd impossible : un dossier porte son nom (") +
                    chemin + QStringLiteral(").")});
    EXPECT_EQ(s.w->produits(), QStringList(10, QString()));
}

// A products file written in Latin-1: the names read with U+FFFD are reported at
// start, and a name the user does not change keeps its bytes when the list is saved
// again; only the renamed line changes.
TEST(FenetreProduits, ANameThatIsNotUtf8IsReportedAndKeepsItsBytesUntilRenamed)
{
    // Two of the three lines are not valid UTF-8, which the message at start counts.
    Produits s(QByteArray("Kard\xE9gic\r\nB\r\nCaf\xE9ine \xE0 jeun\r\n"));
    EXPECT_EQ(s.p.env.dialogues.informations,
              QStringList{QStringLiteral("Le fichier \"Sydicardo.prd\" contient 2 texte(s) mal codé(s) : leurs "
                                         "caractères illisibles sont remplacés par \"\uFFFD\".")});
    EXPECT_EQ(s.w->produit(1), QStringLiteral("Kard\uFFFDgic"));
    s.ouvrir();
    s.cliquerLigne(2);
    s.valider(QStringLiteral("Ramipril"));
    EXPECT_EQ(s.fichier(), Lignes({"Kard\xE9gic", "Ramipril", "Caf\xE9ine \xE0 jeun"}));
    s.cliquerLigne(3);
    s.edModif()->selectAll();
    s.edModif()->insert(QStringLiteral("Caféine")); // typed keys are ASCII only in QTest
    QTest::keyClick(s.edModif(), Qt::Key_Return);
    EXPECT_EQ(s.fichier(), Lignes({"Kard\xE9gic", "Ramipril", "Caf\xC3\xA9ine"}));
}
