// The report for the doctor made from a full journal, beside the least a PDF costs:
// QPdfWriter writing one A4 page with one word (Base_PdfNu, in fenetre_bench.cpp).

#include "support/Banc.h"

#include "platform/core/AccesFichiers.h"
#include "report/core/RapportPdf.h"
#include "support/JournalExemple.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// The 4000 readings of a full journal, with a treatment that changes twice.
const TableauMesures& JournalComplet()
{
    static TableauMesures tableau;
    static const bool rempli = [] {
        RemplirJournal(tableau, TableauMesures::NbLignes);
        RemplirProduits(tableau, TableauMesures::NbLignes);
        return true;
    }();
    Q_UNUSED(rempli);
    return tableau;
}

void Ecrire(benchmark::State& etat, const PeriodeRapport& periode, bool liste)
{
    AssurerApplication();
    const TableauMesures& tableau = JournalComplet();
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("rapport.pdf"));
    OptionsRapport options;
    options.listeMesures = liste;
    options.patient.nom = QStringLiteral("Jeanne Martin");
    for (auto _ : etat) {
        const ContenuRapport contenu = PreparerRapport(tableau, periode, QDateTime(QDate(2030, 1, 1), QTime(8, 0)),
                                                       QStringLiteral("Plein.dat"), options);
        if (!EcrireRapportPdf(chemin, contenu, AccesFichiers::disque()))
            etat.SkipWithError("the report could not be written");
    }
}

// The report of the graphs' window (186 rows ending at row 4000), without its list: the summary and the weekly means.
void Rapport_UnePage(benchmark::State& etat) { Ecrire(etat, PeriodeFenetre(TableauMesures::NbLignes), false); }

// The whole journal by dates: the summary over 4000 readings and the pages listing them.
void Rapport_Complet4000(benchmark::State& etat)
{
    Ecrire(etat, PeriodeDates(JournalComplet(), QDate(1900, 1, 1), QDate(2100, 12, 31)), true);
}
} // namespace

BENCHMARK(Rapport_UnePage)->Unit(benchmark::kMillisecond);
BENCHMARK(Rapport_Complet4000)->Unit(benchmark::kMillisecond);
