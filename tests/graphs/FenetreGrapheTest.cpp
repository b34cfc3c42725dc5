/*
 * Typed tests run every case once on TWdGraphe and once on TWdGraphe3. Modele<Fenetre> holds what
 * differs between the two windows: object names, sizes, button order, hints and the images to
 * inspect. GraphesCommuns turns a Sens into the right button through Modele::navigation.
 * NomsFenetres names each instantiation after the window's object name. Tests write their rows
 * with Ecrire before calling ouvrir, because ouvrir fixes the row the window ends on.
 */
#include "EssaiGraphe.h"
#include "app/TWdMain.h"
#include "graphs/TWdGraphe.h"
#include "graphs/TWdGraphe3.h"
#include "platform/CopieEcran.h"
#include "support/JournalExemple.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <vector>

// What both graph windows do alike, run over each: the heading's controls, the
// count of missing values, the evaluation panels, the moves of the window of
// readings, each showing, copy and exit, and how the main window opens them.

namespace {
// What tells the two windows apart in these tests.
template <class Fenetre> struct Modele;

// The arrays below are indexed by Sens, so the entry order must follow that enum and not the order
// of the names.
template <> struct Modele<TWdGraphe> {
    static constexpr const char* nom = "WdGraphe";
    static constexpr const char* titre = " Graphe 1";
    // Compared with the window's size, and also with the clipboard image that the copy button
    // makes.
    static constexpr QSize taille{808, 708};
    static constexpr const char* panneauClient = "Pa0";
    static constexpr const char* lissage = "CkL1";
    // The exit button has a different object name in each window, so the tests reach it only
    // through this field.
    static constexpr const char* sortie = "SpeedButton8";
    // The main window's button that opens it.
    static constexpr const char* bouton = "SpeedButton2";
    static constexpr const char* capture = "graphe1";
    // The six navigation buttons in the order first, back 20, back 1, forward 1,
    // forward 20, return; their hints; their size.
    static constexpr std::array<const char*, 6> navigation{"SpDebut", "SpP20", "SpP1", "SpM1", "SpM20", "SpFin"};
    static constexpr std::array<const char*, 6> bulles{" Début ", " -20 ", " -1 ", " +1 ", " +20 ", " Fin "};
    static constexpr QSize tailleBouton{24, 23};
    // The picture of the Maxima and the ordinate of its curve at its normal value 120.
    static const QImage& imageMaxi(const TWdGraphe& f) { return f.image(); }
    // Matches the combined drawing's mapping: 699 − Arrondir(120 × 4.375) = 699 − 525 = 174.
    static constexpr int yMaxiNormale = 174;
    // The combined window draws every series on one picture, so the empty-table test scans just
    // this one.
    static std::vector<const QImage*> images(const TWdGraphe& f) { return {&f.image()}; }
};

template <> struct Modele<TWdGraphe3> {
    static constexpr const char* nom = "WdGraphe3";
    static constexpr const char* titre = " Graphe 3";
    static constexpr QSize taille{812, 676};
    static constexpr const char* panneauClient = "Pa1";
    static constexpr const char* lissage = "CkL3";
    static constexpr const char* sortie = "SpeedButton2";
    static constexpr const char* bouton = "SpeedButton4";
    static constexpr const char* capture = "graphe3";
    // The same names sit at other indices than in TWdGraphe. Here SpM20 is back 20 and SpP20 is
    // forward 20, the reverse of the other window.
    static constexpr std::array<const char*, 6> navigation{"SpDebut", "SpM20", "SpM1", "SpP1", "SpP20", "SpFin"};
    // This window's navigation buttons carry no hint, so the test expects empty tool tips.
    static constexpr std::array<const char*, 6> bulles{"", "", "", "", "", ""};
    static constexpr QSize tailleBouton{24, 22};
    static const QImage& imageMaxi(const TWdGraphe3& f) { return f.image(SerieMaxi); }
    // Maxima strip: its bottom row 199 stands for 80, at 2 pixels per unit, so 120 gives 199 − 2 ×
    // 40 = 119.
    static constexpr int yMaxiNormale = 119;
    static std::vector<const QImage*> images(const TWdGraphe3& f)
    {
        // One picture per strip, so the Fuchsia check covers all three series.
        return {&f.image(SerieMaxi), &f.image(SerieMini), &f.image(SeriePulse)};
    }
};

// Each value is an index into Modele::navigation and Modele::bulles, from first to return.
enum Sens { Premiere, Recul20, Recul1, Avance1, Avance20, Retour };

template <class Fenetre> class GraphesCommuns : public EssaiGraphe<Fenetre> {
protected:
    using M = Modele<Fenetre>;
    // The same Sens clicks the button with the matching role in both windows, even though the
    // names differ.
    void aller(Sens sens) { this->cliquer(M::navigation[sens]); }
    QWidget* controle(const char* nom) const { return this->fenetre->template findChild<QWidget*>(nom); }
};

using LesDeux = ::testing::Types<TWdGraphe, TWdGraphe3>;
class NomsFenetres {
public:
    // Gives test names that end in WdGraphe or WdGraphe3 instead of a numeric index.
    template <class Fenetre> static std::string GetName(int) { return Modele<Fenetre>::nom; }
};
} // namespace

