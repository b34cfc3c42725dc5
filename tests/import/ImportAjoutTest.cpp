// Imported readings into the journal: after its last filled row, never over a
// reading, the most recent kept when they do not all fit, duplicates skipped.
#include "ImportTestCommun.h"

#include "journal/core/ImportAjout.h"

namespace {
using Lignes = std::vector<TableauMesures::Ligne>;

// Builds a reading dated jour days after 1 January 2025 at heure:05:09, so Mesure(4, 7) is 5
// January 2025 at 07:05:09; the pressures and pulse default to 130/80/70.
MesureImportee Mesure(int jour, int heure, int maxi = 130, int mini = 80, int pouls = 70)
{
    return {QDate(2025, 1, 1).addDays(jour), QTime(heure, 5, 9), maxi, mini, pouls, 0};
}

// Builds a journal row from text cells in the order date, time, Maxima, Minima, pulse, then
// product, which stays empty unless given.
TableauMesures::Ligne Ligne(const char* date, const char* heure, const char* maxi, const char* mini, const char* pouls,
                            const char* produit = "")
{
    TableauMesures::Ligne l;
    l[0] = QString::fromUtf8(date);
    l[1] = QString::fromUtf8(heure);
    l[2] = QString::fromUtf8(maxi);
    l[3] = QString::fromUtf8(mini);
    l[4] = QString::fromUtf8(pouls);
    l[5] = QString::fromUtf8(produit);
    return l;
}
} // namespace

TEST(ImportAjout, AReadingBecomesARowInTheProgramsForms)
{
    EXPECT_EQ(LigneDeMesure(Mesure(4, 7)), Ligne("05/01/2025", "07:05:09", "130", "80", "70"));
    // A pulse of 0 is written as an empty cell, not as "0".
    EXPECT_EQ(LigneDeMesure(Mesure(0, 23, 95, 60, 0)), Ligne("01/01/2025", "23:05:09", "95", "60", ""));
}

TEST(ImportAjout, WrittenInDateOrderAfterTheLastFilledRowNeverOverAReading)
{
    // Row 0 holds a reading and row 2 only a product, yet both count as filled, so writing starts
    // at index 3 and leaves the gap at index 1 untouched.
    Lignes journal(TableauMesures::NbLignes);
    journal[0] = Ligne("01/12/2024", "08:00:00", "120", "80", "70");
    journal[2] = Ligne("", "", "", "", "", "Kardégic"); // products only: filled
    // The readings are given out of order; they are written sorted by date and time: day 1 at
    // 07:05, day 1 at 08:05, then day 3.
    const AjoutMesures ajout = AjouterMesures(journal, {Mesure(3, 9), Mesure(1, 8), Mesure(1, 7)});
    // premiereLigne counts from 1: the first reading lands at vector index 3 and is reported as 4.
    EXPECT_EQ(ajout.premiereLigne, 4);
    EXPECT_EQ(ajout.ajoutees, 3);
    EXPECT_EQ(ajout.laissees, 0);
    EXPECT_EQ(journal[0], Ligne("01/12/2024", "08:00:00", "120", "80", "70"));
    EXPECT_EQ(journal[1], TableauMesures::Ligne{}); // the gap above the last filled row stays
    EXPECT_EQ(journal[2][5], u"Kardégic"_qs);
    EXPECT_EQ(journal[3], LigneDeMesure(Mesure(1, 7)));
    EXPECT_EQ(journal[4], LigneDeMesure(Mesure(1, 8)));
    EXPECT_EQ(journal[5], LigneDeMesure(Mesure(3, 9)));
    EXPECT_EQ(journal[6], TableauMesures::Ligne{});
}

TEST(ImportAjout, WhenTheyDoNotFitTheOldestAreLeftOut)
{
    Lignes journal(TableauMesures::NbLignes);
    // With a reading at index 3995, only indexes 3996 to 3999 are free, hence four free rows and a
    // table of 4000.
    journal[3995] = Ligne("01/12/2024", "08:00:00", "120", "80", "70");
    EXPECT_EQ(LignesLibres(journal), 4);
    std::vector<MesureImportee> mesures;
    for (int j = 9; j >= 0; --j)
        mesures.push_back(Mesure(j, 8));
    // Ten readings for days 9 down to 0: only the four newest, days 6 to 9, fit; they are written
    // oldest first and the other six are counted as left out.
    const AjoutMesures ajout = AjouterMesures(journal, mesures);
    EXPECT_EQ(ajout.premiereLigne, 3997);
    EXPECT_EQ(ajout.ajoutees, 4);
    EXPECT_EQ(ajout.laissees, 6);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(journal[static_cast<size_t>(3996 + i)], LigneDeMesure(Mesure(6 + i, 8)));

    // A full table takes nothing.
    const AjoutMesures plein = AjouterMesures(journal, {Mesure(20, 8)});
    EXPECT_EQ(plein.ajoutees, 0);
    EXPECT_EQ(plein.laissees, 1);
    // When nothing is written, premiereLigne is 0 rather than a row number.
    EXPECT_EQ(plein.premiereLigne, 0);
}

TEST(ImportAjout, OnTheTableItMarksItChanged)
{
    TableauMesures tableau;
    tableau.setLigne(1, Ligne("01/12/2024", "08:00:00", "120", "80", "70"));
    // Marking the table saved first makes estModifie below show the change comes from the import.
    tableau.marquerSauve();
    const AjoutMesures ajout = AjouterMesures(tableau, {Mesure(1, 8)});
    EXPECT_EQ(ajout.premiereLigne, 2);
    EXPECT_TRUE(tableau.estModifie());
    EXPECT_EQ(tableau.ligne(2), LigneDeMesure(Mesure(1, 8)));
    EXPECT_EQ(tableau.ligne(1)[0], u"01/12/2024"_qs);
}

