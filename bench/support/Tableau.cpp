/*
 * Builds the README's markdown table from Google Benchmark results. ReportRuns prints the usual
 * console output and keeps one Resultat per benchmark, under its function-and-arguments name: its
 * median when repetitions ran, otherwise the run itself. lignes then walks the fixed Lignes list
 * in order and looks up each row's measured and baseline benchmarks. It formats their values, the
 * ratio and the row's target. A row whose two benchmarks did not both run is left out, so a
 * filtered run gives a partial table or an empty string.
 */
#include "Tableau.h"

#include <cstdio>

namespace {
// One frame at 60 Hz, about 16.67 ms, shown rounded as "16.7 ms" in the Image target's label.
constexpr double UneImage = 1000.0 / 60.0; // ms
// Thresholds of the Demarrage, Memoire and Apercu targets; lignes repeats them as literal text in
// its labels, so changing one here means changing its label too.
constexpr double RapportDemarrage = 1.5;
constexpr double MemoireMo = 60.0;
constexpr double Apercu = 50.0; // ms

// Baseline descriptions shared by many rows, printed after the baseline's value in the Baseline
// column.
constexpr const char* GrilleNue = "bare table view: next row selected";
constexpr const char* ImageNue = "bare dialog: a new 800 x 700 picture shown";
constexpr const char* DialogueNu = "bare dialog with an 800 x 700 picture opened";

// Every line of the README's table, in its order.
const LigneTableau Lignes[] = {
    {"Start-up, whole process to the first frame", "Processus_Programme", "Processus_FenetreNue",
     "bare QMainWindow with an empty QTableView, whole process", Cible::Demarrage},
    {"Start-up in the process: five windows and the show sequence", "Demarrage_Programme", "Demarrage_FenetreNue",
     "bare QMainWindow with an empty QTableView", Cible::Demarrage},
    {"Peak memory, both graph windows opened once", "Memoire_Programme", "Memoire_FenetreNue",
     "bare QMainWindow with an empty QTableView", Cible::Memoire},

    {"Recording a reading (Enter on Pulsation)", "Action_EnregistrerMesure", "Base_GrilleNue", GrilleNue, Cible::Image},
    {"\"1 ère ligne\" button", "Action_SpDebut", "Base_GrilleNue", GrilleNue, Cible::Image},
    {"\"Haut\" button", "Action_SpHaut", "Base_GrilleNue", GrilleNue, Cible::Image},
    {"\"Bas\" button", "Action_SpBas", "Base_GrilleNue", GrilleNue, Cible::Image},
    {"\"Dernière ligne non vide\" button", "Action_SpFin", "Base_GrilleNue", GrilleNue, Cible::Image},
    {"\"Vide\" button (next incomplete row)", "Action_SpeedButton3", "Base_GrilleNue", GrilleNue, Cible::Image},
    {"Mouse wheel, one notch", "Action_Molette", "Base_GrilleNue", GrilleNue, Cible::Image},
    {"Click on a row", "Action_ClicLigne", "Base_GrilleNue", GrilleNue, Cible::Image},
    {"\"Effacer ligne\" (answered Oui)", "Action_EffacerLigne", "Base_GrilleNue", GrilleNue, Cible::Image},
    {"Saving the data file", "Action_Sauver", "Base_EcrireOctetsBruts", "writing its 1,376,000 bytes as they are",
     Cible::Image},
    {"Saving the data file with its backup (menu)", "Action_SauverAvecSauvegarde", "Base_EcrireOctetsBruts",
     "writing its 1,376,000 bytes once, as they are", Cible::Image},
    {"Reading a data file", "Action_LireData", "Base_LireOctetsBruts", "reading its 1,376,000 bytes as they are",
     Cible::Image},
    {"Exporting the CSV file", "Action_ExporterCsv", "Base_EcrireOctetsBruts",
     "writing the data file's 1,376,000 bytes as they are", Cible::Image},
    {"Importing a CSV file", "Action_ImporterCsv", "Base_LireOctetsBruts",
     "reading the data file's 1,376,000 bytes as they are", Cible::Image},
    {"Importing another device's export: preview of 10,000 lines (OMRON connect)", "Import_Apercu10000Lignes",
     "Base_LireOctetsExport", "reading the same file's bytes", Cible::Apercu},
    {"Reading a cuff over Bluetooth: from its last indication to the preview (200 readings)",
     "Brassard_ApercuDerniereIndication", "Base_ApercuFichierBrassard",
     "the same preview opened from a file of the same readings", Cible::Apercu},
    {"Importing Apple Health's export.xml of 100 MB (streamed)", "Import_AppleSante100Mo", "Base_LireOctetsApple",
     "reading the same file's bytes", Cible::Rapport},
    {"Report for the doctor (PDF) from the menu, 186 readings, no list", "Action_Rapport", "Base_PdfNu",
     "QPdfWriter: one A4 page with one word", Cible::Apercu},
    {"Report for the doctor from the menu: 4000 readings with the list pages", "Action_RapportComplet4000",
     "Base_PdfNu", "QPdfWriter: one A4 page with one word", Cible::Rapport},
    {"Report for the doctor: 186 readings, the summary and its page of weekly means", "Rapport_UnePage", "Base_PdfNu",
     "QPdfWriter: one A4 page with one word", Cible::Apercu},
    {"Report for the doctor: 4000 readings with the list pages", "Rapport_Complet4000", "Base_PdfNu",
     "QPdfWriter: one A4 page with one word", Cible::Rapport},
    {"Clock tick", "Action_Timer1", "Base_HorlogeNue", "bare label: a new 300 x 300 picture shown", Cible::Image},
    {"Products: validating a name (Enter)", "Action_ValiderProduit", "Base_EcrireProduitsBruts",
     "writing the same ten lines with QFile", Cible::Image},

    {"Opening \"Graphe 1\" (Gr1)", "Action_OuvrirGraphe1", "Base_OuvrirDialogueNu", DialogueNu, Cible::Image},
    {"Graphe 1: \"Début\"", "Action_Graphe1/SpDebut", "Base_ImageNue", ImageNue, Cible::Image},
    {"Graphe 1: \"-20\"", "Action_Graphe1/SpP20", "Base_ImageNue", ImageNue, Cible::Image},
    {"Graphe 1: \"-1\"", "Action_Graphe1/SpP1", "Base_ImageNue", ImageNue, Cible::Image},
    {"Graphe 1: \"+1\"", "Action_Graphe1/SpM1", "Base_ImageNue", ImageNue, Cible::Image},
    {"Graphe 1: \"+20\"", "Action_Graphe1/SpM20", "Base_ImageNue", ImageNue, Cible::Image},
    {"Graphe 1: \"Fin\"", "Action_Graphe1/SpFin", "Base_ImageNue", ImageNue, Cible::Image},
    {"Graphe 1: \"Lissage\"", "Action_Graphe1/CkL1", "Base_ImageNue", ImageNue, Cible::Image},
    {"Opening \"Graphe 3\" (Gr3)", "Action_OuvrirGraphe3", "Base_OuvrirDialogueNu", DialogueNu, Cible::Image},
    {"Graphe 3: first window", "Action_Graphe3/SpDebut", "Base_ImageNue", ImageNue, Cible::Image},
    {"Graphe 3: back 20", "Action_Graphe3/SpM20", "Base_ImageNue", ImageNue, Cible::Image},
    {"Graphe 3: back 1", "Action_Graphe3/SpM1", "Base_ImageNue", ImageNue, Cible::Image},
    {"Graphe 3: forward 1", "Action_Graphe3/SpP1", "Base_ImageNue", ImageNue, Cible::Image},
    {"Graphe 3: forward 20", "Action_Graphe3/SpP20", "Base_ImageNue", ImageNue, Cible::Image},
    {"Graphe 3: back to the opening window", "Action_Graphe3/SpFin", "Base_ImageNue", ImageNue, Cible::Image},
    {"Graphe 3: \"Lissage\"", "Action_Graphe3/CkL3", "Base_ImageNue", ImageNue, Cible::Image},
};

// Rebuilds the key that a row's `mesure` and `base` name: the function name alone, or function
// name, "/" and arguments, so function "A" with arguments "B" gives "A/B". Other parts of the run
// name, such as repetitions or threads, are dropped, so a benchmark's repetitions and its median
// share one key.
std::string Nom(const benchmark::BenchmarkReporter::Run& run)
{
    return run.run_name.args.empty() ? run.run_name.function_name
                                     : run.run_name.function_name + '/' + run.run_name.args;
}

// `modele` must take exactly one double; snprintf cuts the text at 63 characters.
std::string Format(const char* modele, double valeur)
{
    char texte[64];
    std::snprintf(texte, sizeof texte, modele, valeur);
    return texte;
}

// Fewer decimals as the time grows: 250.4 gives "250 ms", 16.666 gives "16.67 ms" and 0.1234 gives
// "0.123 ms".
std::string Duree(double ms)
{
    if (ms >= 100)
        return Format("%.0f ms", ms);
    if (ms >= 1)
        return Format("%.2f ms", ms);
    return Format("%.3f ms", ms);
}
} // namespace

