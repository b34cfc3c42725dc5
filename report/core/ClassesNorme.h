#pragma once

#include "report/core/OptionsRapport.h"

#include <QString>

#include <optional>
#include <vector>

// The classes of home readings of each guideline, as data. A class starts where
// its Maxima OR its Minima reaches its base (a class may have no Minima base: the
// ACC/AHA "Élevée" is a matter of Maxima alone); a reading belongs to the highest
// class it reaches, so that the higher of the two pressures wins.
struct ClasseDomicile {
    const char* nom;     // "Élevée"
    const char* limites; // "120–134 ou 70–84", as printed
    std::optional<int> baseMaxima;
    std::optional<int> baseMinima;
};

struct SeuilsNorme {
    NormeTension norme;
    std::vector<ClasseDomicile> classes; // from the lowest up; the first has no base
    // Index of the first class that is hypertension: its bases are the home threshold.
    int hypertension = 0;
    // What the page adds about the guideline: its office grades or correspondence table.
    const char* note = "";

    int seuilMaxima() const { return *classes[static_cast<size_t>(hypertension)].baseMaxima; }
    int seuilMinima() const { return *classes[static_cast<size_t>(hypertension)].baseMinima; }
    int nbClasses() const { return static_cast<int>(classes.size()); }
};

const SeuilsNorme& Seuils(NormeTension norme);

// Index, in Seuils(norme).classes, of the class of a reading.
int ClasserTension(const SeuilsNorme& seuils, int maxima, int minima);

// Index of the class of a mean given in tenths of mmHg (1308 for 130,8), by the same rule.
int ClasserMoyenne(const SeuilsNorme& seuils, int maximaDixiemes, int minimaDixiemes);

// At or above the guideline's home threshold: Maxima >= its base OR Minima >= its base.
bool AuSeuil(const SeuilsNorme& seuils, int maxima, int minima);
// Isolated systolic hypertension: Maxima at or above the threshold, Minima below it.
bool HypertensionSystoliqueIsolee(const SeuilsNorme& seuils, int maxima, int minima);
