/*
 * Decides the program folder. It is the executable's own folder when that folder is not an
 * installed layout and is a writable directory; otherwise it is the per-user data folder.
 * CheminRepertoireProgramme only names the folder. RepertoireProgramme also creates the per-user
 * folder, owner-only, when that folder is chosen and missing. Each path returned passes through
 * AvecSeparateurFinal.
 */
#include "platform/core/RepertoireProgramme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString AvecSeparateurFinal(const QString& dossier)
{
    QString resultat = dossier;
    // Strips every trailing slash or backslash but keeps a lone "/". Example: "a//" becomes "a"
    // and then "a/", and "dir\" becomes "dir/".
    while (resultat.size() > 1 && (resultat.endsWith(QLatin1Char('/')) || resultat.endsWith(QLatin1Char('\\'))))
        resultat.chop(1);
    if (!resultat.endsWith(QLatin1Char('/')))
        resultat += QLatin1Char('/');
    return resultat;
}

namespace {
// An installed program (bin/ beside share/sydicardo/) never writes beside its executable.
bool Installe(const QString& dossierExecutable)
{
    return QFileInfo(dossierExecutable + QStringLiteral("/../share/sydicardo")).isDir();
}
} // namespace

QString CheminRepertoireProgramme(const QString& dossierExecutable, const QString& dossierUtilisateur)
{
    const QFileInfo info(dossierExecutable);
    if (!Installe(dossierExecutable) && info.isDir() && info.isWritable())
        return AvecSeparateurFinal(dossierExecutable);
    return AvecSeparateurFinal(dossierUtilisateur);
}

bool DossierExecutableFerme(const QString& dossierExecutable)
{
    const QFileInfo info(dossierExecutable);
    return !Installe(dossierExecutable) && info.isDir() && !info.isWritable();
}

QString RepertoireProgramme(const QString& dossierExecutable, const QString& dossierUtilisateur)
{
    const QString repertoire = CheminRepertoireProgramme(dossierExecutable, dossierUtilisateur);
    // Both sides are normalised by AvecSeparateurFinal, so a trailing slash in either cannot make
    // the per-user folder look like the executable's.
    if (repertoire != AvecSeparateurFinal(dossierUtilisateur))
        return repertoire;
    // The journal is a medical record: a folder made for it is its owner's alone.
    if (!QFileInfo::exists(dossierUtilisateur) && QDir().mkpath(dossierUtilisateur))
        QFile::setPermissions(dossierUtilisateur,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return AvecSeparateurFinal(dossierUtilisateur);
}

QString DossierUtilisateur() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }
