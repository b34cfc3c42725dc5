#pragma once

#include "platform/core/AccesFichiers.h"
#include "report/core/OptionsRapport.h"
#include "report/core/StatistiquesRapport.h"

#include <QDateTime>
#include <QImage>
#include <QString>

class QPainter;
class TableauMesures;

// Everything the one-page report prints.
struct ContenuRapport {
    StatistiquesRapport statistiques;
    QImage graphe;
    QDateTime etabli;
    QString journal; // name of the data file the journal comes from
    OptionsRapport options;
    // Date and time of the first and last filled rows of the graph's window.
    QString debutGraphe;
    QString finGraphe;
};

ContenuRapport PreparerRapport(const TableauMesures& tableau, const PeriodeRapport& periode, const QDateTime& etabli,
                               const QString& journal);

// Draws the A4 page on any device (PDF writer, image) whose logical resolution
// gives its size in dots per inch; the whole device is the page.
void DessinerPageRapport(QPainter& peintre, const ContenuRapport& contenu);

// "SyDiCardo-rapport-20240305-070409.pdf" for a report made on 05/03/2024 at 07:04:09.
QString NomFichierRapport(const QDateTime& instant);

// Writes the report as a one-page A4 PDF; the file is replaced only when the
// whole of it was written. False when it could not be.
bool EcrireRapportPdf(const QString& chemin, const ContenuRapport& contenu, const AccesFichiers& acces);
