#include "app/Application.h"
#include "app/Fenetres.h"
#include "app/TWdMain.h"
#include "journal/core/FichierData.h"
#include "platform/Contexte.h"
#include "platform/core/AccesFichiers.h"
#include "platform/core/RepertoireProgramme.h"
#include "support/DialoguesScriptes.h"
#include "support/HorlogeFixe.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

// The program as installed by `cmake --install`: tests/install/installe.sh installs it
// into a temporary prefix, points the per-user data folder at a temporary folder and
// runs this test with SYDICARDO_PREFIXE set. The windows then start as the installed
// executable starts them (its folder, the per-user folder of its names): the first
// reading typed, saved and the program closed leave every file in the per-user
// folder and nothing beside the executable.
TEST(Installation, StartedFromThePrefixItKeepsItsFilesInTheUserFolder)
{
    const QString prefixe = qEnvironmentVariable("SYDICARDO_PREFIXE");
    if (prefixe.isEmpty())
        GTEST_SKIP() << "run by tests/install/installe.sh after cmake --install";
    QTranslator traduction;
    PreparerApplication(traduction);
    const QString utilisateur = DossierUtilisateur();
    ASSERT_TRUE(utilisateur.startsWith(qEnvironmentVariable("XDG_DATA_HOME") + QLatin1Char('/')))
        << utilisateur.toStdString();
    const QString bin = prefixe + QStringLiteral("/bin");
    ASSERT_TRUE(QFile::exists(bin + QStringLiteral("/sydicardo")));

    const HorlogeFixe horloge(QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9)));
    DialoguesScriptes dialogues;
    // No data file yet: a new one is created, and the products file with it.
    dialogues.reponses = {Dialogues::Reponse::Oui, Dialogues::Reponse::Oui};
    const Contexte contexte{bin, utilisateur, horloge, dialogues, AccesFichiers::disque()};
    {
        Fenetres fenetres(contexte);
        TWdMain* main = fenetres.WdMain();
        main->setQuestions(dialogues, dialogues);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        EXPECT_EQ(main->Repertoire(), utilisateur + QLatin1Char('/'));
        for (const char* touches : {"135V", "82V", "71V"})
            for (const char c : QByteArray(touches))
                QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("PaPad") + QLatin1Char(c)), Qt::LeftButton);
        EXPECT_EQ(main->tableau().cellule(TableauMesures::ColMaxi, 1), QStringLiteral("135"));
        QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("SpSauve")), Qt::LeftButton);
        EXPECT_TRUE(main->close());
    }
    EXPECT_TRUE(dialogues.reponses.isEmpty());

    const QString donnees = utilisateur + QStringLiteral("/SyDiCardo-05032024-070409.dat");
    QFile fichier(donnees);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    EXPECT_EQ(octets.size(), FichierData::TailleFichier);
    EXPECT_EQ(octets.mid(FichierData::PositionChamp(2), 4), QByteArray("\x03"
                                                                       "135"));
    QFile config(utilisateur + QStringLiteral("/SyDiCardo.ini"));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_TRUE(config.readAll().contains("Nom=" + donnees.toUtf8()));
    EXPECT_TRUE(QFile::exists(utilisateur + QStringLiteral("/Sydicardo.prd")));

    // Beside the executable and in the program's shared folder: only what was installed.
    EXPECT_EQ(QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("sydicardo")});
    EXPECT_EQ(QDir(prefixe + QStringLiteral("/share/sydicardo")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("README.md")});
}
