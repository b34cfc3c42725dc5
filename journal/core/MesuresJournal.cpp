/*
 * Turns rows of the measurement table into readings to merge. Each row that is not blank becomes
 * either a reading or a rejected row with its French reason. Each row is checked date first, then
 * time, then the three values, so the first check that fails is the one reported.
 */
#include "journal/core/MesuresJournal.h"

#include <algorithm>

namespace {
// A row of only blanks counts as empty here, unlike TableauMesures::estLigneVide, where any
// character, even a blank, makes the row non-empty.
bool Vide(const TableauMesures::Ligne& l)
{
    return std::all_of(l.begin(), l.end(), [](const QString& t) { return t.trimmed().isEmpty(); });
}

// A value cell: true with the value (0 when empty), false when it holds anything else.
bool Valeur(const QString& cellule, int& valeur)
{
    const QString t = cellule.trimmed();
    valeur = 0;
    if (t.isEmpty())
        return true;
    if (!EstNombre(t))
        return false;
    valeur = ValeurNum(t);
    // Zero is no value: "0" or "00" gives false and so "valeur illisible". So does a number beyond
    // a 32-bit integer, which ValeurNum reads as 0.
    return valeur > 0;
}
} // namespace

MesuresDeLignes MesuresDesLignes(const std::vector<TableauMesures::Ligne>& lignes, const std::vector<int>& numeros,
                                 bool sansValeurs)
{
    MesuresDeLignes res;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const TableauMesures::Ligne& l = lignes[i];
        // A row with no number in `numeros` is numbered by its position, counting from 1.
        const int numero = i < numeros.size() ? numeros[i] : static_cast<int>(i) + 1;
        if (Vide(l))
            continue;
        MesureImportee m;
        m.ligne = numero;
        m.date = QDate::fromString(l[0].trimmed(), QStringLiteral("dd/MM/yyyy"));
        const QString heure = l[1].trimmed();
        // A five-character time such as "07:04" is read as hours and minutes; a time of any other
        // length is read with seconds.
        m.heure = QTime::fromString(heure, heure.size() == 5 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
        QString raison;
        if (!m.date.isValid())
            raison = QStringLiteral("date illisible");
        else if (!m.heure.isValid())
            raison = QStringLiteral("heure illisible");
        else if (!Valeur(l[2], m.maxima) || !Valeur(l[3], m.minima) || !Valeur(l[4], m.pulsation))
            raison = QStringLiteral("valeur illisible");
        else if (m.maxima == 0 && m.minima == 0 && m.pulsation == 0 && !sansValeurs)
            raison = QStringLiteral("ni Maxima, ni Minima, ni Pulsation");
        if (!raison.isEmpty()) {
            res.nonReprises.push_back({numero, raison});
            continue;
        }
        for (int p = 0; p < TableauMesures::NbProduits; ++p)
            m.produits << l[static_cast<size_t>(TableauMesures::ColProduit1 - 1 + p)];
        while (!m.produits.isEmpty() && m.produits.last().isEmpty())
            m.produits.removeLast();
        res.mesures.push_back(std::move(m));
    }
    return res;
}
