#include "report/core/GrapheRapport.h"
#include "support/LigneTest.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {
const SeuilsNorme& Esc = Seuils(NormeTension::Esc2024);

double Jour(const QDate& d, const QTime& h = QTime(0, 0))
{
    return static_cast<double>(d.toJulianDay()) + h.msecsSinceStartOfDay() / 86400000.0;
}

std::vector<MesureRapport> Lire(const TableauMesures& t, int lgFin)
{
    PeriodeRapport p;
    p.lgDeb = 1;
    p.lgFin = lgFin;
    return LireMesures(t, p).mesures;
}
} // namespace

// 20 readings of 130..168 a day apart, then the empty current row: the graph shows
// the 20 readings only, and the trend stops at the last one.
TEST(GrapheRapport, ReadingsOnlyAndATrendThatStopsAtTheLastReading)
{
    TableauMesures t;
    const QDate debut(2024, 3, 1);
    for (int i = 0; i < 20; ++i)
        Ecrire(t, i + 1,
               {.date = debut.addDays(i).toString(QStringLiteral("dd/MM/yyyy")),
                .heure = "07:00:00",
                .maxima = QString::number(130 + 2 * i),
                .minima = "80",
                .pulsation = "60"});
    const GrapheRapport g = PreparerGraphe(LireMesures(t, PeriodeFenetre(21)).mesures, Esc);

    const CourbeGraphe& maxima = g.courbes[0];
    ASSERT_EQ(maxima.troncons.size(), 1u);
    ASSERT_EQ(maxima.nbPoints(), 20);
    EXPECT_EQ(maxima.troncons[0].front().valeur, 130);
    EXPECT_EQ(maxima.troncons[0].back().valeur, 168);
    ASSERT_TRUE(maxima.tendance);
    const double premier = Jour(debut, QTime(7, 0));
    const double dernier = Jour(debut.addDays(19), QTime(7, 0));
    EXPECT_DOUBLE_EQ(maxima.tendance->debut, premier);
    EXPECT_DOUBLE_EQ(maxima.tendance->fin, dernier);
    // Two mmHg a day: 14 a week, from 130 to 168.
    EXPECT_NEAR(maxima.tendance->parSemaine(), 14.0, 1e-9);
    EXPECT_NEAR(maxima.tendance->valeur(maxima.tendance->fin), 168.0, 1e-9);
    // A constant series has a flat trend.
    EXPECT_NEAR(g.courbes[1].tendance->parSemaine(), 0.0, 1e-9);
    // The axis: whole days from the first reading's to the last one's.
    EXPECT_DOUBLE_EQ(g.debut, Jour(debut));
    EXPECT_DOUBLE_EQ(g.fin, Jour(debut.addDays(20)));
    EXPECT_EQ(g.valeurMin, 40);
    EXPECT_EQ(g.valeurMax, 180);
    // Mondays over twenty days.
    ASSERT_EQ(g.graduations.size(), 3u);
    EXPECT_EQ(g.graduations.front().texte, QStringLiteral("04/03"));
    EXPECT_EQ(g.graduations.back().texte, QStringLiteral("18/03"));
}

TEST(GrapheRapport, GapsStayGapsAndReadingsArePlacedByTheirDates)
{
    TableauMesures t;
    Ecrire(t, 1, {.date = "01/03/2024", .heure = "07:00:00", .maxima = "130", .minima = "80", .pulsation = "60"});
    Ecrire(t, 2,
           {.date = "03/03/2024",
            .heure = "07:00:00",
            .maxima = "131",
            .minima = "81",
            .pulsation = "61"}); // two days later: joined
    Ecrire(t, 3,
           {.date = "10/03/2024",
            .heure = "07:00:00",
            .maxima = "132",
            .minima = "82",
            .pulsation = ""}); // a week later: a new stretch
    Ecrire(t, 4,
           {.date = "02/03/2024",
            .heure = "07:00:00",
            .maxima = "200",
            .minima = "82",
            .pulsation = "62"}); // typed out of order
    Ecrire(t, 5,
           {.date = "00/00/0000",
            .heure = "07:00:00",
            .maxima = "140",
            .minima = "90",
            .pulsation = "70"}); // no date: not placed
    Ecrire(t, 6,
           {.date = "04/03/2024",
            .heure = "07:00:00",
            .maxima = "80",
            .minima = "120",
            .pulsation = "70"}); // implausible: not drawn
    const GrapheRapport g = PreparerGraphe(Lire(t, 6), Esc);
    const CourbeGraphe& maxima = g.courbes[0];
    ASSERT_EQ(maxima.troncons.size(), 2u);
    ASSERT_EQ(maxima.troncons[0].size(), 3u);
    EXPECT_EQ(maxima.troncons[0][1].valeur, 200);
    EXPECT_EQ(maxima.troncons[1].size(), 1u);
    EXPECT_EQ(g.courbes[2].nbPoints(), 3);
    EXPECT_EQ(g.nbSansDate, 1);
    // The scale holds the highest value.
    EXPECT_EQ(g.valeurMax, 200);
    EXPECT_EQ(g.seuilsMaxima, (std::vector<int>{135, 120}));
    EXPECT_EQ(g.seuilsMinima, (std::vector<int>{85, 70}));
}

