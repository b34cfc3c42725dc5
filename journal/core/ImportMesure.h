#pragma once

#include <QDate>
#include <QStringList>
#include <QTime>

// A reading found in another program's export, or in another journal, as it goes
// into the journal.
struct MesureImportee {
    QDate date;
    QTime heure;               // whole seconds
    int maxima = 0;            // 0: the journal's cell stays empty (only another journal gives that)
    int minima = 0;            // the same
    int pulsation = 0;         // 0 when the file gives none
    int ligne = 0;             // where the file holds it (0 for an XML record)
    QStringList produits = {}; // the products it was taken with, when the file says (another journal)
    QString remarques = {};    // what the device flagged (a cuff: irregular pulse, body movement...)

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
