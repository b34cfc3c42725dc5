// Writes made to fail at chosen bytes, for every file the program writes: the file
// on disk is the old version or the complete new one, never a mix; the user is told;
// no temporary file stays behind; the next save works.
#include "Pannes.h"
#include "app/TWdMain.h"
#include "journal/core/FichierCsv.h"
#include "support/AccesDefaillant.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

using namespace pannes;

namespace {
// The start of every piece the file layer writes and the bytes on each side of it,
// memory page edges, and the first and last bytes of the file.
std::set<qint64> DecalagesRemarquables(qint64 taille)
{
    std::set<qint64> decalages = {0, 1, 2, 4095, 4096, 4097, taille / 2, taille - 2, taille - 1};
    for (qint64 bloc = AccesFichiers::TailleBloc; bloc < taille; bloc += AccesFichiers::TailleBloc)
        decalages.insert({bloc - 1, bloc, bloc + 1});
    std::erase_if(decalages, [&](qint64 d) { return d < 0 || d >= taille; });
    return decalages;
}

// Replaces `ancien` by `nouveau` at `chemin` through the layer, failing at each of
// the offsets; the file must stay `ancien`, alone in its folder.
testing::AssertionResult EchouerA(const QString& chemin, const QByteArray& ancien, const QByteArray& nouveau,
                                  const std::set<qint64>& decalages)
{
    const QString dossier = QFileInfo(chemin).path();
    const QStringList entrees = Entrees(dossier);
    AccesDefaillant acces;
    for (qint64 decalage : decalages) {
        acces.echecEcritureA = decalage;
        const AccesFichiers::Ecriture resultat = acces.remplacer(chemin, nouveau);
        if (resultat != AccesFichiers::Ecriture::EcritureImpossible)
            return testing::AssertionFailure() << "failing at byte " << decalage << " was not reported";
        if (LireOctets(chemin) != ancien)
            return testing::AssertionFailure() << "failing at byte " << decalage << " changed the file";
        if (Entrees(dossier) != entrees)
            return testing::AssertionFailure() << "failing at byte " << decalage << " left "
                                               << Entrees(dossier).join(QStringLiteral(", ")).toStdString();
    }
    acces.echecEcritureA = -1;
    if (acces.remplacer(chemin, nouveau) != AccesFichiers::Ecriture::Reussie || LireOctets(chemin) != nouveau)
        return testing::AssertionFailure() << "the save after the failures did not write the new version";
    return testing::AssertionSuccess();
}
} // namespace

TEST(PannesEcriture, TheDataFileFailingAtEveryRecordBoundaryStaysTheOldVersion)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("SyDiCardo.dat"));
    const QByteArray ancien = OctetsJournal(JournalPlein(0));
    const QByteArray nouveau = OctetsJournal(JournalPlein(1));
    ASSERT_EQ(nouveau.size(), 1376000);
    EcrireOctets(chemin, ancien);
    std::set<qint64> decalages = DecalagesRemarquables(nouveau.size());
    for (qint64 r = 0; r < TableauMesures::NbLignes; ++r)
        decalages.insert(r * FichierData::TailleEnregistrement);
    EXPECT_GE(decalages.size(), 4000u + 60u);
    EXPECT_TRUE(EchouerA(chemin, ancien, nouveau, decalages));
    std::printf("[  pannes  ] data file: %zu write failures, the old file whole after each\n", decalages.size());
}

TEST(PannesEcriture, TheCsvExportFailingAtEveryLineBoundaryStaysTheOldExport)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Sydicardo.csv"));
    const QByteArray ancien = ExporterCsv(JournalPlein(0));
    const QByteArray nouveau = ExporterCsv(JournalPlein(1));
    EcrireOctets(chemin, ancien);
    std::set<qint64> decalages = DecalagesRemarquables(nouveau.size());
    decalages.insert(0);
    for (qsizetype fin = nouveau.indexOf('\n'); fin >= 0 && fin + 1 < nouveau.size();
         fin = nouveau.indexOf('\n', fin + 1))
        decalages.insert(fin + 1);
    EXPECT_GE(decalages.size(), 4001u);
    EXPECT_TRUE(EchouerA(chemin, ancien, nouveau, decalages));
    std::printf("[  pannes  ] CSV export: %zu write failures, the old export whole after each\n", decalages.size());
}

namespace {
// Where a write fails for each writer through its window; every byte for the small files.
std::set<qint64> DecalagesFenetre(const QString& fichier, qint64 taille)
{
    std::set<qint64> d;
    if (fichier == Prd || fichier == Ini) {
        for (qint64 i = 0; i < taille; ++i)
            d.insert(i);
        return d;
    }
    d = DecalagesRemarquables(taille);
    if (fichier == Dat) {
        for (qint64 r : {1, 2, 3, 190, 191, 1000, 2000, 3998, 3999})
            d.insert(r * FichierData::TailleEnregistrement);
    } else {
        // The start of every hundredth line of the export.
        const QByteArray csv = ExporterCsv(JournalPlein(1));
        qsizetype debut = 0;
        for (int ligne = 0; debut < taille; ++ligne) {
            if (ligne % 100 == 0)
                d.insert(debut);
            const qsizetype fin = csv.indexOf('\n', debut);
            if (fin < 0)
                break;
            debut = fin + 1;
        }
    }
    return d;
}
} // namespace

TEST(PannesEcriture, EveryWriterThroughItsWindowKeepsTheOldFileAndSaysSo)
{
    size_t total = 0;
    for (const Ecrivain& e : Ecrivains()) {
        SCOPED_TRACE(e.nom);
        Programme p;
        DemarrerAvecAnciensFichiers(p);
        e.preparer(p);
        AccesDefaillant& acces = p.env.acces;
        const QByteArray ancien = Ancien(p, e.fichier);
        // The data file written back behind the program's back is a change it asks
        // about before replacing it: the answer is yes.
        const auto sauver = [&] {
            if (e.fichier == Dat)
                p.env.dialogues.reponses = {Dialogues::Reponse::Oui};
            e.sauver(p);
        };

        // The complete new version, from a save that works; then the old one back.
        sauver();
        const QByteArray nouveau = p.env.lire(e.fichier);
        ASSERT_TRUE(e.verifier(p, nouveau));
        ASSERT_NE(nouveau, ancien);
        p.env.ecrire(e.fichier, ancien);
        const QStringList entrees = Entrees(p.env.repertoire());
        const QString dossierSauvegardes = p.env.chemin(QStringLiteral("sauvegardes"));
        const QStringList sauvegardes = Entrees(dossierSauvegardes);

        std::vector<qint64> decalages;
        for (qint64 d : DecalagesFenetre(e.fichier, nouveau.size()))
            decalages.push_back(d);
        decalages.push_back(-1); // every byte written, then the rename fails
        for (qint64 d : decalages) {
            acces.echecEcritureA = d;
            acces.echecValidation = d < 0;
            p.env.dialogues.informations.clear();
            sauver();
            ASSERT_EQ(p.env.lire(e.fichier), ancien) << "failing at byte " << d;
            ASSERT_EQ(p.env.dialogues.informations, QStringList{e.messageEcriture}) << "failing at byte " << d;
            ASSERT_EQ(Entrees(p.env.repertoire()), entrees) << "failing at byte " << d;
            ASSERT_EQ(Entrees(dossierSauvegardes), sauvegardes) << "failing at byte " << d;
        }
        total += decalages.size();

        // The program goes on: the next save writes the new version whole.
        acces.echecEcritureA = -1;
        acces.echecValidation = false;
        sauver();
        EXPECT_EQ(p.env.lire(e.fichier), nouveau);
        std::printf("[  pannes  ] %s through its window: %zu write failures, each said, nothing lost\n", e.nom,
                    decalages.size());
    }
    EXPECT_GT(total, 250u);
}

// The backup a save of the journal makes first, failing at chosen bytes: the save
// goes on and says the backup failed; nothing half written stays among the backups.
TEST(PannesEcriture, TheBackupCopyFailingAnywhereNeverStopsTheSave)
{
    Programme p;
    DemarrerAvecAnciensFichiers(p);
    TWdMain* m = p.fenetres->WdMain();
    AccesDefaillant& acces = p.env.acces;
    const QString dossier = p.env.chemin(QStringLiteral("sauvegardes"));
    const QString message = QStringLiteral("Le fichier \"SyDiCardo.dat\" est sauvegardé, mais sa version précédente "
                                           "n'a pas pu être gardée dans le dossier des sauvegardes : ") +
                            dossier;
    // One backup there already, so the folder exists.
    m->tableau().remplacerTout(JournalPlein(1));
    m->MenuItem2Click();
    const QStringList sauvegardes = Entrees(dossier);
    ASSERT_EQ(sauvegardes.size(), 1);
    const QStringList entrees = Entrees(p.env.repertoire());

    std::set<qint64> decalages = DecalagesRemarquables(FichierData::TailleFichier);
    for (qint64 r : {1, 2, 190, 1000, 2000, 3999})
        decalages.insert(r * FichierData::TailleEnregistrement);
    decalages.insert(-1); // every byte written, then the rename fails
    int version = 0;
    for (qint64 d : decalages) {
        acces.echecSauvegardeA = d;
        acces.echecValidationSauvegarde = d < 0;
        p.env.dialogues.informations.clear();
        m->tableau().remplacerTout(JournalPlein(version));
        m->MenuItem2Click();
        ASSERT_EQ(p.env.lire(Dat), OctetsJournal(JournalPlein(version))) << "failing at byte " << d;
        ASSERT_EQ(p.env.dialogues.informations, QStringList{message}) << "failing at byte " << d;
        ASSERT_EQ(Entrees(dossier), sauvegardes) << "failing at byte " << d;
        ASSERT_EQ(Entrees(p.env.repertoire()), entrees) << "failing at byte " << d;
        version = 1 - version;
    }
    acces.echecSauvegardeA = -1;
    acces.echecValidationSauvegarde = false;
    p.env.dialogues.informations.clear();
    m->tableau().remplacerTout(JournalPlein(version));
    m->MenuItem2Click();
    EXPECT_EQ(Entrees(dossier).size(), 2);
    EXPECT_TRUE(p.env.dialogues.informations.isEmpty());
    std::printf("[  pannes  ] backup copy through its window: %zu write failures, the save done and the failure "
                "said each time\n",
                decalages.size());
}
