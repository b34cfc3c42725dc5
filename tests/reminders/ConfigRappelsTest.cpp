// The reminders' settings between the settings file's words and their values, and
// the session's start entry.
#include "reminders/core/ConfigRappels.h"
#include "journal/core/FichierConfig.h"
#include "platform/core/AccesFichiers.h"
#include "reminders/core/DemarrageSession.h"
#include "support/VariableEnvironnement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Each row feeds one ReglagesRappelsIni to LireReglagesRappels and checks every field plus the
// keys it could not read. A word that does not parse, or parses to a time outside its half-day,
// keeps the default and names its key. For example, "25:00" for the evening keeps defaut.soir and
// adds "Soir".
TEST(ConfigRappels, WordsOfTheFileReadAsValuesOrDefaultsNamed)
{
    // The expected fallbacks come from a default-constructed ReglagesRappels, so the table stays
    // right if the default times change.
    const ReglagesRappels defaut;
    const struct {
        const char* cas;
        ReglagesRappelsIni ini;
        QTime matin;
        QTime soir;
        bool actifs;
        bool session;
        QDate semaine;
        QDate visite;
        QStringList illisibles;
    } cas[] = {
        {"rien", {}, defaut.matin, defaut.soir, true, false, {}, {}, {}},
        {"tout",
         {QStringLiteral("6:30"), QStringLiteral("21:15"), QStringLiteral("0"), QStringLiteral("1"),
          QStringLiteral("08/06/2026"), QStringLiteral("15/6/2026")},
         QTime(6, 30),
         QTime(21, 15),
         false,
         true,
         QDate(2026, 6, 8),
         QDate(2026, 6, 15),
         {}},
        {"soir après minuit",
         {QString(), QStringLiteral("00:30"), QString(), QString(), QString(), QString()},
         defaut.matin,
         QTime(0, 30),
         true,
         false,
         {},
         {},
         {}},
        {"illisibles",
         {QStringLiteral("7h"), QStringLiteral("25:00"), QStringLiteral("oui"), QStringLiteral("2"),
          QStringLiteral("2026-06-08"), QStringLiteral("31/02/2026")},
         defaut.matin,
         defaut.soir,
         true,
         false,
         {},
         {},
         {QStringLiteral("Matin"), QStringLiteral("Soir"), QStringLiteral("Actifs"), QStringLiteral("Session"),
          QStringLiteral("Semaine"), QStringLiteral("Visite")}},
        // Readable times where no half-day counts readings: a reminder would never come.
        {"hors des demi-journées",
         {QStringLiteral("13:00"), QStringLiteral("17:59"), QString(), QString(), QString(), QString()},
         defaut.matin,
         defaut.soir,
         true,
         false,
         {},
         {},
         {QStringLiteral("Matin"), QStringLiteral("Soir")}},
    };
    for (const auto& c : cas) {
        const LectureRappels lu = LireReglagesRappels(c.ini);
        EXPECT_EQ(lu.reglages.matin, c.matin) << c.cas;
        EXPECT_EQ(lu.reglages.soir, c.soir) << c.cas;
        EXPECT_EQ(lu.reglages.actifs, c.actifs) << c.cas;
        EXPECT_EQ(lu.reglages.session, c.session) << c.cas;
        EXPECT_EQ(lu.reglages.debutSemaine, c.semaine) << c.cas;
        EXPECT_EQ(lu.reglages.visite, c.visite) << c.cas;
        // QStringList equality compares order and count, so a key listed twice or out of the order
        // Matin, Soir, Actifs, Session, Semaine, Visite fails the row.
        EXPECT_EQ(lu.illisibles, c.illisibles) << c.cas;
    }
}

// TexteReglagesRappels followed by LireReglagesRappels must give back equal settings and report
// nothing unreadable.
TEST(ConfigRappels, ValuesWrittenReadBackTheSame)
{
    ReglagesRappels r;
    r.matin = QTime(5, 45);
    // An evening of 02:00 lies after midnight and is still accepted, as the "soir après minuit"
    // row also shows.
    r.soir = QTime(2, 0);
    r.actifs = false;
    r.session = true;
    // The week start and the visit fall on either side of a year end, so the dd/MM/yyyy text is
    // checked across it.
    r.debutSemaine = QDate(2026, 12, 28);
    r.visite = QDate(2027, 1, 5);
    // Hours are written with two digits: 5:45 becomes "05:45".
    const ReglagesRappelsIni ini = TexteReglagesRappels(r);
    EXPECT_EQ(ini.matin, QStringLiteral("05:45"));
    EXPECT_EQ(ini.semaine, QStringLiteral("28/12/2026"));
    const LectureRappels lu = LireReglagesRappels(ini);
    // This compares all of ReglagesRappels at once, including actifs false and session true, which
    // differ from the defaults.
    EXPECT_EQ(lu.reglages, r);
    EXPECT_TRUE(lu.illisibles.isEmpty());
    // No week and no visit: keys left out.
    const ReglagesRappelsIni sans = TexteReglagesRappels(ReglagesRappels());
    // A null week and visit give empty text, which the settings file then leaves out as keys; the
    // next test's bytes show no Visite line.
    EXPECT_TRUE(sans.semaine.isEmpty());
    EXPECT_TRUE(sans.visite.isEmpty());
}

