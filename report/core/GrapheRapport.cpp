#include "report/core/GrapheRapport.h"

#include "graphs/core/DessinGraphe.h"
#include "platform/core/Canevas.h"

namespace {
// The labels of the window's reference table, at their places in the window's
// client area; the image stands at (4, 4) in it.
struct Etiquette {
    const char* texte;
    int x;
    int y;
};
constexpr Etiquette EtiquettesOms[] = {
    {"Standard OMS", 166, 606}, {"Systole", 184, 637}, {"Diastole", 184, 660}, {"Hypo.", 273, 606},
    {"Normal", 329, 606},       {">Normal", 385, 606}, {"Hyper 1", 449, 606},  {"Hyper 2", 506, 606},
    {"Hyper 3", 563, 606},      {"<100", 273, 637},    {"120/130", 329, 637},  {"130/140", 385, 637},
    {"140/160", 449, 637},      {"160/180", 506, 637}, {">180", 571, 637},     {"<60", 277, 660},
    {"80/85", 335, 660},        {"85/90", 391, 660},   {"90/100", 454, 660},   {"100/110", 506, 660},
    {">110", 571, 660},
};
constexpr int OrigineImage = 4;
} // namespace

QImage DessinerGrapheRapport(const TableauMesures& tableau, int lgDeb,
                             const std::array<Evaluation, NbSeries>& tendances)
{
    DessinGraphe dessin;
    dessin.prendreDimensions();
    dessin.DessinerFond();
    dessin.DessinerCourbes(dessin.LireSeries(tableau, lgDeb), false);
    std::array<int, NbSeries + 1> evalDeb{};
    std::array<int, NbSeries + 1> evalFin{};
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        evalDeb[static_cast<size_t>(serie)] = tendances[static_cast<size_t>(serie - 1)].premier;
        evalFin[static_cast<size_t>(serie)] = tendances[static_cast<size_t>(serie - 1)].dernier;
    }
    dessin.DessinerEvaluation(evalDeb, evalFin);

    QImage image = dessin.image();
    Canevas canevas(&image);
    canevas.setFondTexte(false);
    for (const Etiquette& e : EtiquettesOms)
        canevas.texte(e.x - OrigineImage, e.y - OrigineImage, QString::fromUtf8(e.texte));
    return image;
}
