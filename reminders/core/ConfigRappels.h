#pragma once

#include "journal/core/FichierConfig.h"
#include "reminders/core/PlanRappels.h"

#include <QStringList>

// The reminders' settings between the settings file's words and their values.

// The values the file's words give; a word the program cannot read gives the
// default value, and its key's name goes into `illisibles`.
struct LectureRappels {
    ReglagesRappels reglages;
    QStringList illisibles; // "Matin", "Soir"... as the file names them
};
LectureRappels LireReglagesRappels(const ReglagesRappelsIni& ini);

// The words for the file: times as HH:mm, dates as dd/MM/yyyy, "1" or "0"; no week
// or no visit is a key left out.
ReglagesRappelsIni TexteReglagesRappels(const ReglagesRappels& reglages);

// Why these settings cannot be kept, in one French sentence; empty when they can.
// A morning reminder falls between 04:00 and 11:59 and an evening one between 18:00
// and 03:59, where the half-days that count their readings are; a visit comes after
// the week's first day.
QString ErreurReglagesRappels(const ReglagesRappels& reglages);

// A time or a date as the file and the settings dialog give it:
// "7:05" and "07:05"; "1/2/2026" and "01/02/2026". Invalid when it reads as none.
QTime HeureRappelDepuisTexte(const QString& texte);
QDate DateRappelDepuisTexte(const QString& texte);
