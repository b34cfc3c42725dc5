/*
 * Turns the report's readings into graph data and paints it. PreparerGraphe drops readings that
 * cannot be placed, splits the rest into the three series, sorts each by time, cuts it at gaps,
 * fits its trend after the last change of treatment, and derives the axis ranges and date
 * graduations. DessinerGrapheRapport then draws from that GrapheRapport alone, in layers: grid,
 * thresholds, treatment changes, curves and trends, frame.
 */
#include "report/core/GrapheRapport.h"

#include "report/core/StatistiquesRapport.h"

#include <QDate>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <iterator>

int CourbeGraphe::nbPoints() const
{
    int n = 0;
    for (const auto& t : troncons)
        n += static_cast<int>(t.size());
    return n;
}

// Also true for a graph prepared from no placeable reading, whose curves stay without any segment.
bool GrapheRapport::vide() const
{
    return std::all_of(courbes.begin(), courbes.end(), [](const CourbeGraphe& c) { return c.troncons.empty(); });
}

// Gives no line under two points or when the points span fewer than JoursMinTendance days of
// measurement.
std::optional<TendanceGraphe> Tendance(const std::vector<PointGraphe>& points)
{
    if (points.size() < 2)
        return std::nullopt;
    const auto [premier, dernier] = std::minmax_element(
        points.begin(), points.end(), [](const PointGraphe& a, const PointGraphe& b) { return a.jour < b.jour; });
    const double x0 = premier->jour;
    // Days of measurement, as the page counts them: a reading before 04:00 closes the evening before.
    const auto jourDeMesure = [](double jour) { return std::floor(jour - 4.0 / 24.0); };
    // Days are counted inclusively: first reading at 08:00 on day J and last at 20:00 on day J+13
    // give 13 - 0 + 1 = 14, enough for a trend.
    if (jourDeMesure(dernier->jour) - jourDeMesure(x0) + 1 < JoursMinTendance)
        return std::nullopt;
    const double n = static_cast<double>(points.size());
    double sx = 0, sy = 0;
    // Times are measured from the first reading, which keeps the sums small beside Julian day
    // numbers in the millions.
    for (const PointGraphe& p : points) {
        sx += p.jour - x0;
        sy += p.valeur;
    }
    const double mx = sx / n;
    const double my = sy / n;
    double sxy = 0, sxx = 0;
    for (const PointGraphe& p : points) {
        const double dx = p.jour - x0 - mx;
        sxy += dx * (p.valeur - my);
        sxx += dx * dx;
    }
    TendanceGraphe t;
    t.debut = x0;
    t.fin = dernier->jour;
    // sxx cannot be zero here: reaching this line means the first and last readings are at least
    // 13 days apart.
    t.pente = sxy / sxx;
    // The line is my + pente·(t − mx) in days since x0, so at t = 0, the first reading, it is my −
    // pente·mx.
    t.ordonnee = my - t.pente * mx;
    return t;
}

namespace {
// Picks the step from the span: every day up to 15 days, Mondays up to 70, every other Monday up
// to 100, first days of months up to 430, of quarters up to 1460, then of years; only marks inside
// [debut, fin] are kept.
std::vector<GraduationGraphe> Graduer(double debut, double fin)
{
    std::vector<GraduationGraphe> g;
    const double duree = fin - debut;
    const QDate premier = QDate::fromJulianDay(static_cast<qint64>(std::floor(debut)));
    const QDate dernier = QDate::fromJulianDay(static_cast<qint64>(std::floor(fin)));
    const auto ajouter = [&](const QDate& d, const QString& format) {
        const double jour = static_cast<double>(d.toJulianDay());
        // A mark is at midnight of its day; since the caller floors `debut`, the first day's mark
        // is kept.
        if (jour >= debut && jour <= fin)
            g.push_back({jour, d.toString(format)});
    };
    const QString jourMois = QStringLiteral("dd/MM");
    if (duree <= 15) {
        for (QDate d = premier; d <= dernier; d = d.addDays(1))
            ajouter(d, jourMois);
    } else if (duree <= 100) {
        // Mondays; every other one past ten weeks.
        const int pas = duree <= 70 ? 7 : 14;
        // (8 − dayOfWeek) % 7 is the number of days to the next Monday, 0 on a Monday itself and 1
        // on a Sunday.
        for (QDate d = premier.addDays((8 - premier.dayOfWeek()) % 7); d <= dernier; d = d.addDays(pas))
            ajouter(d, jourMois);
    } else {
        // First days of months; of quarters past 14 months, of years past 4 years.
        const int pas = duree <= 430 ? 1 : duree <= 1460 ? 3 : 12;
        // Stepping from 1 January puts quarters on January, April, July and October and years on 1
        // January: a first day in May with a step of 3 lands on 1 July.
        QDate d(premier.year(), 1, 1);
        while (d < premier)
            d = d.addMonths(pas);
        const QString format = pas == 12 ? QStringLiteral("yyyy") : QStringLiteral("MM/yyyy");
        for (; d <= dernier; d = d.addMonths(pas))
            ajouter(d, format);
    }
    return g;
}
} // namespace

