#pragma once

#include <QDate>
#include <QTime>

// A reading found in another program's export, as it goes into the journal.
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
