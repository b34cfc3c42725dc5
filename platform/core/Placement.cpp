#include "platform/core/Placement.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

namespace {
// Pixels between the main window and a window beside it.
constexpr int Ecart = 8;

qint64 Aire(const QRect& a, const QRect& b)
{
    const QRect commun = a.intersected(b);
    return commun.isEmpty() ? 0 : qint64(commun.width()) * commun.height();
}

// `debut` moved so that [debut, debut + longueur) lies within [min, max); the start wins
// when it cannot.
int DansIntervalle(int debut, int longueur, int min, int max) { return std::max(min, std::min(debut, max - longueur)); }
} // namespace

QPoint PlacerFenetre(const ZonesPlacement& z, const QSize& taille)
{
    const QRect& p = z.principale;
    const int l = taille.width();
    const int h = taille.height();
    // Beside on the right, on the left; below and above; then over the main window's
    // free part, its right edge, the screen's edges.
    std::vector<int> xs = {p.right() + 1 + Ecart,
                           p.left() - Ecart - l,
                           p.left(),
                           p.right() + 1 - l,
                           z.libre.right() + 1 - l,
                           z.libre.left(),
                           z.interdit.right() + 1 + Ecart,
                           z.ecran.right() + 1 - l,
                           z.ecran.left()};
    std::vector<int> ys = {p.top(),
                           p.bottom() + 1 + Ecart,
                           p.top() - Ecart - h,
                           z.libre.top(),
                           z.interdit.bottom() + 1 + Ecart,
                           z.libre.bottom() + 1 - h,
                           z.ecran.bottom() + 1 - h,
                           z.ecran.top()};
    // Beside the program's other windows too.
    for (const QRect& a : z.autres) {
        xs.insert(xs.end(), {a.right() + 1 + Ecart, a.left() - Ecart - l});
        ys.insert(ys.end(), {a.top(), a.bottom() + 1 + Ecart, a.top() - Ecart - h});
    }
    struct Choix {
        QPoint coin;
        qint64 surInterdit;   // never, unless the screen leaves no other place
        qint64 surAutres;     // the program's other windows
        qint64 surPrincipale; // over the main window, outside its free part
        qint64 surLibre;      // over its free part
    };
    Choix meilleur{{}, std::numeric_limits<qint64>::max(), 0, 0, 0};
    for (const int y0 : ys)
        for (const int x0 : xs) {
            const QRect r(DansIntervalle(x0, l, z.ecran.left(), z.ecran.right() + 1),
                          DansIntervalle(y0, h, z.ecran.top(), z.ecran.bottom() + 1), l, h);
            const qint64 libre = Aire(r, z.libre);
            qint64 autres = 0;
            for (const QRect& a : z.autres)
                autres += Aire(r, a);
            const Choix c{r.topLeft(), Aire(r, z.interdit), autres, Aire(r, p) - libre, libre};
            const auto rang = [](const Choix& x) {
                return std::tuple(x.surInterdit, x.surAutres, x.surPrincipale, x.surLibre);
            };
            if (rang(c) < rang(meilleur))
                meilleur = c;
        }
    return meilleur.coin;
}
