#pragma once

#include "report/core/PeriodeRapport.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

class TableauMesures;

// When in the day a reading was taken: the morning from 04:00 to 11:59, the
// evening from 18:00 to 03:59 (a reading after midnight closes the evening before).
// A reading whose date or time cannot be read has no moment.
enum class Moment { Matin, ApresMidi, Soir, NonDatee };

// Plausible values, in mmHg and beats per minute; a reading holding a value outside
// them, or a Maxima not above its Minima, is left out of every figure.
inline constexpr int MaximaPlausibleMin = 60;
inline constexpr int MaximaPlausibleMax = 280;
inline constexpr int MinimaPlausibleMin = 30;
inline constexpr int MinimaPlausibleMax = 160;
inline constexpr int PulsationPlausibleMin = 25;
inline constexpr int PulsationPlausibleMax = 250;

// One reading of the period, read once from the table's cells. A value is present
// when its cell holds digits only and reads above 0 (the graphs' rule), whatever
// its size: a value too large for an int is held at the int's maximum.
struct MesureRapport {
    int ligne = 0;
    QString texteDate; // the cells as written, for the lists
    QString texteHeure;
    std::optional<QDate> date;
    std::optional<QTime> heure;
    std::optional<int> maxima;
    std::optional<int> minima;
    std::optional<int> pulsation;
    QStringList produits; // non-empty product cells, trimmed, in column order
    // Of those, the blood-pressure treatments: all but the products the user set apart
    // (a vitamin...). Only they make the treatment periods.
    QStringList traitements;
    // A date far from the period's run of dates, or after the report's day (a clock
    // gone wrong): listed and counted, but the reading is placed nowhere in time.
    bool dateDouteuse = false;

    bool aDeuxPressions() const { return maxima && minima; }
    bool plausible() const;
    Moment moment() const;
    // The day whose measurements the reading belongs to: its date, or the day
    // before for a reading taken before 04:00. None without a readable date.
    std::optional<QDate> jourMesure() const;
    // Where the graph places it, in days (Julian day and fraction): its date and
    // time, or noon of a date without a time. None without a readable date.
    std::optional<double> instant() const;
    // A date the report can place the reading by: readable and not doubtful.
    bool datee() const { return date && !dateDouteuse; }
};

// How far before a period the journal's readings are looked for, in days.
inline constexpr int JoursAvantPeriode = 7;
struct MesuresPeriode {
    PeriodeRapport periode;
    std::vector<MesureRapport> mesures; // in row order
    int nbLignesVides = 0;              // rows of the period without any value
    // Readings dated after the report's day, kept because they are most of them: the
    // computer's clock is behind; 0 otherwise.
    int nbApresRapport = 0;
    // The last day of measurement of the journal's readings outside the period in the
    // JoursAvantPeriode days before the first day of the period's readings (those of a
    // doubtful date aside): whether the period begins the patient's measurements or
    // takes them up in their course.
    std::optional<QDate> jourAvant;
};

// The readings of the period: its rows holding at least one value. Their dates are
// then weighed (MarquerDatesDouteuses); `aujourdhui`, when valid, is the report's day.
// The rows outside the period give `jourAvant`.
// The products named in `horsTension` (compared as by EnsembleProduits) are not
// blood-pressure treatments: they stay in `produits`, not in `traitements`.
MesuresPeriode LireMesures(const TableauMesures& tableau, const PeriodeRapport& periode,
                           const QDate& aujourdhui = QDate(), const QStringList& horsTension = {});

// Doubtful dates. A date after `aujourdhui` (when valid) cannot be a reading's, unless
// most readings are after it (then the clock is wrong, see below). The
// other dates are cut into runs wherever more than EcartDateDouteuseJours days hold
// no reading; the run holding the most readings (the latest of equals) is the
// period's, and a run holding less than a quarter of its readings is doubtful: a
// computer's clock reset to 2000 in a 2025 journal, a year typed wrong. Two real
// series of measurements months apart are both kept, and the most recent run is never
// doubtful when it holds at least 12 readings or 3 days of measurement (a patient
// measuring again after a long pause).
inline constexpr int EcartDateDouteuseJours = 180;
inline constexpr size_t RepriseMesuresMin = 12;
inline constexpr int RepriseJoursMin = 3;
// When more than half of the dated readings are after `aujourdhui`, the computer's clock
// is the one behind: they are not doubtful for that, and their number is returned (else 0).
int MarquerDatesDouteuses(std::vector<MesureRapport>& mesures, const QDate& aujourdhui);

// The readings the report places in time, in date and time order: plausible, with a
// date that is readable and not doubtful (a reading without a time at noon of its day);
// readings at the same moment in row order. A row of implausible values, left out of
// every figure, makes no change of treatment either.
std::vector<const MesureRapport*> OrdreChronologique(const std::vector<MesureRapport>& mesures);

// The value of a Maxima, Minima or Pulsation cell of the journal; none when the cell is not a value.
std::optional<int> LireValeurCellule(const QString& texte);
// The names of the products as a set, to compare treatments: order, case, blanks and
// repeats aside ("amlodipine  5MG" is "Amlodipine 5 mg").
QStringList EnsembleProduits(QStringList produits);
// The key EnsembleProduits compares a name by: case folded, blanks taken out.
QString CleProduit(const QString& nom);
// Whether `nom` is one of `noms`, compared by their keys.
bool ContientProduit(const QStringList& noms, const QString& nom);
// The names of the products the readings name, each once (the first spelling in row
// order), in alphabetical order: the products the report's dialog asks about.
QStringList ProduitsDesMesures(const std::vector<MesureRapport>& mesures);
