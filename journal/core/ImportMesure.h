#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// A reading found in another program's export, and a line of it that was refused.

struct MesureImportee {
    QDate date;
    QTime heure; // whole seconds
    int maxima = 0;
    int minima = 0;
    int pulsation = 0; // 0 when the file gives none
    int ligne = 0;     // where the file holds it (0 for an XML record)

    bool memeMesure(const MesureImportee& autre) const
    {
        return date == autre.date && heure == autre.heure && maxima == autre.maxima && minima == autre.minima &&
               pulsation == autre.pulsation;
    }
    bool avant(const MesureImportee& autre) const
    {
        return date != autre.date ? date < autre.date : heure < autre.heure;
    }
};

struct RefusImport {
    int ligne = 0;
    QString raison; // "date illisible", "Minima manquante"...

    // "ligne 14 : date illisible"
    QString texte() const { return QStringLiteral("ligne %1 : %2").arg(ligne).arg(raison); }
};
