// Start-up and memory, each beside a bare QMainWindow holding an empty QTableView:
// - the whole process, from its launch to its first painted frame;
// - in the process: the five windows created and the main window's show sequence
//   run on a full journal, painted once;
// - the peak resident memory of the program once both graph windows were opened.

#include "support/Banc.h"

#include "app/Fenetres.h"
#include "app/TWdMain.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QProcess>
#include <QTableView>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
// The program's folder for the processes: the full journal in its files.
const QString& DossierProcessus()
{
    static QTemporaryDir dossier;
    static const QString chemin = [] {
        EcrireFichiersProgramme(dossier.path());
        return dossier.path();
    }();
    return chemin;
}

struct Sortie {
    double secondes = 0;
    double rssMo = 0;
};

// Runs the measuring process to its end; a failure stops the benchmark.
Sortie Lancer(benchmark::State& etat, const QStringList& arguments)
{
    AssurerApplication();
    QProcess processus;
    processus.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/sydicardo_bench_processus"));
    processus.setArguments(arguments);
    const auto debut = std::chrono::steady_clock::now();
    processus.start();
    const bool fini = processus.waitForFinished(60000);
    const auto fin = std::chrono::steady_clock::now();
    Sortie sortie;
    sortie.secondes = std::chrono::duration<double>(fin - debut).count();
    const QByteArray texte = processus.readAllStandardOutput();
    if (!fini || processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0 ||
        !texte.startsWith("rss_ko ")) {
        etat.SkipWithError("the measuring process failed");
        return sortie;
    }
    sortie.rssMo = texte.mid(7).trimmed().toDouble() / 1024.0;
    return sortie;
}

void Processus_FenetreNue(benchmark::State& etat)
{
    for (auto _ : etat)
        etat.SetIterationTime(Lancer(etat, {QStringLiteral("nu")}).secondes);
}

void Processus_Programme(benchmark::State& etat)
{
    for (auto _ : etat)
        etat.SetIterationTime(Lancer(etat, {QStringLiteral("programme"), DossierProcessus()}).secondes);
}

void Memoire_FenetreNue(benchmark::State& etat)
{
    Sortie sortie;
    for (auto _ : etat) {
        sortie = Lancer(etat, {QStringLiteral("nu")});
        etat.SetIterationTime(sortie.secondes);
    }
    etat.counters["rss_mo"] = sortie.rssMo;
}

void Memoire_Programme(benchmark::State& etat)
{
    Sortie sortie;
    for (auto _ : etat) {
        sortie = Lancer(etat, {QStringLiteral("graphes"), DossierProcessus()});
        etat.SetIterationTime(sortie.secondes);
    }
    etat.counters["rss_mo"] = sortie.rssMo;
}

void Demarrage_FenetreNue(benchmark::State& etat)
{
    AssurerApplication();
    for (auto _ : etat) {
        auto fenetre = std::make_unique<QMainWindow>();
        fenetre->setCentralWidget(new QTableView(fenetre.get()));
        fenetre->resize(772, 690);
        fenetre->show();
        Afficher();
        etat.PauseTiming();
        fenetre.reset();
        Afficher();
        etat.ResumeTiming();
    }
}

void Demarrage_Programme(benchmark::State& etat)
{
    AssurerApplication();
    HorlogeFixe horloge;
    DialoguesMuets dialogues;
    const Contexte contexte{DossierProcessus(), DossierProcessus(), horloge, dialogues};
    for (auto _ : etat) {
        auto fenetres = std::make_unique<Fenetres>(contexte);
        fenetres->WdMain()->show();
        Afficher();
        etat.PauseTiming();
        fenetres->WdMain()->hide();
        fenetres.reset();
        Afficher();
        etat.ResumeTiming();
    }
}
} // namespace

BENCHMARK(Processus_FenetreNue)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Processus_Programme)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Demarrage_FenetreNue)->Unit(benchmark::kMillisecond);
BENCHMARK(Demarrage_Programme)->Unit(benchmark::kMillisecond);
BENCHMARK(Memoire_FenetreNue)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Memoire_Programme)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
