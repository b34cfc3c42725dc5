// A cuff read over Bluetooth: from the last indication received to the preview,
// beside the same preview opened from a file holding the same readings. A cuff keeps
// up to a hundred or two readings per user; 200 here, each with its pulse and a time
// stamp, one in five flagged (an irregular pulse).

#include "support/Banc.h"

#include "cuff/core/ReleveBrassard.h"
#include "importer/TWdImport.h"
#include "importer/core/ImportAppareil.h"
#include "platform/core/AccesFichiers.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
constexpr int Mesures = 200;
const QDateTime Maintenant(QDate(2025, 12, 31), QTime(22, 0));

QDateTime Moment(int i) { return QDateTime(QDate(2025, 9, 1).addDays(i / 2), QTime(i % 2 ? 19 : 7, 10 + i % 40)); }

// The indications as the cuff sends them: flags, three SFLOATs in mmHg, the time
// stamp, the pulse, a status.
QList<QByteArray> Indications()
{
    QList<QByteArray> paquets;
    for (int i = 0; i < Mesures; ++i) {
        QByteArray p;
        auto mot = [&p](int v) {
            p += static_cast<char>(v & 0xFF);
            p += static_cast<char>((v >> 8) & 0xFF);
        };
        p += static_cast<char>(0x16); // time stamp, pulse, status
        mot(110 + i % 50);
        mot(70 + i % 25);
        mot(90);
        const QDateTime m = Moment(i);
        mot(m.date().year());
        p += static_cast<char>(m.date().month());
        p += static_cast<char>(m.date().day());
        p += static_cast<char>(m.time().hour());
        p += static_cast<char>(m.time().minute());
        p += static_cast<char>(0);
        mot(55 + i % 40);
        mot(i % 5 == 0 ? 0x0004 : 0);
        paquets << p;
    }
    return paquets;
}

// The same readings as a spreadsheet export.
QString Fichier(const QTemporaryDir& dossier)
{
    const QString chemin = dossier.filePath(QStringLiteral("brassard.csv"));
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    QByteArray octets = "Date;Heure;Maxima;Minima;Pulsation\n";
    for (int i = 0; i < Mesures; ++i) {
        const QDateTime m = Moment(i);
        octets += m.toString(QStringLiteral("dd/MM/yyyy;HH:mm:ss")).toLatin1() + ';' +
                  QByteArray::number(110 + i % 50) + ';' + QByteArray::number(70 + i % 25) + ';' +
                  QByteArray::number(55 + i % 40) + '\n';
    }
    if (f.write(octets) != octets.size())
        std::abort();
    return chemin;
}

// The rows the preview's table shows on opening, as they will be recorded.
void LirePremieresLignes(TWdImport& apercu)
{
    const QAbstractItemModel* modele = apercu.findChild<QTableView*>(QStringLiteral("GrApercu"))->model();
    if (modele->rowCount() != Mesures)
        std::abort();
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < modele->columnCount(); ++c)
            benchmark::DoNotOptimize(modele->index(r, c).data());
}

void Base_ApercuFichierBrassard(benchmark::State& etat)
{
    AssurerApplication();
    const QTemporaryDir dossier;
    const QString chemin = Fichier(dossier);
    const std::vector<TableauMesures::Ligne> journal(TableauMesures::NbLignes);
    for (auto _ : etat) {
        TWdImport apercu(chemin, AnalyserFichierImport(chemin), journal, AccesFichiers::disque());
        LirePremieresLignes(apercu);
    }
}

void Brassard_ApercuDerniereIndication(benchmark::State& etat)
{
    AssurerApplication();
    const QList<QByteArray> paquets = Indications();
    const std::vector<TableauMesures::Ligne> journal(TableauMesures::NbLignes);
    for (auto _ : etat) {
        SourceImport source{QStringLiteral("Tensiomètre"), QString(),
                            [&paquets](const ReglagesImport& r) {
                                return AnalyserPaquetsBrassard(paquets, Maintenant, r.garderDatesImpossibles);
                            },
                            false};
        TWdImport apercu(std::move(source), AnalyserPaquetsBrassard(paquets, Maintenant), journal);
        LirePremieresLignes(apercu);
    }
}
} // namespace

BENCHMARK(Base_ApercuFichierBrassard)->Unit(benchmark::kMillisecond);
BENCHMARK(Brassard_ApercuDerniereIndication)->Unit(benchmark::kMillisecond);