TEST(GrapheRapport, ScaleHoldsEveryPlausibleValue)
{
    TableauMesures t;
    Ecrire(t, 1, {.date = "01/03/2024", .heure = "07:00:00", .maxima = "201", .minima = "80", .pulsation = "35"});
    const GrapheRapport g = PreparerGraphe(Lire(t, 1), Esc);
    EXPECT_EQ(g.valeurMin, 30);
    EXPECT_EQ(g.valeurMax, 220);
    // One reading: no trend.
    EXPECT_FALSE(g.courbes[0].tendance);
    EXPECT_TRUE(PreparerGraphe({}, Esc).vide());
}

TEST(GrapheRapport, GraduationsFollowTheSpan)
{
    const struct {
        QDate du, au;
        size_t nombre;
        const char* premiere;
        const char* derniere;
    } cas[] = {
        {QDate(2024, 3, 1), QDate(2024, 3, 1), 2, "01/03", "02/03"},
        {QDate(2024, 3, 1), QDate(2024, 3, 31), 5, "04/03", "01/04"},       // Mondays
        {QDate(2024, 1, 2), QDate(2024, 4, 1), 7, "08/01", "01/04"},        // every other Monday
        {QDate(2024, 1, 2), QDate(2024, 12, 31), 12, "02/2024", "01/2025"}, // months
        {QDate(2024, 1, 2), QDate(2026, 6, 30), 10, "04/2024", "07/2026"},  // quarters
        {QDate(2020, 1, 2), QDate(2026, 6, 30), 6, "2021", "2026"},         // years
    };
    for (const auto& c : cas) {
        TableauMesures t;
        Ecrire(t, 1,
               {.date = c.du.toString(QStringLiteral("dd/MM/yyyy")),
                .heure = "08:00:00",
                .maxima = "130",
                .minima = "80",
                .pulsation = "60"});
        Ecrire(t, 2,
               {.date = c.au.toString(QStringLiteral("dd/MM/yyyy")),
                .heure = "08:00:00",
                .maxima = "130",
                .minima = "80",
                .pulsation = "60"});
        const GrapheRapport g = PreparerGraphe(Lire(t, 2), Esc);
        ASSERT_EQ(g.graduations.size(), c.nombre) << c.premiere;
        EXPECT_EQ(g.graduations.front().texte, QString::fromUtf8(c.premiere));
        EXPECT_EQ(g.graduations.back().texte, QString::fromUtf8(c.derniere));
        for (const GraduationGraphe& gr : g.graduations) {
            EXPECT_GE(gr.jour, g.debut);
            EXPECT_LE(gr.jour, g.fin);
        }
    }
}