void RapporteurTableau::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A run that failed leaves no result, so its table row disappears.
        if (run.error_occurred)
            continue;
        // Of the aggregates only the median is kept; the mean, standard deviation and any other
        // aggregate are ignored.
        const bool median = run.run_type == Run::RT_Aggregate;
        if (median && run.aggregate_name != "median")
            continue;
        Resultat& r = m_resultats[Nom(run)];
        // Once a median is stored, later plain runs of the same key cannot replace it; a plain run
        // stored first is replaced by each later plain run and then by the median.
        if (r.median && !median)
            continue;
        r.median = median;
        // Factor from the run's time unit to milliseconds: the multiplier is 1e9 for nanoseconds,
        // so 1000 / 1e9 turns 2,500,000 ns into 2.5 ms; the adjusted time is already per
        // iteration.
        const double enMs = 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        r.millisecondes = run.GetAdjustedRealTime() * enMs;
        // A "cpu_ms" counter, when the benchmark sets one, takes precedence over the CPU time
        // measured on the benchmark's thread and is taken as milliseconds as it stands.
        const auto cpu = run.counters.find("cpu_ms");
        r.cpuMs = cpu == run.counters.end() ? run.GetAdjustedCPUTime() * enMs : static_cast<double>(cpu->second);
        // Memory comes only from an "rss_mo" counter; without it the value stays 0.
        const auto rss = run.counters.find("rss_mo");
        r.rssMo = rss == run.counters.end() ? 0.0 : static_cast<double>(rss->second);
    }
}