TYPED_TEST_SUITE(GraphesCommuns, LesDeux, NomsFenetres);

TYPED_TEST(GraphesCommuns, CaptionSizeAndTheHeadingsControls)
{
    using M = Modele<TypeParam>;
    // With row 1 as the current row, the window still spans rows 1 to 186, because its end never
    // goes below 186.
    this->ouvrir(1);
    EXPECT_EQ(this->fenetre->objectName(), QString::fromLatin1(M::nom));
    EXPECT_EQ(this->fenetre->windowTitle(), QString::fromUtf8(M::titre));
    EXPECT_EQ(this->fenetre->size(), M::taille);

    // The six navigation buttons, left to right, with their hints and the hand pointer.
    int xPrecedent = 0;
    for (size_t k = 0; k < M::navigation.size(); ++k) {
        auto* b = this->fenetre->template findChild<QToolButton*>(QString::fromLatin1(M::navigation[k]));
        ASSERT_NE(b, nullptr) << M::navigation[k];
        EXPECT_EQ(b->parentWidget()->objectName(), QStringLiteral("PaT"));
        EXPECT_EQ(b->size(), M::tailleBouton);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(M::bulles[k])) << M::navigation[k];
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_FALSE(b->icon().isNull());
        // A strictly rising x shows that the array order is the on-screen order from left to
        // right.
        EXPECT_GT(b->x(), xPrecedent);
        xPrecedent = b->x();
    }
    auto* copie = this->fenetre->template findChild<QToolButton*>("SpeedButton1");
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->toolTip(), QStringLiteral(" Copie écran "));
    EXPECT_EQ(this->texte("SpeedButton1"), "cp écr.");
    EXPECT_EQ(this->texte(M::sortie), "Sortie");
    for (const char* bouton : {"SpeedButton1", M::sortie}) {
        auto* b = this->fenetre->template findChild<QToolButton*>(QString::fromLatin1(bouton));
        ASSERT_NE(b, nullptr) << bouton;
        EXPECT_TRUE(b->font().bold()) << bouton;
        EXPECT_EQ(b->font().pixelSize(), 12) << bouton;
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << bouton;
    }
    auto* lissage = this->fenetre->template findChild<QCheckBox*>(M::lissage);
    ASSERT_NE(lissage, nullptr);
    EXPECT_EQ(lissage->text(), QStringLiteral("Lissage"));
    EXPECT_FALSE(lissage->isChecked());

    EXPECT_EQ(this->texte("PaLgDeb"), "1");
    EXPECT_EQ(this->texte("PaLgFin"), "186");
    // Stays empty because the mouse has not been moved over a picture.
    EXPECT_EQ(this->texte("PaXY"), "");
    EXPECT_EQ(this->fenetre->template findChild<QLabel*>("PaZ")->font().pixelSize(), 13);
    for (const char* champ : {"EdDeb", "EdFin"}) {
        auto* e = this->fenetre->template findChild<QLineEdit*>(champ);
        ASSERT_NE(e, nullptr) << champ;
        EXPECT_TRUE(e->isReadOnly()) << champ;
        EXPECT_EQ(e->alignment(), Qt::AlignCenter) << champ;
    }
    // Expected background colour of each panel, read from the palette's background role by Fond.
    const struct {
        const char* nom;
        QRgb fond;
    } fonds[] = {
        {M::panneauClient, Creme}, {"EdDeb", 0xFFFFF7DFu},   {"PaLgDeb", 0xFFFFF7DFu}, {"PaLgFin", 0xFFFFF7DFu},
        {"EdFin", 0xFFFFF7DFu},    {"PaEvMax", 0xFFFFCEFFu}, {"PaEvMin", 0xFFFFCEFFu}, {"PaEvPulse", 0xFFFFCEFFu},
        {"PaPos", 0xFFFFEFBFu},    {"PaCurseur", Sarcelle},
    };
    for (const auto& f : fonds)
        EXPECT_EQ(Fond(this->fenetre.get(), f.nom), f.fond) << f.nom;
    // The cursor's size and the bar's width hold for both windows. Only the cursor's x moves with
    // the position.
    EXPECT_EQ(this->controle("PaCurseur")->size(), QSize(37, 8));
    EXPECT_EQ(this->controle("PaPos")->size(), QSize(800, 12));
}

