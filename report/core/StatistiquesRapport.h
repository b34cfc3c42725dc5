#pragma once

#include "graphs/core/Series.h"
#include "report/core/ClasseTension.h"
#include "report/core/PeriodeRapport.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>

class TableauMesures;

// Mean, lowest and highest of one series over a group of readings.
struct Resume {
    int n = 0;
    long long somme = 0;
    int min = 0;
    int max = 0;

    void ajouter(int valeur);
    // The mean in tenths, rounded exactly, a half to the even neighbour
    // (1324 stands for 132.4); 0 when there is no value.
    int moyenneDixiemes() const;
};

// Groups of readings the report sums up: all of them, the morning ones (before
// 12:00) and the evening ones (from 18:00).
enum class Groupe { Ensemble, Matin, Soir };
inline constexpr int NbGroupes = 3;

// The home-measurement judgement on the means of all readings, to a tenth of
// mmHg as printed: a mean Maxima >= 135 or a mean Minima >= 85 is above the
// threshold. Without a reading holding both pressures there is nothing to judge.
enum class VerdictDomicile { Insuffisant, SousSeuil, AuDessusSeuil };

// The readings at which the list of products in use differs from the one of
// the reading before (compared as sets of names: order and blanks aside).
struct ChangementProduits {
    int ligne = 0;
    QString date; // the Date cell as written
    QStringList produits;
};

// What the report tells about the readings of a period.
// A reading is a row of the period with at least one valid value among Maxima,
// Minima and Pulsation (a value is valid when its cell reads as a number > 0,
// the graphs' rule); its other values, when not valid, are its missing values.
// Rows of the period without any valid value are empty rows, not readings.
struct StatistiquesRapport {
    PeriodeRapport periode;
    int nbMesures = 0;
    int nbLignesVides = 0;
    std::array<int, NbSeries> manquantes{};
    int nbManquantes() const { return manquantes[0] + manquantes[1] + manquantes[2]; }

    // Earliest and latest readable dates of the readings.
    std::optional<QDate> premiereDate;
    std::optional<QDate> derniereDate;

    int nbMatin = 0;
    int nbApresMidi = 0;
    int nbSoir = 0;
    int nbNonDatees = 0; // date or time unreadable: outside the morning/evening split

    // resumes[groupe][serie - 1]
    std::array<std::array<Resume, NbSeries>, NbGroupes> resumes{};
    const Resume& resume(Groupe groupe, int serie) const
    {
        return resumes[static_cast<size_t>(groupe)][static_cast<size_t>(serie - 1)];
    }

    // Readings holding both Maxima and Minima, and those of them at or above 135/85.
    int nbPressions = 0;
    int nbAuSeuil = 0;
    std::array<int, NbClassesOms> classes{};
    VerdictDomicile verdict = VerdictDomicile::Insuffisant;

    // The combined graph's window of readings that ends with the period, and
    // the least-squares line of each series over it (as the graph draws it).
    int lgDebGraphe = 1;
    int lgFinGraphe = TailleFenetre;
    std::array<Evaluation, NbSeries> tendances{};

    // Products of the first and last readings (row order) and the changes between.
    int lignePremiere = 0;
    int ligneDerniere = 0;
    QString datePremiere; // Date cells as written
    QString dateDerniere;
    QStringList produitsPremiere;
    QStringList produitsDerniere;
    QList<ChangementProduits> changements;
};

StatistiquesRapport CalculerStatistiques(const TableauMesures& tableau, const PeriodeRapport& periode);

// The product names of a row: its non-empty product cells, blanks trimmed, in column order.
QStringList ProduitsLigne(const TableauMesures& tableau, int ligne);
// Fewer readings than the "rule of 3" asks for (3 in the morning and 3 in the
// evening, 3 days running: 18).
inline constexpr int MesuresRegleDes3 = 18;
