/*
 * Tests the PDF report end to end. PreparerRapport turns a table and a period into a
 * ContenuRapport, and EcrireRapportPdf writes it through AccesFichiers. The poppler command-line
 * tools, through the RenduPdf helpers, then read back the page count, the text, the words with
 * their positions and the rendered pixels. Each test first checks the write itself, then uses
 * EXIGER_POPPLER to skip only the checks that need those tools. Etabli fixes the report's date, so
 * the printed text can be compared word for word.
 */
#include "report/core/RapportPdf.h"
#include "RenduPdf.h"
#include "platform/core/AccesFichiers.h"
#include "report/core/TextesRapport.h"
#include "support/JournalExemple.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Printed on the report as "établi le 03/07/2024 à 09:30".
const QDateTime Etabli(QDate(2024, 7, 3), QTime(9, 30, 0));

// GTEST_SKIP returns from the test function. Inside a loop, it therefore ends the remaining cases
// as well, not just the current one.
#define EXIGER_POPPLER()                                                                                               \
    if (!OutilsPopplerPresents())                                                                                      \
    GTEST_SKIP() << "pdftoppm, pdftotext or pdfinfo missing (Debian package poppler-utils): the PDF is not looked at"
} // namespace

TEST(RapportPdf, FileNameDatedByTheClock)
{
    // The date and time are zero-padded to eight and six digits: 07:04:09 becomes 070409.
    EXPECT_EQ(NomFichierRapport(QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9))),
              QStringLiteral("SyDiCardo-rapport-20240305-070409.pdf"));
    EXPECT_EQ(NomFichierRapport(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))),
              QStringLiteral("SyDiCardo-rapport-20251231-235959.pdf"));
}

namespace {
// Returns the path on success and an empty string on failure, so callers can assert on isEmpty().
QString EcrirePdf(const ContenuRapport& contenu, const QTemporaryDir& dossier, const char* nom = "rapport.pdf")
{
    const QString pdf = QDir(dossier.path()).filePath(QString::fromUtf8(nom));
    return EcrireRapportPdf(pdf, contenu, AccesFichiers::disque()) ? pdf : QString();
}

// Share of the pixels of Maxima's colour family (reddish): the graph's points.
double PartRougeatre(const QImage& image)
{
    // Converting to RGB32 lets pixel() give a plain colour, whatever the format the renderer
    // returned.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    long long n = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c(rgb.pixel(x, y));
            // A pixel counts when red exceeds both green and blue by more than 60. White, grey and
            // black have equal channels and never count.
            if (c.red() > c.green() + 60 && c.red() > c.blue() + 60)
                ++n;
        }
    // Gives a fraction of the whole page. At 595×842 = 500,990 pixels, a share above 0.002 needs
    // at least 1,002 reddish pixels.
    return static_cast<double>(n) / (static_cast<double>(rgb.width()) * rgb.height());
}
} // namespace

