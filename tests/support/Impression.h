#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Readable Qt texts in GoogleTest's messages.
inline void PrintTo(const QString& texte, std::ostream* sortie) { *sortie << '"' << texte.toStdString() << '"'; }
inline void PrintTo(const QByteArray& octets, std::ostream* sortie)
{
    *sortie << '"' << octets.left(200).toStdString() << (octets.size() > 200 ? "\"..." : "\"");
}

// Two tables of rows compared cell by cell; the message names the first cell that differs.
template <typename Ligne>
testing::AssertionResult MemesLignes(const std::vector<Ligne>& obtenu, const std::vector<Ligne>& attendu)
{
    if (obtenu.size() != attendu.size())
        return testing::AssertionFailure() << obtenu.size() << " rows instead of " << attendu.size();
    for (size_t r = 0; r < obtenu.size(); ++r)
        for (size_t c = 0; c < obtenu[r].size(); ++c)
            if (obtenu[r][c] != attendu[r][c])
                return testing::AssertionFailure()
                       << "row " << r + 1 << ", column " << c + 1 << ": \"" << obtenu[r][c].toStdString()
                       << "\" instead of \"" << attendu[r][c].toStdString() << '"';
    return testing::AssertionSuccess();
}
