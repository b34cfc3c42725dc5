#include "journal/core/CopiesConflit.h"

#include "journal/core/Sauvegardes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>

namespace {
// Renames `source` to `destination`, never over a file that took that name meanwhile
// where the file system can tell; errno says why not.
bool Renommer(const QByteArray& source, const QByteArray& destination)
{
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return ::rename(source.constData(), destination.constData()) == 0;
}
} // namespace

namespace CopiesConflit {

QString Outil(const QString& journal, const QString& nom)
{
    const QFileInfo info(journal);
    // Every copy's name is the journal's base name followed by one of these words: any
    // other name is told apart here, without the patterns (each one is compiled for the
    // name it is matched against, and a folder is looked through at every start).
    const QString nomBase = info.completeBaseName();
    if (!nom.startsWith(nomBase))
        return {};
    const QStringView suite = QStringView(nom).sliced(nomBase.size());
    if (!suite.startsWith(u".sync-conflict-") && !suite.startsWith(u" (") && !suite.startsWith(u"_conflict-"))
        return {};
    const QString base = QRegularExpression::escape(nomBase);
    const QString ext =
        info.suffix().isEmpty() ? QString() : QStringLiteral("\\.") + QRegularExpression::escape(info.suffix());
    struct Motif {
        const char* outil;
        QString expression;
    };
    const Motif motifs[] = {
        {"Syncthing", base + QStringLiteral("\\.sync-conflict-[0-9]{8}-[0-9]{6}-[A-Za-z0-9]+") + ext},
        {"Dropbox", base + QStringLiteral(" \\(.+['\u2019]s conflicted copy.*\\)") + ext},
        {"Dropbox", base + QStringLiteral(" \\(copie en conflit de .+\\)") + ext},
        {"Nextcloud", base + QStringLiteral(" \\(conflicted copy.*\\)") + ext},
        {"Nextcloud", base + QStringLiteral("_conflict-[0-9]{8}-[0-9]{6}") + ext},
    };
    for (const Motif& m : motifs)
        if (QRegularExpression(QRegularExpression::anchoredPattern(m.expression)).match(nom).hasMatch())
            return QString::fromLatin1(m.outil);
    return {};
}

QStringList Trouver(const QString& chemin)
{
    const QFileInfo journal(chemin);
    const QString nom = journal.fileName();
    QFileInfoList copies;
    const QFileInfoList voisins =
        journal.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& f : voisins)
        if (!Outil(nom, f.fileName()).isEmpty())
            copies << f;
    std::sort(copies.begin(), copies.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() != b.lastModified() ? a.lastModified() < b.lastModified() : a.fileName() < b.fileName();
    });
    QStringList chemins;
    for (const QFileInfo& f : copies)
        chemins << f.absoluteFilePath();
    return chemins;
}

Rangement Ranger(const QString& copie, const AccesFichiers& acces)
{
    Rangement rangement;
    const QFileInfo info(copie);
    const QString dossier = info.dir().filePath(Sauvegardes::NomDossier);
    const DossierPrive prepare = PreparerDossierSauvegardes(dossier, copie);
    if (!prepare.pret) {
        rangement.refus = prepare.refus;
        return rangement;
    }
    QString cible = QDir(dossier).filePath(info.fileName());
    for (int n = 2; QFileInfo::exists(cible) || QFileInfo(cible).isSymLink(); ++n)
        cible = QDir(dossier).filePath(info.completeBaseName() + QStringLiteral("-%1.").arg(n) + info.suffix());
    // A rename within the folder's file system: the bytes never move, nothing is half
    // written. (Not QFile::rename, which on another file system copies straight into
    // the new name and may leave it cut short.)
    const QByteArray source = QFile::encodeName(copie);
    const QByteArray destination = QFile::encodeName(cible);
    if (Renommer(source, destination)) {
        rangement.chemin = cible;
        return rangement;
    }
    if (errno != EXDEV)
        return rangement;
    // Another file system: a whole copy under the new name (a temporary file renamed
    // once complete, as every save), then the conflict copy removed.
    QByteArray octets;
    const std::unique_ptr<QIODevice> lecture = acces.ouvrirLecture(copie);
    if (!lecture || !LireTout(*lecture, octets))
        return rangement;
    if (acces.remplacer(cible, octets) != AccesFichiers::Ecriture::Reussie)
        return rangement;
    AccesFichiers::donnerProprietaire(cible, copie);
    if (!QFile::remove(copie)) {
        // Kept where it was: the copy made would come back as a second one.
        QFile::remove(cible);
        return rangement;
    }
    rangement.chemin = cible;
    return rangement;
}

} // namespace CopiesConflit