// The threshold lists start with the hypertension bases, then the other bases that differ from
// them: ESC 2024 gives Maxima {135, 120} and Minima {85, 70}; ACC/AHA gives {135, 120, 130} and
// {85, 80}.
GrapheRapport PreparerGraphe(const std::vector<MesureRapport>& mesures, const SeuilsNorme& seuils)
{
    GrapheRapport g;
    g.seuilMaxima = seuils.seuilMaxima();
    g.seuilMinima = seuils.seuilMinima();
    g.seuilsMaxima.push_back(g.seuilMaxima);
    g.seuilsMinima.push_back(g.seuilMinima);
    for (const ClasseDomicile& c : seuils.classes) {
        if (c.baseMaxima && *c.baseMaxima != g.seuilMaxima)
            g.seuilsMaxima.push_back(*c.baseMaxima);
        if (c.baseMinima && *c.baseMinima != g.seuilMinima)
            g.seuilsMinima.push_back(*c.baseMinima);
    }

    std::array<std::vector<PointGraphe>, NbSeries> points;
    // Starting at the default 40 means only values below 40 lower the axis; plusHaut starts at 0,
    // so any value raises it.
    int plusBas = g.valeurMin;
    int plusHaut = 0;
    const std::vector<const MesureRapport*> chronologie = OrdreChronologique(mesures);
    const std::vector<TronconTraitement> traitements = DecouperTraitements(chronologie);
    // Each treatment period after the first adds a vertical line at the instant of its first
    // reading, in time order.
    for (size_t k = 1; k < traitements.size(); ++k)
        g.changementsTraitement.push_back(*chronologie[traitements[k].debut]->instant());
    // With more than one period, the trend starts at the first reading of the last period.
    if (traitements.size() > 1)
        g.debutTendance = *chronologie[traitements.back().debut]->instant();
    for (const MesureRapport& m : mesures) {
        if (!m.plausible())
            continue;
        if (m.dateDouteuse) {
            ++g.nbDatesDouteuses;
            continue;
        }
        const std::optional<double> jour = m.instant();
        if (!jour) {
            ++g.nbSansDate;
            continue;
        }
        // Only the values present become points: a reading with a pulse alone adds one point to
        // the third series; index k holds series k + 1, as the drawing loop reads it.
        const std::optional<int> valeurs[NbSeries] = {m.maxima, m.minima, m.pulsation};
        for (int k = 0; k < NbSeries; ++k)
            if (valeurs[k]) {
                points[static_cast<size_t>(k)].push_back({*jour, *valeurs[k]});
                plusBas = std::min(plusBas, *valeurs[k]);
                plusHaut = std::max(plusHaut, *valeurs[k]);
            }
    }

    bool premier = true;
    for (int k = 0; k < NbSeries; ++k) {
        std::vector<PointGraphe>& p = points[static_cast<size_t>(k)];
        // A stable sort keeps the journal order of points at the same instant.
        std::stable_sort(p.begin(), p.end(),
                         [](const PointGraphe& a, const PointGraphe& b) { return a.jour < b.jour; });
        if (p.empty())
            continue;
        // The axis runs from the earliest to the latest point of any series, not only the first
        // series met.
        if (premier || p.front().jour < g.debut)
            g.debut = p.front().jour;
        if (premier || p.back().jour > g.fin)
            g.fin = p.back().jour;
        premier = false;
        CourbeGraphe& c = g.courbes[static_cast<size_t>(k)];
        // With a change of treatment, the trend is fitted only to the points at or after the
        // current treatment's first reading.
        if (g.debutTendance) {
            std::vector<PointGraphe> actuels;
            std::copy_if(p.begin(), p.end(), std::back_inserter(actuels),
                         [&g](const PointGraphe& point) { return point.jour >= *g.debutTendance; });
            c.tendance = Tendance(actuels);
        } else {
            c.tendance = Tendance(p);
        }
        for (size_t i = 0; i < p.size(); ++i) {
            // A new segment starts with the first point and after any gap strictly longer than
            // EcartMaxJours; points exactly 2 days apart stay joined.
            if (i == 0 || p[i].jour - p[i - 1].jour > EcartMaxJours)
                c.troncons.emplace_back();
            c.troncons.back().push_back(p[i]);
        }
    }
    // Without a single point, the graph keeps its default axis (0 to 1, 40 to 160) and has no
    // graduations.
    if (premier)
        return g;
    // Whole days, from the first reading's to the end of the last one's.
    g.debut = std::floor(g.debut);
    // A last reading at J + 0,8 ends the axis at J + 1, the end of its day.
    g.fin = std::floor(g.fin) + 1;
    // The lower bound is 40 unless a value is lower, then rounded down to tens: 37 gives 30.
    g.valeurMin = plusBas < 40 ? plusBas / 10 * 10 : 40;
    // The upper bound is at least 160 and rounded up to a multiple of 20: 171 gives 180, 180 stays
    // 180.
    g.valeurMax = std::max(160, (plusHaut + 19) / 20 * 20);
    g.graduations = Graduer(g.debut, g.fin);
    return g;
}