// ErreurReglagesRappels returns an empty string for settings it accepts and otherwise a message
// containing the faulty field's word. The rows place the morning between 04:00 and 11:59 and the
// evening from 18:00 through midnight to 03:59. They also refuse an invalid QTime, and require the
// visit to come after the week's start, while a visit without a week passes.
TEST(ConfigRappels, SettingsThatCannotBeKeptSaySo)
{
    const struct {
        QTime matin;
        QTime soir;
        QDate semaine;
        QDate visite;
        // Only containment is checked, so the message may be reworded as long as the word stays in
        // it.
        const char* mot; // in the message; nullptr when the settings are kept
    } cas[] = {
        {QTime(7, 0), QTime(19, 0), QDate(2026, 6, 8), QDate(2026, 6, 15), nullptr},
        {QTime(4, 0), QTime(3, 59), {}, QDate(2026, 6, 15), nullptr},
        {QTime(11, 59), QTime(18, 0), {}, {}, nullptr},
        {QTime(12, 0), QTime(19, 0), {}, {}, "matin"},
        {QTime(3, 59), QTime(19, 0), {}, {}, "matin"},
        {QTime(), QTime(19, 0), {}, {}, "matin"},
        {QTime(7, 0), QTime(17, 59), {}, {}, "soir"},
        {QTime(7, 0), QTime(4, 0), {}, {}, "soir"},
        {QTime(7, 0), QTime(19, 0), QDate(2026, 6, 8), QDate(2026, 6, 8), "visite"},
        {QTime(7, 0), QTime(19, 0), QDate(2026, 6, 8), QDate(2026, 6, 1), "visite"},
    };
    for (const auto& c : cas) {
        ReglagesRappels r;
        r.matin = c.matin;
        r.soir = c.soir;
        r.debutSemaine = c.semaine;
        r.visite = c.visite;
        const QString erreur = ErreurReglagesRappels(r);
        if (!c.mot)
            EXPECT_TRUE(erreur.isEmpty()) << erreur.toStdString();
        else
            EXPECT_TRUE(erreur.contains(QLatin1String(c.mot))) << c.mot << ": " << erreur.toStdString();
    }
}

