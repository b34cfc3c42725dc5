#include "platform/core/AccesFichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

const AccesFichiers& AccesFichiers::disque()
{
    static const AccesFichiers instance;
    return instance;
}

std::unique_ptr<QIODevice> AccesFichiers::ouvrirLecture(const QString& chemin) const
{
    // QFile opens a folder without complaint on Linux; reading it would then fail.
    if (QFileInfo(chemin).isDir())
        return nullptr;
    auto fichier = std::make_unique<QFile>(chemin);
    if (!fichier->open(QIODevice::ReadOnly))
        return nullptr;
    return fichier;
}

bool AccesFichiers::lienAcceptable(const QString& chemin)
{
    const QFileInfo lien(chemin);
    if (!lien.isSymLink())
        return true;
    struct stat cible {};
    if (::stat(QFile::encodeName(chemin).constData(), &cible) != 0)
        return errno == ENOENT; // a link to nothing yet: the file is created, private
    return S_ISREG(cible.st_mode) && cible.st_uid == ::geteuid();
}

AccesFichiers::Ecriture AccesFichiers::remplacer(const QString& chemin, const QByteArray& contenu) const
{
    m_erreurEcriture = 0;
    // The error the system gave for the step that failed, kept for raisonEchec.
    const auto echec = [this](QSaveFile& fichier, int erreur, Ecriture ecriture) {
        m_erreurEcriture = erreur;
        fichier.cancelWriting();
        return ecriture;
    };
    if (!lienAcceptable(chemin))
        return Ecriture::OuvertureImpossible;
    // The owner and group of the file replaced, given back to its replacement: a
    // save made by another user who may (root) leaves the file its owner's.
    struct stat ancien {};
    const bool remplace = ::stat(QFile::encodeName(chemin).constData(), &ancien) == 0 && S_ISREG(ancien.st_mode);
    QSaveFile fichier(chemin);
    const bool nouveau = !QFileInfo::exists(chemin);
    errno = 0;
    if (!fichier.open(QIODevice::WriteOnly)) {
        m_erreurEcriture = errno;
        return Ecriture::OuvertureImpossible;
    }
    if (remplace && (ancien.st_uid != ::geteuid() || ancien.st_gid != ::getegid()) &&
        ::fchown(fichier.handle(), ancien.st_uid, ancien.st_gid) != 0 && ::geteuid() == 0) {
        fichier.cancelWriting();
        return Ecriture::OuvertureImpossible;
    }
    // QSaveFile makes the replacement writable by its owner; a read-only journal that
    // root may replace all the same stays read-only.
    if (remplace && ::fchmod(fichier.handle(), ancien.st_mode & 07777) != 0) {
        fichier.cancelWriting();
        return Ecriture::OuvertureImpossible;
    }
    // QSaveFile gives an existing file's mode to its replacement, and a new file the
    // usual mode, readable by everyone.
    if (nouveau && !fichier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        fichier.cancelWriting();
        return Ecriture::OuvertureImpossible;
    }
    qint64 ecrits = 0;
    while (ecrits < contenu.size()) {
        const qint64 taille = std::min(TailleBloc, contenu.size() - ecrits);
        errno = 0;
        const qint64 n = ecrireBloc(fichier, contenu.constData() + ecrits, taille);
        if (n <= 0)
            return echec(fichier, errno, Ecriture::EcritureImpossible);
        ecrits += n;
    }
    // The last bytes may still wait in the device's buffer. Writing them can fail (a
    // full disk), and QSaveFile::commit would rename the short file all the same.
    errno = 0;
    if (!fichier.flush())
        return echec(fichier, errno, Ecriture::EcritureImpossible);
    // QSaveFile::commit asks the device for the bytes too, but does not look at
    // the answer: a disk that fails only then would pass for a successful save.
    errno = 0;
    if (!synchroniser(fichier))
        return echec(fichier, errno, Ecriture::EcritureImpossible);
    return valider(fichier) ? Ecriture::Reussie : Ecriture::EcritureImpossible;
}

bool AccesFichiers::lier(const QString& existant, const QString& nouveau) const
{
    std::error_code erreur;
    std::filesystem::create_hard_link(QFile::encodeName(existant).toStdString(),
                                      QFile::encodeName(nouveau).toStdString(), erreur);
    return !erreur;
}

void AccesFichiers::donnerProprietaire(const QString& chemin, const QString& modele)
{
    struct stat etat {};
    if (::stat(QFile::encodeName(modele).constData(), &etat) != 0)
        return;
    if (etat.st_uid != ::geteuid() || etat.st_gid != ::getegid())
        (void)::lchown(QFile::encodeName(chemin).constData(), etat.st_uid, etat.st_gid);
}

