#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The product names in use, entries 1 to 10, which every new reading carries: empty
// until the products file is read, ten entries from then on. Each name read from
// the file keeps the bytes of its line, so that a name nobody changed is written
// back byte for byte whatever its encoding.
class ListeProduits : public QObject {
    Q_OBJECT
public:
    const QStringList& noms() const { return m_noms; }
    // Entry `numero` (1 to 10); empty when there is none.
    QString nom(int numero) const { return m_noms.value(numero - 1); }
    // The bytes each entry was read from; empty for an entry not read from the file.
    const QList<QByteArray>& octetsLus() const { return m_octetsLus; }

    // Replaces every entry at once and says so.
    void remplacer(const QStringList& noms, const QList<QByteArray>& octetsLus = {});
    // Entry `numero` (1 to 10, an existing entry) takes a new name.
    void renommer(int numero, const QString& nom);

Q_SIGNALS:
    // Every entry was replaced (the file read, the list reset).
    void remplacee();

private:
    QStringList m_noms;
    QList<QByteArray> m_octetsLus;
};
