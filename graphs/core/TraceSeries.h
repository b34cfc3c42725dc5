#pragma once

#include "graphs/core/Series.h"

class Canevas;

// Keeps a computed ordinate within a range far beyond any image, so that absurd
// values (a CSV import can bring any number) cannot make a line endless.
int BornerOrdonnee(long long y);

// The canvas's line, skipped when it lies wholly above or below the image (no
// pixel of it could show).
void Tracer(Canevas& canevas, int x1, int y1, int x2, int y2);

// The raw curve of one series and, when smoothing is on, the smoothed curve
// twice (two pixels thick) at the window's offset, drawn one reading at a time
// so that a window can interleave the series and the difference bars.
class CourbeSerie {
public:
    using Ordonnees = std::array<int, TailleFenetre>;
    // The smoothed curve starts at Lisser of the series' own first four readings.
    CourbeSerie(const Ordonnees& y, int decalage, bool lissage);
    // The segments that end at reading i (2..186).
    void dessinerSegment(Canevas& canevas, int i);

private:
    int y(int i) const { return m_y[static_cast<size_t>(i - 1)]; }

    const Ordonnees& m_y;
    int m_decalage;
    bool m_lissage;
    int m_lisse;
};
