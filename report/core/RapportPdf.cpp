/*
 * Turns the journal's table into the printed report. PreparerRapport reads the period's readings
 * once and derives the statistics and graph from them. LignesListe lays out the lines of the list
 * pages. EcrireRapportPdf counts the pages first, because drawing uses that count, then draws the
 * summary, the optional follow-on page and the list pages into memory before handing the bytes to
 * the file layer.
 */
#include "report/core/RapportPdf.h"

#include "journal/core/TableauMesures.h"
#include "platform/core/AccesFichiers.h"

#include <QBuffer>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>

#include <optional>

namespace {
// Fine enough for thin lines and small points.
constexpr int ResolutionPdf = 300;
} // namespace

ContenuRapport PreparerRapport(const TableauMesures& tableau, const PeriodeRapport& periode, const QDateTime& etabli,
                               const QString& journal, const OptionsRapport& options)
{
    ContenuRapport contenu;
    contenu.mesures = LireMesures(tableau, periode, etabli.date(), options.horsTension);
    // Statistics and graph are both computed from the readings read just above, so this order must
    // hold.
    contenu.statistiques = CalculerStatistiques(contenu.mesures, options.norme);
    contenu.graphe = PreparerGraphe(contenu.mesures.mesures, Seuils(options.norme));
    contenu.etabli = etabli;
    contenu.journal = journal;
    contenu.options = options;
    return contenu;
}

std::vector<LigneListe> LignesListe(const ContenuRapport& contenu)
{
    std::vector<LigneListe> lignes;
    if (!contenu.options.listeMesures)
        return lignes;
    QSet<int> changements;
    for (const ChangementProduits& ch : contenu.statistiques.changements)
        changements.insert(ch.ligne);
    const std::vector<MesureRapport>& mesures = contenu.mesures.mesures;
    // The treatment period of each reading placed in time: in row order, an import of
    // older readings below newer ones comes back to a period the rows above left.
    QHash<int, size_t> periodes;
    // Treatment periods hold counts of readings in date order: periods of 3 and 2 readings give
    // the first three readings in time period 0 and the next two period 1. The bound on rang stops
    // counts larger than the readings.
    const std::vector<const MesureRapport*> chronologie = OrdreChronologique(mesures);
    size_t rang = 0;
    for (size_t p = 0; p < contenu.statistiques.periodesTraitement.size(); ++p)
        for (int n = 0; n < contenu.statistiques.periodesTraitement[p].nbMesures && rang < chronologie.size(); ++n)
            periodes.insert(chronologie[rang++]->ligne, p);
    std::optional<size_t> precedente;
    for (size_t k = 0; k < mesures.size(); ++k) {
        const auto periode = periodes.constFind(mesures[k].ligne);
        // True only when a placed reading's period differs from the previous placed one's;
        // readings without a period neither trigger nor reset it.
        const bool retour = periode != periodes.constEnd() && precedente && *precedente != *periode;
        if (periode != periodes.constEnd())
            precedente = *periode;
        if (changements.contains(mesures[k].ligne) || (k == 0 && !mesures[k].produits.isEmpty()) || retour) {
            // With 56 lines a column, a products line at size 55 would end its column; the empty
            // line moves it to the top of the next.
            if (lignes.size() % LignesParColonneListe == LignesParColonneListe - 1)
                lignes.push_back({LigneListe::Sorte::Vide, k, {}});
            // A row without products in a treated period: its period's treatment.
            QStringList produits = mesures[k].produits;
            if (produits.isEmpty() && periode != periodes.constEnd())
                produits = contenu.statistiques.periodesTraitement[*periode].produits;
            lignes.push_back({LigneListe::Sorte::Produits, k, produits});
        }
        lignes.push_back({LigneListe::Sorte::Mesure, k, {}});
    }
    return lignes;
}

int NombrePagesListe(size_t nombreLignes)
{
    constexpr size_t ParPage = 2 * LignesParColonneListe;
    // Rounds up: 113 lines at 112 a page give 2 pages, and no lines give 0.
    return static_cast<int>((nombreLignes + ParPage - 1) / ParPage);
}

// Builds the whole list only to count its lines.
int NombrePagesListe(const ContenuRapport& contenu) { return NombrePagesListe(LignesListe(contenu).size()); }

QString NomFichierRapport(const QDateTime& instant)
{
    return QStringLiteral("SyDiCardo-rapport-") + instant.toString(QStringLiteral("yyyyMMdd-HHmmss")) +
           QStringLiteral(".pdf");
}

bool EcrireRapportPdf(const QString& chemin, const ContenuRapport& contenu, const AccesFichiers& acces)
{
    // Drawn in memory, then written by the program's file layer: a disk that fills
    // up on the way is then seen, even on the last bytes.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setResolution(ResolutionPdf);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(QStringLiteral("SyDiCardo : rapport pour le médecin"));
        pdf.setCreator(QStringLiteral("SyDiCardo"));
        QPainter peintre;
        // On any false return the file at chemin is never touched, since only the last line
        // replaces it.
        if (!peintre.begin(&pdf))
            return false;
        const PagesRapport pages = CompterPages(peintre, contenu);
        DessinerPageRapport(peintre, contenu, pages);
        // The follow-on page comes only when the summary could not hold everything.
        if (pages.suite()) {
            if (!pdf.newPage())
                return false;
            DessinerPageSuite(peintre, contenu, pages);
        }
        for (int k = 0; k < pages.liste; ++k) {
            if (!pdf.newPage())
                return false;
            DessinerPageListe(peintre, contenu, k, pages);
        }
        if (!peintre.end())
            return false;
    }
    return acces.remplacer(chemin, tampon.data()) == AccesFichiers::Ecriture::Reussie;
}
