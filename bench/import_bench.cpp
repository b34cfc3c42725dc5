// The import of other devices' exports: a 10,000-line OMRON connect export
// recognised and shown in the preview window, and a 100 MB Apple Health export read
// as a stream, each beside the baseline of reading the same file's bytes.

#include "support/Banc.h"

#include "importer/TWdImport.h"
#include "importer/core/ImportAppareil.h"
#include "platform/core/AccesFichiers.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
constexpr int LignesExport = 10000;
constexpr qint64 TailleApple = 100LL * 1024 * 1024;

void Ecrire(QFile& f, const QByteArray& octets)
{
    if (f.write(octets) != octets.size())
        std::abort();
}

// 10,000 readings as OMRON connect writes them: month names, a separate time,
// "-" for a missing pulse, newest first.
QByteArray ExportOmron()
{
    static const char* const Mois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QByteArray octets = "\xEF\xBB\xBF"
                        "Date,Time,Systolic (mmHg),Diastolic (mmHg),Pulse (bpm),Symptoms,Consumed,"
                        "TruRead,Notes\n";
    const QDate fin(2025, 12, 31);
    for (int i = 0; i < LignesExport; ++i) {
        const QDate d = fin.addDays(-i / 2);
        const QByteArray pouls = i % 50 == 0 ? QByteArray("-") : QByteArray::number(55 + i % 40);
        octets += QByteArray(Mois[d.month() - 1]) + ' ' + QByteArray::number(d.day()) + ' ' +
                  QByteArray::number(d.year()) + ',' + (i % 2 ? "07:" : "21:") + QByteArray::number(10 + i % 50) + ',' +
                  QByteArray::number(110 + i % 50) + ',' + QByteArray::number(70 + i % 25) + ',' + pouls + ",-,-,Off," +
                  (i % 7 ? "" : "\"after a walk, tired\"") + '\n';
    }
    return octets;
}

