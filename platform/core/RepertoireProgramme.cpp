#include "platform/core/RepertoireProgramme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString AvecSeparateurFinal(const QString& dossier)
{
    QString resultat = dossier;
    while (resultat.size() > 1 && (resultat.endsWith(QLatin1Char('/')) || resultat.endsWith(QLatin1Char('\\'))))
        resultat.chop(1);
    if (!resultat.endsWith(QLatin1Char('/')))
        resultat += QLatin1Char('/');
    return resultat;
}

QString RepertoireProgramme(const QString& dossierExecutable, const QString& dossierUtilisateur)
{
    const QFileInfo info(dossierExecutable);
    // An installed program (bin/ beside share/sydicardo/) never writes beside its executable.
    const bool installe = QFileInfo(dossierExecutable + QStringLiteral("/../share/sydicardo")).isDir();
    if (!installe && info.isDir() && info.isWritable())
        return AvecSeparateurFinal(dossierExecutable);
    // The journal is a medical record: a folder made for it is its owner's alone.
    if (!QFileInfo::exists(dossierUtilisateur) && QDir().mkpath(dossierUtilisateur))
        QFile::setPermissions(dossierUtilisateur,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return AvecSeparateurFinal(dossierUtilisateur);
}

QString DossierUtilisateur() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }
