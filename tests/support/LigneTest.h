#pragma once

#include "journal/core/TableauMesures.h"

#include <QString>
#include <QStringList>

// A row of readings as a test writes it. Each field is named where it is given, in
// this order, so that a date cannot pass for a time nor a maximum for a minimum:
//   Ecrire(tableau, 3, {.heure = "21:00:00", .maxima = "135", .minima = "82"});
// A field left out is empty, but the date and time of an ordinary morning (every
// field has an initializer: leaving one out draws no compiler warning).
struct LigneTest {
    QString date = QStringLiteral("05/03/2024");
    QString heure = QStringLiteral("07:04:09");
    QString maxima = {};
    QString minima = {};
    QString pulsation = {};
    QStringList produits = {}; // from the first one on; the others empty

    // The row's 15 cells, as the table and the files hold them.
    TableauMesures::Ligne ligne() const;
};

// Writes every cell of the row, products included, into row `ligne` of the table.
void Ecrire(TableauMesures& tableau, int ligne, const LigneTest& contenu);
// The same row into rows `premiere` to `derniere`.
void Ecrire(TableauMesures& tableau, int premiere, int derniere, const LigneTest& contenu);