TYPED_TEST(GraphesCommuns, EmptyTableCountsEveryValueMissingAndEvaluatesNothing)
{
    this->ouvrir(1);
    CapturerEssai(this->fenetre.get(), QString::fromLatin1(Modele<TypeParam>::capture) + QStringLiteral("-vide"));
    // 3 series × 186 rows, and every value is missing in an empty table.
    EXPECT_EQ(this->texte("PaZ"), "558");
    EXPECT_EQ(Fond(this->fenetre.get(), "PaZ"), 0xFFFF8888u);
    // Black text here, against blue text once nothing is missing.
    EXPECT_EQ(this->fenetre->template findChild<QLabel*>("PaZ")->palette().color(QPalette::WindowText).rgb(), Noir);
    for (const char* panneau : {"PaEvMax", "PaEvMin", "PaEvPulse"})
        EXPECT_EQ(this->texte(panneau), "") << panneau;
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie)
        EXPECT_EQ(this->fenetre->EvalFin(serie), 0) << serie;
    for (const QImage* image : Modele<TypeParam>::images(*this->fenetre))
        EXPECT_EQ(Compter(*image, Fuchsia), 0);
    // The date boxes hold a single space, not an empty string, when the first row has no date.
    EXPECT_EQ(this->texte("EdDeb"), " ");
    EXPECT_EQ(this->texte("EdFin"), " ");
}

