// OMRON's "TruRead" sessions: three measurements and, above them, the app's average.
// Imported as they are, a session would count four times in every mean.
#include "ImportTestCommun.h"

namespace {
// A session of three measurements under its average row, with the marks in the TruRead column, and
// a plain reading from the day before, in Dutch headers, month names and marks.
const QByteArray Neerlandais =
    "Datum,Tijd,Systolisch (mmHg),Diastolisch (mmHg),Hartslag (spm),Symptomen,Ingenomen,TruRead,Apparaat\n"
    "24 jun. 2026,09:33,121,81,52,-,-,Gemiddeld,M7 Intelli IT AFib\n"
    "24 jun. 2026,09:33,116,81,52,-,-,TruRead,M7 Intelli IT AFib\n"
    "24 jun. 2026,09:32,124,79,51,-,-,TruRead,M7 Intelli IT AFib\n"
    "24 jun. 2026,09:30,124,84,54,-,-,TruRead,M7 Intelli IT AFib\n"
    "23 jun. 2026,09:29,134,86,52,-,-,-,M7 Intelli IT AFib\n";

// The same layout in English, with a session of two measurements, so three of its rows carry a
// session mark.
const QByteArray Anglais = "Date,Time,Systolic (mmHg),Diastolic (mmHg),Pulse (bpm),Symptoms,Consumed,TruRead,Notes\n"
                           "Jan 12 2025,08:14,118,75,48,-,-,Average,-\n"
                           "Jan 12 2025,08:14,117,74,47,-,-,TruRead,-\n"
                           "Jan 12 2025,08:13,119,76,49,-,-,TruRead,-\n"
                           "Jan 10 2025,07:49,116,71,49,-,-,-,-\n";

// The readings as text, in the order of `a.mesures`, so each case compares one list against its
// expected list.
std::vector<std::string> Lues(const AnalyseImport& a)
{
    std::vector<std::string> t;
    for (const MesureImportee& m : a.mesures)
        t.push_back(Texte(m));
    return t;
}
} // namespace

TEST(ImportSeances, TheMeasurementsOfASessionOrItsAverageNeverBoth)
{
    // Each file is read once for each choice. Dutch with measurements keeps the three measurements
    // and the plain reading, leaving the average out (1). With averages it keeps the average and
    // the plain reading, leaving the three measurements out (3).
    const struct {
        const char* nom;
        QByteArray octets;
        bool moyennes;
        std::vector<std::string> attendues;
        int laissees;
    } cas[] = {
        {"Dutch, measurements",
         Neerlandais,
         false,
         {"23/06/2026 09:29:00 134/86/52", "24/06/2026 09:30:00 124/84/54", "24/06/2026 09:32:00 124/79/51",
          "24/06/2026 09:33:00 116/81/52"},
         1},
        {"Dutch, averages", Neerlandais, true, {"23/06/2026 09:29:00 134/86/52", "24/06/2026 09:33:00 121/81/52"}, 3},
        {"English, measurements",
         Anglais,
         false,
         {"10/01/2025 07:49:00 116/71/49", "12/01/2025 08:13:00 119/76/49", "12/01/2025 08:14:00 117/74/47"},
         1},
        {"English, averages", Anglais, true, {"10/01/2025 07:49:00 116/71/49", "12/01/2025 08:14:00 118/75/48"}, 2},
    };
    // The expected lists run oldest first, although each file lists its newest row first.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ReglagesImport reglages;
        reglages.moyennesSeance = c.moyennes;
        const AnalyseImport a = Analyser(c.octets, reglages);
        ASSERT_EQ(a.etat, AnalyseImport::Etat::Reussie) << a.message.toStdString();
        EXPECT_EQ(Lues(a), c.attendues);
        EXPECT_EQ(a.laisseesSeance, c.laissees);
        // Every marked row is counted whichever side is kept: 1 + 3 for the Dutch file, 1 + 2 for
        // the English one.
        EXPECT_EQ(a.moyennesSeance + a.mesuresSeance, c.octets == Neerlandais ? 4 : 3);
        // A row left out of a session is not a refusal.
        EXPECT_EQ(a.nbRefus, 0);
    }
}

TEST(ImportSeances, AFileWithoutSessionMarksIsReadAsBefore)
{
    const AnalyseImport a =
        Analyser("Date,Time,Systolic (mmHg),Diastolic (mmHg),Pulse (bpm),Symptoms,Consumed,TruRead,Notes\n"
                 "Jan 12 2025,08:12,114,74,47,-,-,-,-\n"
                 "Jan 10 2025,07:49,116,71,49,-,-,-,-\n");
    EXPECT_EQ(a.mesures.size(), 2u);
    // Without any mark all three session counters stay at zero.
    EXPECT_EQ(a.moyennesSeance + a.mesuresSeance + a.laisseesSeance, 0);
}
