#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// The short table of results that the README shows: each user action beside its
// baseline, measured in the same run, with the ratio and whether the target is met.

// What a line is held to.
enum class Cible {
    Image,     // a user action: done within one 60 Hz frame
    Demarrage, // start-up: at most 1.5 times the bare window's
    Memoire,   // peak resident memory of the whole program
    Apercu,    // an import's preview, the report's one page: within 50 ms
    Rapport,   // no target of its own: the ratio to the baseline is what it tells
};

struct LigneTableau {
    const char* action;
    const char* mesure; // benchmark name, arguments included
    const char* base;   // its baseline's benchmark name
    const char* nomBase;
    Cible cible;
};

// The console output as usual, and the median of every benchmark kept aside
// (the run itself when there are no repetitions).
class RapporteurTableau : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The markdown table's header.
    static std::string entete();
    // The table's line for every row whose benchmarks ran; `ecran`, when given, names
    // the display they ran on, in brackets after each label ("… (Xvfb)").
    std::string lignes(const std::string& ecran = {}) const;

private:
    struct Resultat {
        double millisecondes = 0; // wall-clock time
        double cpuMs = 0;         // CPU time: the measuring thread's, or the measured process's
        double rssMo = 0;
        bool median = false;
    };
    std::map<std::string, Resultat> m_resultats;
};
