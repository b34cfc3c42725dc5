/*
 * Tests the record of one blood-pressure reading and how it is read from the journal. They check
 * which part of the day a date and time fall in, and which day that reading counts for. They check
 * where the reading sits on the graph's time axis, the plausible ranges of Maxima, Minima and
 * pulse, and how one cell's text becomes a value. The last test checks that LireMesures reads the
 * rows of a period once into records and counts the rows left empty. A and Valeurs build records
 * with only the fields each test looks at.
 */
#include "report/core/MesureRapport.h"
#include "report/core/DateHeureMesure.h"
#include "support/LigneTest.h"

#include <climits>

#include <gtest/gtest.h>

namespace {
// Gives every case the same plausible 120/80, so that only the date and the time differ between
// cases.
MesureRapport A(const char* date, const char* heure)
{
    MesureRapport m;
    m.date = LireDateMesure(QString::fromUtf8(date));
    m.heure = LireHeureMesure(QString::fromUtf8(heure));
    m.maxima = 120;
    m.minima = 80;
    return m;
}

// Leaves the date and time unset, so plausible() is judged on the three values alone.
MesureRapport Valeurs(std::optional<int> maxi, std::optional<int> mini, std::optional<int> pouls)
{
    MesureRapport m;
    m.maxima = maxi;
    m.minima = mini;
    m.pulsation = pouls;
    return m;
}
} // namespace

// The morning runs from 04:00 to 11:59, the evening from 18:00 to 03:59; a reading
// after midnight belongs to the evening of the day before.
TEST(MesureRapport, MorningAndEveningBoundariesAndTheDayAReadingBelongsTo)
{
    const QDate jour(2024, 3, 5);
    const QDate veille(2024, 3, 4);
    const struct {
        const char* date;
        const char* heure;
        Moment moment;
        QDate jourMesure; // invalid: none
    } cas[] = {
        {"05/03/2024", "00:00:00", Moment::Soir, veille},    {"05/03/2024", "00:30:00", Moment::Soir, veille},
        {"05/03/2024", "03:59:59", Moment::Soir, veille},    {"05/03/2024", "04:00:00", Moment::Matin, jour},
        {"05/03/2024", "11:59:59", Moment::Matin, jour},     {"05/03/2024", "11/59/59", Moment::Matin, jour},
        {"05/03/2024", "12:00:00", Moment::ApresMidi, jour}, {"05/03/2024", "17:59:59", Moment::ApresMidi, jour},
        {"05/03/2024", "18:00:00", Moment::Soir, jour},      {"05/03/2024", "23:59:59", Moment::Soir, jour},
        {"05/03/2024", "", Moment::NonDatee, jour},          {"00/00/0000", "07:00:00", Moment::NonDatee, QDate()},
        {"", "21:00:00", Moment::NonDatee, QDate()},
    };
    // value_or(QDate()) makes "no day" compare equal to an invalid QDate. The "11/59/59" case
    // expects Matin, so a time written with slashes is still read. An empty time keeps the day but
    // gives NonDatee.
    for (const auto& c : cas) {
        const MesureRapport m = A(c.date, c.heure);
        EXPECT_EQ(m.moment(), c.moment) << c.date << " " << c.heure;
        EXPECT_EQ(m.jourMesure().value_or(QDate()), c.jourMesure) << c.date << " " << c.heure;
    }
    // Placed on the graph at its date and time, or at noon without a time.
    EXPECT_DOUBLE_EQ(*A("05/03/2024", "18:00:00").instant(), jour.toJulianDay() + 0.75);
    EXPECT_DOUBLE_EQ(*A("05/03/2024", "").instant(), jour.toJulianDay() + 0.5);
    // An unreadable date gives no instant, even when the time is readable.
    EXPECT_FALSE(A("00/00/0000", "07:00:00").instant());
}

TEST(MesureRapport, PlausibleValuesEveryBoundary)
{
    const struct {
        std::optional<int> maxi, mini, pouls;
        bool plausible;
    } cas[] = {
        {120, 80, 70, true},
        {60, 30, 25, true},
        {280, 160, 250, true},
        {59, 30, 70, false},
        {281, 80, 70, false},
        {120, 29, 70, false},
        {170, 161, 70, false},
        {120, 80, 24, false},
        {120, 80, 251, false},
        {80, 120, 70, false},  // swapped
        {100, 100, 70, false}, // Maxima not above Minima
        {101, 100, 70, true},
        {429496730, 80, 70, false},
        {std::nullopt, 80, 70, true},
        {std::nullopt, std::nullopt, 300, false},
        {150, std::nullopt, std::nullopt, true},
    };
    // The cases pin each bound: Maxima 60 to 280, Minima 30 to 160, pulse 25 to 250, and Maxima
    // strictly above Minima (100/100 fails, 101/100 passes). A missing value is not judged, but
    // the values that are present must still fit their ranges.
    for (const auto& c : cas)
        EXPECT_EQ(Valeurs(c.maxi, c.mini, c.pouls).plausible(), c.plausible)
            << c.maxi.value_or(0) << "/" << c.mini.value_or(0) << "/" << c.pouls.value_or(0);
}

