// A journal that cannot be read at start is never lost to the next save: its bytes
// are kept beside it first, and a short one offers to recover its whole records.
#include "FichiersTestCommun.h"
#include "support/AccesDefaillant.h"
#include "support/Impression.h"

#include <QAction>
#include <QDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace fichiers_test;

namespace {
const QString Dat = QStringLiteral("SyDiCardo.dat");
// The kept copy is named after the data file, then ".illisible-" and the environment's date and
// time.
const QString Conserve = QStringLiteral("SyDiCardo.dat.illisible-20240305-070409");
const QString LectureImpossible = QStringLiteral("Lecture du fichier \"SyDiCardo.dat\" impossible.");

// entiers is the number of whole 344-byte records the short journal holds.
QString QuestionRecuperer(int entiers)
{
    return QStringLiteral("Le fichier \"SyDiCardo.dat\" est incomplet : il ne contient que %1 enregistrement(s) "
                          "entier(s) sur 4000. Récupérer les mesures de ces enregistrements ?")
        .arg(entiers);
}

QString MessageConserve(const Programme& p, const QString& nom)
{
    return QStringLiteral("Le fichier \"SyDiCardo.dat\", qui n'a pas pu être lu, est conservé avant d'être "
                          "remplacé : ") +
           p.env.chemin(nom);
}

// The ways a user saves: the button, the menu, and Oui when closing.
enum class Facon { Bouton, Menu, Fermeture };

// Saves the way a user would. Fermeture queues Oui for the question asked on closing, then closes
// the window.
void Sauver(Programme& p, Facon facon)
{
    TWdMain* m = p.fenetres->WdMain();
    switch (facon) {
    case Facon::Bouton:
        QTest::mouseClick(m->findChild<QToolButton*>(QStringLiteral("SpSauve")), Qt::LeftButton);
        break;
    case Facon::Menu:
        m->findChild<QAction*>(QStringLiteral("MenuItem2"))->trigger();
        break;
    case Facon::Fermeture:
        p.env.dialogues.reponses = {Reponse::Oui};
        m->close();
        break;
    }
}

// The journal cut at a million bytes: 2906 whole records and part of one more.
QByteArray Coupe() { return OctetsData(Journal(3000)).left(1000000); }
} // namespace

TEST(JournalIllisible, TheFirstSaveKeepsTheUnreadableBytesBesideItWhateverTheWayOfSaving)
{
    for (Facon facon : {Facon::Bouton, Facon::Menu, Facon::Fermeture}) {
        SCOPED_TRACE(static_cast<int>(facon));
        Programme p;
        p.env.ecrire(Dat, Coupe());
        p.demarrer(); // recovery declined: the script answers Non
        TWdMain* m = p.fenetres->WdMain();
        // 1000000 bytes hold 2906 whole records (999664 bytes) and 336 bytes of one more.
        EXPECT_EQ(p.env.dialogues.questions, QStringList{QuestionRecuperer(2906)});
        EXPECT_EQ(p.env.dialogues.informations, QStringList{LectureImpossible});
        EXPECT_EQ(m->couleurGrille(), RougeClair) << "the table is not what the file holds";
        EXPECT_TRUE(MemesLignes(m->tableau().lignes(), Journal(0)));

        // One change, so that the save below has something to write.
        m->tableau().setLigne(1, Mesure(1));
        p.env.dialogues.informations.clear();
        Sauver(p, facon);
        // The first save copies the unread bytes under the kept name before writing the table over
        // the journal.
        EXPECT_EQ(p.env.lire(Conserve), Coupe()) << "the bytes are kept, whole";
        EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(1)));
        EXPECT_EQ(p.env.dialogues.informations, QStringList{MessageConserve(p, Conserve)});
        // The colour is waited for only while the window is still open.
        if (facon != Facon::Fermeture) {
            EXPECT_TRUE(AttendreCouleur(m, Creme));
        }

        // Kept once: the next save does not copy the journal it wrote itself.
        if (facon == Facon::Menu) {
            p.env.dialogues.informations.clear();
            m->tableau().setLigne(2, Mesure(2));
            Sauver(p, facon);
            EXPECT_TRUE(p.env.dialogues.informations.isEmpty());
            // After a second save there is still only one kept copy.
            EXPECT_EQ(QDir(p.env.repertoire()).entryList({QStringLiteral("*.illisible-*")}), QStringList{Conserve});
        }
    }
}

