/*
 * Tests how the settings file picks the data file and the help box at start, and how it is written
 * back at closing. Each test builds a `Programme`, seeds its folder with files through
 * `env.ecrire`, queues dialog answers and file choices in `env.dialogues`, then calls `demarrer`
 * before driving the windows. Messages the program shows are recorded in
 * `env.dialogues.informations` and checked afterwards. Failure cases use `env.acces` or put a
 * folder where the settings file should be.
 */
#include "FichiersTestCommun.h"
#include "help/TWdAide.h"
#include "support/AccesDefaillant.h"
#include "support/Impression.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>

#include <gtest/gtest.h>

using namespace fichiers_test;

TEST(ConfigFenetre, WithoutSettingsTheDefaultsApplyAndTheHelpBoxStaysUnchecked)
{
    Programme p;
    p.env.dialogues.reponses = {Reponse::Non};
    p.demarrer();
    EXPECT_FALSE(p.fenetres->WdAide()->CkAide()->isChecked());
    // A missing settings file is not reported, unlike an unreadable one below.
    EXPECT_TRUE(p.env.dialogues.informations.isEmpty());
    EXPECT_EQ(p.fenetres->WdMain()->NomFichier(), p.env.chemin(QStringLiteral("SyDiCardo.dat")));
}

TEST(ConfigFenetre, SettingsDecideTheDataFileAndTheHelpBox)
{
    const struct {
        QByteArray texte;
        QString fichier;
        bool coche;
    } cas[] = {
        {"[Data]\nNom=\n[Aide]\nDemarrage=0\n", QStringLiteral("SyDiCardo.dat"), false},
        {"[Data]\nNom=%1journal, 2024.dat\n", QStringLiteral("journal, 2024.dat"), true},
        {"[Aide]\nDemarrage=yes\n", QStringLiteral("SyDiCardo.dat"), false},
        {"[Aide]\nDemarrage=1x\n", QStringLiteral("SyDiCardo.dat"), true},
    };
    // Each case gets a fresh `Programme`, so no settings or files carry over from the previous
    // case.
    for (const auto& c : cas) {
        Programme p;
        // `%1` becomes the test folder, so the second case names an absolute path containing a
        // comma and a space.
        p.env.ecrire(QStringLiteral("SyDiCardo.ini"), QString::fromUtf8(c.texte).arg(p.env.repertoire()).toUtf8());
        p.env.ecrire(c.fichier, OctetsData(Journal(1)));
        p.demarrer();
        EXPECT_EQ(p.fenetres->WdMain()->NomFichier(), p.env.chemin(c.fichier)) << c.texte.toStdString();
        EXPECT_EQ(p.fenetres->WdAide()->CkAide()->isChecked(), c.coche) << c.texte.toStdString();
        EXPECT_TRUE(MemesLignes(p.fenetres->WdMain()->tableau().lignes(), Journal(1)));
    }
}

