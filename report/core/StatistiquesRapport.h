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

// The home measurement protocol: readings in the morning (04:00-11:59) and in the
// evening (18:00-03:59), twice each, for 7 days; only such readings holding both
// pressures count. A series is a run of days (two days without readings allowed) holding a morning or an
// evening reading, from a day holding both to a day holding both (a missed evening
// does not break the week; mornings alone before or after it are not part of it, but
// measurements begun one evening, the day before such a day, begin the series there).
// The protocol is the last 7 days at most of the most recent series that meets it:
// the first day is left out of the mean, which needs, once that day is left out, at
// least 3 days holding both a morning and an evening and 12 readings. When no series
// meets that, the last days of the most recent one are given with what they lack.
// Two days without readings do not break a series (three do: ESH's days of measurement
// need not follow each other); only the series' first day is left out.
inline constexpr int ProtocoleJoursMax = 7;
inline constexpr int ProtocoleEcartMaxJours = 3;    // from one day of a series to the next: two days without readings
inline constexpr int ProtocoleEcartStrictJours = 2; // one day without readings
inline constexpr int ProtocoleJoursMin = 3;
inline constexpr int ProtocoleMesuresMin = 12;
struct Protocole {
    int nbJours = 0;         // days with at least one reading (a reading before 04:00 is of the day before)
    int nbJoursComplets = 0; // days with at least 2 morning and 2 evening readings
    // The series: its first day (left out) and its last; none without any protocol day.
    std::optional<QDate> premierJour;
    std::optional<QDate> dernierJour;
    int joursRetenus = 0;            // after the first day
    int joursMatinEtSoirRetenus = 0; // of those, days holding both a morning and an evening
    int mesuresRetenues = 0;
    Resume maxima; // over the readings kept
    Resume minima;
    Resume maximaMatin; // over the morning readings kept
    Resume minimaMatin;
    bool respecte() const
    {
        return joursMatinEtSoirRetenus >= ProtocoleJoursMin && mesuresRetenues >= ProtocoleMesuresMin;
    }
};

// The judgement on a set of readings: their mean (the protocol's when it is met,
// else that of every reading holding both pressures) against the guideline's
// home threshold, to a tenth of mmHg as printed.
enum class VerdictDomicile { Insuffisant, SousSeuil, AuDessusSeuil };
// Under 12 readings holding both pressures or 3 days of measurement there is no verdict.
inline constexpr int ConclusionMesuresMin = 12;
inline constexpr int ProtocoleRecentJours = 7;
inline constexpr int ChangementRecentJours = 14;
inline constexpr int JoursRecents = 7;
inline constexpr int ConclusionJoursMin = 3;
struct Jugement {
    VerdictDomicile verdict = VerdictDomicile::Insuffisant;
    int nbPaires = 0;
    int nbJoursPaires = 0; // days of measurement of those readings
    int moyenneMaxima = 0; // tenths
    int moyenneMinima = 0;
    int classe = 0; // of the mean, in the guideline's classes
    bool surProtocole = false;
    Protocole protocole;
    // Fewer than 12 readings or the protocol not met: the verdict is only indicative.
    bool peuDeMesures = false;
    bool protocoleNonRespecte = false;
    // A protocol met but ending more than 7 days before the last reading judged: an
    // older one, printed as such; the verdict is then on the readings of the last 7
    // days of measurement, from `depuisJour`, and only indicative.
    bool protocoleAncien = false;
    std::optional<QDate> depuisJour;
    // With the protocol not met, the first day of measurement of readings that begin the
    // patient's measurements is left out all the same (its readings run higher), when
    // enough remain without it: that day.
    std::optional<QDate> premierJourEcarte;
    bool indicatif() const { return peuDeMesures || protocoleNonRespecte || protocoleAncien; }
    // The morning readings of those the verdict is on.
    Resume maximaMatin;
    Resume minimaMatin;
    // The verdict rests on a treatment changed fewer than 14 days before its last
    // reading: the days between them. Its effect is judged after 2 to 4 weeks.
    std::optional<int> changementRecentJours;
    // Too few readings or days to conclude: the figures are given, without a verdict.
    bool tropPeu() const
    {
        return verdict != VerdictDomicile::Insuffisant &&
               (nbPaires < ConclusionMesuresMin || nbJoursPaires < ConclusionJoursMin);
    }
};

// A reading at which the treatment changes, in date and time order.
struct ChangementProduits {
    int ligne = 0;
    QString date; // the Date cell as written
    QStringList produits;
};

