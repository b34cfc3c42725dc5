// One redraw of each graph window on a full window of readings, beside the cost
// of filling the same images, so that the ratio says what the drawing adds.
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "app/Contexte.h"
#include "graphs/TWdGraphe.h"
#include "graphs/TWdGraphe3.h"
#include "journal/core/TableauMesures.h"
#include "platform/Dialogues.h"
#include "platform/core/Horloge.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

namespace {
// Widgets need an application object; other benchmark files may have made one already.
void AssurerApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "sydicardo_bench";
    static char* argv[] = {nom, nullptr};
    static QApplication application(argc, argv);
}

class DialoguesMuets final : public Dialogues {
  public:
    Reponse question(QWidget*, const QString&) override { return Reponse::Non; }
    Reponse questionAnnulable(QWidget*, const QString&) override { return Reponse::Annuler; }
    void information(QWidget*, const QString&) override {}
    QString ouvrirFichier(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    void montrerModal(QWidget*) override {}
};

// 300 varied readings, the window ending at row 300: 186 readings, none missing.
struct Banc {
    HorlogeSysteme horloge;
    DialoguesMuets dialogues;
    Contexte contexte{QString(), QString(), horloge, dialogues};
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
        image.fill(QColor(0xFF, 0xFB, 0xF0));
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
            image.fill(QColor(0xFF, 0xFB, 0xF0));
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
} // namespace

BENCHMARK(BM_Graphe1RemplirImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graphe1Redessiner)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graphe3RemplirImages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graphe3Redessiner)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