TEST(RapportPdf, OneA4PageThatIsNotBlankAndPrintsTheFigures)
{
    TableauMesures t;
    RemplirJournalPatient(t, 300);
    OptionsRapport options;
    options.patient = {QStringLiteral("Jeanne Martin"), QDate(1951, 4, 23)};
    const ContenuRapport contenu =
        PreparerRapport(t, PeriodeFenetre(301), Etabli, QStringLiteral("SyDiCardo.dat"), options);
    QTemporaryDir dossier;
    const QString pdf = EcrirePdf(contenu, dossier);
    ASSERT_FALSE(pdf.isEmpty());
    QFile fichier(pdf);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichier.read(5) == "%PDF-");

    // Placed after the header check, so that the file's existence and "%PDF-" signature are
    // checked even without poppler.
    EXIGER_POPPLER();
    // The summary, then the means of each of the weeks the readings cover.
    EXPECT_EQ(NombrePages(pdf), 2);
    // At 72 dpi one pixel is one PDF point, so the rendered page has A4's size in points.
    const QImage page = RendrePremierePage(pdf, 72);
    EXPECT_EQ(page.size(), QSize(595, 842)); // A4 in points
    // Text, tables and the graph cover a good part of the page; a blank page would be 0.
    EXPECT_GT(PartNonBlanche(page), 0.06);
    // The graph's points are drawn.
    EXPECT_GT(PartRougeatre(page), 0.002);

    // The expected figures come from the computed statistics, not from fixed numbers, so the test
    // checks that the PDF prints what PreparerRapport found.
    const StatistiquesRapport& s = contenu.statistiques;
    const QString texte = TextePdf(pdf);
    const auto contient = [&texte](const QString& attendu) {
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n" << texte.toStdString();
    };
    contient(QStringLiteral("Relevé de pression artérielle à domicile"));
    contient(QStringLiteral("Patient : Jeanne Martin, né(e) le 23/04/1951"));
    contient(QStringLiteral("établi le 03/07/2024 à 09:30"));
    contient(QStringLiteral("Classification : ESC 2024"));
    contient(QStringLiteral("%1 mesures").arg(s.nbMesures));
    contient(QStringLiteral("lignes 116 à 301"));
    const ResumeGroupe& e = s.groupe(Groupe::Ensemble);
    contient(QStringLiteral("À 135/85 mmHg ou plus : %1 sur %2").arg(e.nbAuSeuil).arg(e.maximaPaires.n));
    contient(TexteMoyenneEcart(s.resume(Groupe::Ensemble, SerieMaxi)));
    contient(TexteMoyenneEcart(s.resume(Groupe::Soir, SerieMini)));
    contient(
        QStringLiteral("Hypertension systolique isolée (Maxima ≥ 135 et Minima < 85) : %1").arg(s.nbSystoliqueIsolee));
    contient(QStringLiteral("Jours de mesure : %1").arg(s.jugement.protocole.nbJours));
    contient(QStringLiteral("Périndopril 4 mg"));
    contient(QStringLiteral("Depuis le changement de traitement du"));
    contient(QStringLiteral("1 sans date ou heure lisible"));
    // The first curve's trend, given as a slope per week, must appear in the same wording
    // TextePente builds.
    contient(TextePente(contenu.graphe.courbes[0].tendance->parSemaine(), QStringLiteral("mmHg")));
    // Home readings are not sorted by office classes.
    EXPECT_FALSE(texte.contains(QStringLiteral("Normale haute")));
    EXPECT_FALSE(texte.contains(QStringLiteral("OMS")));
}

TEST(RapportPdf, ThePatientLineIsLeftOutWhenEmptyAndTheGuidelineIsNamed)
{
    TableauMesures t;
    RemplirJournalPatient(t, 40);
    const struct {
        NormeTension norme;
        const char* nom;
        const char* classe;
    } cas[] = {
        {NormeTension::Esc2024, "ESC 2024", "Non élevée"},
        {NormeTension::Esh2023, "ESH 2023", "Seuils de cabinet"},
        {NormeTension::AccAha2017, "ACC/AHA 2017", "Stade 2"},
    };
    // Forty readings fit on one page for each guideline. Each case writes into its own temporary
    // folder.
    for (const auto& c : cas) {
        OptionsRapport options;
        options.norme = c.norme;
        QTemporaryDir dossier;
        const QString pdf = EcrirePdf(PreparerRapport(t, PeriodeFenetre(41), Etabli, QString(), options), dossier);
        ASSERT_FALSE(pdf.isEmpty());
        EXIGER_POPPLER();
        const QString texte = TextePdf(pdf);
        // No patient was set in the options, so the whole "Patient :" line is expected to be
        // absent.
        EXPECT_FALSE(texte.contains(QStringLiteral("Patient :"))) << c.nom;
        EXPECT_TRUE(texte.contains(QStringLiteral("Classification : ") + QString::fromUtf8(c.nom))) << c.nom;
        // Read as drawn: a sentence wrapped over two lines reads whole.
        EXPECT_TRUE(TexteSuiviPdf(pdf).contains(QString::fromUtf8(c.classe))) << c.nom;
        EXPECT_EQ(NombrePages(pdf), 1) << c.nom;
    }
    // The name alone, without a date of birth.
    OptionsRapport nom;
    // Only the name is set; the date of birth stays invalid.
    nom.patient.nom = QStringLiteral("Paul Durand");
    QTemporaryDir dossier;
    const QString pdf = EcrirePdf(PreparerRapport(t, PeriodeFenetre(41), Etabli, QString(), nom), dossier);
    EXIGER_POPPLER();
    const QString texte = TextePdf(pdf);
    EXPECT_TRUE(texte.contains(QStringLiteral("Patient : Paul Durand"))) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("né(e)")));
}

