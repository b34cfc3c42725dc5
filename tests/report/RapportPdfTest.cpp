#include "report/core/RapportPdf.h"
#include "JournalPatient.h"
#include "RenduPdf.h"
#include "graphs/core/DessinGraphe.h"
#include "platform/core/AccesFichiers.h"
#include "report/core/GrapheRapport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
const QDateTime Etabli(QDate(2024, 7, 3), QTime(9, 30, 0));

#define EXIGER_POPPLER()                                                                                               \
    if (!OutilsPopplerPresents())                                                                                      \
    GTEST_SKIP() << "pdftoppm, pdftotext or pdfinfo missing (Debian package poppler-utils): the PDF is not looked at"
} // namespace

TEST(RapportPdf, FileNameDatedByTheClock)
{
    EXPECT_EQ(NomFichierRapport(QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9))),
              QStringLiteral("SyDiCardo-rapport-20240305-070409.pdf"));
    EXPECT_EQ(NomFichierRapport(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))),
              QStringLiteral("SyDiCardo-rapport-20251231-235959.pdf"));
}

TEST(RapportPdf, OneA4PageThatIsNotBlankAndPrintsTheFigures)
{
    TableauMesures t;
    RemplirJournalPatient(t, 300);
    const ContenuRapport contenu = PreparerRapport(t, PeriodeFenetre(301), Etabli, QStringLiteral("SyDiCardo.dat"));
    QTemporaryDir dossier;
    const QString pdf = QDir(dossier.path()).filePath(QStringLiteral("rapport.pdf"));
    ASSERT_TRUE(EcrireRapportPdf(pdf, contenu, AccesFichiers::disque()));
    QFile fichier(pdf);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichier.read(5) == "%PDF-");

    EXIGER_POPPLER();
    EXPECT_EQ(NombrePages(pdf), 1);
    const QImage page = RendrePremierePage(pdf, 72);
    EXPECT_EQ(page.size(), QSize(595, 842)); // A4 in points
    // Text, tables and the graph cover a good part of the page; a blank page would be 0.
    EXPECT_GT(PartNonBlanche(page), 0.08);
    // The graph's cream background fills the picture on the left of the page's middle.
    const QImage graphe = page.copy(QRect(60, 430, 250, 200)).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(PartNonBlanche(graphe), 0.9);

    const StatistiquesRapport& s = contenu.statistiques;
    const QString texte = TextePdf(pdf);
    EXPECT_TRUE(texte.contains(QStringLiteral("Relevé de pression artérielle à domicile")));
    EXPECT_TRUE(texte.contains(QStringLiteral("établi le 03/07/2024 à 09:30")));
    EXPECT_TRUE(texte.contains(QStringLiteral("%1 mesures").arg(s.nbMesures)));
    EXPECT_TRUE(texte.contains(QStringLiteral("lignes 116 à 301")));
    EXPECT_TRUE(
        texte.contains(QStringLiteral("Mesures à 135/85 ou plus : %1 sur %2").arg(s.nbAuSeuil).arg(s.nbPressions)))
        << texte.toStdString();
    const int moyenne = s.resume(Groupe::Ensemble, SerieMaxi).moyenneDixiemes();
    EXPECT_TRUE(texte.contains(QStringLiteral("%1,%2").arg(moyenne / 10).arg(moyenne % 10)));
    EXPECT_TRUE(texte.contains(QStringLiteral("Périndopril 4 mg")));
    EXPECT_TRUE(texte.contains(QStringLiteral("1 sans date ou heure lisible")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Normale haute")));
}

TEST(RapportPdf, ASingleReadingStillMakesAReadablePage)
{
    TableauMesures t;
    Ecrire(t, 1, {.date = "05/03/2024", .heure = "07:04:09", .maxima = "128", .minima = "79", .pulsation = "66"});
    QTemporaryDir dossier;
    const QString pdf = QDir(dossier.path()).filePath(QStringLiteral("un.pdf"));
    const ContenuRapport contenu = PreparerRapport(t, PeriodeFenetre(2), Etabli, QString());
    EXPECT_EQ(contenu.statistiques.nbMesures, 1);
    ASSERT_TRUE(EcrireRapportPdf(pdf, contenu, AccesFichiers::disque()));
    EXIGER_POPPLER();
    EXPECT_EQ(NombrePages(pdf), 1);
    const QString texte = TextePdf(pdf);
    EXPECT_TRUE(texte.contains(QStringLiteral("1 mesure :")));
    EXPECT_TRUE(texte.contains(QStringLiteral("aucun produit")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Peu de mesures")));
    EXPECT_GT(PartNonBlanche(RendrePremierePage(pdf, 40)), 0.05);
}

TEST(RapportPdf, AFolderThatCannotTakeTheFileGivesFalseAndLeavesNothing)
{
    TableauMesures t;
    Ecrire(t, 1, {.date = "05/03/2024", .heure = "07:04:09", .maxima = "128", .minima = "79", .pulsation = "66"});
    const ContenuRapport contenu = PreparerRapport(t, PeriodeFenetre(1), Etabli, QString());
    QTemporaryDir dossier;
    const QString absent = QDir(dossier.path()).filePath(QStringLiteral("absent/rapport.pdf"));
    EXPECT_FALSE(EcrireRapportPdf(absent, contenu, AccesFichiers::disque()));
    EXPECT_FALSE(QFile::exists(absent));
    // A folder standing where the file should go.
    const QString occupe = QDir(dossier.path()).filePath(QStringLiteral("rapport.pdf"));
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("rapport.pdf")));
    EXPECT_FALSE(EcrireRapportPdf(occupe, contenu, AccesFichiers::disque()));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList());
}

