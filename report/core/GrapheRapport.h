#pragma once

#include "graphs/core/Series.h"

#include <QImage>

#include <array>

class TableauMesures;

// The picture of " Graphe 1" for rows lgDeb..lgDeb+185, unsmoothed, with its
// trend lines, and with the texts of the reference table that the window lays
// over the image as labels written into the frame, so that the picture stands
// on its own on paper.
QImage DessinerGrapheRapport(const TableauMesures& tableau, int lgDeb,
                             const std::array<Evaluation, NbSeries>& tendances);