TEST(RapportPdf, ASingleReadingStillMakesAReadablePage)
{
    TableauMesures t;
    Ecrire(t, 1, {.date = "05/03/2024", .heure = "07:04:09", .maxima = "128", .minima = "79", .pulsation = "66"});
    QTemporaryDir dossier;
    // With row 2 as the current row, the window covers row 1, the only reading.
    const ContenuRapport contenu = PreparerRapport(t, PeriodeFenetre(2), Etabli, QString());
    EXPECT_EQ(contenu.statistiques.nbMesures, 1);
    const QString pdf = EcrirePdf(contenu, dossier, "un.pdf");
    ASSERT_FALSE(pdf.isEmpty());
    EXIGER_POPPLER();
    EXPECT_EQ(NombrePages(pdf), 1);
    const QString texte = TextePdf(pdf);
    // The count is printed in the singular for one reading.
    EXPECT_TRUE(texte.contains(QStringLiteral("1 mesure :")));
    EXPECT_TRUE(texte.contains(QStringLiteral("aucun produit")));
    EXPECT_TRUE(texte.contains(QStringLiteral("trop peu de mesures pour conclure")));
    EXPECT_FALSE(texte.contains(QStringLiteral("évoquent")));
    EXPECT_TRUE(texte.contains(QStringLiteral("pas de tendance sur moins de")));
    EXPECT_FALSE(texte.contains(QStringLiteral("par semaine")));
    // Rendered at only 40 dpi, and the page must still carry more than 5% non-white pixels.
    EXPECT_GT(PartNonBlanche(RendrePremierePage(pdf, 40)), 0.05);
}

// What an imported value gone wrong used to turn into a mean of "0,4".
TEST(RapportPdf, ImplausibleReadingsAreListedByRowAndDate)
{
    TableauMesures t;
    Ecrire(t, 1, {.date = "05/03/2024", .heure = "07:00:00", .maxima = "120", .minima = "80", .pulsation = "70"});
    // 429496730 is far above Maxima's 280 bound. The next row has Maxima below Minima, so both
    // rows are set aside.
    Ecrire(t, 2, {.date = "05/03/2024", .heure = "07:05:00", .maxima = "429496730", .minima = "80", .pulsation = "70"});
    Ecrire(t, 3, {.date = "05/03/2024", .heure = "21:00:00", .maxima = "80", .minima = "120", .pulsation = "70"});
    QTemporaryDir dossier;
    const QString pdf = EcrirePdf(PreparerRapport(t, PeriodeFenetre(4), Etabli, QString()), dossier);
    ASSERT_FALSE(pdf.isEmpty());
    EXIGER_POPPLER();
    // simplified() joins words that the PDF wrapped over several lines or spaced out, so whole
    // phrases can be matched.
    const QString texte = TextePdf(pdf).simplified();
    EXPECT_TRUE(texte.contains(QStringLiteral("2 mesures écartées de tous les chiffres"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("ligne 2, 05/03/2024 : 429496730/80/70")));
    EXPECT_TRUE(texte.contains(QStringLiteral("ligne 3, 05/03/2024 : 80/120/70")));
    // Only row 1 counts toward the figures, so the Maxima mean reads 120,0 with a decimal comma.
    EXPECT_TRUE(texte.contains(QStringLiteral("120,0")));
    EXPECT_FALSE(texte.contains(QStringLiteral(" 0,4")));
}

TEST(RapportPdf, AFolderThatCannotTakeTheFileGivesFalseAndLeavesNothing)
{
    TableauMesures t;
    Ecrire(t, 1, {.date = "05/03/2024", .heure = "07:04:09", .maxima = "128", .minima = "79", .pulsation = "66"});
    const ContenuRapport contenu = PreparerRapport(t, PeriodeFenetre(1), Etabli, QString());
    QTemporaryDir dossier;
    const QString absent = QDir(dossier.path()).filePath(QStringLiteral("absent/rapport.pdf"));
    // The parent folder "absent" does not exist, so the write fails and must not create it or the
    // file.
    EXPECT_FALSE(EcrireRapportPdf(absent, contenu, AccesFichiers::disque()));
    EXPECT_FALSE(QFile::exists(absent));
    // A folder standing where the file should go.
    const QString occupe = QDir(dossier.path()).filePath(QStringLiteral("rapport.pdf"));
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("rapport.pdf")));
    EXPECT_FALSE(EcrireRapportPdf(occupe, contenu, AccesFichiers::disque()));
    // After the refused write, no file of any name is left in the folder.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList());
}

