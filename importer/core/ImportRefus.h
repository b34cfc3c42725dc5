#pragma once

#include <QString>

// A line of another program's export that gave no reading, and why.
struct RefusImport {
    int ligne = 0;
    QString raison;                          // "date illisible", "Minima manquante"...
    QString unite = QStringLiteral("ligne"); // what `ligne` counts: "mesure" for a cuff, in the order it sent them

    // "ligne 14 : date illisible"
    QString texte() const { return QStringLiteral("%1 %2 : %3").arg(unite).arg(ligne).arg(raison); }
};
