#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QTimeZone>

// Which of two numbers comes first in a date such as 03/04/2025.
enum class OrdreDate { JourMois, MoisJour };

// A date and time cell of another program's export, as far as it goes alone. The
// day/month order of an all-number date like 03/04/2025 cannot be told from one cell:
// such a date is kept as its two numbers until the file's rows decide.
struct DateHeureLue {
    enum class Date { Absente, Illisible, Lue, DeuxOrdres };
    Date date = Date::Absente;
    QDate jour;                             // when Lue
    int premier = 0, second = 0, annee = 0; // when DeuxOrdres, in the cell's order
    enum class Heure { Absente, Illisible, Lue };
    Heure heure = Heure::Absente;
    QTime temps; // when Lue, seconds included (0 when the cell has none)

    // The date in the order given (Lue or DeuxOrdres); invalid when it is no day.
    QDate dateSelon(OrdreDate ordre) const;
};

// Reads a cell holding a date, a time or both: ISO "2025-11-28 06:19:58" or with a
// "T", "dd/MM/yyyy", "dd.MM.yyyy", "yyyy/MM/dd", "MM/dd/yyyy", two-digit years,
// "yyyyMMdd", month names in French, English, German, Spanish, Italian, Dutch and
// Swedish with or without a dot ("Jan 12 2025", "Dec 25, 2025", "04 juli 2024",
// "25 nov. 2026"), times "6:10 AM" or "08:12:30" with or without seconds. A time
// zone or offset after the time is dropped: the wall-clock time stays. A number of
// 9 to 11 digits is Unix seconds, of 12 to 14 digits Unix milliseconds, shown in
// `fuseau`.
DateHeureLue LireDateHeure(QStringView texte, const QTimeZone& fuseau);

// The month of a name or abbreviation in one of the languages above, 0 if none.
// The text is already in lower case without accents.
int MoisDuNom(QStringView nom);

// Lower case without accents ("Août" -> "aout").
QString SansAccents(QStringView texte);
