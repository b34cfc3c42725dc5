#include "app/TWdMain.h"
#include "journal/core/FichierData.h"
#include "support/Environnement.h"
#include "support/JournalExemple.h"

#include <QAction>
#include <QFile>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

// The README's picture of the preview: an OMRON connect export opened from the
// menu over a journal that already holds one of its readings. With
// $SYDICARDO_CAPTURES set (scripts/captures.sh sets it to docs/), the window is
// saved there as import-apercu.png.
TEST(CapturesReadme, ImportPreviewOfAnOmronExport)
{
    Programme p;
    TableauMesures journal;
    RemplirJournal(journal, 40);
    Ecrire(journal, 41,
           {.date = QStringLiteral("12/01/2025"),
            .heure = QStringLiteral("08:12:00"),
            .maxima = QStringLiteral("135"),
            .minima = QStringLiteral("82"),
            .pulsation = QStringLiteral("71")});
    std::vector<TableauMesures::Ligne> lignes;
    for (int ligne = 1; ligne <= TableauMesures::NbLignes; ++ligne)
        lignes.push_back(journal.ligne(ligne));
    ImageFichier image;
    image.copierLignes(lignes);
    p.env.ecrire(QStringLiteral("SyDiCardo.dat"), image.octets());
    QFile exportation(QStringLiteral(SYDICARDO_FIXTURES_IMPORT "/omron_us.csv"));
    ASSERT_TRUE(exportation.open(QIODevice::ReadOnly));
    p.env.ecrire(QStringLiteral("omron_us.csv"), exportation.readAll());
    p.env.dialogues.fichiers = {p.env.chemin(QStringLiteral("omron_us.csv"))};
    int lues = -1;
    p.env.dialogues.surFenetreModale = [&lues](QWidget* fenetre) {
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
        lues = fenetre->findChild<QTableView*>(QStringLiteral("GrApercu"))->model()->rowCount();
        Capturer(fenetre, QStringLiteral("import-apercu"));
        fenetre->hide();
    };
    p.demarrer();
    p.fenetres->WdMain()->findChild<QAction*>(QStringLiteral("MenuItem14"))->trigger();
    EXPECT_EQ(lues, 2) << "three readings, one of them in the journal";
}