TEST(ImportAjout, ReadingsAlreadyInTheJournalAreSkipped)
{
    Lignes journal(TableauMesures::NbLignes);
    journal[0] = LigneDeMesure(Mesure(1, 8));
    // "0130" reads as 130, so this row matches Mesure(2, 9), 3 January at 09:05:09, and removes it
    // from the list.
    journal[1] = Ligne("03/01/2025", "09:05:09", "0130", "80", "70"); // the same values written otherwise
    journal[2] = LigneDeMesure(Mesure(5, 8, 131));                    // one value differs: not the same
    std::vector<MesureImportee> mesures = {Mesure(1, 8), Mesure(2, 9), Mesure(5, 8), Mesure(6, 8)};
    // Mesure(1, 8) matches row 0 and Mesure(2, 9) matches row 1, so 2 are removed; Mesure(5, 8)
    // stays because row 2 has 131.
    EXPECT_EQ(RetirerDejaPresentes(mesures, journal), 2);
    ASSERT_EQ(mesures.size(), 2u);
    EXPECT_EQ(Texte(mesures[0]), "06/01/2025 08:05:09 130/80/70");
    EXPECT_EQ(Texte(mesures[1]), "07/01/2025 08:05:09 130/80/70");
}

TEST(ImportAjout, TheSameFileImportedTwiceAddsNothingTheSecondTime)
{
    Lignes journal(TableauMesures::NbLignes);
    AnalyseImport premiere = Analyser(OctetsFixture("omron_us.csv"));
    AjouterMesures(journal, premiere.mesures);
    AnalyseImport seconde = Analyser(OctetsFixture("omron_us.csv"));
    // The file's three readings were all written by the first import, so the second one has all
    // three removed.
    EXPECT_EQ(RetirerDejaPresentes(seconde.mesures, journal), 3);
    EXPECT_TRUE(seconde.mesures.empty());
}

// The journal's row as the user may have typed it: only the date and time the import
// writes, blanks around them aside, and the values as numbers make the same reading.
struct FormeJournal {
    const char* date;
    const char* heure;
    const char* maxi;
    const char* pouls;
    // Whether the row should count as the same reading as an imported one.
    bool memeMesure;
};

class FormeDuJournal : public testing::TestWithParam<FormeJournal> {};

TEST_P(FormeDuJournal, IsTheSameReadingOnlyWhenWrittenAsTheImportWritesIt)
{
    const FormeJournal& f = GetParam();
    Lignes journal(TableauMesures::NbLignes);
    journal[0] = Ligne(f.date, f.heure, f.maxi, "80", f.pouls);
    // Three candidates: the row's reading with pulse 70, the same with pulse 0, and one in year
    // 999; at most one of them can match the row.
    std::vector<MesureImportee> mesures = {{QDate(2025, 1, 3), QTime(9, 5, 9), 130, 80, 70, 0},
                                           {QDate(2025, 1, 3), QTime(9, 5, 9), 130, 80, 0, 0},
                                           {QDate(999, 1, 3), QTime(9, 5, 9), 130, 80, 70, 0}};
    const std::vector<MesureImportee> avant = mesures;
    EXPECT_EQ(RetirerDejaPresentes(mesures, journal), f.memeMesure ? 1 : 0);
    // Whichever went, it is the one LigneDeMesure writes as that row.
    for (const MesureImportee& m : avant) {
        // A reading counts as gone when no remaining reading is the same as it.
        const bool parti =
            std::none_of(mesures.begin(), mesures.end(), [&m](const auto& r) { return r.memeMesure(m); });
        const TableauMesures::Ligne l = LigneDeMesure(m);
        // An empty or "abc" pulse gives toInt 0, so that row matches the pulse-0 candidate rather
        // than the one with 70, and "03/01/0999" matches the year-999 candidate.
        EXPECT_EQ(parti, f.memeMesure && l[0] == QString::fromUtf8(f.date).trimmed() &&
                             l[1] == QString::fromUtf8(f.heure).trimmed() &&
                             l[4].toInt() == QString::fromUtf8(f.pouls).toInt())
            << l[0].toStdString();
    }
}

// The row forms cover blanks around the cells, a zero-padded Maxima, an empty or non-numeric
// pulse, dates and times written differently, a different Maxima, year 999 and a day that does not
// exist.
INSTANTIATE_TEST_SUITE_P(ImportAjout, FormeDuJournal,
                         testing::Values(FormeJournal{"03/01/2025", "09:05:09", "130", "70", true},
                                         FormeJournal{" 03/01/2025 ", " 09:05:09", "0130", "70", true},
                                         FormeJournal{"03/01/2025", "09:05:09", "130", "", true},
                                         FormeJournal{"03/01/2025", "09:05:09", "130", "abc", true},
                                         FormeJournal{"3/1/2025", "09:05:09", "130", "70", false},
                                         FormeJournal{"03/01/25", "09:05:09", "130", "70", false},
                                         FormeJournal{"03-01-2025", "09:05:09", "130", "70", false},
                                         FormeJournal{"03/01/2025", "9:05:09", "130", "70", false},
                                         FormeJournal{"03/01/2025", "09:05", "130", "70", false},
                                         FormeJournal{"03/01/2025", "09:05:09", "131", "70", false},
                                         FormeJournal{"03/01/0999", "09:05:09", "130", "70", true},
                                         FormeJournal{"32/01/2025", "09:05:09", "130", "70", false}));