TYPED_TEST(GraphesCommuns, FullWindowOfEqualReadingsCountsNothingMissingAndEvaluatesEachSeries)
{
    // Rows 1 to 186 fill exactly the window opened on row 186, so none of the 558 values is
    // missing.
    Ecrire(this->tableau, 1, 186,
           {.maxima = QStringLiteral("130"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("70")});
    this->ouvrir(186);
    // The count turns to 0 with a different background and blue text.
    EXPECT_EQ(this->texte("PaZ"), "0");
    EXPECT_EQ(Fond(this->fenetre.get(), "PaZ"), 0xFFC4FFC4u);
    EXPECT_EQ(this->fenetre->template findChild<QLabel*>("PaZ")->palette().color(QPalette::WindowText).rgb(), Bleu);
    // A constant series fits a flat line, so each panel shows the reading itself.
    EXPECT_EQ(this->texte("PaEvMax"), "130");
    EXPECT_EQ(this->texte("PaEvMin"), "80");
    EXPECT_EQ(this->texte("PaEvPulse"), "70");
    EXPECT_EQ(this->fenetre->EvalDeb(SerieMaxi), 130);
    EXPECT_EQ(this->fenetre->EvalFin(SeriePulse), 70);
}

TYPED_TEST(GraphesCommuns, NavigationButtonsMoveTheWindowWithinTheTable)
{
    // A single filled row at 815. Opening on 1000 puts it at the window's first row, so 558 − 3 =
    // 555 values are missing.
    Ecrire(this->tableau, 815,
           {.date = QStringLiteral("12/04/2024"),
            .heure = QStringLiteral("08:15:00"),
            .maxima = QStringLiteral("130"),
            .minima = QStringLiteral("80"),
            .pulsation = QStringLiteral("70")});
    this->ouvrir(1000);
    EXPECT_EQ(this->texte("PaLgDeb"), "815");
    EXPECT_EQ(this->texte("PaLgFin"), "1000");
    EXPECT_EQ(this->texte("EdDeb"), "12/04/2024 08:15:00");
    EXPECT_EQ(this->texte("PaZ"), "555");
    // The cursor's left edge is Arrondir(PosFin / 5) − 36, here 200 − 36 = 164.
    EXPECT_EQ(this->controle("PaCurseur")->x(), 164);

    const struct {
        Sens sens;
        int lgFin;
    } pas[] = {{Recul20, 980}, {Avance1, 981}, {Recul1, 980},  {Avance20, 1000}, {Premiere, 186},
               {Recul1, 186},  {Recul20, 186}, {Avance1, 187}, {Retour, 1000}};
    for (const auto& p : pas) {
        const char* bouton = Modele<TypeParam>::navigation[p.sens];
        this->aller(p.sens);
        EXPECT_EQ(this->fenetre->position().PosFin(), p.lgFin) << bouton;
        EXPECT_EQ(this->texte("PaLgFin"), std::to_string(p.lgFin)) << bouton;
        // The window always spans 186 rows, so its first row is the last one minus 185.
        EXPECT_EQ(this->texte("PaLgDeb"), std::to_string(p.lgFin - 185)) << bouton;
    }

    // Forward 20 near the end stops at the table's last row.
    for (const int ligne : {3990, 3995}) {
        this->fenetre->hide();
        this->ouvrir(ligne);
        this->aller(Avance20);
        EXPECT_EQ(this->texte("PaLgDeb"), "3815") << ligne;
        EXPECT_EQ(this->texte("PaLgFin"), "4000") << ligne;
        EXPECT_EQ(this->controle("PaCurseur")->x(), 764) << ligne;
        this->aller(Avance1);
        EXPECT_EQ(this->texte("PaLgFin"), "4000") << ligne;
    }
    this->aller(Premiere);
    // Premiere brings the end back to 186, and Arrondir(37.2) − 36 = 1.
    EXPECT_EQ(this->controle("PaCurseur")->x(), 1);
}

TYPED_TEST(GraphesCommuns, EachShowingOpensAtTheCurrentRowAndKeepsSmoothing)
{
    using M = Modele<TypeParam>;
    this->ouvrir(500);
    this->fenetre->template findChild<QCheckBox*>(M::lissage)->setChecked(true);
    // Ticking smoothing redraws the window without moving it.
    EXPECT_EQ(this->texte("PaLgFin"), "500"); // redrawn in place
    this->aller(Premiere);
    EXPECT_TRUE(this->controle("PaT")->isEnabled());
    // After a navigation click the heading stays enabled and focus is on the missing-values label.
    EXPECT_EQ(this->fenetre->focusWidget(), this->controle("PaZ"));
    this->fenetre->hide();

    this->ouvrir(2500);
    // A new showing starts from the new current row, not from where the last navigation left the
    // window.
    EXPECT_EQ(this->fenetre->position().PosDepart(), 2500);
    EXPECT_EQ(this->texte("PaLgFin"), "2500");
    EXPECT_TRUE(this->fenetre->template findChild<QCheckBox*>(M::lissage)->isChecked());
    // The empty rows' Maxima drawn at 120, in silver under smoothing.
    EXPECT_TRUE(RangeeDe(M::imageMaxi(*this->fenetre), 100, 760, M::yMaxiNormale, Argent));
}

TYPED_TEST(GraphesCommuns, CopyButtonPutsTheWindowOnTheClipboardThenTellsAndSortieClosesIt)
{
    this->ouvrir(1);
    // The clipboard is loaded with text first, so the image check proves that the copy replaced
    // it.
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    this->cliquer("SpeedButton1");
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), Modele<TypeParam>::taille);
    // Exactly one information message, and the window stays open after it.
    EXPECT_EQ(this->env.dialogues.informations, QStringList{QString::fromUtf8(MessageCopieEcran)});
    EXPECT_TRUE(this->fenetre->isVisible());
    this->cliquer(Modele<TypeParam>::sortie);
    EXPECT_FALSE(this->fenetre->isVisible());
}

TYPED_TEST(GraphesCommuns, MainWindowOpensItOnTheWindowEndingAtTheCurrentRow)
{
    using M = Modele<TypeParam>;
    // Two current rows check that the window ends on the chosen row and starts 185 rows before it.
    // A new Programme for each run keeps the runs apart.
    for (const int ligne : {250, 300}) {
        Programme p;
        p.demarrer();
        TWdMain* principale = p.fenetres->WdMain();
        Ecrire(principale->tableau(), 1, 300,
               {.maxima = QStringLiteral("125"), .minima = QStringLiteral("85"), .pulsation = QStringLiteral("66")});
        principale->tableau().setLigneCourante(ligne);
        std::string debut;
        std::string fin;
        // The dialog environment calls this with the window it opens modally. The lambda shows the
        // window, reads both row labels and hides it again.
        p.env.dialogues.surFenetreModale = [&debut, &fin](QWidget* w) {
            w->show();
            debut = Texte(w, "PaLgDeb");
            fin = Texte(w, "PaLgFin");
            w->hide();
        };
        QTest::mouseClick(principale->findChild<QToolButton*>(M::bouton), Qt::LeftButton);
        // fenetresModales records the object name of each modal window, and only this graph should
        // be there.
        EXPECT_EQ(p.env.dialogues.fenetresModales, QStringList{QString::fromLatin1(M::nom)}) << ligne;
        EXPECT_EQ(fin, std::to_string(ligne));
        EXPECT_EQ(debut, std::to_string(ligne - 185));
    }
}