QString AccesFichiers::raisonEchec(const QString& chemin) const
{
    const QFileInfo fichier(chemin);
    const QString dossier = QDir::toNativeSeparators(fichier.absolutePath());
    const QString nom = QDir::toNativeSeparators(fichier.absoluteFilePath());
    if (!lienAcceptable(chemin))
        return QStringLiteral("à son nom (") + nom +
               QStringLiteral(") se trouve un lien vers un fichier qui n'est pas l'un des vôtres : il n'est pas suivi");
    if (fichier.isDir())
        return QStringLiteral("un dossier porte son nom (") + nom + QLatin1Char(')');
    const QFileInfo parent(fichier.absolutePath());
    if (parent.exists() && !parent.isDir())
        return QStringLiteral("le chemin ") + dossier + QStringLiteral(" n'est pas un dossier");
    if (!parent.exists())
        return QStringLiteral("le dossier ") + dossier + QStringLiteral(" n'existe pas");
    const QByteArray encode = QFile::encodeName(fichier.absolutePath());
    struct statvfs disque {};
    if (m_erreurEcriture == EROFS || (::statvfs(encode.constData(), &disque) == 0 && (disque.f_flag & ST_RDONLY)))
        return QStringLiteral("le disque qui porte le dossier ") + dossier + QStringLiteral(" est en lecture seule");
    if (::access(encode.constData(), W_OK | X_OK) != 0)
        return QStringLiteral("le dossier ") + dossier +
               QStringLiteral(" est en lecture seule, ou vous n'avez pas le droit d'y écrire");
    if (fichier.exists() && !fichier.isWritable())
        return QStringLiteral("le fichier ") + nom +
               QStringLiteral(" est en lecture seule, ou vous n'avez pas le droit de l'écrire");
    if (m_erreurEcriture == ENOSPC)
        return QStringLiteral("le disque du dossier ") + dossier + QStringLiteral(" est plein");
    if (m_erreurEcriture == EDQUOT)
        return QStringLiteral("votre quota d'espace disque est atteint dans le dossier ") + dossier;
    if (m_erreurEcriture == EFBIG)
        return QStringLiteral("le fichier dépasserait la taille que le système permet à vos fichiers");
    if (m_erreurEcriture == EACCES || m_erreurEcriture == EPERM)
        return QStringLiteral("le système a refusé l'écriture dans le dossier ") + dossier;
    if (m_erreurEcriture == EIO)
        return QStringLiteral("le disque du dossier ") + dossier + QStringLiteral(" signale une erreur");
    return {};
}

qint64 AccesFichiers::ecrireBloc(QSaveFile& fichier, const char* octets, qint64 taille) const
{
    return fichier.write(octets, taille);
}

bool AccesFichiers::synchroniser(QSaveFile& fichier) const { return ::fsync(fichier.handle()) == 0; }

bool AccesFichiers::valider(QSaveFile& fichier) const { return fichier.commit(); }

namespace {
// Maps at once the pages of a fresh buffer about to be written whole: one call,
// where each page's first write would otherwise stop the program (a journal's
// 1,376,000 bytes are 336 pages, about a millisecond and a half of a start).
// A system that cannot is left to map them one by one.
void MapperPages(char* debut, qint64 taille)
{
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<quintptr>(::sysconf(_SC_PAGESIZE));
    const auto premiere = (reinterpret_cast<quintptr>(debut) + page - 1) & ~(page - 1);
    const auto fin = (reinterpret_cast<quintptr>(debut) + static_cast<quintptr>(taille)) & ~(page - 1);
    if (fin > premiere)
        ::madvise(reinterpret_cast<void*>(premiere), fin - premiere, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(debut);
    Q_UNUSED(taille);
#endif
}
} // namespace

bool LireTout(QIODevice& source, QByteArray& octets, qint64 maximum)
{
    octets.clear();
    if (maximum > 0) {
        // Read straight into place.
        octets.resize(maximum);
        MapperPages(octets.data(), maximum);
        qint64 lus = 0;
        bool lu = true;
        while (lus < maximum) {
            const qint64 n = source.read(octets.data() + lus, maximum - lus);
            if (n <= 0) {
                lu = n == 0;
                break;
            }
            lus += n;
        }
        octets.truncate(lus);
        return lu;
    }
    char bloc[64 * 1024];
    while (maximum < 0 || octets.size() < maximum) {
        qint64 voulu = static_cast<qint64>(sizeof bloc);
        if (maximum >= 0)
            voulu = std::min(voulu, maximum - octets.size());
        const qint64 n = source.read(bloc, voulu);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        octets.append(bloc, n);
    }
    return true;
}
