#pragma once

#include "platform/core/AccesFichiers.h"

#include <QString>

#include <utility>
#include <vector>

// The settings file "SyDiCardo.ini": the data file in use ("Nom" in section
// "Data") and whether the help window stays closed at start-up ("Demarrage" in
// section "Aide", "1" or "0"), then what the reports remember. Written without
// blanks around "=" and without a byte-order mark; sections, keys and comments the
// program does not know stay.

// What the reports remember, as the file words it: the patient's name ("Nom" in
// section "Patient") and date of birth ("Naissance", dd/MM/yyyy), the guideline's
// word ("Norme" in section "Rapport") and the products that are not blood-pressure
// treatments ("HorsTension" in section "Rapport", their names joined by ";"), each on
// one line with its blanks run together. An empty text is a key that is absent or
// empty; an empty value is written by leaving its key out.
struct ReglagesRapport {
    QString nom;
    QString naissance;
    QString norme;
    QString horsTension = {};

    bool operator==(const ReglagesRapport&) const = default;
};

// The reminders of the week of home measurements, as the file words them (section
// "Rappels"): the morning and evening times ("Matin", "Soir", HH:mm), reminders on
// ("Actifs", "1" or "0"), the start with the user's session ("Session"), the week's
// first day ("Semaine", dd/MM/yyyy) and the visit's ("Visite"). Empty texts as for
// the reports: an absent key, and a key left out.
struct ReglagesRappelsIni {
    QString matin;
    QString soir;
    QString actifs;
    QString session;
    QString semaine;
    QString visite;

    bool operator==(const ReglagesRappelsIni&) const = default;
};

struct LectureConfig {
    enum class Etat { Absent, Illisible, Lu };
    Etat etat = Etat::Absent;
    QString nom;            // empty when the key is absent or empty
    bool aideFermee = true; // "Demarrage": its first character is "1", or it is absent or empty
    ReglagesRapport rapport;
    ReglagesRappelsIni rappels;
};

// What the bytes of a settings file say: Lu, or Illisible when they are not an INI
// text (NUL bytes). Bytes that are not UTF-8 are read as they are: in a value the
// program reads, they become U+FFFD; everywhere else they stay untouched.
LectureConfig InterpreterConfig(const QByteArray& octets);

// The bytes of the settings file holding the two keys and, when `existant` is an
// INI text, everything else it holds; empty when they cannot be composed. With
// `rapport`, the reports' keys say what it holds (blanks run together into one); a
// key whose value is already what it holds is left as it stands, bytes included.
// The same for the reminders' keys with `rappels`.
QByteArray ComposerConfig(const QByteArray* existant, const QString& nom, bool aideFermee,
                          const ReglagesRapport* rapport = nullptr, const ReglagesRappelsIni* rappels = nullptr);

// Absent when there is no such file; Illisible when it cannot be read or is not an
// INI text (NUL bytes).
LectureConfig LireFichierConfig(const QString& chemin, const AccesFichiers& acces);

// Writes the two keys, and the reports' keys with `rapport` and the reminders' with
// `rappels`, into the file, keeping what else it holds; an unreadable file is
// replaced by one holding these keys.
AccesFichiers::Ecriture SauverFichierConfig(const QString& chemin, const QString& nom, bool aideFermee,
                                            const AccesFichiers& acces, const ReglagesRapport* rapport = nullptr,
                                            const ReglagesRappelsIni* rappels = nullptr);

// One key of a section the program keeps for a window of its own (the cuff last
// read...): its value on one line, empty when the file, the section or the key is
// absent, or the file unreadable.
QString LireValeurConfig(const QString& chemin, const AccesFichiers& acces, const char* section, const char* cle);

// Sets these keys of one section (an empty value takes its key out), keeping
// everything else the file holds. A file that exists but cannot be read, or is not an
// INI text, is left as it is (EcritureImpossible).
AccesFichiers::Ecriture SauverValeursConfig(const QString& chemin, const AccesFichiers& acces, const char* section,
                                            const std::vector<std::pair<const char*, QString>>& valeurs);
