// Another journal of this program read as an export: a conflict copy, a backup, a
// journal brought from another machine.
#include "importer/core/ImportJournal.h"
#include "ImportTestCommun.h"
#include "journal/core/FichierData.h"
#include "journal/core/ImportAjout.h"
#include "support/JournalExemple.h"
#include "support/LigneTest.h"

using Ligne = TableauMesures::Ligne;

// Four journal rows go in: two out of date order, one with the unreadable date "hier", and the
// last an exact repeat of the second. Only two readings come out, sorted by date and time, and the
// repeat is counted in doublesDansFichier instead of being kept.
TEST(ImportJournal, ItsReadingsInDateOrderWithTheirProductsAndItsOtherRowsRefused)
{
    const QByteArray journal = OctetsJournal({
        LigneTest{.date = "06/03/2024", .heure = "07:00:00", .maxima = "141", .minima = "88", .produits = {"Ramipril"}}
            .ligne(),
        LigneTest{.date = "05/03/2024", .heure = "19:00:00", .maxima = "132", .minima = "84", .pulsation = "70"}
            .ligne(),
        LigneTest{.date = "hier", .maxima = "120", .minima = "80"}.ligne(),
        LigneTest{.date = "05/03/2024", .heure = "19:00:00", .maxima = "132", .minima = "84", .pulsation = "70"}
            .ligne(),
    });
    const AnalyseImport a = Analyser(journal);
    ASSERT_EQ(a.etat, AnalyseImport::Etat::Reussie) << a.message.toStdString();
    EXPECT_EQ(a.format, FormatJournal);
    ASSERT_EQ(a.mesures.size(), 2u);
    EXPECT_EQ(Texte(a.mesures[0]), "05/03/2024 19:00:00 132/84/70");
    // Texte gives the date, the time and Maxima/Minima/Pulsation; the empty part after the last
    // slash is the pulse this row never had.
    EXPECT_EQ(Texte(a.mesures[1]), "06/03/2024 07:00:00 141/88/");
    EXPECT_EQ(a.mesures[1].produits, QStringList{"Ramipril"});
    // LigneDeMesure turns the reading back into a journal row; matching the source row shows that
    // the values and the products come through unchanged.
    EXPECT_EQ(
        LigneDeMesure(a.mesures[1]),
        (LigneTest{.date = "06/03/2024", .heure = "07:00:00", .maxima = "141", .minima = "88", .produits = {"Ramipril"}}
             .ligne()));
    EXPECT_EQ(a.doublesDansFichier, 1);
    ASSERT_EQ(a.refus.size(), 1u);
    EXPECT_EQ(a.refus[0].texte(), QStringLiteral("ligne 3 : date illisible"));
    // Whatever format is chosen, a journal reads as what it is.
    ReglagesImport autre;
    // Even with another format named in the settings, the journal layout is still recognised and
    // the same two readings come out.
    autre.format = QStringLiteral("OMRON connect");
    EXPECT_EQ(Analyser(journal, autre).mesures.size(), 2u);
}

TEST(ImportJournal, OnlyBytesLaidOutAsAJournalAreOne)
{
    QByteArray journal = OctetsJournal({LigneTest{.maxima = "141", .minima = "88"}.ligne()});
    EXPECT_TRUE(EstJournal(journal.left(64 * 1024)));
    QByteArray abime = journal;
    // Writing one byte at the position FichierData gives for field 2 is enough to break the layout
    // check, and the analysis then treats the bytes as binary rather than as text.
    abime[FichierData::PositionChamp(2)] = char(4); // a Maxima of four bytes
    EXPECT_FALSE(EstJournal(abime));
    EXPECT_EQ(Analyser(abime).etat, AnalyseImport::Etat::Binaire);
    // One byte short: not a journal's size, so not read as one.
    EXPECT_NE(Analyser(journal.chopped(1)).format, FormatJournal);
    EXPECT_FALSE(EstJournal(QByteArray(1000, ';')));
}

TEST(ImportJournal, ReadingsAtAMomentTheJournalHoldsWithOtherValuesAreMarked)
{
    std::vector<Ligne> journal(3);
    journal[0] = LigneTest{.date = "05/03/2024", .heure = "07:00:00", .maxima = "130", .minima = "80"}.ligne();
    journal[1] = LigneTest{.date = "05/03/2024", .heure = "19:00:00", .maxima = "128", .minima = "79"}.ligne();
    MesureImportee memeMoment{.date = QDate(2024, 3, 5), .heure = QTime(7, 0), .maxima = 150, .minima = 95};
    MesureImportee autreMoment{.date = QDate(2024, 3, 5), .heure = QTime(7, 1), .maxima = 130, .minima = 80};
    // memeMoment has the date and time of journal[0] with other values, so it is marked.
    // autreMoment has the values of journal[0] one minute later, so it is not: the match is by
    // moment, not by values.
    EXPECT_EQ(MemeMomentAutresValeurs({memeMoment, autreMoment}, journal), (std::vector<bool>{true, false}));
}
