#include "journal/core/VerrouJournal.h"

#include "journal/core/DossierSynchronise.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <unistd.h>

VerrouJournal::VerrouJournal() = default;

VerrouJournal::~VerrouJournal() { attendre(); }

void VerrouJournal::attendre() const
{
    if (m_enFond.valid())
        m_etat = m_enFond.get();
}

QString VerrouJournal::cheminVerrou(const QString& journal)
{
    const QFileInfo info(journal);
    if (OutilSynchronisation(info.absolutePath()).isEmpty())
        return info.dir().filePath(info.completeBaseName() + QStringLiteral(".verrou"));
    // In a synchronised folder every machine has its own copy of the journal: a lock
    // beside it would travel to the others (and be changed on both sides at once,
    // a conflict of its own). This machine's copies exclude each other through a lock
    // of this machine's, named after the journal's full path.
    const QByteArray empreinte =
        QCryptographicHash::hash(QFile::encodeName(info.absoluteFilePath()), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return DossierVerrousLocaux() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-') +
           QString::fromLatin1(empreinte) + QStringLiteral(".verrou");
}

QString VerrouJournal::DossierVerrousLocaux()
{
    const QString execution = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString base = !execution.isEmpty() && QFileInfo(execution).isDir()
                             ? execution
                             : QDir::tempPath() + QStringLiteral("/sydicardo-") + QString::number(::getuid());
    const QString dossier = base + QStringLiteral("/sydicardo-verrous");
    const auto prive = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    if (!QFileInfo(base).isDir())
        QDir().mkdir(base, prive);
    if (!QFileInfo(dossier).isDir())
        QDir().mkdir(dossier, prive);
    return dossier;
}

VerrouJournal::Etat VerrouJournal::prendre(const QString& journal)
{
    prendreEnFond(journal);
    attendre();
    return m_etat;
}

void VerrouJournal::prendreEnFond(const QString& journal)
{
    attendre();
    if (journal == m_journal && m_etat == Etat::Tenu)
        return;
    relacher();
    m_journal = journal;
    // Nothing else touches the lock until attendre(): where it lies is found in the
    // background too, which looks through the folders above the journal's.
    m_enFond = std::async(std::launch::async, [this, journal] {
        m_verrou = std::make_unique<QLockFile>(cheminVerrou(journal));
        // Only a lock whose process has ended is stale, however old it is: Qt takes over
        // the lock of a copy of this machine that ended, or of an earlier start of it.
        m_verrou->setStaleLockTime(0);
        return essayer();
    });
}

VerrouJournal::Etat VerrouJournal::essayer()
{
    m_detenteur = {};
    if (m_verrou->tryLock(0))
        return Etat::Tenu;
    if (m_verrou->error() != QLockFile::LockFailedError)
        return Etat::Impossible;
    qint64 pid = 0;
    QString machine;
    QString programme;
    if (!m_verrou->getLockInfo(&pid, &machine, &programme)) {
        // Empty or garbled: it names no copy at all.
        m_verrou->removeStaleLockFile();
        if (m_verrou->tryLock(0))
            return Etat::Tenu;
        return m_verrou->error() == QLockFile::LockFailedError ? Etat::TenuAilleurs : Etat::Impossible;
    }
    if (!machine.isEmpty() && machine != QSysInfo::machineHostName()) {
        m_detenteur.machine = machine;
        m_detenteur.depuis = QFileInfo(cheminVerrou(m_journal)).lastModified();
        return Etat::TenuAutreMachine;
    }
    return Etat::TenuAilleurs;
}

VerrouJournal::Etat VerrouJournal::forcer()
{
    attendre();
    if (m_etat != Etat::TenuAutreMachine || !m_verrou)
        return m_etat;
    m_verrou->removeStaleLockFile();
    m_etat = essayer();
    return m_etat;
}

void VerrouJournal::relacher()
{
    attendre();
    m_verrou.reset();
    m_journal.clear();
    m_etat = Etat::Aucun;
    m_detenteur = {};
}