// Without the list the report is one page; with it, pages listing every reading follow.
TEST(RapportPdf, TheListOfReadingsAddsPages)
{
    TableauMesures t;
    RemplirJournalPatient(t, 300);
    OptionsRapport options;
    options.listeMesures = true;
    // The period by dates covers the whole of 2024, which takes in all 300 sample readings.
    const ContenuRapport contenu =
        PreparerRapport(t, PeriodeDates(t, QDate(2024, 1, 1), QDate(2025, 1, 1)), Etabli, QString(), options);
    ASSERT_EQ(contenu.statistiques.nbMesures, 300);
    // 300 readings and their products named 2 or 3 times, 56 lines a column, two columns a page.
    EXPECT_EQ(NombrePagesListe(contenu), 3);
    QTemporaryDir dossier;
    const QString pdf = EcrirePdf(contenu, dossier);
    ASSERT_FALSE(pdf.isEmpty());
    EXIGER_POPPLER();
    // The summary, the page of weekly means (the readings cover months), the list.
    EXPECT_EQ(NombrePages(pdf), 5);
    const QString texte = TextePdf(pdf);
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des mesures de la période")));
    EXPECT_TRUE(texte.contains(QStringLiteral("page 5 / 5")));
    // The last reading, and the product change of day 80 (row 161) marked.
    EXPECT_TRUE(texte.contains(
        QRegularExpression(QStringLiteral("300 +%1 +%2 +%3 +%4 +%5")
                               .arg(t.cellule(TableauMesures::ColDate, 300), t.cellule(TableauMesures::ColHeure, 300),
                                    t.cellule(TableauMesures::ColMaxi, 300), t.cellule(TableauMesures::ColMini, 300),
                                    t.cellule(TableauMesures::ColPulse, 300)))))
        << texte.toStdString();
    // A change of products is printed as its own line, starting with "▶".
    EXPECT_TRUE(texte.contains(QRegularExpression(QStringLiteral("▶ Amlodipine 10 mg, Périndopril 4 mg"))));
    EXPECT_TRUE(texte.contains(QRegularExpression(QStringLiteral("161 +22/03/2024 "))));
    // Two columns a page: the reading that opens the second column sits on the right half.
    const std::vector<LigneListe> lignes = LignesListe(contenu);
    ASSERT_GT(lignes.size(), static_cast<size_t>(LignesParColonneListe));
    // Entry LignesParColonneListe is the first line of the second column. Its reading's time must
    // appear on page 3, the first list page.
    const MesureRapport& haut = contenu.mesures.mesures[lignes[LignesParColonneListe].mesure];
    bool adroite = false;
    for (const MotPdf& m : MotsPage(pdf, 3))
        adroite = adroite || (m.texte == haut.texteHeure && m.gauche > 210.0 / 2 / 25.4 * 72.0);
    EXPECT_TRUE(adroite) << haut.texteHeure.toStdString();

    OptionsRapport sans;
    const QString seule =
        EcrirePdf(PreparerRapport(t, PeriodeDates(t, QDate(2024, 1, 1), QDate(2025, 1, 1)), Etabli, QString(), sans),
                  dossier, "seule.pdf");
    // Without the list option, only the summary and the weekly page remain.
    EXPECT_EQ(NombrePages(seule), 2);
}

