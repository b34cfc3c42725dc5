#include "app/TWdMain.h"
#include "journal/core/FichierData.h"
#include "journal/core/FichierProduits.h"
#include "support/Environnement.h"
#include "support/JournalExemple.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// The pictures of the README: the program started on a lifelike journal of 480
// readings with their products, a reading being typed, then each graph window
// opened from its button on the last reading. With $SYDICARDO_CAPTURES set (scripts/captures.sh sets it
// to docs/), each window is saved there as it shows.
TEST(CapturesReadme, MainWindowAndBothGraphWindowsOnALifelikeJournal)
{
    Programme p;
    TableauMesures journal;
    RemplirJournal(journal, 480);
    // The sample empties row 250: here the readings run on to the last one.
    Ecrire(journal, 250,
           {.date = journal.cellule(TableauMesures::ColDate, 249),
            .heure = QStringLiteral("21:38:40"),
            .maxima = QStringLiteral("131"),
            .minima = QStringLiteral("83"),
            .pulsation = QStringLiteral("70")});
    RemplirProduits(journal, 480);
    std::vector<TableauMesures::Ligne> lignes;
    for (int ligne = 1; ligne <= TableauMesures::NbLignes; ++ligne)
        lignes.push_back(journal.ligne(ligne));
    ImageFichier image;
    image.copierLignes(lignes);
    p.env.ecrire(QStringLiteral("SyDiCardo.dat"), image.octets());
    p.env.ecrire(QStringLiteral("SyDiCardo.ini"),
                 ("[Data]\nNom=" + p.env.chemin(QStringLiteral("SyDiCardo.dat")) + "\n[Aide]\nDemarrage=1\n").toUtf8());
    p.env.ecrire(NomFichierProduits,
                 ComposerProduits({QStringLiteral("Ramipril 5 mg"), QStringLiteral("Kardégic 75 mg")}));
    p.env.horloge.regler(QDateTime(QDate(2024, 8, 29), QTime(10, 9, 36)));
    QStringList vues;
    p.env.dialogues.surFenetreModale = [&vues](QWidget* fenetre) {
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
        vues << fenetre->findChild<QLabel*>(QStringLiteral("PaLgFin"))->text();
        Capturer(fenetre, fenetre->objectName() == QStringLiteral("WdGraphe") ? QStringLiteral("graphe1")
                                                                              : QStringLiteral("graphe3"));
        fenetre->hide();
    };
    p.demarrer();
    TWdMain* main = p.fenetres->WdMain();
    ASSERT_TRUE(p.env.dialogues.questions.isEmpty());
    ASSERT_EQ(main->tableau().ligneCourante(), 481);

    // The clock shows its hands, and the next reading is on its way: Maxima and Minima typed.
    main->Timer1Timer();
    for (const char c : QByteArray("128V79V"))
        QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("PaPad") + QLatin1Char(c)), Qt::LeftButton);
    EXPECT_EQ(main->findChild<QLineEdit*>(QStringLiteral("EdDelta"))->text(), QStringLiteral("49"));
    Capturer(main, QStringLiteral("fenetre-principale"));

    // One row up, on the last reading: both graphs open on the window that ends there.
    QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("SpHaut")), Qt::LeftButton);
    QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("SpeedButton2")), Qt::LeftButton);
    QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("SpeedButton4")), Qt::LeftButton);
    EXPECT_EQ(vues, (QStringList{QStringLiteral("480"), QStringLiteral("480")}));
}
