// The file-open dialogs as the user sees them: the real dialog, its list of files.
#include "FichiersTestCommun.h"
#include "app/DialoguesQt.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace fichiers_test;

namespace {
// The names the dialog lists in its folder.
QStringList NomsAffiches(QFileDialog* dialogue)
{
    QStringList noms;
    const auto* vue = dialogue->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!vue || !vue->model())
        return noms;
    for (int i = 0; i < vue->model()->rowCount(vue->rootIndex()); ++i)
        noms << vue->model()->index(i, 0, vue->rootIndex()).data().toString();
    noms.sort();
    return noms;
}

// Waits until the dialog lists `attendus`, and returns what it listed last.
QStringList AttendreNoms(QFileDialog* dialogue, const QStringList& attendus)
{
    QStringList noms;
    const QDeadlineTimer limite(5000);
    while (!limite.hasExpired() && (noms = NomsAffiches(dialogue)) != attendus)
        QTest::qWait(20);
    return noms;
}

struct Vu {
    QStringList filtres;
    QStringList noms;         // with the first filter
    QStringList tousFichiers; // with "Tous les fichiers"
};

// Opens the menu command `action` with the real file dialog, notes what it lists
// with its first filter, then with "all files", and cancels it.
Vu Ouvrir(const char* action, const QStringList& premiers, const QStringList& tous)
{
    Programme p;
    p.env.ecrire(QStringLiteral("SyDiCardo.dat"), OctetsData(Journal(3)));
    p.env.ecrire(QStringLiteral("mesures.csv"), "a;b\r\n");
    p.env.ecrire(QStringLiteral("LISEZMOI"), "sans point");
    p.demarrer();
    p.env.dialogues.reponses = {Dialogues::Reponse::Oui};
    Vu vu;
    p.env.dialogues.surFichier = [&](QWidget* parent, const QString& dossier, const QString& nom,
                                     const QString& filtre) {
        QTimer::singleShot(0, [&] {
            auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogue)
                return;
            vu.filtres = dialogue->nameFilters();
            vu.noms = AttendreNoms(dialogue, premiers);
            dialogue->selectNameFilter(dialogue->nameFilters().value(1));
            vu.tousFichiers = AttendreNoms(dialogue, tous);
            dialogue->reject();
        });
        DialoguesQt reels;
        return reels.ouvrirFichier(parent, dossier, nom, filtre);
    };
    p.fenetres->WdMain()->findChild<QAction*>(QString::fromLatin1(action))->trigger();
    return vu;
}
} // namespace

TEST(DialogueOuverture, TheCsvImportListsTheCsvFilesAtOnceAndAllFilesShowsNamesWithoutADot)
{
    // The running program holds its journal through "SyDiCardo.verrou".
    const QStringList tous{"LISEZMOI", "SyDiCardo.dat", "SyDiCardo.verrou", "mesures.csv"};
    const Vu vu = Ouvrir("MenuItem5", {"mesures.csv"}, tous);
    EXPECT_EQ(vu.filtres, (QStringList{"Fichiers CSV (*.csv)", "Tous les fichiers (*)"}));
    EXPECT_EQ(vu.noms, QStringList{"mesures.csv"});
    EXPECT_EQ(vu.tousFichiers, tous);
}

TEST(DialogueOuverture, TheDataFileDialogListsTheDataFilesAndAllFilesShowsNamesWithoutADot)
{
    // The running program holds its journal through "SyDiCardo.verrou".
    const QStringList tous{"LISEZMOI", "SyDiCardo.dat", "SyDiCardo.verrou", "mesures.csv"};
    const Vu vu = Ouvrir("MenuItem4", {"SyDiCardo.dat"}, tous);
    EXPECT_EQ(vu.filtres, (QStringList{"Fichiers Data (*.dat)", "Tous les fichiers (*)"}));
    EXPECT_EQ(vu.noms, QStringList{"SyDiCardo.dat"});
    EXPECT_EQ(vu.tousFichiers, tous);
}