// Heart rates every few minutes, as a watch records them, and a blood-pressure
// correlation (its records written again at the top level) every few hundred.
void EcrireApple(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    Ecrire(f, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE HealthData [\n<!ELEMENT HealthData "
              "(ExportDate,Me,(Record|Correlation)*)>\n]>\n<HealthData locale=\"fr_FR\">\n");
    QDateTime instant(QDate(2015, 1, 1), QTime(0, 0), QTimeZone(3600));
    qint64 ecrits = 0;
    for (int i = 0; ecrits < TailleApple; ++i) {
        instant = instant.addSecs(299);
        const QByteArray date = instant.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1() + " +0100";
        QByteArray bloc = " <Record type=\"HKQuantityTypeIdentifierHeartRate\" sourceName=\"Montre\" "
                          "sourceVersion=\"9.1\" unit=\"count/min\" creationDate=\"" +
                          date + "\" startDate=\"" + date + "\" endDate=\"" + date + "\" value=\"" +
                          QByteArray::number(55 + i % 40) + "\"/>\n";
        if (i % 300 == 0) {
            const QByteArray maxi = QByteArray::number(110 + i % 50);
            const QByteArray mini = QByteArray::number(70 + i % 25);
            const QByteArray sys =
                "<Record type=\"HKQuantityTypeIdentifierBloodPressureSystolic\" sourceName=\"Tensio\" "
                "unit=\"mmHg\" startDate=\"" +
                date + "\" endDate=\"" + date + "\" value=\"" + maxi + "\"/>\n";
            const QByteArray dia =
                "<Record type=\"HKQuantityTypeIdentifierBloodPressureDiastolic\" sourceName=\"Tensio\" "
                "unit=\"mmHg\" startDate=\"" +
                date + "\" endDate=\"" + date + "\" value=\"" + mini + "\"/>\n";
            bloc += " " + sys + " " + dia +
                    " <Correlation type=\"HKCorrelationTypeIdentifierBloodPressure\" "
                    "startDate=\"" +
                    date + "\" endDate=\"" + date + "\">\n  " + sys + "  " + dia + " </Correlation>\n";
        }
        Ecrire(f, bloc);
        ecrits += bloc.size();
    }
    Ecrire(f, "</HealthData>\n");
}

// The files, written once in a temporary folder when first needed.
struct Fichiers {
    QTemporaryDir dossier;
    QString omron = dossier.filePath(QStringLiteral("omron.csv"));
    QString apple;
    qint64 tailleOmron = 0;
    qint64 tailleApple = 0;

    static Fichiers& instance()
    {
        static Fichiers f;
        return f;
    }
    const QString& fichierApple()
    {
        if (apple.isEmpty()) {
            apple = dossier.filePath(QStringLiteral("export.xml"));
            EcrireApple(apple);
            tailleApple = QFileInfo(apple).size();
        }
        return apple;
    }

private:
    Fichiers()
    {
        QFile f(omron);
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        Ecrire(f, ExportOmron());
        tailleOmron = f.size();
    }
};

// A journal half full: the preview looks for the readings it already holds.
std::vector<TableauMesures::Ligne> JournalMoitie()
{
    std::vector<TableauMesures::Ligne> lignes(TableauMesures::NbLignes);
    for (int r = 0; r < TableauMesures::NbLignes / 2; ++r) {
        TableauMesures::Ligne& l = lignes[static_cast<size_t>(r)];
        l[0] = QDate(2010, 1, 1).addDays(r / 2).toString(QStringLiteral("dd/MM/yyyy"));
        l[1] = QStringLiteral("07:04:09");
        l[2] = QString::number(100 + r % 100);
        l[3] = QString::number(60 + r % 40);
        l[4] = QString::number(50 + r % 50);
    }
    return lignes;
}

void LireOctets(benchmark::State& etat, const QString& chemin, qint64 taille)
{
    for (auto _ : etat) {
        const std::unique_ptr<QIODevice> f = AccesFichiers::disque().ouvrirLecture(chemin);
        QByteArray bloc(256 * 1024, Qt::Uninitialized);
        qint64 n;
        qint64 total = 0;
        while (f && (n = f->read(bloc.data(), bloc.size())) > 0)
            total += n;
        if (total != taille)
            std::abort();
        benchmark::DoNotOptimize(total);
    }
    etat.SetBytesProcessed(etat.iterations() * taille);
}

void Base_LireOctetsExport(benchmark::State& etat)
{
    Fichiers& f = Fichiers::instance();
    LireOctets(etat, f.omron, f.tailleOmron);
}

// The preview's work: the file read and recognised, the window made (its settings,
// a list per column, the readings the journal already holds found, the counts) and
// the rows its table shows on opening, as they will be recorded. The other rows are
// made only when scrolled to.
void Import_Apercu10000Lignes(benchmark::State& etat)
{
    AssurerApplication();
    Fichiers& f = Fichiers::instance();
    const std::vector<TableauMesures::Ligne> journal = JournalMoitie();
    for (auto _ : etat) {
        AnalyseImport a = AnalyserFichierImport(f.omron);
        if (a.mesures.size() != LignesExport)
            std::abort();
        TWdImport apercu(f.omron, std::move(a), journal, AccesFichiers::disque());
        const QAbstractItemModel* modele = apercu.findChild<QTableView*>(QStringLiteral("GrApercu"))->model();
        if (modele->rowCount() != LignesExport)
            std::abort();
        // The table's height shows a dozen rows.
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < modele->columnCount(); ++c)
                benchmark::DoNotOptimize(modele->index(r, c).data());
    }
    etat.SetBytesProcessed(etat.iterations() * f.tailleOmron);
}

void Base_LireOctetsApple(benchmark::State& etat)
{
    Fichiers& f = Fichiers::instance();
    const QString& chemin = f.fichierApple();
    LireOctets(etat, chemin, f.tailleApple);
}

void Import_AppleSante100Mo(benchmark::State& etat)
{
    Fichiers& f = Fichiers::instance();
    const QString& chemin = f.fichierApple();
    for (auto _ : etat) {
        const AnalyseImport a = AnalyserFichierImport(chemin);
        if (a.etat != AnalyseImport::Etat::Reussie || a.mesures.empty() || a.mesures.front().pulsation == 0)
            std::abort();
        benchmark::DoNotOptimize(a.mesures.size());
    }
    etat.SetBytesProcessed(etat.iterations() * f.tailleApple);
}
} // namespace

BENCHMARK(Base_LireOctetsExport)->Unit(benchmark::kMillisecond);
BENCHMARK(Import_Apercu10000Lignes)->Unit(benchmark::kMillisecond);
BENCHMARK(Base_LireOctetsApple)->Unit(benchmark::kMillisecond);
BENCHMARK(Import_AppleSante100Mo)->Unit(benchmark::kMillisecond)->Iterations(1);