// The [Rappels] section through the settings file: written after the others, read
// back, and a value the program cannot read keeps its bytes while it is not changed.
TEST(ConfigRappels, TheSettingsFileKeepsTheSection)
{
    // QTemporaryDir removes the folder and the settings file when the test ends.
    QTemporaryDir dossier;
    const QString ini = dossier.filePath(QStringLiteral("SyDiCardo.ini"));
    ReglagesRappels r;
    r.debutSemaine = QDate(2026, 6, 8);
    const ReglagesRappelsIni texte = TexteReglagesRappels(r);
    // SauverFichierConfig returns Reussie on success; the exact bytes compared next fix the
    // sections' order and the blank lines between them.
    ASSERT_EQ(SauverFichierConfig(ini, QStringLiteral("/j.dat"), true, AccesFichiers::disque(), nullptr, &texte),
              AccesFichiers::Ecriture::Reussie);
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // No Visite line appears because r.visite is null; Matin, Soir, Actifs and Session carry the
    // defaults 07:00, 19:00, 1 and 0.
    EXPECT_EQ(f.readAll(), QByteArray("[Data]\nNom=/j.dat\n\n\n[Aide]\nDemarrage=1\n\n\n"
                                      "[Rappels]\nMatin=07:00\nSoir=19:00\nActifs=1\nSession=0\nSemaine=08/06/2026\n"));
    f.close();
    // LireFichierConfig hands back the section's text, so equality with texte shows the read loses
    // nothing.
    EXPECT_EQ(LireFichierConfig(ini, AccesFichiers::disque()).rappels, texte);

    // Rewriting the file by hand with [Rappels] first shows the read does not depend on where the
    // section sits.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Rappels]\nMatin=7 h 30\nSoir=19:00\n[Data]\nNom=/j.dat\n");
    f.close();
    const LectureConfig lu = LireFichierConfig(ini, AccesFichiers::disque());
    // Only "7 h 30" fails to parse; "19:00" is read.
    EXPECT_EQ(LireReglagesRappels(lu.rappels).illisibles, QStringList{QStringLiteral("Matin")});
    // Saving the text as it was read, not settings rebuilt from defaults, must keep "7 h 30" byte
    // for byte.
    ASSERT_EQ(SauverFichierConfig(ini, QStringLiteral("/j.dat"), true, AccesFichiers::disque(), nullptr, &lu.rappels),
              AccesFichiers::Ecriture::Reussie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[Rappels]\nMatin=7 h 30\nSoir=19:00\n"));
}

namespace {
// desktop-file-validate's verdict on an entry: empty when valid.
QString Validation(const QString& chemin)
{
    QProcess p;
    // Merged channels put whatever the validator prints on either stream into the verdict that
    // readAll returns.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("desktop-file-validate"), {chemin});
    // If the validator cannot be started or runs past 30 seconds, waitForFinished returns false
    // and the verdict says so.
    if (!p.waitForFinished(30000))
        return QStringLiteral("desktop-file-validate ne répond pas");
    const QString sortie = QString::fromUtf8(p.readAll());
    // Exit code 0 with output still counts as a failure, so warnings fail the test; the output and
    // code go into the message.
    return p.exitCode() == 0 && sortie.trimmed().isEmpty()
               ? QString()
               : sortie + QStringLiteral(" (code ") + QString::number(p.exitCode()) + QLatin1Char(')');
}

// The Exec line's first argument as a desktop entry reader takes it: string escapes
// first, then the quoting.
QString PremierArgument(const QByteArray& entree)
{
    QString exec;
    // When several Exec= lines exist, the last one wins.
    for (const QString& ligne : QString::fromUtf8(entree).split(QLatin1Char('\n')))
        if (ligne.startsWith(QLatin1String("Exec=")))
            exec = ligne.mid(5);
    QString chaine;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        // The first pass undoes only the string escape: a doubled backslash becomes one, and any
        // other backslash is kept for the quoting pass. For example, four backslashes become two.
        if (exec[i] == QLatin1Char('\\') && i + 1 < exec.size() && exec[i + 1] == QLatin1Char('\\'))
            ++i;
        chaine += exec[i];
    }
    // "%%" is the Exec line's literal percent; no other field code is expanded here.
    chaine.replace(QStringLiteral("%%"), QStringLiteral("%"));
    // Only a double-quoted first argument is read; anything else returns empty, and the comparison
    // with the executable then fails.
    if (!chaine.startsWith(QLatin1Char('"')))
        return {};
    QString argument;
    for (qsizetype i = 1; i < chaine.size() && chaine[i] != QLatin1Char('"'); ++i) {
        if (chaine[i] == QLatin1Char('\\'))
            ++i;
        argument += chaine[i];
    }
    return argument;
}
} // namespace

// Executables where people put them: blanks, accents, signs that mean something in
// an Exec line. The entry is valid, and a reader finds the path as it is.
TEST(DemarrageSession, TheEntryIsValidAndNamesTheExecutableExactly)
{
    // The third path holds a double quote, a backquote, a dollar, a backslash and a percent, the
    // characters that need escaping inside a quoted Exec argument.
    const QString executables[] = {
        QStringLiteral("/usr/bin/sydicardo"),
        QStringLiteral("/home/zoé/Mes programmes/SyDiCardo/build/sydicardo"),
        QStringLiteral("/opt/a\"b`c$d\\e%f/sydicardo"),
    };
    for (const QString& executable : executables) {
        QTemporaryDir dossier;
        const QString autostart = dossier.filePath(QStringLiteral("config/autostart"));
        // The autostart folder does not exist yet in the fresh temporary folder, so
        // EcrireDemarrageSession has to create it.
        ASSERT_FALSE(DemarrageSessionPresent(autostart));
        ASSERT_EQ(EcrireDemarrageSession(autostart, executable, AccesFichiers::disque()),
                  AccesFichiers::Ecriture::Reussie);
        ASSERT_TRUE(DemarrageSessionPresent(autostart));
        const QString chemin = QDir(autostart).filePath(NomEntreeDemarrage);
        EXPECT_EQ(Validation(chemin), QString()) << executable.toStdString();
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray entree = f.readAll();
        // Passing the entry through both unescaping passes must give back exactly the executable's
        // path.
        EXPECT_EQ(PremierArgument(entree), executable) << entree.toStdString();
        // The quoted path is followed by the single argument --cache, which ends the line.
        EXPECT_TRUE(entree.contains("\" --cache\n")) << entree.toStdString();
        f.close();

        // RetirerDemarrageSession returns true both when it deletes the entry and when there is
        // none.
        EXPECT_TRUE(RetirerDemarrageSession(autostart));
        EXPECT_FALSE(QFileInfo::exists(chemin));
        // Removing it again: there is nothing to remove, which is what was asked.
        EXPECT_TRUE(RetirerDemarrageSession(autostart));
    }
}

