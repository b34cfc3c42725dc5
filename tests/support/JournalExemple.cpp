#include "JournalExemple.h"

#include "journal/core/FichierData.h"

#include <QBuffer>
#include <QDate>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// Noise from a seed, the same at every run.
class Bruit {
public:
    explicit Bruit(unsigned graine) : m_graine(graine) {}
    // A whole number from -amplitude to amplitude.
    int operator()(int amplitude)
    {
        m_graine = m_graine * 1103515245u + 12345u;
        return static_cast<int>((m_graine >> 16) % static_cast<unsigned>(2 * amplitude + 1)) - amplitude;
    }

private:
    unsigned m_graine;
};

// What a journal's reading i holds besides its day: its minute past 07:00 (even i)
// or 21:00 (odd i), its values and products.
struct Lecture {
    int minute = 0;
    int maxima = 0;
    int minima = 0;
    int pulsation = 0;
    QStringList produits = {};
};

// `nombre` readings from row 1, morning and evening from `debut`: reading i on day
// i / 2 at 07:mm:12 or 21:mm:40, as `lecture(i, bruit)` makes it.
void RemplirMatinEtSoir(TableauMesures& tableau, int nombre, QDate debut, Bruit bruit,
                        const std::function<Lecture(int, Bruit&)>& lecture)
{
    for (int i = 0; i < nombre; ++i) {
        const Lecture l = lecture(i, bruit);
        const QString minute = QStringLiteral("%1").arg(l.minute, 2, 10, QLatin1Char('0'));
        Ecrire(tableau, i + 1,
               {.date = debut.addDays(i / 2).toString(QStringLiteral("dd/MM/yyyy")),
                .heure = i % 2 == 0 ? QStringLiteral("07:%1:12").arg(minute) : QStringLiteral("21:%1:40").arg(minute),
                .maxima = QString::number(l.maxima),
                .minima = QString::number(l.minima),
                .pulsation = QString::number(l.pulsation),
                .produits = l.produits});
    }
}
} // namespace

void RemplirJournal(TableauMesures& tableau, int nombre)
{
    RemplirMatinEtSoir(tableau, nombre, QDate(2024, 1, 1), Bruit(12345), [](int i, Bruit& bruit) {
        const double vague = std::sin(i / 23.0);
        Lecture l;
        l.minute = i % 2 == 0 ? 10 + i % 40 : 10 + i % 45;
        l.maxima = 132 + static_cast<int>(12 * vague) - i / 40 + bruit(7);
        l.minima = 82 + static_cast<int>(6 * vague) + bruit(5);
        l.pulsation = 68 + static_cast<int>(5 * std::cos(i / 11.0)) + bruit(6);
        return l;
    });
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

void RemplirJournalPatient(TableauMesures& tableau, int nombre)
{
    RemplirMatinEtSoir(tableau, nombre, QDate(2024, 1, 2), Bruit(2024), [](int i, Bruit& bruit) {
        const bool matin = i % 2 == 0;
        // A second product from the 80th day on lowers the pressures by about 10/6.
        const int jour = i / 2;
        const bool deuxProduits = jour >= 80;
        const double vague = std::sin(i / 19.0);
        const int baisse = deuxProduits ? 10 : 0;
        Lecture l;
        l.minute = matin ? 10 + i % 37 : 5 + i % 41;
        l.maxima = 141 + static_cast<int>(6 * vague) + (matin ? 4 : -2) - baisse + bruit(8);
        l.minima = 87 + static_cast<int>(3 * vague) + (matin ? 2 : -1) - baisse * 6 / 10 + bruit(5);
        l.pulsation = 70 + static_cast<int>(4 * std::cos(i / 13.0)) + (matin ? -3 : 2) + bruit(5);
        l.produits = {jour >= 40 ? QStringLiteral("Amlodipine 10 mg") : QStringLiteral("Amlodipine 5 mg")};
        if (deuxProduits)
            l.produits << QStringLiteral("Périndopril 4 mg");
        return l;
    });
    // What a real journal holds too: a pulse not taken, a time corrected by hand,
    // a date lost to a bad import and a reading taken in the afternoon.
    tableau.setCellule(TableauMesures::ColPulse, nombre - 40, QString());
    tableau.setCellule(TableauMesures::ColHeure, nombre - 31, QStringLiteral("07/45/00"));
    tableau.setCellule(TableauMesures::ColDate, nombre - 20, QStringLiteral("00/00/0000"));
    tableau.setCellule(TableauMesures::ColHeure, nombre - 11, QStringLiteral("15:30:00"));
}

QByteArray OctetsJournal(const std::vector<TableauMesures::Ligne>& debut)
{
    std::vector<TableauMesures::Ligne> lignes(TableauMesures::NbLignes);
    std::copy(debut.begin(), debut.end(), lignes.begin());
    ImageFichier image;
    image.copierLignes(lignes);
    return image.octets();
}

std::vector<TableauMesures::Ligne> LignesJournal(const QByteArray& octets, int* textesMalCodes)
{
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    ImageFichier image;
    if (!image.charger(tampon))
        return {};
    return image.lignes(textesMalCodes);
}
