#pragma once

#include "platform/core/AccesFichiers.h"

#include <QByteArray>
#include <QIODevice>

// Reading bytes held in memory as a slow device, a pipe or a failing disk gives them,
// for the tests and the fuzz targets: a reader must not depend on where its reads stop,
// nor on a device that can seek, and must say when a read breaks off.

// A read-only device over some bytes that cannot seek.
class LectureMemoire final : public QIODevice {
public:
    struct Options {
        qint64 morceau = 0; // the most bytes one read gives; 0: as many as asked
        qint64 echecA = -1; // reads fail from this byte on; -1: never
    };
    explicit LectureMemoire(QByteArray octets);
    LectureMemoire(QByteArray octets, Options options);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* donnees, qint64 taille) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_octets;
    Options m_options;
    qint64 m_position = 0;
};

// A file layer that hands out the same bytes whatever the path, `morceau` bytes at
// most at a time, through an unbuffered LectureMemoire.
class AccesMemoire final : public AccesFichiers {
public:
    AccesMemoire(QByteArray octets, qint64 morceau) : m_octets(std::move(octets)), m_morceau(morceau) {}
    std::unique_ptr<QIODevice> ouvrirLecture(const QString& chemin) const override;

private:
    QByteArray m_octets;
    qint64 m_morceau;
};
