// The benchmarks' entry: Google Benchmark's own flags, plus the README's table of
// medians, written once every benchmark has run:
//   --tableau=FILE        the table, its header and a line for every row measured;
//   --tableau-suite=FILE  only the lines, added at the end of the table already in
//                         FILE: a second run's, on another display;
//   --ecran=NAME          the display the run measures on, named in brackets after
//                         each line's label ("--ecran=Xvfb").
// With no line measured, nothing is written and the run fails.

#include "Banc.h"
#include "Tableau.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {
// The value of `--nom=value` in `argument`, if it is that flag.
bool Option(const char* argument, const char* nom, std::string& valeur)
{
    const size_t longueur = std::strlen(nom);
    if (std::strncmp(argument, nom, longueur) != 0 || argument[longueur] != '=')
        return false;
    valeur = argument + longueur + 1;
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    std::string tableau;
    std::string ecran;
    bool suite = false;
    int garde = 1;
    for (int i = 1; i < argc; ++i) {
        if (Option(argv[i], "--tableau", tableau))
            suite = false;
        else if (Option(argv[i], "--tableau-suite", tableau))
            suite = true;
        else if (!Option(argv[i], "--ecran", ecran))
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
    if (tableau.empty())
        return 0;
    const std::string lignes = rapporteur.lignes(ecran);
    if (lignes.empty()) {
        std::fprintf(stderr, "Aucune ligne du tableau n'a été mesurée : %s n'est pas écrit.\n", tableau.c_str());
        return 1;
    }
    std::ofstream sortie(tableau, suite ? std::ios::app : std::ios::trunc);
    sortie << (suite ? std::string() : RapporteurTableau::entete()) << lignes;
    if (!sortie) {
        std::fprintf(stderr, "Le tableau n'a pas pu être écrit dans %s.\n", tableau.c_str());
        return 1;
    }
    return 0;
}
