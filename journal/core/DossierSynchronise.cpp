#include "journal/core/DossierSynchronise.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {
// ".sync_*.db", "._sync_*.db" or ".owncloudsync.log", in any case, as a folder's name
// filters read them; told without those filters, which compile a pattern each for
// every folder looked at.
bool JournalNextcloud(const QString& nom)
{
    const auto entre = [&nom](QLatin1String debut, QLatin1String fin) {
        return nom.size() >= debut.size() + fin.size() && nom.startsWith(debut, Qt::CaseInsensitive) &&
               nom.endsWith(fin, Qt::CaseInsensitive);
    };
    return entre(QLatin1String(".sync_"), QLatin1String(".db")) ||
           entre(QLatin1String("._sync_"), QLatin1String(".db")) ||
           nom.compare(QLatin1String(".owncloudsync.log"), Qt::CaseInsensitive) == 0;
}

QString OutilDuDossier(const QDir& d)
{
    if (QFileInfo::exists(d.filePath(QStringLiteral(".stfolder"))))
        return QStringLiteral("Syncthing");
    // The name first: only a name that fits needs its file's type (a link is followed).
    for (QDirIterator entrees(d.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
         entrees.hasNext();) {
        entrees.next();
        if (JournalNextcloud(entrees.fileName()) && entrees.fileInfo().isFile())
            return QStringLiteral("Nextcloud");
    }
    if (QFileInfo(d.filePath(QStringLiteral(".dropbox"))).isFile() &&
        QFileInfo(d.filePath(QStringLiteral(".dropbox.cache"))).isDir())
        return QStringLiteral("Dropbox");
    return {};
}
} // namespace

QString OutilSynchronisation(const QString& dossier)
{
    QDir d(QFileInfo(dossier).absoluteFilePath());
    for (;;) {
        const QString outil = OutilDuDossier(d);
        if (!outil.isEmpty())
            return outil;
        if (d.isRoot() || !d.cdUp())
            return {};
    }
}
