/*
 * Keeps PosFin between 186 and the table's last row, and derives from it the drawn rows and the
 * row under the mouse.
 */
#include "graphs/core/PositionFenetre.h"

#include "graphs/core/Series.h"
#include "journal/core/TableauMesures.h"

#include <algorithm>

namespace {
constexpr int DerniereLigne = TableauMesures::NbLignes;
}

void PositionFenetre::ouvrir(int ligneCourante)
{
    m_posDepart = ligneCourante;
    retour();
}

void PositionFenetre::reculer(int n) { m_posFin = std::max(m_posFin - n, TailleFenetre); }

void PositionFenetre::avancer(int n) { m_posFin = std::min(m_posFin + n, DerniereLigne); }

void PositionFenetre::premiere() { m_posFin = TailleFenetre; }

void PositionFenetre::retour() { m_posFin = std::max(m_posDepart, TailleFenetre); }

int PositionFenetre::LgFin() const { return LgFinPour(m_posFin); }

int PositionFenetre::LgDeb() const { return LgDebPour(LgFin()); }

int LgFinPour(int p) { return std::max(p, TailleFenetre); }

// Example: lgFin 500 gives rows 315..500, and lgFin 186 gives rows 1..186.
int LgDebPour(int lgFin) { return std::max(lgFin - (TailleFenetre - 1), 1); }

std::optional<int> LigneSouris(int lgDeb, int x)
{
    if (x < 20)
        return std::nullopt;
    // Each reading takes 4 pixels after x 20: x 21 gives lgDeb, and x 24 gives lgDeb + 1.
    return lgDeb + (x - 20) / 4;
}

// Example: lgFin 186 gives 37 - 36 = 1.
int BordGaucheCurseur(int lgFin) { return Arrondir(lgFin * 0.2) - 36; }
