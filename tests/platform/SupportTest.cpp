/*
 * Checks three small platform helpers against fixed inputs: the date and time texts built from a
 * fixed clock, the key codes the entry panel receives for Qt keys, and the choice of the program's
 * data folder. The folder tests work in throwaway temporary folders, so each case starts from a
 * tree it builds itself. They check both the path returned and what is left on disk.
 */
#include "platform/core/CodesTouches.h"
#include "platform/core/RepertoireProgramme.h"
#include "platform/core/TextesDateHeure.h"
#include "support/HorlogeFixe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Horloge, DatesAndTimesAreFrenchWhateverTheLocale)
{
    // A fixed clock makes maintenant() give the same moment on every run, so the expected texts
    // can be written out. Single-digit day, month, hour, minute and second show that each part is
    // padded to two digits.
    const HorlogeFixe horloge(QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9)));
    EXPECT_EQ(TexteDate(horloge.maintenant().date()), QStringLiteral("05/03/2024"));
    EXPECT_EQ(TexteHeure(horloge.maintenant().time()), QStringLiteral("07:04:09"));
    EXPECT_EQ(TexteHeure(QTime(23, 59, 59)), QStringLiteral("23:59:59"));
}

TEST(CodesTouches, TranslatesTheKeysTheEntryUses)
{
    using namespace CodesTouches;
    EXPECT_EQ(Code(Qt::Key_Backspace, Qt::NoModifier), 8);
    EXPECT_EQ(Code(Qt::Key_Tab, Qt::NoModifier), 9);
    EXPECT_EQ(Code(Qt::Key_Return, Qt::NoModifier), 13);
    EXPECT_EQ(Code(Qt::Key_Enter, Qt::KeypadModifier), 13);
    EXPECT_EQ(Code(Qt::Key_Up, Qt::NoModifier), 38);
    EXPECT_EQ(Code(Qt::Key_Down, Qt::NoModifier), 40);
    EXPECT_EQ(Code(Qt::Key_Delete, Qt::NoModifier), 46);
    // Keypad digits get codes of their own: Key_0 with the keypad modifier gives 96 and Key_9
    // gives 105, while Key_5 without it gives 53.
    EXPECT_EQ(Code(Qt::Key_0, Qt::KeypadModifier), 96);
    EXPECT_EQ(Code(Qt::Key_9, Qt::KeypadModifier), 105);
    // The keypad's decimal key gives 110 whether Qt reports it as a period or a comma, so both
    // keyboard layouts behave alike.
    EXPECT_EQ(Code(Qt::Key_Period, Qt::KeypadModifier), 110);
    EXPECT_EQ(Code(Qt::Key_Comma, Qt::KeypadModifier), 110);
    // Main-keyboard digits are not keypad digits.
    EXPECT_EQ(Code(Qt::Key_5, Qt::NoModifier), 53);
    EXPECT_EQ(Code(Qt::Key_V, Qt::NoModifier), 86);
}

TEST(RepertoireProgramme, EndsWithExactlyOneSeparator)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.path();
    // The first path has no trailing separator and the second has one; both come back with exactly
    // one. Here the program folder exists, so it is returned and not the user path.
    EXPECT_EQ(RepertoireProgramme(chemin, QStringLiteral("/nonexistent")), chemin + QLatin1Char('/'));
    EXPECT_EQ(RepertoireProgramme(chemin + QLatin1Char('/'), QStringLiteral("/nonexistent")),
              chemin + QLatin1Char('/'));
    EXPECT_EQ(AvecSeparateurFinal(QStringLiteral("/a/b//")), QStringLiteral("/a/b/"));
}

TEST(RepertoireProgramme, FallsBackToTheUserFolderWhenTheProgramFolderIsMissing)
{
    QTemporaryDir dossier;
    const QString utilisateur = dossier.path() + QStringLiteral("/donnees/sydicardo");
    EXPECT_EQ(RepertoireProgramme(dossier.path() + QStringLiteral("/absent"), utilisateur),
              utilisateur + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(utilisateur).isDir());
    // Made private to its owner; a folder that already exists keeps its mode.
    EXPECT_EQ(QFile::permissions(utilisateur) & 0xF0FF,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Group read is added by hand, and a second call on the same folder must leave it in place:
    // the mode is set only when the folder is created.
    ASSERT_TRUE(QFile::setPermissions(utilisateur, QFile::permissions(utilisateur) | QFileDevice::ReadGroup));
    RepertoireProgramme(dossier.path() + QStringLiteral("/absent"), utilisateur);
    EXPECT_TRUE(QFile::permissions(utilisateur) & QFileDevice::ReadGroup);
}

TEST(RepertoireProgramme, AnInstalledProgramUsesTheUserFolder)
{
    QTemporaryDir prefixe;
    // A prefix holding bin and share/sydicardo looks like an installed tree, so the user folder is
    // returned even though the bin folder exists.
    QDir(prefixe.path()).mkpath(QStringLiteral("bin"));
    QDir(prefixe.path()).mkpath(QStringLiteral("share/sydicardo"));
    const QString utilisateur = prefixe.path() + QStringLiteral("/utilisateur");
    EXPECT_EQ(RepertoireProgramme(prefixe.path() + QStringLiteral("/bin"), utilisateur),
              utilisateur + QLatin1Char('/'));
}