// Drawn, the points stand where their dates put them and nothing of the series is
// drawn after the last reading.
TEST(GrapheRapport, NothingIsDrawnPastTheLastReading)
{
    TableauMesures t;
    // Readings every other day from 01/03 to 15/03, and one on 10/04 that stretches the axis.
    for (int i = 0; i < 16; ++i)
        Ecrire(t, i + 1,
               {.date = QDate(2024, 3, 1 + i / 2 * 2).toString(QStringLiteral("dd/MM/yyyy")),
                .heure = i % 2 == 0 ? "07:00:00" : "19:00:00",
                .maxima = QString::number(150 + i),
                .minima = "90",
                .pulsation = "70"});
    Ecrire(t, 17, {.date = "10/04/2024", .heure = "12:00:00", .maxima = "", .minima = "", .pulsation = "70"});
    const GrapheRapport g = PreparerGraphe(Lire(t, 17), Esc);
    ASSERT_TRUE(g.courbes[0].tendance);
    EXPECT_DOUBLE_EQ(g.courbes[0].tendance->fin, Jour(QDate(2024, 3, 15), QTime(19, 0)));

    // Without the threshold lines, every reddish pixel is Maxima's: points, joins and trend.
    GrapheRapport sansSeuils = g;
    sansSeuils.seuilsMaxima.clear();
    sansSeuils.seuilsMinima.clear();
    QImage image(1000, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        DessinerGrapheRapport(p, QRectF(0, 0, 1000, 500), sansSeuils, 4.0);
    }
    const auto rougeatres = [&](int x0, int x1) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = x0; x < x1; ++x) {
                const QColor c(image.pixel(x, y));
                if (c.red() > c.green() + 60 && c.red() > c.blue() + 60)
                    ++n;
            }
        return n;
    };
    // The axis runs from 01/03 to 10/04: the readings end before its middle.
    EXPECT_GT(rougeatres(0, 500), 200);
    EXPECT_EQ(rougeatres(500, 1000), 0);
}

TEST(GrapheRapport, ChangesOfTreatmentAreMarkedAtTheirDates)
{
    const QString a = QStringLiteral("Amlodipine 5 mg");
    const QString b = QStringLiteral("Ramipril 5 mg");
    TableauMesures t;
    Ecrire(t, 1,
           {.date = "01/03/2024",
            .heure = "07:00:00",
            .maxima = "140",
            .minima = "90",
            .pulsation = "70",
            .produits = {a}});
    Ecrire(t, 2,
           {.date = "02/03/2024",
            .heure = "07:00:00",
            .maxima = "138",
            .minima = "88",
            .pulsation = "70",
            .produits = {a}});
    Ecrire(t, 3,
           {.date = "03/03/2024",
            .heure = "19:00:00",
            .maxima = "130",
            .minima = "82",
            .pulsation = "70",
            .produits = {b, a}});
    Ecrire(t, 4,
           {.date = "00/00/0000",
            .heure = "07:00:00",
            .maxima = "128",
            .minima = "80",
            .pulsation = "70",
            .produits = {b}}); // without a date: no place in time, no change
    Ecrire(t, 5,
           {.date = "05/03/2024",
            .heure = "07:00:00",
            .maxima = "128",
            .minima = "80",
            .pulsation = "70",
            .produits = {a, b}});
    const GrapheRapport g = PreparerGraphe(Lire(t, 5), Esc);
    ASSERT_EQ(g.changementsTraitement.size(), 1u);
    EXPECT_DOUBLE_EQ(g.changementsTraitement[0], Jour(QDate(2024, 3, 3), QTime(19, 0)));
}

// A slope per week is only drawn and printed over readings that cover 14 days of
// measurement, as the page counts them (the legend says "moins de 14 jours de mesures"):
// three readings typed within seconds once gave "-1382376,5 mmHg par semaine", and a
// slope over a few days reads as a lasting change where it is the days' ups and downs.
TEST(GrapheRapport, NoTrendOverReadingsSpanningLessThanTwoWeeks)
{
    const struct {
        const char* cas;
        QString dernierJour;
        QString derniereHeure;
        bool tendance;
    } cas[] = {
        {"seconds apart", "01/03/2024", "07:00:02", false},
        {"a week", "08/03/2024", "07:00:00", false},
        {"13 days of measurement", "13/03/2024", "21:00:00", false},
        {"a reading at 01:00 closes the 13th day", "14/03/2024", "01:00:00", false},
        {"14 days, to the 14th day's morning", "14/03/2024", "07:00:00", true},
        {"15 days, a second short of 14 times 24 h", "15/03/2024", "06:59:59", true},
        {"two weeks", "15/03/2024", "07:00:00", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        TableauMesures t;
        Ecrire(t, 1, {.date = "01/03/2024", .heure = "07:00:00", .maxima = "138", .minima = "88", .pulsation = "72"});
        Ecrire(t, 2, {.date = "01/03/2024", .heure = "07:00:01", .maxima = "142", .minima = "91", .pulsation = "75"});
        Ecrire(t, 3,
               {.date = c.dernierJour, .heure = c.derniereHeure, .maxima = "129", .minima = "84", .pulsation = "70"});
        const GrapheRapport g = PreparerGraphe(Lire(t, 3), Esc);
        for (const CourbeGraphe& courbe : g.courbes)
            EXPECT_EQ(courbe.tendance.has_value(), c.tendance);
    }
}
