#pragma once

#include "importer/core/ImportAppareil.h"
#include "support/Impression.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

// The fixtures: one small export per known format, and bad files.
inline QString CheminFixture(const char* nom)
{
    return QStringLiteral(SYDICARDO_FIXTURES_IMPORT "/") + QString::fromUtf8(nom);
}

inline QByteArray OctetsFixture(const char* nom)
{
    QFile f(CheminFixture(nom));
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "fixture missing: " << nom;
    return f.readAll();
}

// Reads bytes held in memory, with Unix times shown one hour east of UTC unless told.
inline AnalyseImport Analyser(const QByteArray& octets, ReglagesImport reglages = {})
{
    if (reglages.fuseau == QTimeZone::systemTimeZone())
        reglages.fuseau = QTimeZone(3600);
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    return AnalyserImport(tampon, reglages);
}

// "dd/MM/yyyy HH:mm:ss maxi/mini/pouls" of a reading, pouls empty when none.
inline std::string Texte(const MesureImportee& m)
{
    return QStringLiteral("%1 %2 %3/%4/%5")
        .arg(m.date.toString(QStringLiteral("dd/MM/yyyy")), m.heure.toString(QStringLiteral("HH:mm:ss")))
        .arg(m.maxima)
        .arg(m.minima)
        .arg(m.pulsation > 0 ? QString::number(m.pulsation) : QString())
        .toStdString();
}

inline std::vector<std::string> Textes(const AnalyseImport& a)
{
    std::vector<std::string> t;
    for (const MesureImportee& m : a.mesures)
        t.push_back(Texte(m));
    return t;
}

inline std::vector<std::string> TextesRefus(const AnalyseImport& a)
{
    std::vector<std::string> t;
    for (const RefusImport& r : a.refus)
        t.push_back(r.texte().toStdString());
    return t;
}