std::string RapporteurTableau::entete()
{
    return "| Action | Time | CPU | Baseline | Ratio | Target met |\n|---|--:|--:|---|--:|---|\n";
}

std::string RapporteurTableau::lignes(const std::string& ecran) const
{
    // With `ecran` "Xvfb" every label gets " (Xvfb)" appended; an empty `ecran` adds nothing.
    const std::string precision = ecran.empty() ? std::string() : " (" + ecran + ")";
    std::string texte;
    for (const LigneTableau& ligne : Lignes) {
        const auto mesure = m_resultats.find(ligne.mesure);
        const auto base = m_resultats.find(ligne.base);
        // Both the measure and its baseline must have run in this process; otherwise the row is
        // skipped.
        if (mesure == m_resultats.end() || base == m_resultats.end())
            continue;
        const bool memoire = ligne.cible == Cible::Memoire;
        const double valeur = memoire ? mesure->second.rssMo : mesure->second.millisecondes;
        const double reference = memoire ? base->second.rssMo : base->second.millisecondes;
        // A zero baseline gives a ratio of 0 instead of a division by zero; 24 ms over a 12 ms
        // baseline gives 2.00.
        const double rapport = reference > 0 ? valeur / reference : 0.0;
        std::string cible;
        // Each target tests the measured value against its threshold, except Demarrage, which
        // tests the ratio; Rapport rows show only a dash.
        switch (ligne.cible) {
        case Cible::Image:
            cible = (valeur <= UneImage ? "yes" : "**no**") + std::string(" (≤ 16.7 ms)");
            break;
        case Cible::Demarrage:
            cible = (rapport <= RapportDemarrage ? "yes" : "**no**") + std::string(" (ratio ≤ 1.5)");
            break;
        case Cible::Memoire:
            cible = (valeur <= MemoireMo ? "yes" : "**no**") + std::string(" (< 60 MB)");
            break;
        case Cible::Apercu:
            cible = (valeur <= Apercu ? "yes" : "**no**") + std::string(" (≤ 50 ms)");
            break;
        case Cible::Rapport:
            cible = "–";
            break;
        }
        const auto quantite = [memoire](double v) { return memoire ? Format("%.1f MB", v) : Duree(v); };
        const std::string cpu = memoire ? std::string("–") : Duree(mesure->second.cpuMs);
        // One row, for instance: "| Click on a row | 3.21 ms | 2.90 ms | 0.850 ms, bare table
        // view: next row selected | 3.78 | yes (≤ 16.7 ms) |".
        texte += "| " + std::string(ligne.action) + precision + " | " + quantite(valeur) + " | " + cpu + " | " +
                 quantite(reference) + ", " + ligne.nomBase + " | " + Format("%.2f", rapport) + " | " + cible + " |\n";
    }
    // Empty when no row matched, which main reports as a failure, writing no file.
    return texte;
}
