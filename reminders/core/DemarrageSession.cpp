#include "reminders/core/DemarrageSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// An argument of an Exec line: between double quotes, with `"`, `` ` ``, `$` and `\`
// escaped by a backslash; then, the value being a string, every backslash doubled;
// a "%" is a field code unless doubled.
QString ArgumentExec(const QString& argument)
{
    QString cite;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            cite += QLatin1Char('\\');
        cite += c;
    }
    cite = QLatin1Char('"') + cite + QLatin1Char('"');
    cite.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    cite.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return cite;
}

QString Chemin(const QString& dossier) { return QDir(dossier).filePath(NomEntreeDemarrage); }
} // namespace

QByteArray EntreeDemarrageSession(const QString& executable)
{
    const QString texte = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=SyDiCardo\n"
                                         "Comment=Rappels de la semaine de mesures de la tension\n"
                                         "Exec=") +
                          ArgumentExec(executable) + QLatin1Char(' ') + ArgumentCache +
                          QStringLiteral("\n"
                                         "Icon=sydicardo\n"
                                         "Terminal=false\n"
                                         "NoDisplay=true\n"
                                         "X-GNOME-Autostart-enabled=true\n");
    return texte.toUtf8();
}

AccesFichiers::Ecriture EcrireDemarrageSession(const QString& dossier, const QString& executable,
                                               const AccesFichiers& acces)
{
    if (!QDir().mkpath(dossier))
        return AccesFichiers::Ecriture::OuvertureImpossible;
    return acces.remplacer(Chemin(dossier), EntreeDemarrageSession(executable));
}

bool RetirerDemarrageSession(const QString& dossier)
{
    const QString chemin = Chemin(dossier);
    if (!QFileInfo::exists(chemin) && !QFileInfo(chemin).isSymLink())
        return true;
    return QFile::remove(chemin);
}

bool DemarrageSessionPresent(const QString& dossier) { return QFileInfo::exists(Chemin(dossier)); }
