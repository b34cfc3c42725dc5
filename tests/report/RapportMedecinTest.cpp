#include "report/RapportMedecin.h"
#include "RenduPdf.h"
#include "app/TWdMain.h"
#include "support/Environnement.h"
#include "support/JournalExemple.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {
// 05/03/2024 07:04:09 on the test clock.
const QString NomRapport = QStringLiteral("SyDiCardo-rapport-20240305-070409.pdf");

struct Rapport : ::testing::Test {
    Programme p;
    TWdMain* m = nullptr;

    void SetUp() override
    {
        p.demarrer();
        m = p.fenetres->WdMain();
        p.env.dialogues.informations.clear();
    }
    void demander() { m->findChild<QAction*>(QStringLiteral("MenuItem13"))->trigger(); }
    QStringList rapports() const
    {
        return QDir(p.env.repertoire()).entryList({QStringLiteral("SyDiCardo-rapport-*")}, QDir::AllEntries);
    }
};
} // namespace

TEST_F(Rapport, WritesTheGraphsWindowIntoTheProgramFolderAndSaysWhere)
{
    RemplirJournalPatient(m->tableau(), 300);
    m->tableau().setLigneCourante(301);
    p.env.dialogues.periodes << DemandePeriode{};
    demander();

    ASSERT_EQ(p.env.dialogues.demandesPeriode.size(), 1);
    const DemandePeriode proposee = p.env.dialogues.demandesPeriode[0];
    EXPECT_FALSE(proposee.parDates);
    EXPECT_EQ(proposee.fenetre, QStringLiteral("Les 186 lignes du graphe, de la ligne 116 à la ligne courante 301"));
    // The dates offered for a range are those of the window's readings.
    EXPECT_EQ(proposee.du, QDate(2024, 2, 28));
    EXPECT_EQ(proposee.au, QDate(2024, 5, 30));

    const QString chemin = p.env.chemin(NomRapport);
    EXPECT_EQ(p.env.dialogues.informations,
              QStringList{QString::fromUtf8(MessageRapportEcrit) + QDir::toNativeSeparators(chemin)});
    // Offered to open beside "OK".
    EXPECT_EQ(p.env.dialogues.fichiersMontres, QStringList{chemin});
    EXPECT_TRUE(p.env.lire(NomRapport).startsWith("%PDF-"));
    if (OutilsPopplerPresents()) {
        EXPECT_TRUE(TextePdf(chemin).contains(QStringLiteral("lignes 116 à 301")));
    }
}

// Near the table's start the graph's rows run past the current row: the proposal
// says which rows, and where the current row is, without calling row 186 current.
TEST_F(Rapport, NearTheStartTheProposalNamesTheCurrentRowAsItIs)
{
    RemplirJournalPatient(m->tableau(), 28);
    m->tableau().setLigneCourante(29);
    demander();
    ASSERT_EQ(p.env.dialogues.demandesPeriode.size(), 1);
    EXPECT_EQ(p.env.dialogues.demandesPeriode[0].fenetre,
              QStringLiteral("Les 186 lignes du graphe, de la ligne 1 à la ligne 186 (la ligne courante est la 29)"));
}

TEST_F(Rapport, ByDatesCoversTheRowsOfThoseDays)
{
    RemplirJournalPatient(m->tableau(), 300);
    m->tableau().setLigneCourante(301);
    p.env.dialogues.periodes << DemandePeriode{true, QDate(2024, 1, 2), QDate(2024, 1, 31), QString()};
    demander();
    ASSERT_EQ(rapports(), QStringList{NomRapport});
    if (!OutilsPopplerPresents())
        GTEST_SKIP() << "pdftotext (poppler-utils) missing: the PDF's text is not checked";
    const QString texte = TextePdf(p.env.chemin(NomRapport));
    // 30 days of two readings: rows 1 to 60.
    EXPECT_TRUE(texte.contains(QStringLiteral("Période demandée du 02/01/2024 au 31/01/2024"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("lignes 1 à 60")));
    EXPECT_TRUE(texte.contains(QStringLiteral("60 mesures")));
}

TEST_F(Rapport, CancellingWritesNothingAndSaysNothing)
{
    RemplirJournalPatient(m->tableau(), 30);
    demander(); // no scripted answer: the request is cancelled
    EXPECT_EQ(p.env.dialogues.demandesPeriode.size(), 1);
    EXPECT_TRUE(p.env.dialogues.informations.isEmpty());
    EXPECT_TRUE(rapports().isEmpty());
}

TEST_F(Rapport, APeriodWithoutReadingsIsSaidAndWritesNothing)
{
    p.env.dialogues.periodes << DemandePeriode{};
    demander();
    EXPECT_EQ(p.env.dialogues.informations, QStringList{QString::fromUtf8(MessageRapportVide)});
    EXPECT_TRUE(rapports().isEmpty());
    // Dates of an empty table are offered from the clock.
    EXPECT_EQ(p.env.dialogues.demandesPeriode[0].du, QDate(2024, 3, 5));
}

TEST_F(Rapport, AFailedWriteIsSaidAndNeverReportedAsWritten)
{
    RemplirJournalPatient(m->tableau(), 30);
    // A folder of the report's name stands in the way.
    ASSERT_TRUE(QDir(p.env.repertoire()).mkdir(NomRapport));
    p.env.dialogues.periodes << DemandePeriode{};
    demander();
    const QString chemin = QDir::toNativeSeparators(p.env.chemin(NomRapport));
    EXPECT_EQ(p.env.dialogues.informations,
              QStringList{QString::fromUtf8(MessageRapportEchec) + chemin + QString::fromUtf8(ConseilRapportEchec)});
    EXPECT_TRUE(QFileInfo(p.env.chemin(NomRapport)).isDir());
}

// The report goes through the program's file layer like every other file: a disk
// that fails on the way (here, the last step of the write) is seen.
TEST_F(Rapport, WrittenThroughTheProgramsFileLayer)
{
    RemplirJournalPatient(m->tableau(), 30);
    p.env.acces.echecValidation = true;
    p.env.dialogues.periodes << DemandePeriode{};
    demander();
    const QString chemin = QDir::toNativeSeparators(p.env.chemin(NomRapport));
    EXPECT_EQ(p.env.dialogues.informations,
              QStringList{QString::fromUtf8(MessageRapportEchec) + chemin + QString::fromUtf8(ConseilRapportEchec)});
    EXPECT_TRUE(rapports().isEmpty());
}

// The guideline and the list chosen in the dialog make the report.
TEST_F(Rapport, TheGuidelineAndTheListChosenInTheDialogMakeTheReport)
{
    RemplirJournalPatient(m->tableau(), 100);
    m->tableau().setLigneCourante(101);
    DemandePeriode demande;
    demande.norme = NormeTension::AccAha2017;
    demande.listeMesures = true;
    p.env.dialogues.periodes << demande;
    demander();
    ASSERT_EQ(rapports(), QStringList{NomRapport});
    if (!OutilsPopplerPresents())
        GTEST_SKIP() << "pdftotext (poppler-utils) missing: the PDF's text is not checked";
    const QString chemin = p.env.chemin(NomRapport);
    // 100 readings: the summary and two pages of 54 readings at most.
    EXPECT_EQ(NombrePages(chemin), 3);
    const QString texte = TextePdf(chemin);
    EXPECT_TRUE(texte.contains(QStringLiteral("Classification : ACC/AHA 2017"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Stade 2")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des mesures de la période")));
}
