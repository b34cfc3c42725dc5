#pragma once

#include "platform/core/AccesFichiers.h"

#include <QString>

// The settings file "SyDiCardo.ini": the data file in use ("Nom" in section
// "Data") and whether the help window stays closed at start-up ("Demarrage" in
// section "Aide", "1" or "0"). Written without blanks around "=" and without a
// byte-order mark; sections, keys and comments the program does not know stay.
struct LectureConfig {
    enum class Etat { Absent, Illisible, Lu };
    Etat etat = Etat::Absent;
    QString nom;            // empty when the key is absent or empty
    bool aideFermee = true; // "Demarrage": its first character is "1", or it is absent or empty
};

// What the bytes of a settings file say: Lu, or Illisible when they are not an INI
// text (NUL bytes). Bytes that are not UTF-8 are read as they are: in a value the
// program reads, they become U+FFFD; everywhere else they stay untouched.
LectureConfig InterpreterConfig(const QByteArray& octets);

// The bytes of the settings file holding the two keys and, when `existant` is an
// INI text, everything else it holds; empty when they cannot be composed.
QByteArray ComposerConfig(const QByteArray* existant, const QString& nom, bool aideFermee);

// Absent when there is no such file; Illisible when it cannot be read or is not an
// INI text (NUL bytes).
LectureConfig LireFichierConfig(const QString& chemin, const AccesFichiers& acces);

// Writes the two keys into the file, keeping what else it holds; an unreadable
// file is replaced by one holding the two keys.
AccesFichiers::Ecriture SauverFichierConfig(const QString& chemin, const QString& nom, bool aideFermee,
                                            const AccesFichiers& acces);