TEST(GrapheRapport, TheCombinedGraphsDrawingWithItsReferenceTableWrittenIn)
{
    TableauMesures t;
    RemplirJournalPatient(t, 300);
    const StatistiquesRapport s = CalculerStatistiques(t, PeriodeFenetre(301));
    const QImage image = DessinerGrapheRapport(t, s.lgDebGraphe, s.tendances);

    // The window's own drawing for the same rows, unsmoothed, with its trend lines.
    DessinGraphe dessin;
    dessin.prendreDimensions();
    dessin.DessinerFond();
    dessin.DessinerCourbes(dessin.LireSeries(t, s.lgDebGraphe), false);
    std::array<int, NbSeries + 1> deb{}, fin{};
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        const Evaluation e = EvaluerSerie(t, serie, s.lgDebGraphe, s.lgFinGraphe);
        deb[static_cast<size_t>(serie)] = e.premier;
        fin[static_cast<size_t>(serie)] = e.dernier;
    }
    dessin.DessinerEvaluation(deb, fin);
    const QImage reference = dessin.image();
    ASSERT_EQ(image.size(), reference.size());

    // Inside the reference table's frame (160, 590 to 639, 681) the labels are written in.
    const QRect cadre(161, 591, 478, 90);
    int differences = 0;
    int texte = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool pareil = image.pixel(x, y) == reference.pixel(x, y);
            if (cadre.contains(x, y))
                texte += pareil ? 0 : 1;
            else
                differences += pareil ? 0 : 1;
        }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(texte, 300);
}

TEST(RapportPdf, ManyProductChangesStayOnTheOnePage)
{
    // A new product list every five readings (37 changes), ten names each.
    const struct {
        const char* nom;
        const char* attendu;
    } cas[] = {
        {"P%1-%2", "autres changements, à lire dans le journal"},
        {"Produit au nom assez long %1-%2", "trop nombreux pour cette page, à lire dans le journal"},
    };
    for (const auto& c : cas) {
        TableauMesures t;
        RemplirJournalPatient(t, 186);
        for (int ligne = 1; ligne <= 186; ++ligne)
            for (int k = 0; k < TableauMesures::NbProduits; ++k)
                t.setCellule(TableauMesures::ColProduit1 + k, ligne,
                             QString::fromUtf8(c.nom).arg(k + 1).arg(ligne / 5));
        const ContenuRapport contenu = PreparerRapport(t, PeriodeFenetre(186), Etabli, QStringLiteral("Long.dat"));
        ASSERT_EQ(contenu.statistiques.changements.size(), 37);
        QTemporaryDir dossier;
        const QString pdf = QDir(dossier.path()).filePath(QStringLiteral("rapport.pdf"));
        ASSERT_TRUE(EcrireRapportPdf(pdf, contenu, AccesFichiers::disque()));
        EXIGER_POPPLER();
        EXPECT_EQ(NombrePages(pdf), 1) << c.nom;
        const QString texte = TextePdf(pdf);
        EXPECT_TRUE(texte.contains(QString::fromUtf8(c.attendu))) << texte.toStdString();
        // The footer is still there, below the list.
        EXPECT_TRUE(texte.contains(QStringLiteral("il ne constitue pas un"))) << c.nom;
    }
}
