// The benchmarks' entry: Google Benchmark's own flags, plus --tableau=FILE, which
// writes the README's table of medians there once every benchmark has run.

#include "Banc.h"
#include "Tableau.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    std::string tableau;
    int garde = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--tableau=", 10) == 0)
            tableau = argv[i] + 10;
        else
            argv[garde++] = argv[i];
    }
    argc = garde;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RapporteurTableau rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    benchmark::Shutdown();
    FermerApplication();
    if (!tableau.empty()) {
        std::ofstream sortie(tableau);
        sortie << rapporteur.tableau();
        if (!sortie)
            return 1;
    }
    return 0;
}
