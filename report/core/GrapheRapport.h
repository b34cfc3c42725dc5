#pragma once

#include "graphs/core/Series.h"
#include "report/core/ClassesNorme.h"
#include "report/core/MesureRapport.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class QPainter;
class QRectF;

// The report's graph of the period: one point per plausible reading at its (not doubtful)
// date and time, on a date axis; readings more than EcartMaxJours apart are not
// joined, so that a gap stays a gap.
inline constexpr double EcartMaxJours = 2.0;

struct PointGraphe {
    double jour; // Julian day and fraction
    int valeur;
};

// Least-squares line of a series over its readings against time, drawn from the
// first reading to the last. Its slope is printed per week: over readings a few
// hours apart that would be noise multiplied, so there is no trend before the
// readings cover JoursMinTendance days of measurement (a fortnight of measurement,
// from the first day's morning to the last day's evening, has one).
inline constexpr double JoursMinTendance = 14.0;

struct TendanceGraphe {
    double debut = 0; // days of the first and last readings
    double fin = 0;
    double pente = 0;    // per day
    double ordonnee = 0; // value at `debut`
    double valeur(double jour) const { return ordonnee + pente * (jour - debut); }
    double parSemaine() const { return 7.0 * pente; }
};

struct CourbeGraphe {
    std::vector<std::vector<PointGraphe>> troncons; // the readings, cut at the gaps
    std::optional<TendanceGraphe> tendance;         // none over fewer than JoursMinTendance days of measurement
    int nbPoints() const;
};

struct GraduationGraphe {
    double jour;
    QString texte;
};

struct GrapheRapport {
    double debut = 0; // the axis: from the first reading's day to the end of the last one's
    double fin = 1;
    int valeurMin = 40;
    int valeurMax = 160;
    std::array<CourbeGraphe, NbSeries> courbes{};
    std::vector<GraduationGraphe> graduations;
    // The guideline's home thresholds: the hypertension ones first, then the lower bases.
    std::vector<int> seuilsMaxima;
    std::vector<int> seuilsMinima;
    int seuilMaxima = 135;
    int seuilMinima = 85;
    int nbSansDate = 0;       // plausible readings that cannot be placed
    int nbDatesDouteuses = 0; // plausible readings with a doubtful date, not placed
    // With a change of treatment, the first reading of the current one: the trend is
    // that of its readings, never across a change.
    std::optional<double> debutTendance;
    // Where the treatment changes (in date and time order, as the report's treatment
    // periods), drawn as vertical lines.
    std::vector<double> changementsTraitement;

    bool vide() const;
};

GrapheRapport PreparerGraphe(const std::vector<MesureRapport>& mesures, const SeuilsNorme& seuils);
// Least squares of the points on time; none under two points at different times.
std::optional<TendanceGraphe> Tendance(const std::vector<PointGraphe>& points);

// Draws the graph into `zone` of any device; `parMm` device units make a millimetre
// (for the widths of lines); labels use the painter's font.
void DessinerGrapheRapport(QPainter& peintre, const QRectF& zone, const GrapheRapport& graphe, double parMm);

// Colours of the series and of the changes of treatment, shared with the page's legend.
QColor CouleurSerie(int serie);
extern const QColor CouleurTraitement;
