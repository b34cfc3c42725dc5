/*
 * Keeps the product names with their read bytes; only a full replacement emits remplacee.
 */
#include "journal/core/ListeProduits.h"

void ListeProduits::remplacer(const QStringList& noms, const QList<QByteArray>& octetsLus)
{
    m_noms = noms;
    m_octetsLus = octetsLus;
    Q_EMIT remplacee();
}

void ListeProduits::renommer(int numero, const QString& nom)
{
    if (numero >= 1 && numero <= m_noms.size())
        m_noms[numero - 1] = nom;
}
