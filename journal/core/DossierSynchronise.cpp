#include "journal/core/DossierSynchronise.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString OutilDuDossier(const QDir& d)
{
    if (QFileInfo::exists(d.filePath(QStringLiteral(".stfolder"))))
        return QStringLiteral("Syncthing");
    const QStringList journaux = {QStringLiteral(".sync_*.db"), QStringLiteral("._sync_*.db"),
                                  QStringLiteral(".owncloudsync.log")};
    if (!d.entryList(journaux, QDir::Files | QDir::Hidden).isEmpty())
        return QStringLiteral("Nextcloud");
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