TEST(ConfigFenetre, ClosingWritesTheDataFileAndTheHelpBoxKeepingTheRest)
{
    Programme p;
    // A comment line, a non-ASCII character and an unknown section, all of which must survive the
    // rewrite at closing.
    p.env.ecrire(QStringLiteral("SyDiCardo.ini"), "; mes réglages\n[Fenetre]\nGauche=12\n");
    p.env.ecrire(QStringLiteral("autre.dat"), OctetsData(Journal(2)));
    p.env.dialogues.reponses = {Reponse::Non};
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    p.env.dialogues.fichiers = {p.env.chemin(QStringLiteral("autre.dat"))};
    m->findChild<QAction*>(QStringLiteral("MenuItem4"))->trigger();
    p.fenetres->WdAide()->CkAide()->setChecked(true);
    m->tableau().setCellule(3, 9, QStringLiteral("150")); // unsaved: not saved by closing
    p.env.dialogues.reponses = {Reponse::Non};
    m->findChild<QAction*>(QStringLiteral("MenuItem6"))->trigger();
    EXPECT_FALSE(m->isVisible());
    const QByteArray ini = p.env.lire(QStringLiteral("SyDiCardo.ini"));
    EXPECT_TRUE(ini.contains(("[Data]\nNom=" + p.env.chemin(QStringLiteral("autre.dat")) + "\n").toUtf8()))
        << ini.toStdString();
    EXPECT_TRUE(ini.contains("[Aide]\nDemarrage=1\n"));
    EXPECT_TRUE(ini.contains("; mes r\xC3\xA9glages\n"));
    EXPECT_TRUE(ini.contains("[Fenetre]\nGauche=12\n"));
    EXPECT_FALSE(ini.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(p.env.lire(QStringLiteral("autre.dat")), OctetsData(Journal(2)));
    // The default data file is never created, since another file was opened instead.
    EXPECT_FALSE(QFileInfo::exists(p.env.chemin(QStringLiteral("SyDiCardo.dat"))));
}

TEST(ConfigFenetre, ASettingsFileThatCannotBeWrittenIsReportedAndTheProgramStillEnds)
{
    Programme p;
    p.env.dialogues.reponses = {Reponse::Non};
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    AccesDefaillant& acces = p.env.acces;
    // The settings write is made to fail at the point of committing it.
    acces.echecValidation = true;
    m->close();
    EXPECT_EQ(p.env.dialogues.informations,
              QStringList{QStringLiteral("Sauvegarde du fichier SyDiCardo.ini impossible.")});
    EXPECT_FALSE(m->isVisible());
    // A failed commit leaves no settings file, not even a partial one.
    EXPECT_FALSE(QFileInfo::exists(p.env.chemin(QStringLiteral("SyDiCardo.ini"))));
}

TEST(ConfigFenetre, AnUnreadableSettingsFileGivesTheDefaultsAndIsReplacedAtClosing)
{
    const QString message =
        QStringLiteral("Lecture du fichier SyDiCardo.ini impossible : les réglages par défaut sont utilisés.");
    {
        Programme p;
        // The explicit length keeps every byte after the leading zero byte.
        p.env.ecrire(QStringLiteral("SyDiCardo.ini"), QByteArray("\x00\xFF[Data]\nNom=/x.dat\n\x81", 20));
        p.env.dialogues.reponses = {Reponse::Non};
        p.demarrer();
        EXPECT_EQ(p.env.dialogues.informations, QStringList{message});
        EXPECT_EQ(p.fenetres->WdMain()->NomFichier(), p.env.chemin(QStringLiteral("SyDiCardo.dat")));
        EXPECT_FALSE(p.fenetres->WdAide()->CkAide()->isChecked());
        p.fenetres->WdMain()->close();
        // The whole file is replaced by defaults only: nothing of the unreadable content is kept.
        EXPECT_EQ(
            p.env.lire(QStringLiteral("SyDiCardo.ini")),
            ("[Data]\nNom=" + p.env.chemin(QStringLiteral("SyDiCardo.dat")) + "\n\n\n[Aide]\nDemarrage=0\n").toUtf8());
    }
    // A folder in its place: reported at start, and at closing.
    Programme p;
    // A folder named like the settings file cannot be read at start or replaced at closing.
    QDir(p.env.repertoire()).mkdir(QStringLiteral("SyDiCardo.ini"));
    p.env.dialogues.reponses = {Reponse::Non};
    p.demarrer();
    p.fenetres->WdMain()->close();
    // Two messages in order: the read failure at start, then the save failure naming the folder's
    // path.
    EXPECT_EQ(p.env.dialogues.informations,
              (QStringList{message, QStringLiteral("Sauvegarde du fichier SyDiCardo.ini impossible : un dossier porte "
                                                   "son nom (") +
                                        p.env.chemin(QStringLiteral("SyDiCardo.ini")) + QStringLiteral(").")}));
    EXPECT_FALSE(p.fenetres->WdMain()->isVisible());
}
