#pragma once

#include "graphs/core/Series.h"
#include "report/core/ClassesNorme.h"
#include "report/core/MesureRapport.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// Count, mean, standard deviation, lowest and highest of one series; sums in 64 bits.
struct Resume {
    int n = 0;
    long long somme = 0;
    long long sommeCarres = 0;
    int min = 0;
    int max = 0;

    void ajouter(int valeur);
    // The mean in tenths, rounded exactly, a half to the even neighbour
    // (1324 stands for 132.4); 0 when there is no value.
    int moyenneDixiemes() const;
    // The sample standard deviation in tenths, a half to the even neighbour; none under 2 values.
    std::optional<int> ecartTypeDixiemes() const;
};

// Groups of readings the report sums up: all of them, the morning ones (04:00 to
// 11:59) and the evening ones (18:00 to 03:59).
enum class Groupe { Ensemble, Matin, Soir };
inline constexpr int NbGroupes = 3;

// What a group of readings gives: each series over the readings that hold it, and
// the pressures over the readings that hold both (their means go together).
struct ResumeGroupe {
    std::array<Resume, NbSeries> series{};
    Resume maximaPaires;
    Resume minimaPaires;
    Resume pressionPulsee; // Maxima - Minima
    int nbAuSeuil = 0;     // readings at or above the guideline's home threshold

    const Resume& serie(int s) const { return series[static_cast<size_t>(s - 1)]; }
    void ajouter(const MesureRapport& m, const SeuilsNorme& seuils);
};

// The home measurement protocol: readings twice in the morning and twice in the
// evening for 7 days; the first day is left out of the mean, which needs at least 3
// days and 12 readings holding both pressures once that day is left out.
inline constexpr int ProtocoleJoursMin = 3;
inline constexpr int ProtocoleMesuresMin = 12;
struct Protocole {
    int nbJours = 0;         // days with at least one reading (a reading before 04:00 is of the day before)
    int nbJoursComplets = 0; // days with at least 2 morning and 2 evening readings
    std::optional<QDate> premierJour;
    int joursRetenus = 0; // after the first day
    int mesuresRetenues = 0;
    Resume maxima; // over the readings kept
    Resume minima;
    bool respecte() const { return joursRetenus >= ProtocoleJoursMin && mesuresRetenues >= ProtocoleMesuresMin; }
};

// The judgement on a set of readings: their mean (the protocol's when it is met,
// else that of every reading holding both pressures) against the guideline's
// home threshold, to a tenth of mmHg as printed.
enum class VerdictDomicile { Insuffisant, SousSeuil, AuDessusSeuil };
struct Jugement {
    VerdictDomicile verdict = VerdictDomicile::Insuffisant;
    int nbPaires = 0;
    int moyenneMaxima = 0; // tenths
    int moyenneMinima = 0;
    bool surProtocole = false;
    Protocole protocole;
    // Fewer than 12 readings or the protocol not met: the verdict is only indicative.
    bool peuDeMesures = false;
    bool protocoleNonRespecte = false;
    bool indicatif() const { return peuDeMesures || protocoleNonRespecte; }
};

// A reading at which the list of products differs from the one of the reading before.
struct ChangementProduits {
    int ligne = 0;
    QString date; // the Date cell as written
    QStringList produits;
};

// What the report tells about the readings of a period, by the chosen guideline.
// Readings holding an implausible value are counted and listed but enter no figure.
struct StatistiquesRapport {
    PeriodeRapport periode;
    NormeTension norme = NormeTension::Esc2024;
    int nbMesures = 0; // rows of the period with at least one value
    int nbLignesVides = 0;
    std::vector<MesureRapport> implausibles;
    int nbRetenues() const { return nbMesures - static_cast<int>(implausibles.size()); }
    std::array<int, NbSeries> manquantes{}; // among the plausible readings
    int nbManquantes() const { return manquantes[0] + manquantes[1] + manquantes[2]; }

    std::optional<QDate> premiereDate;
    std::optional<QDate> derniereDate;
    int nbMatin = 0;
    int nbApresMidi = 0;
    int nbSoir = 0;
    int nbNonDatees = 0;

    std::array<ResumeGroupe, NbGroupes> groupes{};
    const ResumeGroupe& groupe(Groupe g) const { return groupes[static_cast<size_t>(g)]; }
    const Resume& resume(Groupe g, int serie) const { return groupe(g).serie(serie); }

    std::vector<int> classes; // per class of the guideline, readings holding both pressures
    int nbSystoliqueIsolee = 0;
    int nbBasse = 0;       // Maxima < 100
    int nbPoulsLent = 0;   // Pulsation < 50
    int nbPoulsRapide = 0; // Pulsation > 100

    // Products of the first and last readings (row order) and every change between.
    int lignePremiere = 0;
    int ligneDerniere = 0;
    QString datePremiere;
    QString dateDerniere;
    QStringList produitsPremiere;
    QStringList produitsDerniere;
    QList<ChangementProduits> changements;
    bool traite = false; // some reading of the period names a product

    // With a change in the period: the plausible readings before and since the last one.
    ResumeGroupe avantChangement;
    ResumeGroupe depuisChangement;

    // On every plausible reading, or on those since the last change when there is one.
    Jugement jugement;
};

inline constexpr int MaximaBasse = 100;
inline constexpr int PoulsLent = 50;
inline constexpr int PoulsRapide = 100;

StatistiquesRapport CalculerStatistiques(const MesuresPeriode& lues, NormeTension norme);
Protocole EvaluerProtocole(const std::vector<const MesureRapport*>& mesures);
Jugement Juger(const std::vector<const MesureRapport*>& mesures, const SeuilsNorme& seuils);
