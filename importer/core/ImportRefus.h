#pragma once

#include <QString>

// A line of another program's export that gave no reading, and why.
struct RefusImport {
    int ligne = 0;
    QString raison; // "date illisible", "Minima manquante"...

    // "ligne 14 : date illisible"
    QString texte() const { return QStringLiteral("ligne %1 : %2").arg(ligne).arg(raison); }
};