// A run of plausible readings, in date and time order, under one treatment (one set of
// blood-pressure treatments: the products the user set apart, a vitamin, never start
// nor stop one; a reading naming only such products counts as one without products). Readings without products between
// two readings of the same treatment belong to it (a row where the products were not copied), and so do those after a
// treatment noted on a single reading (products noted only when they change), and those
// of the same day of measurement as a reading naming it. Readings without products
// filling at least 2 whole days of measurement after a treatment are a period without
// treatment: it stopped, or the products were not typed (readings imported from a device).
inline constexpr int JoursArretTraitement = 2;
struct PeriodeTraitement {
    QStringList produits;        // the treatments as written on its first reading naming them; empty without treatment
    bool autresProduits = false; // its readings name products that are not treatments
    QDate debut;                 // dates of its first and last readings
    QDate fin;
    int lignePremiere = 0;
    QString dateDebut; // the Date cell of its first reading
    int nbMesures = 0;
    ResumeGroupe resume;
};

// Over more than four weeks of measurement one slope says less than the weeks one by
// one: the means of each calendar week (Monday to Sunday, days of measurement, a
// reading before 04:00 on the day before) holding readings placed in time, in date order.
inline constexpr int SemainesMoyennesDesJours = 28; // from the first day of measurement to the last, more than this
struct SemaineMesures {
    QDate lundi;
    int nbMesures = 0; // plausible readings placed in time that week
    ResumeGroupe resume;
    bool changementTraitement = false; // a treatment period other than the first begins this week
};

// What the report tells about the readings of a period, by the chosen guideline.
// Readings holding an implausible value are counted and listed but enter no figure;
// readings with a doubtful date enter the figures of all readings but nothing that
// follows time (protocol, treatment periods, graph, first and last reading).
struct StatistiquesRapport {
    PeriodeRapport periode;
    NormeTension norme = NormeTension::Esc2024;
    int nbMesures = 0; // rows of the period with at least one value
    int nbLignesVides = 0;
    int nbApresRapport = 0; // readings after the report's day kept: the computer's clock is behind
    std::vector<MesureRapport> implausibles;
    std::vector<MesureRapport> datesDouteuses;
    int nbRetenues() const { return nbMesures - static_cast<int>(implausibles.size()); }
    std::array<int, NbSeries> manquantes{}; // among the plausible readings
    int nbManquantes() const { return manquantes[0] + manquantes[1] + manquantes[2]; }

    std::optional<QDate> premiereDate; // days of measurement, doubtful dates aside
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
    int nbBasse = 0;       // Maxima < 90 or Minima < 60
    int nbPoulsLent = 0;   // Pulsation < 50
    int nbPoulsRapide = 0; // Pulsation > 100

    // The first and last readings in date and time order (in row order when none has a date).
    int lignePremiere = 0;
    int ligneDerniere = 0;
    QString datePremiere;
    QString dateDerniere;
    QStringList produitsPremiere;
    QStringList produitsDerniere;
    // The treatment periods in date and time order, and the changes between them.
    std::vector<PeriodeTraitement> periodesTraitement;
    QList<ChangementProduits> changements;
    bool traite = false;           // the current treatment names products
    bool traitementArrete = false; // the products ended: the current period has none, one before had

    // With a change in the period: the plausible readings of the treatment just before
    // and of the current one.
    ResumeGroupe avantChangement;
    ResumeGroupe depuisChangement;

    // Empty unless the readings placed in time cover more than four weeks.
    std::vector<SemaineMesures> semaines;

    // On the current treatment period's readings when the treatment changed, else on
    // every plausible reading (those with a doubtful date aside). When none of those
    // holds both pressures but other plausible readings do, on every plausible reading.
    Jugement jugement;
    bool jugementSurToutes = false;
};

inline constexpr int MaximaBasse = 90;
inline constexpr int MinimaBasse = 60;
inline constexpr int PoulsLent = 50;
inline constexpr int PoulsRapide = 100;

StatistiquesRapport CalculerStatistiques(const MesuresPeriode& lues, NormeTension norme);
Protocole EvaluerProtocole(const std::vector<const MesureRapport*>& mesures);
// `debutDesMesures`: the readings begin the period's measurements (not a treatment begun
// among them), so that their first day is a first day of measuring.
Jugement Juger(const std::vector<const MesureRapport*>& mesures, const SeuilsNorme& seuils,
               bool debutDesMesures = false);

// The treatment periods of readings in date and time order, as [first, end) indices into them.
struct TronconTraitement {
    size_t debut = 0;
    size_t fin = 0;
};
std::vector<SemaineMesures> MoyennesParSemaine(const std::vector<const MesureRapport*>& chronologie,
                                               const std::vector<PeriodeTraitement>& periodes,
                                               const SeuilsNorme& seuils);
std::vector<TronconTraitement> DecouperTraitements(const std::vector<const MesureRapport*>& chronologie);
