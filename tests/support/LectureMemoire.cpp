/*
 * Serves in-memory bytes as a non-seeking device whose reads can come short or fail from a chosen
 * byte.
 */
#include "LectureMemoire.h"

#include <algorithm>

LectureMemoire::LectureMemoire(QByteArray octets) : LectureMemoire(std::move(octets), Options{}) {}

LectureMemoire::LectureMemoire(QByteArray octets, Options options) : m_octets(std::move(octets)), m_options(options) {}

qint64 LectureMemoire::readData(char* donnees, qint64 taille)
{
    if (m_options.echecA >= 0 && m_position >= m_options.echecA)
        return -1;
    // Each read is capped by the remaining bytes, the chunk size and the failure point: 10 bytes,
    // morceau 4, echecA 6 give reads of 4, 2, then -1.
    qint64 n = std::min(taille, m_octets.size() - m_position);
    if (m_options.morceau > 0)
        n = std::min(n, m_options.morceau);
    if (m_options.echecA >= 0)
        n = std::min(n, m_options.echecA - m_position);
    std::copy_n(m_octets.constData() + m_position, n, donnees);
    m_position += n;
    return n;
}

std::unique_ptr<QIODevice> AccesMemoire::ouvrirLecture(const QString&) const
{
    auto lecture = std::make_unique<LectureMemoire>(m_octets, LectureMemoire::Options{.morceau = m_morceau});
    lecture->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return lecture;
}
