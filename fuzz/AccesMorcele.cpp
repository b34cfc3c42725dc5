/*
 * Each open hands out a fresh unbuffered, read-only LectureMorcelee over the same bytes, whose
 * every read yields at most m_morceau bytes.
 */
#include "AccesMorcele.h"

#include <algorithm>
#include <cstring>

std::unique_ptr<QIODevice> AccesMorcele::ouvrirLecture(const QString&) const
{
    auto lecture = std::make_unique<LectureMorcelee>(m_octets, m_morceau);
    lecture->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return lecture;
}

qint64 LectureMorcelee::readData(char* donnees, qint64 taille)
{
    // With morceau 3 and 2 bytes left, a request of 10 returns 2; at the end it returns 0.
    const qint64 n = std::min({taille, m_morceau, m_octets.size() - m_position});
    std::memcpy(donnees, m_octets.constData() + m_position, static_cast<size_t>(n));
    m_position += n;
    return n;
}