TEST(MesureRapport, ValuesAreDigitsAboveZeroOfAnySize)
{
    // Only plain decimal digits are read, and leading zeros are allowed. Zero, a blank, a sign or
    // any other character gives no value.
    EXPECT_EQ(LireValeurCellule(QStringLiteral("120")), 120);
    EXPECT_EQ(LireValeurCellule(QStringLiteral("007")), 7);
    EXPECT_EQ(LireValeurCellule(QStringLiteral("429496730")), 429496730);
    // A number too large for an int saturates to INT_MAX rather than failing, so plausible() can
    // still reject it.
    EXPECT_EQ(LireValeurCellule(QStringLiteral("99999999999999999999999")), INT_MAX);
    EXPECT_FALSE(LireValeurCellule(QStringLiteral("0")));
    EXPECT_FALSE(LireValeurCellule(QStringLiteral("")));
    EXPECT_FALSE(LireValeurCellule(QStringLiteral(" 120")));
    EXPECT_FALSE(LireValeurCellule(QStringLiteral("-5")));
    EXPECT_FALSE(LireValeurCellule(QStringLiteral("+5")));
    EXPECT_FALSE(LireValeurCellule(QStringLiteral("12a")));
}

TEST(MesureRapport, TheRowsOfThePeriodAreReadOnceIntoRecords)
{
    TableauMesures t;
    Ecrire(t, 2,
           {.date = "05/03/2024",
            .heure = "07:04:09",
            .maxima = "131",
            .minima = "",
            .pulsation = "66",
            .produits = {QStringLiteral(" Amlodipine "), QString(), QStringLiteral("Ramipril")}});
    Ecrire(t, 3,
           {.date = "05/03/2024",
            .heure = "21:00:00",
            .maxima = "12a",
            .minima = "",
            .pulsation = ""}); // no value: an empty row
    Ecrire(t, 4, {.date = "00/00/0000", .heure = "hh:mm:ss", .maxima = "129", .minima = "81", .pulsation = "0"});
    Ecrire(t, 200,
           {.date = "06/03/2024",
            .heure = "07:00:00",
            .maxima = "140",
            .minima = "90",
            .pulsation = "70"}); // outside the window
    // With row 5 current, the window runs from row 1 to row 186, so row 200 is left out. Rows 2
    // and 4 give records. Row 3's "12a" reads as no value, which leaves the row empty, so 186 − 2
    // = 184 rows are counted as empty.
    const MesuresPeriode lues = LireMesures(t, PeriodeFenetre(5));
    EXPECT_EQ(lues.periode.lgDeb, 1);
    EXPECT_EQ(lues.periode.lgFin, 186);
    ASSERT_EQ(lues.mesures.size(), 2u);
    EXPECT_EQ(lues.nbLignesVides, 184);
    const MesureRapport& a = lues.mesures[0];
    EXPECT_EQ(a.ligne, 2);
    EXPECT_EQ(a.date, QDate(2024, 3, 5));
    EXPECT_EQ(a.heure, QTime(7, 4, 9));
    EXPECT_EQ(a.maxima, 131);
    EXPECT_FALSE(a.minima);
    EXPECT_EQ(a.pulsation, 66);
    // Product names are trimmed, and empty cells are dropped.
    EXPECT_EQ(a.produits, (QStringList{QStringLiteral("Amlodipine"), QStringLiteral("Ramipril")}));
    const MesureRapport& b = lues.mesures[1];
    EXPECT_EQ(b.ligne, 4);
    EXPECT_EQ(b.texteDate, QStringLiteral("00/00/0000"));
    EXPECT_FALSE(b.date);
    EXPECT_FALSE(b.heure);
    EXPECT_FALSE(b.pulsation);
    // Row 4 is kept even though its date, time and pulse ("0") are unreadable, because both
    // pressures read. texteDate keeps the raw text for the report.
    EXPECT_TRUE(b.aDeuxPressions());
}
