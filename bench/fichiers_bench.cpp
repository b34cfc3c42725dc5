// Saving, reading, exporting and importing a full 4000-row journal, each beside
// the baseline of writing or reading the data file's 1,376,000 bytes as they are.

#include "journal/core/DocumentJournal.h"
#include "journal/core/FichierCsv.h"
#include "journal/core/FichierData.h"
#include "journal/core/TableauMesures.h"
#include "platform/core/AccesFichiers.h"
#include "platform/core/Horloge.h"
#include "support/HorlogeFixe.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Every cell filled to its field's size, accents included: the heaviest journal.
std::vector<TableauMesures::Ligne> JournalPlein()
{
    std::vector<TableauMesures::Ligne> lignes(TableauMesures::NbLignes);
    for (int r = 0; r < TableauMesures::NbLignes; ++r) {
        TableauMesures::Ligne& l = lignes[static_cast<size_t>(r)];
        l[0] = QStringLiteral("05/03/2024");
        l[1] = QStringLiteral("07:04:09");
        l[2] = QString::number(100 + r % 100);
        l[3] = QString::number(60 + r % 40);
        l[4] = QString::number(50 + r % 50);
        for (int p = 5; p < 15; ++p)
            l[static_cast<size_t>(p)] = QStringLiteral("Kardégic 75 mg, sachet n° %1").arg(r % 1000, 3);
    }
    return lignes;
}

struct Dossier {
    QTemporaryDir dossier;
    QString chemin(const char* nom) const { return dossier.filePath(QString::fromLatin1(nom)); }
};

const QByteArray& OctetsBruts()
{
    static const QByteArray octets(FichierData::TailleFichier, '\x2A');
    return octets;
}

void EcrireBrut(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        std::abort();
}

void Base_EcrireOctetsBruts(benchmark::State& etat)
{
    Dossier d;
    for (auto _ : etat)
        EcrireBrut(d.chemin("brut.dat"), OctetsBruts());
    etat.SetBytesProcessed(etat.iterations() * FichierData::TailleFichier);
}

// The same bytes through the safe replacement (temporary file, flush to disk, rename).
void Base_RemplacerOctetsBruts(benchmark::State& etat)
{
    Dossier d;
    for (auto _ : etat)
        if (AccesFichiers::disque().remplacer(d.chemin("brut.dat"), OctetsBruts()) != AccesFichiers::Ecriture::Reussie)
            std::abort();
    etat.SetBytesProcessed(etat.iterations() * FichierData::TailleFichier);
}

void Base_LireOctetsBruts(benchmark::State& etat)
{
    Dossier d;
    EcrireBrut(d.chemin("brut.dat"), OctetsBruts());
    for (auto _ : etat) {
        QFile f(d.chemin("brut.dat"));
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        benchmark::DoNotOptimize(f.readAll());
    }
    etat.SetBytesProcessed(etat.iterations() * FichierData::TailleFichier);
}

// The table copied into the image, then the file replaced through a temporary file.
void Journal_SauverFichier(benchmark::State& etat)
{
    Dossier d;
    TableauMesures tableau;
    tableau.remplacerTout(JournalPlein());
    ImageFichier image;
    for (auto _ : etat) {
        image.copierLignes(tableau.lignes());
        if (AccesFichiers::disque().remplacer(d.chemin("j.dat"), image.octets()) != AccesFichiers::Ecriture::Reussie)
            std::abort();
    }
}

// A save of the journal as the program makes it: the version on disk read, kept as
// a backup, the backups pruned, then the table written over the journal.
void Journal_SauverAvecSauvegarde(benchmark::State& etat)
{
    Dossier d;
    ImageFichier image;
    image.copierLignes(JournalPlein());
    // Written as the program writes a journal it creates: its owner's alone.
    if (AccesFichiers::disque().remplacer(d.chemin("SyDiCardo.dat"), image.octets()) !=
        AccesFichiers::Ecriture::Reussie)
        std::abort();
    TableauMesures tableau;
    HorlogeFixe horloge;
    DocumentJournal journal(tableau, AccesFichiers::disque(), horloge);
    if (!journal.lire(d.chemin("SyDiCardo.dat")).lue())
        std::abort();
    for (auto _ : etat) {
        horloge.avancer(1);
        if (!journal.sauver(journal.nomFichier()).reussie())
            std::abort();
    }
}

// The file read into an image, then the table replaced by its rows.
void Journal_LireFichier(benchmark::State& etat)
{
    Dossier d;
    ImageFichier image;
    image.copierLignes(JournalPlein());
    EcrireBrut(d.chemin("j.dat"), image.octets());
    TableauMesures tableau;
    for (auto _ : etat) {
        tableau.vider();
        LectureData lecture = LireFichierData(d.chemin("j.dat"), AccesFichiers::disque());
        if (lecture.etat != LectureData::Etat::Reussie)
            std::abort();
        tableau.remplacerTout(lecture.image.lignes());
    }
}

void Journal_ExporterCsv(benchmark::State& etat)
{
    Dossier d;
    TableauMesures tableau;
    tableau.remplacerTout(JournalPlein());
    for (auto _ : etat)
        if (AccesFichiers::disque().remplacer(d.chemin("Sydicardo.csv"), ExporterCsv(tableau.lignes())) !=
            AccesFichiers::Ecriture::Reussie)
            std::abort();
}

void Journal_ImporterCsv(benchmark::State& etat)
{
    Dossier d;
    EcrireBrut(d.chemin("Sydicardo.csv"), ExporterCsv(JournalPlein()));
    TableauMesures tableau;
    for (auto _ : etat) {
        tableau.vider();
        const std::unique_ptr<QIODevice> fichier = AccesFichiers::disque().ouvrirLecture(d.chemin("Sydicardo.csv"));
        ImportCsv import = ImporterCsv(*fichier, tableau.lignes());
        if (!import.reussi)
            std::abort();
        tableau.remplacerTout(import.lignes);
    }
}
} // namespace

BENCHMARK(Base_EcrireOctetsBruts)->Unit(benchmark::kMillisecond);
BENCHMARK(Base_RemplacerOctetsBruts)->Unit(benchmark::kMillisecond);
BENCHMARK(Journal_SauverFichier)->Unit(benchmark::kMillisecond);
BENCHMARK(Journal_SauverAvecSauvegarde)->Unit(benchmark::kMillisecond);
BENCHMARK(Journal_ExporterCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(Base_LireOctetsBruts)->Unit(benchmark::kMillisecond);
BENCHMARK(Journal_LireFichier)->Unit(benchmark::kMillisecond);
BENCHMARK(Journal_ImporterCsv)->Unit(benchmark::kMillisecond);