TEST(JournalIllisible, DecliningANewFileKeepsAnUnreadableDefaultFileToo)
{
    Programme p;
    // 5000 bytes hold 14 whole records (4816 bytes), so the recovery question counts 14.
    p.env.ecrire(Dat, QByteArray(5000, '\x07'));
    p.env.ecrire(QStringLiteral("SyDiCardo.ini"), "[Data]\nNom=/nulle/part/parti.dat\n");
    // The first Non declines a new file and the second declines recovery. The unreadable default
    // file is then opened empty, and its bytes are kept on the first save.
    p.env.dialogues.reponses = {Reponse::Non, Reponse::Non};
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    EXPECT_EQ(p.env.dialogues.questions, (QStringList{QuestionDemarrage, QuestionRecuperer(14)}));
    EXPECT_EQ(p.env.dialogues.informations, QStringList{LectureImpossible});
    EXPECT_EQ(m->NomFichier(), p.env.chemin(Dat));
    EXPECT_EQ(m->couleurGrille(), RougeClair);
    m->tableau().setLigne(1, Mesure(1));
    m->MenuItem2Click();
    EXPECT_EQ(p.env.lire(Conserve), QByteArray(5000, '\x07'));
    EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(1)));
}

TEST(JournalIllisible, AKeptCopyNeverReplacesAnExistingFile)
{
    Programme p;
    p.env.ecrire(Dat, QByteArray(10, '\x01'));
    // The kept name and its -2 form are both taken, so the copy goes to -3 and neither existing
    // file is overwritten.
    p.env.ecrire(Conserve, "déjà là");
    p.env.ecrire(Conserve + QStringLiteral("-2"), "aussi");
    p.demarrer();
    p.fenetres->WdMain()->MenuItem2Click();
    EXPECT_EQ(p.env.lire(Conserve), "déjà là");
    EXPECT_EQ(p.env.lire(Conserve + QStringLiteral("-2")), "aussi");
    EXPECT_EQ(p.env.lire(Conserve + QStringLiteral("-3")), QByteArray(10, '\x01'));
    EXPECT_EQ(p.env.dialogues.informations.last(), MessageConserve(p, Conserve + QStringLiteral("-3")));
}

// A file whose bytes cannot even be read cannot be kept: it is then not replaced.
TEST(JournalIllisible, AFileThatCannotBeKeptIsNotReplaced)
{
    Programme p;
    const QByteArray octets = OctetsData(Journal(8));
    p.env.ecrire(Dat, octets);
    // Reads fail at 5000 bytes, so the full-size journal can be neither read nor copied. Being
    // full size, it offers no recovery.
    p.env.acces.echecLectureA = 5000;
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    EXPECT_TRUE(p.env.dialogues.questions.isEmpty()) << "a journal of full size has nothing to recover";
    EXPECT_EQ(p.env.dialogues.informations, QStringList{LectureImpossible});
    m->tableau().setLigne(1, Mesure(1));
    p.env.dialogues.informations.clear();
    // The save returns false: the journal keeps its bytes, the table stays modified and the grid
    // stays red.
    EXPECT_FALSE(m->SauverFichier(m->NomFichier()));
    EXPECT_EQ(p.env.dialogues.informations,
              QStringList{QStringLiteral("Sauvegarde du fichier SyDiCardo.dat impossible. Ce fichier n'a pas pu être "
                                         "lu ni conservé à part : il n'est pas remplacé.")});
    EXPECT_EQ(p.env.lire(Dat), octets);
    EXPECT_TRUE(m->tableau().estModifie());
    EXPECT_EQ(m->couleurGrille(), RougeClair);

    // Readable again: kept, then replaced.
    p.env.acces.echecLectureA = -1;
    // With reads working again, the same save first keeps a copy, then writes the table.
    EXPECT_TRUE(m->SauverFichier(m->NomFichier()));
    EXPECT_EQ(p.env.lire(Conserve), octets);
    EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(1)));
}

