#pragma once

#include "journal/core/FichierData.h"
#include "journal/core/TableauMesures.h"
#include "support/Environnement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <vector>

#include <sys/resource.h>

// Helpers shared by the tests that make saving fail.
namespace pannes {
using Ligne = TableauMesures::Ligne;

// The bytes of a file; a null array when it cannot be read.
QByteArray LireOctets(const QString& chemin);
void EcrireOctets(const QString& chemin, const QByteArray& octets);

// Every entry of a folder, hidden ones included, sorted: a temporary file left
// behind shows here.
QStringList Entrees(const QString& dossier);

// A journal with all 4000 rows filled, products included. Two variants differ in
// every row, so that a file holding a mix of both is caught whatever its cut.
std::vector<Ligne> JournalPlein(int variante);

// The data file of these rows.
QByteArray OctetsJournal(const std::vector<Ligne>& lignes);

// The four files the program writes, in its folder.
inline const QString Dat = QStringLiteral("SyDiCardo.dat");
inline const QString Csv = QStringLiteral("Sydicardo.csv");
inline const QString Prd = QStringLiteral("Sydicardo.prd");
inline const QString Ini = QStringLiteral("SyDiCardo.ini");

// An older version of each file, as it lies in the program folder before a save.
QByteArray Ancien(const Programme& p, const QString& fichier);
// Writes the older version of the four files, then starts the program, which reads them.
void DemarrerAvecAnciensFichiers(Programme& p);

// One of the program's writers, driven through its window.
struct Ecrivain {
    const char* nom;
    QString fichier;
    QString messageEcriture;  // told when writing fails
    QString messageOuverture; // told when the file cannot be created
    // After start-up: the state whose save gives a new version.
    std::function<void(Programme&)> preparer;
    // The user's command that saves.
    std::function<void(Programme&)> sauver;
    // The complete new version is what this writer should write.
    std::function<testing::AssertionResult(const Programme&, const QByteArray&)> verifier;
};
const std::vector<Ecrivain>& Ecrivains();

// A full disk for the whole process: writes beyond `octets` bytes in a file fail
// with EFBIG (the signal that would end the process is ignored meanwhile).
class DisquePlein {
public:
    explicit DisquePlein(rlim_t octets);
    ~DisquePlein();
    DisquePlein(const DisquePlein&) = delete;
    DisquePlein& operator=(const DisquePlein&) = delete;

private:
    rlimit m_limite{};
    void (*m_signal)(int) = nullptr;
};
} // namespace pannes
