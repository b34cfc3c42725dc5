#include "journal/core/VerrouJournal.h"

#include "journal/core/DossierSynchronise.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

VerrouJournal::VerrouJournal() = default;

VerrouJournal::~VerrouJournal() { attendre(); }

void VerrouJournal::attendre() const
{
    if (m_enFond.valid())
        m_etat = m_enFond.get();
}

namespace {
// Makes `dossier` private when missing; empty when it is then a folder, not a symbolic
// link, of this user's that nobody else may enter, otherwise why not.
QString PreparerDossierPrive(const QString& dossier)
{
    const QByteArray nom = QFile::encodeName(dossier);
    const QString affiche = QDir::toNativeSeparators(dossier);
    struct stat etat {};
    if (::lstat(nom.constData(), &etat) != 0 &&
        (errno != ENOENT || (::mkdir(nom.constData(), 0700) != 0 && errno != EEXIST) ||
         ::lstat(nom.constData(), &etat) != 0))
        return QStringLiteral("le dossier ") + affiche + QStringLiteral(" n'a pas pu être créé");
    if (S_ISLNK(etat.st_mode))
        return affiche + QStringLiteral(" est un lien symbolique, et non un dossier");
    if (!S_ISDIR(etat.st_mode))
        return affiche + QStringLiteral(" n'est pas un dossier");
    if (etat.st_uid != ::geteuid())
        return QStringLiteral("le dossier ") + affiche + QStringLiteral(" appartient à un autre utilisateur");
    if ((etat.st_mode & 077) != 0)
        return QStringLiteral("d'autres utilisateurs peuvent ouvrir le dossier ") + affiche;
    return {};
}
} // namespace

QString VerrouJournal::cheminVerrou(const QString& journal, QString* refus)
{
    const QFileInfo info(journal);
    const QString dossier = info.absolutePath();
    // Every path to the journal must find the same lock: the tool is looked for above
    // the folder where the journal really lies, not above a symbolic link to it.
    const QString reel = QFileInfo(dossier).canonicalFilePath();
    if (OutilSynchronisation(reel.isEmpty() ? dossier : reel).isEmpty())
        return info.dir().filePath(info.completeBaseName() + QStringLiteral(".verrou"));
    // In a synchronised folder every machine has its own copy of the journal: a lock
    // beside it would travel to the others (and be changed on both sides at once,
    // a conflict of its own). This machine's copies exclude each other through a lock
    // of this machine's, named after the journal's folder as the file system knows it
    // (its device and inode) and the journal's name: the same through any path, and
    // whether or not the journal exists, which each save replaces by a new file.
    QByteArray identite;
    struct stat etat {};
    if (::stat(QFile::encodeName(dossier).constData(), &etat) == 0)
        identite = QByteArray::number(static_cast<quint64>(etat.st_dev)) + ':' +
                   QByteArray::number(static_cast<quint64>(etat.st_ino)) + '/' + QFile::encodeName(info.fileName());
    else
        identite = QFile::encodeName(info.absoluteFilePath());
    const QString locaux = DossierVerrousLocaux(refus);
    if (locaux.isEmpty())
        return {};
    const QByteArray empreinte = QCryptographicHash::hash(identite, QCryptographicHash::Sha256).toHex().left(16);
    return locaux + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-') + QString::fromLatin1(empreinte) +
           QStringLiteral(".verrou");
}

QString VerrouJournal::DossierVerrousLocaux(QString* refus)
{
    QStringList raisons;
    const QString nom = QStringLiteral("/sydicardo-verrous");
    // A relative $XDG_RUNTIME_DIR is ignored, as freedesktop.org's base directory
    // rules ask.
    const QString execution = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(execution) && QFileInfo(execution).isDir()) {
        const QString raison = PreparerDossierPrive(execution + nom);
        if (raison.isEmpty())
            return execution + nom;
        raisons << raison;
    }
    const QString base = QDir::tempPath() + QStringLiteral("/sydicardo-") + QString::number(::getuid());
    QString raison = PreparerDossierPrive(base);
    if (raison.isEmpty()) {
        raison = PreparerDossierPrive(base + nom);
        if (raison.isEmpty())
            return base + nom;
    }
    raisons << raison;
    if (refus)
        *refus = raisons.join(QStringLiteral(" ; "));
    return {};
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
        m_raison.clear();
        const QString chemin = cheminVerrou(journal, &m_raison);
        if (chemin.isEmpty())
            return Etat::Impossible;
        m_verrou = std::make_unique<QLockFile>(chemin);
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
        return impossible();
    qint64 pid = 0;
    QString machine;
    QString programme;
    if (!m_verrou->getLockInfo(&pid, &machine, &programme)) {
        // Empty or garbled: it names no copy at all.
        m_verrou->removeStaleLockFile();
        if (m_verrou->tryLock(0))
            return Etat::Tenu;
        return m_verrou->error() == QLockFile::LockFailedError ? Etat::TenuAilleurs : impossible();
    }
    if (!machine.isEmpty() && machine != QSysInfo::machineHostName()) {
        m_detenteur.machine = machine;
        m_detenteur.depuis = QFileInfo(m_verrou->fileName()).lastModified();
        return Etat::TenuAutreMachine;
    }
    return Etat::TenuAilleurs;
}

VerrouJournal::Etat VerrouJournal::impossible()
{
    m_raison = QStringLiteral("le fichier ") + QDir::toNativeSeparators(m_verrou->fileName()) +
               QStringLiteral(" n'a pas pu être écrit");
    return Etat::Impossible;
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
    m_raison.clear();
}
