// The graph windows: one redraw of each on a full window of readings, beside the
// cost of filling the same images, so that the ratio says what the drawing adds;
// then, in the whole program on a full journal, opening each window, each of its
// navigation steps and "Lissage", beside a bare dialog showing a picture as big.

#include "support/Banc.h"

#include "app/Fenetres.h"
#include "app/TWdMain.h"
#include "graphs/TWdGraphe.h"
#include "graphs/TWdGraphe3.h"
#include "journal/core/TableauMesures.h"
#include "platform/Contexte.h"
#include "platform/Dialogues.h"
#include "platform/core/AccesFichiers.h"
#include "platform/core/Couleurs.h"
#include "platform/core/Horloge.h"

#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

namespace {
// 300 varied readings, the window ending at row 300: 186 readings, none missing.
struct Banc {
    HorlogeSysteme horloge;
    DialoguesMuets dialogues;
    Contexte contexte{QString(), QString(), horloge, dialogues, AccesFichiers::disque()};
    TableauMesures tableau;

    Banc()
    {
        AssurerApplication();
        for (int ligne = 1; ligne <= 300; ++ligne) {
            const double vague = std::sin(ligne / 17.0);
            tableau.setCellule(TableauMesures::ColDate, ligne, QStringLiteral("05/03/2024"));
            tableau.setCellule(TableauMesures::ColHeure, ligne, QStringLiteral("07:04:09"));
            tableau.setCellule(TableauMesures::ColMaxi, ligne, QString::number(130 + static_cast<int>(14 * vague)));
            tableau.setCellule(TableauMesures::ColMini, ligne, QString::number(80 + ligne % 9));
            tableau.setCellule(TableauMesures::ColPulse, ligne, QString::number(62 + ligne % 13));
        }
        tableau.setLigneCourante(300);
    }
};

void BM_Graphe1RemplirImage(benchmark::State& etat)
{
    QImage image(800, 700, QImage::Format_RGB32);
    for (auto _ : etat) {
        image.fill(CouleurCreme);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Graphe1Redessiner(benchmark::State& etat)
{
    Banc banc;
    TWdGraphe fenetre(banc.tableau, banc.contexte);
    fenetre.findChild<QCheckBox*>(QStringLiteral("CkL1"))->setChecked(etat.range(0) != 0);
    for (auto _ : etat) {
        fenetre.Redessiner(300);
        benchmark::DoNotOptimize(fenetre.image().constBits());
    }
}

void BM_Graphe3RemplirImages(benchmark::State& etat)
{
    std::array<QImage, 3> images{QImage(800, 200, QImage::Format_RGB32), QImage(800, 200, QImage::Format_RGB32),
                                 QImage(800, 200, QImage::Format_RGB32)};
    for (auto _ : etat) {
        for (QImage& image : images) {
            image.fill(CouleurCreme);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}

void BM_Graphe3Redessiner(benchmark::State& etat)
{
    Banc banc;
    TWdGraphe3 fenetre(banc.tableau, banc.contexte);
    fenetre.findChild<QCheckBox*>(QStringLiteral("CkL3"))->setChecked(etat.range(0) != 0);
    for (auto _ : etat) {
        fenetre.Redessiner(300);
        benchmark::DoNotOptimize(fenetre.image(1).constBits());
    }
}

// A bare dialog of a graph window's size showing an 800 x 700 picture, made anew
// for each frame as a graph window's picture is.
struct DialogueNu {
    QDialog dialogue;
    QLabel* etiquette = new QLabel(&dialogue);
    QImage image{800, 700, QImage::Format_RGB32};
    int teinte = 0;

    DialogueNu()
    {
        AssurerApplication();
        dialogue.resize(808, 708);
        etiquette->setGeometry(4, 4, 800, 700);
    }
    void nouvelleImage()
    {
        image.fill(QColor::fromHsv(teinte++ % 360, 40, 250));
        etiquette->setPixmap(QPixmap::fromImage(image));
    }
};

void Base_OuvrirDialogueNu(benchmark::State& etat)
{
    DialogueNu nu;
    for (auto _ : etat) {
        nu.nouvelleImage();
        nu.dialogue.show();
        Afficher();
        nu.dialogue.hide();
        Afficher();
    }
}

void Base_ImageNue(benchmark::State& etat)
{
    DialogueNu nu;
    nu.dialogue.show();
    Afficher();
    for (auto _ : etat) {
        nu.nouvelleImage();
        Afficher();
    }
}

// The graph button of the main window with the current row at 3000: the window
// opens, draws and paints its first frame, and is closed again.
void OuvrirGraphe(benchmark::State& etat, const char* bouton)
{
    BancProgramme banc;
    banc.tableau().setLigneCourante(3000);
    banc.main().AfficherLigne();
    Afficher();
    for (auto _ : etat) {
        Cliquer(&banc.main(), QString::fromLatin1(bouton));
        Afficher();
    }
}

void Action_OuvrirGraphe1(benchmark::State& etat) { OuvrirGraphe(etat, "SpeedButton2"); }
void Action_OuvrirGraphe3(benchmark::State& etat) { OuvrirGraphe(etat, "SpeedButton4"); }

// A control of an open graph window, clicked again and again. The window opened
// on row 3000; it goes back there ("Fin") before a step would reach an end of the table.
void ActionGraphe(benchmark::State& etat, QWidget* graphe, const PositionFenetre& position, const char* controle)
{
    const QString nom = QString::fromLatin1(controle);
    auto* lissage = qobject_cast<QCheckBox*>(graphe->findChild<QWidget*>(nom));
    for (auto _ : etat) {
        if (lissage || position.PosFin() < 400 || position.PosFin() > 3800) {
            etat.PauseTiming();
            if (lissage)
                lissage->setChecked(false);
            else
                Cliquer(graphe, QStringLiteral("SpFin"));
            Afficher();
            etat.ResumeTiming();
        }
        Cliquer(graphe, nom);
        Afficher();
    }
}

template <typename Fenetre>
void ActionGrapheOuvert(benchmark::State& etat, Fenetre* (Fenetres::*choisir)() const, const char* controle)
{
    BancProgramme banc;
    banc.tableau().setLigneCourante(3000);
    Fenetre* graphe = (banc.fenetres().*choisir)();
    graphe->show();
    Afficher();
    ActionGraphe(etat, graphe, graphe->position(), controle);
    graphe->hide();
}

void Action_Graphe1(benchmark::State& etat, const char* controle)
{
    ActionGrapheOuvert(etat, &Fenetres::WdGraphe, controle);
}

void Action_Graphe3(benchmark::State& etat, const char* controle)
{
    ActionGrapheOuvert(etat, &Fenetres::WdGraphe3, controle);
}
} // namespace

BENCHMARK(BM_Graphe1RemplirImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graphe1Redessiner)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graphe3RemplirImages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graphe3Redessiner)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK(Base_OuvrirDialogueNu)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_OuvrirGraphe1)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_OuvrirGraphe3)->Unit(benchmark::kMillisecond);
BENCHMARK(Base_ImageNue)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe1, SpDebut, "SpDebut")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe1, SpP20, "SpP20")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe1, SpP1, "SpP1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe1, SpM1, "SpM1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe1, SpM20, "SpM20")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe1, SpFin, "SpFin")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe1, CkL1, "CkL1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe3, SpDebut, "SpDebut")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe3, SpM20, "SpM20")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe3, SpM1, "SpM1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe3, SpP1, "SpP1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe3, SpP20, "SpP20")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe3, SpFin, "SpFin")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Action_Graphe3, CkL3, "CkL3")->Unit(benchmark::kMillisecond);
