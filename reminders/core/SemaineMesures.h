#pragma once

#include <QStringList>

#include "reminders/core/PlanRappels.h"
#include "report/core/StatistiquesRapport.h"

#include <QString>

class TableauMesures;

// The week of measurements as the journal holds it: its readings, whatever way they
// came in (typed, imported, read from the cuff), and its mean by the report's rules.

// The readings of the week's days in the journal, each with its wall date and time;
// none without a week. Those the report places nowhere (a date after today) are not
// among them, and an implausible value holds no pressures.
std::vector<MesureSemaine> MesuresDeLaSemaine(const TableauMesures& tableau, const ReglagesRappels& reglages,
                                              const QDate& aujourdhui);

// The week's protocol as the report evaluates it on the week's readings: its mean
// leaves the first day out. After a change of treatment within the week, on the
// readings since, as the report judges them (their first day left out), with the
// Date cell of the change. Empty (no reading kept) without a week. The products named in
// `horsTension` are not blood-pressure treatments (the report's settings): they make
// no change of treatment, as in the report.
struct MoyenneSemaine {
    Protocole protocole;
    QString depuisChangement; // empty without a change
};
MoyenneSemaine MoyenneDeLaSemaine(const TableauMesures& tableau, const ReglagesRappels& reglages,
                                  const QDate& aujourdhui, const QStringList& horsTension = {});
Protocole ProtocoleDeLaSemaine(const TableauMesures& tableau, const ReglagesRappels& reglages, const QDate& aujourdhui);

// What comes next at the wall time (`date`, `heure`), in one French line: the
// readings of the half-day under way or of the next one lacking them ("Ce soir :
// 2 mesures à une minute d'intervalle"), or how the week stands when nothing is
// left to take.
QString TexteProchaineEtape(const QDate& date, const QTime& heure, const ReglagesRappels& reglages,
                            const EtatSemaine& etat);

// The week's mean so far, in one French line ("Moyenne sans le premier jour :
// 132,4 / 81,0 mmHg sur 8 mesures", "Depuis le changement de traitement du
// 11/06/2026, moyenne sans son premier jour : ..."), or why there is none yet.
QString TexteMoyenneSemaine(const MoyenneSemaine& moyenne);
QString TexteMoyenneSemaine(const Protocole& protocole);

// The week to propose as a report's period, its first and last days: once it is
// complete, or once the visit's day has come; nothing before, or without a week.
std::optional<std::pair<QDate, QDate>> SemaineAProposer(const ReglagesRappels& reglages, const EtatSemaine& etat,
                                                        const QDate& aujourdhui);
