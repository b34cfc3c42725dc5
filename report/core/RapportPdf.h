#pragma once

#include "platform/core/AccesFichiers.h"
#include "report/core/GrapheRapport.h"
#include "report/core/MesureRapport.h"
#include "report/core/OptionsRapport.h"
#include "report/core/StatistiquesRapport.h"

#include <QDateTime>
#include <QString>

class QPainter;
class TableauMesures;

// Everything the report prints: the period's readings, read once, and what is computed from them.
struct ContenuRapport {
    MesuresPeriode mesures;
    StatistiquesRapport statistiques;
    GrapheRapport graphe;
    QDateTime etabli;
    QString journal; // name of the data file the journal comes from
    OptionsRapport options;
};

ContenuRapport PreparerRapport(const TableauMesures& tableau, const PeriodeRapport& periode, const QDateTime& etabli,
                               const QString& journal, const OptionsRapport& options = {});

// The pages listing every reading of the period, when the options ask for them: two
// columns a page, a line naming the products before the first reading and at each change.
inline constexpr int LignesParColonneListe = 56;
struct LigneListe {
    enum class Sorte { Mesure, Produits, Vide };
    Sorte sorte = Sorte::Mesure;
    size_t mesure = 0;    // index into the period's readings; for Produits, the reading they are named at
    QStringList produits; // for Produits: as written on that reading, else its treatment period's
};

// The pages of the report: the summary; after it, when the summary cannot hold
// everything, a page for the rest (the means of each week over more than four weeks,
// every treatment period, every reading left out); then the list pages when asked for.
struct PagesRapport {
    bool semaines = false;               // the weekly means
    bool traitement = false;             // the treatment and its periods, whole
    bool ecartees = false;               // every reading left out as implausible
    bool douteuses = false;              // every reading with a doubtful date
    std::vector<LigneListe> lignesListe; // the list pages' lines, when the list is asked for
    int liste = 0;                       // list pages
    bool suite() const { return semaines || traitement || ecartees || douteuses; }
    int total() const { return 1 + (suite() ? 1 : 0) + liste; }
};
// Lays the summary out on the painter's device (without drawing) to learn what goes to the
// next page, and the list pages' lines once for all of them.
PagesRapport CompterPages(QPainter& peintre, const ContenuRapport& contenu);

// Draws the one-page summary on any device (PDF writer, image) whose logical
// resolution gives its size in dots per inch; the whole device is the page.
void DessinerPageRapport(QPainter& peintre, const ContenuRapport& contenu, const PagesRapport& pages);
// The page following the summary, when `pages.suite()`.
void DessinerPageSuite(QPainter& peintre, const ContenuRapport& contenu, const PagesRapport& pages);

// The lines of the list pages, in row order, LignesParColonneListe a column; a line of
// products never ends a column (an empty line is put before it).
std::vector<LigneListe> LignesListe(const ContenuRapport& contenu);
int NombrePagesListe(size_t nombreLignes);
int NombrePagesListe(const ContenuRapport& contenu);
// Draws list page `numero` (0 for the first) on a device as above.
void DessinerPageListe(QPainter& peintre, const ContenuRapport& contenu, int numero, const PagesRapport& pages);

// "SyDiCardo-rapport-20240305-070409.pdf" for a report made on 05/03/2024 at 07:04:09.
QString NomFichierRapport(const QDateTime& instant);

// Writes the report as an A4 PDF (the summary, then the list pages when asked for);
// the file is replaced only when the whole of it was written. False when it could not be.
bool EcrireRapportPdf(const QString& chemin, const ContenuRapport& contenu, const AccesFichiers& acces);