// What the first page cannot hold goes to the next one: there, every period on its lines,
// as many as the page holds, the oldest left to the journal.
TEST(RapportPdf, ManyProductChangesGoOnTheNextPage)
{
    // A new product list every five readings (37 changes), ten names each.
    const struct {
        const char* nom;
        // Only checked for being empty. When it is not empty, the oldest period is expected to be
        // sent to the journal.
        const char* oublie; // the oldest period's first product, or nothing when page 2 holds every period
    } cas[] = {
        {"P%1-%2", ""},
        {"Produit au nom assez long %1-%2", "Produit au nom assez long 1-0,"},
    };
    for (const auto& c : cas) {
        TableauMesures t;
        RemplirJournalPatient(t, 186);
        // The list changes when ligne / 5 changes. Rows 1–4 give 0 and rows 185–186 give 37, which
        // makes 38 lists and so 37 changes.
        for (int ligne = 1; ligne <= 186; ++ligne)
            for (int k = 0; k < TableauMesures::NbProduits; ++k)
                t.setCellule(TableauMesures::ColProduit1 + k, ligne,
                             QString::fromUtf8(c.nom).arg(k + 1).arg(ligne / 5));
        // PeriodeFenetre(186) covers exactly rows 1 to 186, so every change is inside the period.
        const ContenuRapport contenu = PreparerRapport(t, PeriodeFenetre(186), Etabli, QStringLiteral("Long.dat"));
        ASSERT_EQ(contenu.statistiques.changements.size(), 37);
        QTemporaryDir dossier;
        const QString pdf = QDir(dossier.path()).filePath(QStringLiteral("rapport.pdf"));
        ASSERT_TRUE(EcrireRapportPdf(pdf, contenu, AccesFichiers::disque()));
        EXIGER_POPPLER();
        EXPECT_EQ(NombrePages(pdf), 2) << c.nom;
        const QString texte = TexteSuiviPdf(pdf);
        // TexteSuiviPdf reads the text in drawing order, so the phrase stays whole even if it
        // wraps.
        EXPECT_TRUE(texte.contains(QStringLiteral("périodes plus anciennes : page 2"))) << texte.toStdString();
        // The footer is still there, below the list.
        EXPECT_TRUE(texte.contains(QStringLiteral("il ne constitue pas un"))) << c.nom;
        QStringList page2;
        for (const MotPdf& m : MotsPage(pdf, 2))
            page2 << m.texte;
        const QString suite = page2.join(QLatin1Char(' '));
        EXPECT_TRUE(suite.contains(QStringLiteral("Moyennes par semaine"))) << c.nom;
        // The period before the current one whole, its ten products.
        EXPECT_TRUE(suite.contains(QString::fromUtf8(c.nom).arg(10).arg(36))) << suite.toStdString();
        // With short names, page 2 holds every period, down to the first one ("P10-0"). With long
        // names, the oldest ones are left to the journal.
        if (*c.oublie == 0)
            EXPECT_TRUE(suite.contains(QStringLiteral("P10-0"))) << suite.toStdString();
        else
            EXPECT_TRUE(suite.contains(QStringLiteral("à lire dans le journal"))) << suite.toStdString();
    }
}
