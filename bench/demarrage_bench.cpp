// Start-up and memory, each beside a bare QMainWindow holding an empty QTableView:
// - the whole process, from its launch to its first painted frame (the time the
//   process notes when that frame is painted, not its end: closing is not start-up);
// - in the process: the five windows created and the main window's show sequence
//   run on a full journal, painted once;
// - the peak resident memory of the program once both graph windows were opened.

#include "support/Banc.h"

#include "app/Fenetres.h"
#include "app/TWdMain.h"
#include "platform/core/AccesFichiers.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTableView>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
    double secondes = 0;      // launch to the process's end
    double premiereImage = 0; // launch to its first painted frame, in seconds
    double cpuMs = 0;         // user and system time of the process, all its threads
    double rssMo = 0;
};

// Runs the measuring process to its end, timing it from launch to exit; a failure
// stops the benchmark.
Sortie Lancer(benchmark::State& etat, const QStringList& arguments)
{
    AssurerApplication();
    const QByteArray programme =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/sydicardo_bench_processus")).toLocal8Bit();
    std::vector<QByteArray> textes{programme};
    for (const QString& a : arguments)
        textes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& t : textes)
        argv.push_back(t.data());
    argv.push_back(nullptr);

    Sortie sortie;
    int tube[2];
    if (pipe(tube) != 0) {
        etat.SkipWithError("pipe");
        return sortie;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, programme.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    QByteArray texte;
    char tampon[256];
    for (ssize_t n; erreur == 0 && (n = read(tube[0], tampon, sizeof tampon)) > 0;)
        texte.append(tampon, n);
    close(tube[0]);
    int statut = 0;
    rusage usage{};
    const bool fini = erreur == 0 && wait4(pid, &statut, 0, &usage) == pid;
    const auto fin = std::chrono::steady_clock::now();
    sortie.secondes = std::chrono::duration<double>(fin - debut).count();
    if (!fini || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0 || !texte.startsWith("rss_ko ")) {
        etat.SkipWithError("the measuring process failed");
        return sortie;
    }
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    sortie.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    for (const QByteArray& ligne : texte.split('\n')) {
        if (ligne.startsWith("rss_ko "))
            sortie.rssMo = ligne.mid(7).trimmed().toDouble() / 1024.0;
        else if (ligne.startsWith("image_ns "))
            sortie.premiereImage =
                static_cast<double>(
                    ligne.mid(9).trimmed().toLongLong() -
                    std::chrono::duration_cast<std::chrono::nanoseconds>(debut.time_since_epoch()).count()) /
                1e9;
    }
    return sortie;
}

// Wall time per launch to the first frame, the processes' own CPU time (to their
// end) and the wall time to their end beside it.
void MesurerLancements(benchmark::State& etat, const QStringList& arguments)
{
    double cpuMs = 0;
    double finMs = 0;
    for (auto _ : etat) {
        const Sortie sortie = Lancer(etat, arguments);
        if (sortie.premiereImage <= 0) {
            etat.SkipWithError("the measuring process noted no first frame");
            return;
        }
        etat.SetIterationTime(sortie.premiereImage);
        cpuMs += sortie.cpuMs;
        finMs += sortie.secondes * 1000.0;
    }
    const auto n = static_cast<double>(etat.iterations());
    etat.counters["cpu_ms"] = n > 0 ? cpuMs / n : 0.0;
    etat.counters["fin_ms"] = n > 0 ? finMs / n : 0.0;
}

void Processus_FenetreNue(benchmark::State& etat) { MesurerLancements(etat, {QStringLiteral("nu")}); }

void Processus_Programme(benchmark::State& etat)
{
    MesurerLancements(etat, {QStringLiteral("programme"), DossierProcessus()});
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
    const Contexte contexte{DossierProcessus(), DossierProcessus(), horloge, dialogues, AccesFichiers::disque()};
    for (auto _ : etat) {
        auto fenetres = std::make_unique<Fenetres>(contexte);
        fenetres->WdMain()->setQuestions(dialogues, dialogues);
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