// A plain file named autostart stands where the folder should be, so the folder cannot be made,
// and no entry may be reported present.
TEST(DemarrageSession, AFolderThatCannotBeMadeIsAFailure)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("autostart"));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_NE(EcrireDemarrageSession(fichier, QStringLiteral("/usr/bin/sydicardo"), AccesFichiers::disque()),
              AccesFichiers::Ecriture::Reussie);
    EXPECT_FALSE(DemarrageSessionPresent(fichier));
}

// An executable whose path holds a control character would give the entry a line of
// its own making; a link at the entry's name that points to nothing would have the
// entry written wherever it points. Neither is written.
TEST(DemarrageSession, NeitherASplitExecLineNorALinkToNothingIsWritten)
{
    // Every row must be refused. Six rows put C0 or C1 control characters or DEL in the path, and
    // one leaves a dangling symbolic link at the entry's name.
    const struct {
        const char* cas;
        QString executable;
        bool lienVersRien;
    } cas[] = {
        {"line feed", QStringLiteral("/opt/Sy\nHidden=true\n/sydicardo"), false},
        {"carriage return", QStringLiteral("/opt/Sy\rDi/sydicardo"), false},
        {"tab", QStringLiteral("/opt/Sy\tDi/sydicardo"), false},
        {"escape", QStringLiteral("/opt/Sy\x1b[2JDi/sydicardo"), false},
        {"delete",
         QStringLiteral("/opt/Sy\x7f"
                        "Di/sydicardo"),
         false},
        {"next line (C1)", QStringLiteral("/opt/Sy\u0085Di/sydicardo"), false},
        {"link to nothing", QStringLiteral("/usr/bin/sydicardo"), true},
    };
    for (const auto& c : cas) {
        // SCOPED_TRACE labels every failure in this iteration with the row's name.
        SCOPED_TRACE(c.cas);
        QTemporaryDir dossier;
        const QString autostart = dossier.filePath(QStringLiteral("autostart"));
        ASSERT_TRUE(QDir().mkpath(autostart));
        const QString entree = QDir(autostart).filePath(NomEntreeDemarrage);
        const QString cible = dossier.filePath(QStringLiteral("ailleurs.desktop"));
        if (c.lienVersRien) {
            // QFile::link makes entree a symbolic link to cible, which does not exist.
            ASSERT_TRUE(QFile::link(cible, entree));
        }
        EXPECT_NE(EcrireDemarrageSession(autostart, c.executable, AccesFichiers::disque()),
                  AccesFichiers::Ecriture::Reussie);
        // Following the link while writing would have created cible.
        EXPECT_FALSE(QFileInfo::exists(cible)) << "written through the link";
        EXPECT_FALSE(DemarrageSessionPresent(autostart));
        // Control-character rows must leave no file at all, and the link row must leave its link
        // in place.
        EXPECT_EQ(QFileInfo(entree).isSymLink(), c.lienVersRien) << "the link is the user's to remove";
    }
}

// The folder of the entry: $XDG_CONFIG_HOME only when it is an absolute path, as
// freedesktop.org's base directory rules ask; otherwise ~/.config.
TEST(DemarrageSession, TheAutostartFolderIgnoresARelativeConfigHome)
{
    // With HOME fixed, every expected folder is known in advance.
    const VariableEnvironnement maison("HOME", "/home/zoe");
    // XDG_CONFIG_HOME starts unset and is changed for each row through mettre.
    VariableEnvironnement config("XDG_CONFIG_HOME", std::nullopt);
    const struct {
        const char* valeur; // null: unset
        const char* dossier;
    } cas[] = {
        {nullptr, "/home/zoe/.config/autostart"},
        {"", "/home/zoe/.config/autostart"},
        {"config", "/home/zoe/.config/autostart"},
        {"./.config", "/home/zoe/.config/autostart"},
        {"../zoe/.config", "/home/zoe/.config/autostart"},
        {"/srv/zoe/reglages", "/srv/zoe/reglages/autostart"},
        {"/srv/zoe/reglages/", "/srv/zoe/reglages/autostart"},
    };
    for (const auto& c : cas) {
        // A null row unsets the variable; the others set it, the empty string included.
        config.mettre(c.valeur ? std::optional(QByteArray(c.valeur)) : std::nullopt);
        // Empty, "config", "./.config" and "../zoe/.config" all fall back to $HOME/.config. An
        // absolute value with a trailing slash still gives a single slash before autostart.
        EXPECT_EQ(DossierDemarrageSession(), QString::fromUtf8(c.dossier)) << (c.valeur ? c.valeur : "(unset)");
    }
}
