#include "JournalExemple.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <cmath>

void RemplirJournal(TableauMesures& tableau, int nombre)
{
    unsigned graine = 12345;
    const auto bruit = [&graine](int amplitude) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int>((graine >> 16) % static_cast<unsigned>(2 * amplitude + 1)) - amplitude;
    };
    const QDate debut(2024, 1, 1);
    for (int i = 0; i < nombre; ++i) {
        const int ligne = i + 1;
        const double vague = std::sin(i / 23.0);
        const int maxi = 132 + static_cast<int>(12 * vague) - i / 40 + bruit(7);
        const int mini = 82 + static_cast<int>(6 * vague) + bruit(5);
        const int pulse = 68 + static_cast<int>(5 * std::cos(i / 11.0)) + bruit(6);
        const QString heure =
            i % 2 == 0 ? QStringLiteral("07:%1:12").arg(10 + i % 40) : QStringLiteral("21:%1:40").arg(10 + i % 45);
        Ecrire(tableau, ligne,
               {.date = debut.addDays(i / 2).toString(QStringLiteral("dd/MM/yyyy")),
                .heure = heure,
                .maxima = QString::number(maxi),
                .minima = QString::number(mini),
                .pulsation = QString::number(pulse)});
    }
    // A pulse not taken, a reading typed with a blank, an emptied row.
    tableau.setCellule(TableauMesures::ColPulse, 140, QString());
    tableau.setCellule(TableauMesures::ColMaxi, 212, QStringLiteral(" 141"));
    for (int colonne = 1; colonne < TableauMesures::NbColonnes; ++colonne)
        tableau.setCellule(colonne, 250, QString());
}

void RemplirProduits(TableauMesures& tableau, int nombre)
{
    const QStringList traitements[] = {
        {QStringLiteral("Amlodipine 5 mg"), QStringLiteral("Kardégic 75 mg")},
        {QStringLiteral("Amlodipine 5 mg"), QStringLiteral("Kardégic 75 mg"), QStringLiteral("Ramipril 2,5 mg")},
        {QStringLiteral("Ramipril 5 mg"), QStringLiteral("Kardégic 75 mg")},
    };
    for (int ligne = 1; ligne <= nombre; ++ligne) {
        if (tableau.estLigneVide(ligne))
            continue;
        const QStringList& noms = traitements[std::min(2, 3 * (ligne - 1) / std::max(1, nombre))];
        for (int i = 0; i < noms.size(); ++i)
            tableau.setCellule(TableauMesures::ColProduit1 + i, ligne, noms[i]);
    }
}
