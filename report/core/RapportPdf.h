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

// Draws the one-page summary on any device (PDF writer, image) whose logical
// resolution gives its size in dots per inch; the whole device is the page.
void DessinerPageRapport(QPainter& peintre, const ContenuRapport& contenu);

// The pages listing every reading of the period, when the options ask for them.
inline constexpr int MesuresParPageListe = 54;
int NombrePagesListe(const ContenuRapport& contenu);
// Draws list page `numero` (0 for the first) on a device as above.
void DessinerPageListe(QPainter& peintre, const ContenuRapport& contenu, int numero);

// "SyDiCardo-rapport-20240305-070409.pdf" for a report made on 05/03/2024 at 07:04:09.
QString NomFichierRapport(const QDateTime& instant);

// Writes the report as an A4 PDF (the summary, then the list pages when asked for);
// the file is replaced only when the whole of it was written. False when it could not be.
bool EcrireRapportPdf(const QString& chemin, const ContenuRapport& contenu, const AccesFichiers& acces);
