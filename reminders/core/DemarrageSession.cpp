/*
 * Writes, removes and detects the desktop entry in the user's XDG autostart folder that starts the
 * program hidden. EcrireDemarrageSession first asks RefusDemarrageSession and creates the folder,
 * then hands the bytes built by EntreeDemarrageSession to AccesFichiers. Every helper derives the
 * entry's path from the folder and NomEntreeDemarrage alone.
 */
#include "reminders/core/DemarrageSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
// An argument of an Exec line: between double quotes, with `"`, `` ` ``, `$` and `\`
// escaped by a backslash; then, the value being a string, every backslash doubled;
// a "%" is a field code unless doubled.
QString ArgumentExec(const QString& argument)
{
    // Two layers of escaping, in this order: first the quoting for the Exec key, then the doubling
    // of every backslash for the string value, which also doubles the escapes just added. For
    // example, a"b becomes "a\"b" and then "a\\"b", and 50% becomes 50%%.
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

QString DossierDemarrageSession()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An empty or relative value falls back to ~/.config. cleanPath folds a doubled slash, so
    // "/x/" gives "/x/autostart".
    const QString base = QDir::isAbsolutePath(config) ? config : QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/autostart"));
}

QString RefusDemarrageSession(const QString& dossier, const QString& executable)
{
    // Every character of the path is tested, since any control character would break the one-line
    // Exec key.
    if (std::any_of(executable.begin(), executable.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("le chemin du programme contient un retour à la ligne ou un autre caractère de "
                              "contrôle, qu'une entrée de démarrage ne peut pas contenir. Placez le programme "
                              "dans un dossier au nom simple, puis cochez de nouveau la case");
    const QFileInfo entree(Chemin(dossier));
    // QFileInfo::exists follows the link, so a link whose target is missing is a symlink that does
    // not exist.
    if (!dossier.isEmpty() && entree.isSymLink() && !entree.exists())
        return QStringLiteral("le fichier ") + QDir::toNativeSeparators(entree.filePath()) +
               QStringLiteral(" est un lien symbolique vers ") + QDir::toNativeSeparators(entree.symLinkTarget()) +
               QStringLiteral(", qui n'existe pas ; le programme n'écrit pas à travers ce lien. Supprimez-le, "
                              "puis cochez de nouveau la case");
    return {};
}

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
    // A refusal and a folder that cannot be made are both reported as OuvertureImpossible, before
    // any byte is written.
    if (!RefusDemarrageSession(dossier, executable).isEmpty() || !QDir().mkpath(dossier))
        return AccesFichiers::Ecriture::OuvertureImpossible;
    return acces.remplacer(Chemin(dossier), EntreeDemarrageSession(executable));
}

bool RetirerDemarrageSession(const QString& dossier)
{
    const QString chemin = Chemin(dossier);
    // A link that points nowhere does not exist, yet it is still passed to QFile::remove; a name
    // with nothing at all behind it counts as success.
    if (!QFileInfo::exists(chemin) && !QFileInfo(chemin).isSymLink())
        return true;
    return QFile::remove(chemin);
}

// Follows links, so a dangling link at the entry's name counts as absent.
bool DemarrageSessionPresent(const QString& dossier) { return QFileInfo::exists(Chemin(dossier)); }
