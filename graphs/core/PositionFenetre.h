#pragma once

#include <optional>

// Where a graph window stands in the table: PosFin, the requested last row of the
// window of readings (186 to 4000), and PosDepart, the current row of the table
// when the window was last opened. The navigation buttons move PosFin.
class PositionFenetre {
public:
    int PosFin() const { return m_posFin; }
    int PosDepart() const { return m_posDepart; }

    // Opening: the window of readings ends at the table's current row.
    void ouvrir(int ligneCourante);
    void reculer(int n);
    void avancer(int n);
    void premiere();
    // Back to the window the graph opened on.
    void retour();

    // The drawn window: rows LgDeb..LgFin, always 186 of them.
    int LgFin() const;
    int LgDeb() const;

private:
    int m_posFin = 186;
    int m_posDepart = 1;
};

// The drawn window for a window position p: rows LgDeb..LgFin.
int LgFinPour(int p);
int LgDebPour(int lgFin);

// The row under the mouse at image abscissa x; none left of the 20-pixel margin.
// Not limited to the window: abscissas right of the last reading give later rows.
std::optional<int> LigneSouris(int lgDeb, int x);
// Left edge of the cursor PaCurseur in the position bar (0.2 pixel per row),
// placed so that its right end marks the window's last row.
int BordGaucheCurseur(int lgFin);
