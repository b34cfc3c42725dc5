#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What a column of another program's export holds for the import.
enum class RoleColonne { Ignoree, Date, Heure, DateHeure, Maxima, Minima, Pulsation };

// The role's name as the import shows it ("date", "heure", "date et heure",
// "Maxima", "Minima", "Pulsation", "ignorée").
QString NomRole(RoleColonne role);

// The role a column title gives, in French, English, German, Spanish, Italian,
// Dutch and Swedish ("Systolic (mmHg)", "SYS(mmHg)", "Systoliskt tryck", "Puls",
// "Uhrzeit", "com.samsung.health.blood_pressure.start_time"...). A zone, an offset,
// a creation or update time are ignored.
RoleColonne RoleDuTitre(const QString& titre);

// The roles of a title row, a role given twice kept for its first column only, or
// empty when the row is not the titles of readings: it must name Maxima and Minima
// and a date, and none of its fields may be a number or a date.
std::vector<RoleColonne> RolesEnTete(const QStringList& titres);

// The roles of a file without titles from its first rows: a column of dates and
// times, or of dates and one of times, or of Unix times; the first two columns of
// numbers are the pressures, the greater one Maxima, the third Pulsation; a unit in
// the cells ("mmHg", "bpm") decides.
std::vector<RoleColonne> RolesDesValeurs(const std::vector<QStringList>& lignes);

// The program or device a title row comes from ("OMRON connect", "Withings",
// "Samsung Health", ...), "tableur" when none is known.
QString FormatDesTitres(const QStringList& titres);
