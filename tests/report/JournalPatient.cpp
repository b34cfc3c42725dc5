#include "JournalPatient.h"

#include <QDate>
#include <QStringList>

#include <cmath>

void RemplirJournalPatient(TableauMesures& tableau, int nombre)
{
    unsigned graine = 2024;
    const auto bruit = [&graine](int amplitude) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int>((graine >> 16) % static_cast<unsigned>(2 * amplitude + 1)) - amplitude;
    };
    const QDate debut(2024, 1, 2);
    for (int i = 0; i < nombre; ++i) {
        const bool matin = i % 2 == 0;
        // A second product from the 80th day on lowers the pressures by about 10/6.
        const int jour = i / 2;
        const bool deuxProduits = jour >= 80;
        const double vague = std::sin(i / 19.0);
        const int baisse = deuxProduits ? 10 : 0;
        const int maxi = 141 + static_cast<int>(6 * vague) + (matin ? 4 : -2) - baisse + bruit(8);
        const int mini = 87 + static_cast<int>(3 * vague) + (matin ? 2 : -1) - baisse * 6 / 10 + bruit(5);
        const int pulse = 70 + static_cast<int>(4 * std::cos(i / 13.0)) + (matin ? -3 : 2) + bruit(5);
        QStringList produits{QStringLiteral("Amlodipine 5 mg")};
        if (jour >= 40)
            produits[0] = QStringLiteral("Amlodipine 10 mg");
        if (deuxProduits)
            produits << QStringLiteral("Périndopril 4 mg");
        const QString heure = matin ? QStringLiteral("07:%1:12").arg(10 + i % 37, 2, 10, QLatin1Char('0'))
                                    : QStringLiteral("21:%1:40").arg(5 + i % 41, 2, 10, QLatin1Char('0'));
        Ecrire(tableau, i + 1,
               {.date = debut.addDays(jour).toString(QStringLiteral("dd/MM/yyyy")),
                .heure = heure,
                .maxima = QString::number(maxi),
                .minima = QString::number(mini),
                .pulsation = QString::number(pulse),
                .produits = produits});
    }
    // What a real journal holds too: a pulse not taken, a time corrected by hand,
    // a date lost to a bad import and a reading taken in the afternoon.
    tableau.setCellule(TableauMesures::ColPulse, nombre - 40, QString());
    tableau.setCellule(TableauMesures::ColHeure, nombre - 31, QStringLiteral("07/45/00"));
    tableau.setCellule(TableauMesures::ColDate, nombre - 20, QStringLiteral("00/00/0000"));
    tableau.setCellule(TableauMesures::ColHeure, nombre - 11, QStringLiteral("15:30:00"));
}