TEST(JournalIllisible, ShortOrCutJournalsOfferToRecoverTheirWholeRecords)
{
    // At 344 bytes a record, 100 × 344 is exactly 100 records, and 344 + 172 is one whole record
    // and half of the next. Only whole records are recovered.
    const QByteArray plein = OctetsData(Journal(3000));
    const struct {
        const char* nom;
        QByteArray octets;
        int entiers;
        int mesures;
    } cas[] = {
        {"a million bytes", plein.left(1000000), 2906, 2906},
        {"one byte short", OctetsData(Journal(4000)).left(1375999), 3999, 3999},
        {"exactly 100 records", plein.left(100 * 344), 100, 100},
        {"one record and a half", plein.left(344 + 172), 1, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Programme p;
        p.env.ecrire(Dat, c.octets);
        p.env.dialogues.reponses = {Reponse::Oui};
        p.demarrer();
        TWdMain* m = p.fenetres->WdMain();
        EXPECT_EQ(p.env.dialogues.questions, QStringList{QuestionRecuperer(c.entiers)});
        EXPECT_EQ(p.env.dialogues.informations,
                  QStringList{QStringLiteral("%1 mesure(s) récupérée(s) du fichier \"SyDiCardo.dat\". Le fichier "
                                             "incomplet sera conservé à côté de lui avant la prochaine sauvegarde.")
                                  .arg(c.mesures)});
        const std::vector<Ligne> attendu = Journal(c.entiers);
        EXPECT_TRUE(MemesLignes(m->tableau().lignes(), attendu));
        // The current row follows the last recovered reading, at most 4000: 3999 recovered
        // readings give 4000.
        EXPECT_EQ(m->tableau().ligneCourante(), std::min(c.mesures + 1, 4000));
        EXPECT_TRUE(m->tableau().estModifie()) << "the recovered readings are not saved yet";
        EXPECT_EQ(m->couleurGrille(), RougeClair);
        // Recovery only fills the table; the journal is first written at the save below.
        EXPECT_EQ(p.env.lire(Dat), c.octets) << "nothing written at start";

        p.env.dialogues.informations.clear();
        m->MenuItem2Click();
        EXPECT_EQ(p.env.lire(Conserve), c.octets);
        EXPECT_EQ(p.env.lire(Dat), OctetsData(attendu));
        EXPECT_EQ(m->couleurGrille(), Creme);
    }
}

// A journal longer than 4000 records holds readings no table can hold: saved as it
// is read, they would be gone. It is a damaged journal: said, its first records
// recovered when asked, and its bytes, all of them, kept beside it before it is replaced.
TEST(JournalIllisible, AJournalLongerThanTheTableIsDamagedAndKeptWhole)
{
    const QByteArray plein = OctetsData(Journal(4000));
    // Full table plus one more 344-byte record: 1376344 bytes.
    const QByteArray long_ = plein + OctetsData(Journal(1)).left(344);
    for (const Reponse reponse : {Reponse::Oui, Reponse::Non}) {
        SCOPED_TRACE(reponse == Reponse::Oui ? "recovered" : "not recovered");
        Programme p;
        p.env.ecrire(Dat, long_);
        p.env.dialogues.reponses = {reponse};
        p.demarrer();
        TWdMain* m = p.fenetres->WdMain();
        // Only the start and the end of the question are compared.
        ASSERT_EQ(p.env.dialogues.questions.size(), 1);
        EXPECT_TRUE(p.env.dialogues.questions[0].startsWith(
            QStringLiteral("Le fichier \"SyDiCardo.dat\" est endommagé : il compte 1")))
            << p.env.dialogues.questions[0].toStdString();
        EXPECT_TRUE(p.env.dialogues.questions[0].endsWith(
            QStringLiteral("Récupérer les mesures de ses 4000 premiers enregistrements ?")));
        EXPECT_EQ(p.env.lire(Dat), long_) << "nothing written at start";
        if (reponse == Reponse::Oui) {
            EXPECT_EQ(p.env.dialogues.informations,
                      QStringList{QStringLiteral("4000 mesure(s) récupérée(s) du fichier \"SyDiCardo.dat\". Le fichier "
                                                 "endommagé, entier, sera conservé à côté de lui avant la prochaine "
                                                 "sauvegarde.")});
            EXPECT_TRUE(MemesLignes(m->tableau().lignes(), Journal(4000)));
            EXPECT_EQ(m->couleurGrille(), RougeClair);
        } else {
            EXPECT_EQ(p.env.dialogues.informations, QStringList{LectureImpossible});
        }
        m->MenuItem2Click();
        EXPECT_EQ(p.env.lire(Conserve), long_) << "every byte kept, the record beyond the table's end included";
        // The rewritten journal has exactly the table's size; the extra record survives only in
        // the kept copy.
        EXPECT_EQ(p.env.lire(Dat).size(), plein.size());
        if (reponse == Reponse::Oui) {
            // When recovered, the first 4000 records are written back exactly as they were.
            EXPECT_EQ(p.env.lire(Dat), plein);
        }
    }
}
