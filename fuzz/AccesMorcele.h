#pragma once

#include "platform/core/AccesFichiers.h"

#include <QByteArray>
#include <QIODevice>

// A file layer that hands out the same bytes whatever the path, a few at a time, as
// a slow device or a pipe would: a reader must not depend on where its reads stop.
class AccesMorcele final : public AccesFichiers {
public:
    AccesMorcele(QByteArray octets, qint64 morceau) : m_octets(std::move(octets)), m_morceau(morceau) {}
    std::unique_ptr<QIODevice> ouvrirLecture(const QString& chemin) const override;

private:
    QByteArray m_octets;
    qint64 m_morceau;
};

// Reads of at most `morceau` bytes each.
class LectureMorcelee final : public QIODevice {
public:
    LectureMorcelee(const QByteArray& octets, qint64 morceau) : m_octets(octets), m_morceau(morceau) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* donnees, qint64 taille) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_octets;
    qint64 m_morceau;
    qint64 m_position = 0;
};