const QColor CouleurTraitement(0x7B, 0x1F, 0xA2);

// `serie` counts from 1, as SerieMaxi to SeriePulse are used in the drawing loop.
QColor CouleurSerie(int serie)
{
    static const QColor Couleurs[NbSeries] = {QColor(0xB7, 0x1C, 0x1C), QColor(0x15, 0x65, 0xC0),
                                              QColor(0x5D, 0x6D, 0x3E)};
    return Couleurs[serie - 1];
}

// The left margin fits a three-digit value and the bottom margin one line of dates; half a line at
// the top keeps the highest value label from being cut. x and y map the axis ranges onto the plot
// rectangle, with values growing upwards.
void DessinerGrapheRapport(QPainter& p, const QRectF& zone, const GrapheRapport& g, double parMm)
{
    p.save();
    const QFontMetricsF fm(p.font());
    const double margeGauche = fm.horizontalAdvance(QStringLiteral("000")) + 1.5 * parMm;
    const double margeBas = fm.height() + 1.5 * parMm;
    const QRectF trace(zone.left() + margeGauche, zone.top() + 0.5 * fm.height(), zone.width() - margeGauche - parMm,
                       zone.height() - margeBas - 0.5 * fm.height());
    const auto x = [&](double jour) { return trace.left() + (jour - g.debut) / (g.fin - g.debut) * trace.width(); };
    const auto y = [&](double v) {
        return trace.bottom() - (v - g.valeurMin) / double(g.valeurMax - g.valeurMin) * trace.height();
    };
    const QColor grille(0xDD, 0xDD, 0xDD);
    const QColor texte(0x44, 0x44, 0x44);

    // Values every 20, dates at the graduations.
    for (int v = (g.valeurMin + 19) / 20 * 20; v <= g.valeurMax; v += 20) {
        p.setPen(QPen(grille, 0.15 * parMm));
        p.drawLine(QPointF(trace.left(), y(v)), QPointF(trace.right(), y(v)));
        p.setPen(texte);
        p.drawText(QRectF(zone.left(), y(v) - fm.height() / 2, margeGauche - parMm, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    // Each graduation gets its grid line, but its label is written only when it starts past the
    // previous one's end plus 1 mm and ends inside the zone.
    double apres = -1e9; // right end of the last date written, so that labels never overlap
    for (const GraduationGraphe& gr : g.graduations) {
        const double xg = x(gr.jour);
        p.setPen(QPen(grille, 0.15 * parMm));
        p.drawLine(QPointF(xg, trace.top()), QPointF(xg, trace.bottom()));
        const double l = fm.horizontalAdvance(gr.texte);
        if (xg - l / 2 > apres && xg + l / 2 <= zone.right()) {
            p.setPen(texte);
            p.drawText(QPointF(xg - l / 2, trace.bottom() + 0.8 * parMm + fm.ascent()), gr.texte);
            apres = xg + l / 2 + parMm;
        }
    }

    // The guideline's thresholds: the hypertension one dashed and strong, the lower bases light.
    const auto seuil = [&](int v, QColor c, bool fort) {
        // Thresholds outside the value range are not drawn, so their lines never leave the plot.
        if (v < g.valeurMin || v > g.valeurMax)
            return;
        c.setAlpha(fort ? 190 : 120);
        p.setPen(QPen(c, (fort ? 0.3 : 0.2) * parMm, fort ? Qt::DashLine : Qt::DotLine));
        p.drawLine(QPointF(trace.left(), y(v)), QPointF(trace.right(), y(v)));
        if (fort) {
            // The value at the right end, above its line.
            p.setPen(c);
            const QString t = QString::number(v);
            p.drawText(QPointF(trace.right() - fm.horizontalAdvance(t) - 0.5 * parMm, y(v) - 0.4 * parMm), t);
        }
    };
    // k == 0 is the hypertension threshold, since PreparerGraphe puts it first in each list.
    for (size_t k = 0; k < g.seuilsMaxima.size(); ++k)
        seuil(g.seuilsMaxima[k], CouleurSerie(SerieMaxi), k == 0);
    for (size_t k = 0; k < g.seuilsMinima.size(); ++k)
        seuil(g.seuilsMinima[k], CouleurSerie(SerieMini), k == 0);

    p.setPen(QPen(CouleurTraitement, 0.3 * parMm, Qt::DashLine));
    for (double jour : g.changementsTraitement)
        if (jour >= g.debut && jour <= g.fin)
            p.drawLine(QPointF(x(jour), trace.top()), QPointF(x(jour), trace.bottom()));

    p.setRenderHint(QPainter::Antialiasing);
    // The clip is 1 mm wider than the plot so that round dots on its edges are not cut in half.
    p.setClipRect(trace.adjusted(-parMm, -parMm, parMm, parMm));
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        const CourbeGraphe& c = g.courbes[static_cast<size_t>(serie - 1)];
        const QColor couleur = CouleurSerie(serie);
        QColor clair = couleur;
        clair.setAlpha(150);
        p.setPen(QPen(clair, 0.2 * parMm));
        QVector<QPointF> tous;
        // A segment of one point gets no line, only its dot; every point of every segment is
        // gathered so that the dots are drawn once, over the lines.
        for (const auto& t : c.troncons) {
            QVector<QPointF> ligne;
            ligne.reserve(static_cast<qsizetype>(t.size()));
            for (const PointGraphe& pt : t)
                ligne.append(QPointF(x(pt.jour), y(pt.valeur)));
            if (ligne.size() > 1)
                p.drawPolyline(ligne.constData(), static_cast<int>(ligne.size()));
            tous += ligne;
        }
        p.setPen(QPen(couleur, 0.9 * parMm, Qt::SolidLine, Qt::RoundCap));
        p.drawPoints(tous.constData(), static_cast<int>(tous.size()));
        if (c.tendance) {
            const TendanceGraphe& t = *c.tendance;
            // The trend runs from the first to the last point it was fitted on, in a darker shade
            // of the series colour.
            p.setPen(QPen(couleur.darker(250), 0.5 * parMm, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x(t.debut), y(t.valeur(t.debut))), QPointF(x(t.fin), y(t.valeur(t.fin))));
        }
    }
    // The frame is drawn unclipped and last, over the curves; restore then brings back the pen,
    // brush, clip and hints that were saved.
    p.setClipping(false);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.25 * parMm));
    p.setBrush(Qt::NoBrush);
    p.drawRect(trace);
    p.restore();
}
