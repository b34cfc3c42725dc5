#include "journal/core/VerrouJournal.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

VerrouJournal::VerrouJournal() = default;

VerrouJournal::~VerrouJournal() = default;

QString VerrouJournal::cheminVerrou(const QString& journal)
{
    const QFileInfo info(journal);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".verrou"));
}

VerrouJournal::Etat VerrouJournal::prendre(const QString& journal)
{
    if (journal == m_journal && m_etat == Etat::Tenu)
        return m_etat;
    relacher();
    m_journal = journal;
    m_verrou = std::make_unique<QLockFile>(cheminVerrou(journal));
    // Only a lock whose process has ended is stale, however old it is.
    m_verrou->setStaleLockTime(0);
    if (m_verrou->tryLock(0))
        m_etat = Etat::Tenu;
    else
        m_etat = m_verrou->error() == QLockFile::LockFailedError ? Etat::TenuAilleurs : Etat::Impossible;
    return m_etat;
}

void VerrouJournal::relacher()
{
    m_verrou.reset();
    m_journal.clear();
    m_etat = Etat::Aucun;
}
