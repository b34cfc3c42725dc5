#include "journal/core/CopiesConflit.h"

#include "journal/core/Sauvegardes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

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

QString Ranger(const QString& copie)
{
    const QFileInfo info(copie);
    const QString dossier = info.dir().filePath(Sauvegardes::NomDossier);
    if (!QFileInfo(dossier).isDir() &&
        !QDir().mkdir(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return {};
    QString cible = QDir(dossier).filePath(info.fileName());
    for (int n = 2; QFileInfo::exists(cible) || QFileInfo(cible).isSymLink(); ++n)
        cible = QDir(dossier).filePath(info.completeBaseName() + QStringLiteral("-%1.").arg(n) + info.suffix());
    // A rename within the folder's file system: the bytes never move, nothing is half written.
    return QFile::rename(copie, cible) ? cible : QString();
}

} // namespace CopiesConflit
