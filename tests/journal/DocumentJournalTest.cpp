#include "journal/core/DocumentJournal.h"
#include "platform/core/Horloge.h"
#include "support/AccesDefaillant.h"
#include "support/HorlogeFixe.h"
#include "support/Impression.h"
#include "support/JournalExemple.h"
#include "support/LigneTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Ligne = TableauMesures::Ligne;
using Lecture = DocumentJournal::Lecture;
using Ecriture = AccesFichiers::Ecriture;

namespace {
Ligne Mesure(const QString& maxi)
{
    return LigneTest{.maxima = maxi, .minima = QStringLiteral("80"), .pulsation = QStringLiteral("64")}.ligne();
}

// A clock that moves on by one second each time it is read.
class HorlogeQuiAvance final : public Horloge {
public:
    explicit HorlogeQuiAvance(QDateTime debut) : m_instant(std::move(debut)) {}
    QDateTime maintenant() const override
    {
        const QDateTime lu = m_instant;
        m_instant = m_instant.addSecs(1);
        return lu;
    }

private:
    mutable QDateTime m_instant;
};

// A journal over a fresh program folder, without any window.
struct Document {
    QTemporaryDir dossier;
    TableauMesures tableau;
    AccesDefaillant acces;
    HorlogeFixe horloge{QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9))};
    DocumentJournal journal{tableau, acces, horloge};

    Document() { journal.setRepertoire(dossier.path() + QLatin1Char('/')); }
    QString chemin(const QString& nom) const { return journal.chemin(nom); }
    void ecrire(const QString& nom, const QByteArray& octets) const
    {
        QFile f(chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(octets), octets.size());
    }
    QByteArray lire(const QString& nom) const
    {
        QFile f(chemin(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
} // namespace

// The three ways a start can go: the settings name a file that is read; no file and
// a new one; no file, the new one declined, and the default file read when it exists.
TEST(DocumentJournal, StartReadsTheFileTheSettingsName)
{
    Document d;
    d.ecrire(QStringLiteral("journal.dat"),
             OctetsJournal({Mesure(QStringLiteral("131")), Mesure(QStringLiteral("132"))}));
    d.ecrire(DocumentJournal::NomConfig, "[Data]\nNom=" + d.chemin(QStringLiteral("journal.dat")).toUtf8() + "\n");

    EXPECT_EQ(d.journal.lireConfig().etat, LectureConfig::Etat::Lu);
    ASSERT_TRUE(d.journal.fichierCourantExiste());
    const DocumentJournal::ResultatLecture lecture = d.journal.lire(d.journal.nomFichier());
    EXPECT_TRUE(lecture.lue());
    EXPECT_EQ(lecture.textesMalCodes, 0);
    EXPECT_EQ(d.tableau.cellule(TableauMesures::ColMaxi, 2), QStringLiteral("132"));
    EXPECT_FALSE(d.tableau.estModifie());
    EXPECT_EQ(d.journal.image().octets(), d.lire(QStringLiteral("journal.dat")));
}

TEST(DocumentJournal, StartWithoutAFileCreatesADatedOneHoldingTheEmptyTable)
{
    Document d;
    EXPECT_EQ(d.journal.lireConfig().etat, LectureConfig::Etat::Absent);
    EXPECT_EQ(d.journal.nomFichier(), d.chemin(QStringLiteral("SyDiCardo.dat")));
    EXPECT_FALSE(d.journal.fichierCourantExiste());

    const DocumentJournal::NouveauFichier nouveau = d.journal.nommerNouveauFichier();
    EXPECT_EQ(nouveau.date, QStringLiteral("05/03/2024"));
    EXPECT_EQ(nouveau.heure, QStringLiteral("07:04:09"));
    EXPECT_EQ(nouveau.nom, QStringLiteral("SyDiCardo-05032024-070409.dat"));
    EXPECT_EQ(d.journal.creer(nouveau).ecriture, Ecriture::Reussie);
    EXPECT_EQ(d.journal.nomFichier(), nouveau.chemin);
    EXPECT_EQ(d.lire(nouveau.nom), OctetsJournal({}));
}

TEST(DocumentJournal, StartDeclinedAdoptsTheDefaultFileAndReadsItOnlyWhenItExists)
{
    {
        Document d;
        d.journal.lireConfig();
        d.journal.setNomFichier(d.chemin(QStringLiteral("parti.dat")));
        EXPECT_EQ(d.journal.adopterFichierDefaut().etat, Lecture::Absente);
        EXPECT_EQ(d.journal.nomFichier(), d.chemin(QStringLiteral("SyDiCardo.dat")));
        EXPECT_FALSE(QFile::exists(d.journal.nomFichier())) << "nothing is written before the user saves";
    }
    {
        Document d;
        d.ecrire(QStringLiteral("SyDiCardo.dat"), OctetsJournal({Mesure(QStringLiteral("140"))}));
        EXPECT_TRUE(d.journal.adopterFichierDefaut().lue());
        EXPECT_EQ(d.tableau.cellule(TableauMesures::ColMaxi, 1), QStringLiteral("140"));
    }
}

// Only a file read whole replaces anything: a short file, a file that breaks off
// while it is read, a folder or a missing file leave the table, the image and the
// current file as they were.
TEST(DocumentJournal, AFailedReadChangesNothing)
{
    Document d;
    d.tableau.setLigne(1, Mesure(QStringLiteral("121")));
    d.journal.setNomFichier(d.chemin(QStringLiteral("courant.dat")));
    d.journal.tableauVersImage();
    const QByteArray image = d.journal.image().octets();
    d.ecrire(QStringLiteral("court.dat"), OctetsJournal({Mesure(QStringLiteral("150"))}).left(1000000));
    d.ecrire(QStringLiteral("coupe.dat"), OctetsJournal({Mesure(QStringLiteral("150"))}));
    QDir(d.dossier.path()).mkdir(QStringLiteral("dossier.dat"));

    struct Cas {
        const char* nom;
        Lecture attendu;
        qint64 echecLectureA;
    };
    for (const Cas& c : {Cas{"court.dat", Lecture::Illisible, -1}, Cas{"coupe.dat", Lecture::Illisible, 5000},
                         Cas{"dossier.dat", Lecture::Illisible, -1}, Cas{"absent.dat", Lecture::Absente, -1}}) {
        SCOPED_TRACE(c.nom);
        d.acces.echecLectureA = c.echecLectureA;
        EXPECT_EQ(d.journal.lire(d.chemin(QString::fromLatin1(c.nom))).etat, c.attendu);
        EXPECT_EQ(d.tableau.cellule(TableauMesures::ColMaxi, 1), QStringLiteral("121"));
        EXPECT_TRUE(d.tableau.estModifie());
        EXPECT_EQ(d.journal.nomFichier(), d.chemin(QStringLiteral("courant.dat")));
        EXPECT_EQ(d.journal.image().octets(), image);
    }
}

// The name, the date and the time of a new file come from one reading of the clock:
// a second before midnight, a second reading would give the next day's time.
TEST(DocumentJournal, ANewFileNameReadsTheClockOnce)
{
    TableauMesures tableau;
    HorlogeQuiAvance horloge(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
    DocumentJournal journal(tableau, AccesFichiers::disque(), horloge);
    journal.setRepertoire(QStringLiteral("/dossier/"));
    const DocumentJournal::NouveauFichier nouveau = journal.nommerNouveauFichier();
    EXPECT_EQ(nouveau.date, QStringLiteral("31/12/2024"));
    EXPECT_EQ(nouveau.heure, QStringLiteral("23:59:59"));
    EXPECT_EQ(nouveau.nom, QStringLiteral("SyDiCardo-31122024-235959.dat"));
    EXPECT_EQ(nouveau.chemin, QStringLiteral("/dossier/SyDiCardo-31122024-235959.dat"));
}

// A new file that cannot be written still becomes the current file, so the emptied
// table is never saved over the previous journal; the table stays unsaved.
TEST(DocumentJournal, ANewFileThatCannotBeWrittenStillBecomesCurrent)
{
    Document d;
    d.ecrire(QStringLiteral("ancien.dat"), OctetsJournal({Mesure(QStringLiteral("150"))}));
    d.journal.setNomFichier(d.chemin(QStringLiteral("ancien.dat")));
    d.tableau.setLigne(1, Mesure(QStringLiteral("150")));
    d.tableau.vider();
    d.acces.echecValidation = true;
    const DocumentJournal::NouveauFichier nouveau = d.journal.nommerNouveauFichier();
    EXPECT_EQ(d.journal.creer(nouveau).ecriture, Ecriture::EcritureImpossible);
    EXPECT_EQ(d.journal.nomFichier(), nouveau.chemin);
    EXPECT_FALSE(QFile::exists(nouveau.chemin));
    EXPECT_EQ(d.lire(QStringLiteral("ancien.dat")), OctetsJournal({Mesure(QStringLiteral("150"))}));
}

// Every file goes through the injected file layer: a save, the export, the
// settings and the products all fail when it fails, and the table stays unsaved.
TEST(DocumentJournal, EveryFileGoesThroughTheInjectedLayer)
{
    Document d;
    d.journal.lireConfig();
    d.tableau.setLigne(1, Mesure(QStringLiteral("133")));
    d.acces.echecValidation = true;
    EXPECT_EQ(d.journal.sauver(d.journal.nomFichier()).ecriture, Ecriture::EcritureImpossible);
    EXPECT_TRUE(d.tableau.estModifie());
    EXPECT_EQ(d.journal.exporterCsv(), Ecriture::EcritureImpossible);
    d.journal.reglages().aideFermee = true;
    EXPECT_EQ(d.journal.sauverConfig(), Ecriture::EcritureImpossible);
    d.journal.produits().remplacer(QStringList(10, QStringLiteral("A")));
    EXPECT_FALSE(d.journal.ecrireProduits());
    // Nothing but the lock this copy holds on its journal.
    EXPECT_EQ(QDir(d.dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("SyDiCardo.verrou")});

    d.acces.echecValidation = false;
    EXPECT_EQ(d.journal.sauver(d.journal.nomFichier()).ecriture, Ecriture::Reussie);
    EXPECT_FALSE(d.tableau.estModifie());
    EXPECT_EQ(d.lire(QStringLiteral("SyDiCardo.dat")), OctetsJournal({Mesure(QStringLiteral("133"))}));
}

// A CSV file read whole is written over the table and leaves it unsaved; one that
// cannot be read changes nothing.
TEST(DocumentJournal, ACsvImportReplacesTheTableOnlyWhenReadWhole)
{
    Document d;
    d.ecrire(QStringLiteral("a.csv"), "titre\r\n01/02/2024;08:00:00;141;91;70;;\r\n");
    const DocumentJournal::ResultatImport import = d.journal.importerCsv(d.chemin(QStringLiteral("a.csv")));
    EXPECT_TRUE(import.reussi);
    EXPECT_EQ(d.tableau.cellule(TableauMesures::ColMaxi, 1), QStringLiteral("141"));
    EXPECT_TRUE(d.tableau.estModifie());

    d.acces.echecLectureA = 10;
    EXPECT_FALSE(d.journal.importerCsv(d.chemin(QStringLiteral("a.csv"))).reussi);
    EXPECT_FALSE(d.journal.importerCsv(d.chemin(QStringLiteral("absent.csv"))).reussi);
    EXPECT_EQ(d.tableau.cellule(TableauMesures::ColMaxi, 1), QStringLiteral("141"));
}

// Readings from another device go after the last filled row, in date order, unsaved;
// the table is then no longer the file's, so the grid says so until the next save.
TEST(DocumentJournal, ImportedReadingsGoAfterTheLastFilledRowAndTheTableIsNoLongerTheFiles)
{
    Document d;
    d.ecrire(QStringLiteral("journal.dat"),
             OctetsJournal({Mesure(QStringLiteral("131")), {}, Mesure(QStringLiteral("133"))}));
    ASSERT_TRUE(d.journal.lire(d.chemin(QStringLiteral("journal.dat"))).lue());
    ASSERT_TRUE(d.journal.tableauDuFichier());

    const AjoutMesures ajout = d.journal.ajouterMesures({
        {.date = QDate(2024, 3, 7), .heure = QTime(21, 0), .maxima = 142, .minima = 88, .pulsation = 71},
        {.date = QDate(2024, 3, 6), .heure = QTime(8, 30), .maxima = 128, .minima = 79},
    });
    EXPECT_EQ(ajout.premiereLigne, 4);
    EXPECT_EQ(ajout.ajoutees, 2);
    EXPECT_EQ(ajout.laissees, 0);
    EXPECT_EQ(d.tableau.ligne(4), (LigneTest{.date = QStringLiteral("06/03/2024"),
                                             .heure = QStringLiteral("08:30:00"),
                                             .maxima = QStringLiteral("128"),
                                             .minima = QStringLiteral("79")}
                                       .ligne()));
    EXPECT_EQ(d.tableau.ligne(5), (LigneTest{.date = QStringLiteral("07/03/2024"),
                                             .heure = QStringLiteral("21:00:00"),
                                             .maxima = QStringLiteral("142"),
                                             .minima = QStringLiteral("88"),
                                             .pulsation = QStringLiteral("71")}
                                       .ligne()));
    EXPECT_EQ(d.tableau.cellule(TableauMesures::ColMaxi, 3), QStringLiteral("133"));
    EXPECT_TRUE(d.tableau.estModifie());
    EXPECT_FALSE(d.journal.tableauDuFichier());
}

// An import that adds nothing, no reading or no free row, leaves the table the file's.
TEST(DocumentJournal, AnImportThatAddsNothingLeavesTheTableTheFiles)
{
    std::vector<Ligne> plein(TableauMesures::NbLignes, Mesure(QStringLiteral("131")));
    const std::vector<MesureImportee> une{
        {.date = QDate(2024, 3, 6), .heure = QTime(8, 30), .maxima = 128, .minima = 79}};
    const struct {
        const char* cas;
        std::vector<Ligne> journal;
        std::vector<MesureImportee> mesures;
        int laissees;
    } cas[] = {
        {"no reading", {Mesure(QStringLiteral("131"))}, {}, 0},
        {"no free row", plein, une, 1},
    };
    for (const auto& c : cas) {
        Document d;
        d.ecrire(QStringLiteral("journal.dat"), OctetsJournal(c.journal));
        ASSERT_TRUE(d.journal.lire(d.chemin(QStringLiteral("journal.dat"))).lue()) << c.cas;
        const std::vector<Ligne> avant = d.tableau.lignes();

        const AjoutMesures ajout = d.journal.ajouterMesures(c.mesures);
        EXPECT_EQ(ajout.ajoutees, 0) << c.cas;
        EXPECT_EQ(ajout.laissees, c.laissees) << c.cas;
        EXPECT_TRUE(MemesLignes(d.tableau.lignes(), avant)) << c.cas;
        EXPECT_FALSE(d.tableau.estModifie()) << c.cas;
        EXPECT_TRUE(d.journal.tableauDuFichier()) << c.cas;
    }
}

// The name has one second of resolution and the clock can go back: a new file never
// replaces a file of the same name.
TEST(DocumentJournal, ANewFileNeverReplacesAnExistingFileOfTheSameName)
{
    Document d;
    d.ecrire(QStringLiteral("SyDiCardo-05032024-070409.dat"), "premier");
    d.ecrire(QStringLiteral("SyDiCardo-05032024-070409-2.dat"), "second");
    const DocumentJournal::NouveauFichier nouveau = d.journal.nommerNouveauFichier();
    EXPECT_EQ(nouveau.nom, QStringLiteral("SyDiCardo-05032024-070409-3.dat"));
    EXPECT_TRUE(d.journal.creer(nouveau).reussie());
    EXPECT_EQ(d.lire(QStringLiteral("SyDiCardo-05032024-070409.dat")), QByteArray("premier"));
    EXPECT_EQ(d.lire(QStringLiteral("SyDiCardo-05032024-070409-2.dat")), QByteArray("second"));
    EXPECT_EQ(d.lire(nouveau.nom), OctetsJournal({}));
}

// A save killed outright leaves "<file>.XXXXXX" behind. At start the program removes
// its own stale temporaries, and nothing else: not another program's, not one that a
// save may still be writing, not a name that only looks alike.
TEST(DocumentJournal, StaleTemporariesOfItsOwnFilesAreRemovedAndNothingElse)
{
    Document d;
    const QDateTime maintenant(QDate(2024, 3, 5), QTime(7, 4, 9));
    ASSERT_TRUE(QDir(d.dossier.path()).mkpath(QStringLiteral("ailleurs/sauvegardes")));
    d.journal.setNomFichier(d.chemin(QStringLiteral("ailleurs/journal.dat")));
    const auto creer = [&](const QString& nom, int ilYaSecondes) {
        d.ecrire(nom, "x");
        QFile f(d.chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(maintenant.addSecs(-ilYaSecondes), QFileDevice::FileModificationTime));
    };
    const QStringList perimes = {
        QStringLiteral("SyDiCardo.dat.AbC123"),
        QStringLiteral("SyDiCardo.ini.q1w2e3"),
        QStringLiteral("Sydicardo.prd.x1y2z3"),
        QStringLiteral("Sydicardo.csv.ZZZZZZ"),
        QStringLiteral("SyDiCardo-05032024-070409.dat.abcdef"),
        QStringLiteral("SyDiCardo-05032024-070409-2.dat.abcdef"),
        QStringLiteral("SyDiCardo-rapport-20240305-070409.pdf.QwErTy"),
        QStringLiteral("ailleurs/journal.dat.k9k9k9"),
        QStringLiteral("ailleurs/sauvegardes/journal_2024-03-05_07-04-09.dat.AAAAAA"),
        QStringLiteral("ailleurs/sauvegardes/journal_2024-03-05_07-04-09_2.dat.BBBBBB"),
    };
    const QStringList gardes = {
        QStringLiteral("SyDiCardo.dat"),
        QStringLiteral("SyDiCardo.dat.AbC12"),
        QStringLiteral("SyDiCardo.dat.AbC1234"),
        QStringLiteral("SyDiCardo.dat.AbC-12"),
        QStringLiteral("SyDiCardo.dat.AbCé12"),
        QStringLiteral("SyDiCardo.datx.AbC123"),
        QStringLiteral("SyDiCardo.verrou"),
        QStringLiteral("ailleurs/journal.dat.verrou.k9k9k9"),
        QStringLiteral("autre.dat.AbC123"),
        QStringLiteral("notes.txt"),
        QStringLiteral("ailleurs/autre.dat.k9k9k9"),
        QStringLiteral("ailleurs/SyDiCardo.ini.q1w2e3"),
        QStringLiteral("ailleurs/sauvegardes/journal_2024-03-05_07-04-09.dat"),
        QStringLiteral("ailleurs/sauvegardes/autre_2024-03-05_07-04-09.dat.AAAAAA"),
    };
    for (const QString& nom : perimes + gardes)
        creer(nom, 3600);
    creer(QStringLiteral("SyDiCardo.dat.frais1"), 30); // a save may still be writing it
    EXPECT_EQ(d.journal.supprimerTemporairesPerimes(maintenant), perimes.size());
    for (const QString& nom : perimes)
        EXPECT_FALSE(QFile::exists(d.chemin(nom))) << nom.toStdString();
    for (const QString& nom : gardes + QStringList{QStringLiteral("SyDiCardo.dat.frais1")})
        EXPECT_TRUE(QFile::exists(d.chemin(nom))) << nom.toStdString();
}

// A reading takes the clock's date and time, the three values as given and the
// product names in use, then the next row becomes current; on the last row it stays.
TEST(DocumentJournal, AReadingTakesTheClockTheValuesAndTheProductsInUse)
{
    Document d;
    d.ecrire(NomFichierProduits, "Ramipril 5 mg\r\n\r\nKard\xC3\xA9gic\r\n");
    ASSERT_EQ(d.journal.lireProduits(), 0);
    d.tableau.setLigneCourante(7);
    EXPECT_EQ(d.journal.enregistrerMesure(QStringLiteral("135"), QStringLiteral("82"), QStringLiteral("71")), 7);
    const Ligne attendue = LigneTest{.date = QStringLiteral("05/03/2024"),
                                     .heure = QStringLiteral("07:04:09"),
                                     .maxima = QStringLiteral("135"),
                                     .minima = QStringLiteral("82"),
                                     .pulsation = QStringLiteral("71"),
                                     .produits = {QStringLiteral("Ramipril 5 mg"), QStringLiteral("Kardégic")}}
                               .ligne();
    EXPECT_EQ(d.tableau.ligne(7), attendue);
    EXPECT_EQ(d.tableau.ligneCourante(), 8);
    EXPECT_TRUE(d.tableau.estModifie());

    // A name changed since goes with the next reading only; the last row stays current.
    d.journal.produits().renommer(2, QStringLiteral("Bisoprolol"));
    d.horloge.regler(QDateTime(QDate(2024, 3, 6), QTime(21, 0, 5)));
    d.tableau.setLigneCourante(TableauMesures::NbLignes);
    EXPECT_EQ(d.journal.enregistrerMesure(QStringLiteral("128"), QString(), QStringLiteral("64")),
              TableauMesures::NbLignes);
    const Ligne& derniere = d.tableau.ligne(TableauMesures::NbLignes);
    EXPECT_EQ(derniere[TableauMesures::ColDate - 1], QStringLiteral("06/03/2024"));
    EXPECT_EQ(derniere[TableauMesures::ColHeure - 1], QStringLiteral("21:00:05"));
    EXPECT_TRUE(derniere[TableauMesures::ColMini - 1].isEmpty());
    EXPECT_EQ(derniere[TableauMesures::ColProduit1], QStringLiteral("Bisoprolol"));
    EXPECT_EQ(d.tableau.ligneCourante(), TableauMesures::NbLignes);
    EXPECT_EQ(d.tableau.ligne(7)[TableauMesures::ColProduit1], QStringLiteral("Kardégic"));
}

// Before the products file is read there are no names: a reading carries none.
TEST(DocumentJournal, AReadingBeforeTheProductsAreReadCarriesNoProduct)
{
    Document d;
    d.journal.enregistrerMesure(QStringLiteral("120"), QStringLiteral("80"), QStringLiteral("60"));
    for (int c = TableauMesures::ColProduit1; c < TableauMesures::NbColonnes; ++c)
        EXPECT_TRUE(d.tableau.cellule(c, 1).isEmpty()) << c;
}

// The names keep the bytes of their lines until changed, and a reset writes ten
// empty lines; every whole replacement is announced to whoever shows the names.
TEST(DocumentJournal, TheProductNamesAreReadChangedAndResetThroughTheProductsFile)
{
    Document d;
    int remplacements = 0;
    QObject::connect(&d.journal.produits(), &ListeProduits::remplacee, [&remplacements] { ++remplacements; });
    d.ecrire(NomFichierProduits, "Kard\xE9gic\r\nB\r\n");
    EXPECT_EQ(d.journal.lireProduits(), 1);
    EXPECT_EQ(d.journal.produits().noms(),
              (QStringList{QStringLiteral("Kard\uFFFDgic"), QStringLiteral("B"), {}, {}, {}, {}, {}, {}, {}, {}}));
    d.journal.produits().renommer(2, QStringLiteral("Bisoprolol"));
    EXPECT_TRUE(d.journal.ecrireProduits());
    EXPECT_EQ(d.lire(NomFichierProduits), QByteArray("Kard\xE9gic\r\nBisoprolol\r\n") + QByteArray("\r\n").repeated(8));
    EXPECT_TRUE(d.journal.reinitialiserProduits());
    EXPECT_EQ(d.journal.produits().noms(), QStringList(10, QString()));
    EXPECT_EQ(d.lire(NomFichierProduits), QByteArray("\r\n").repeated(10));
    EXPECT_EQ(remplacements, 2);
}

// The settings a file gives replace the document's; a missing or unreadable file
// leaves them; writing keeps a guideline word the program does not know.
TEST(DocumentJournal, TheSettingsComeFromTheSettingsFileAndGoBackToIt)
{
    Document d;
    d.journal.reglages().aideFermee = true;
    EXPECT_EQ(d.journal.lireConfig().etat, LectureConfig::Etat::Absent);
    EXPECT_TRUE(d.journal.reglages().aideFermee);

    d.ecrire(DocumentJournal::NomConfig, "[Aide]\nDemarrage=0\n[Patient]\nNom=Jeanne\n[Rapport]\nNorme=ESC2030\n");
    EXPECT_EQ(d.journal.lireConfig().etat, LectureConfig::Etat::Lu);
    EXPECT_FALSE(d.journal.reglages().aideFermee);
    EXPECT_EQ(d.journal.reglages().rapport,
              (ReglagesRapport{QStringLiteral("Jeanne"), QString(), QStringLiteral("ESC2030")}));

    d.journal.reglages().aideFermee = true;
    d.journal.reglages().rapport.naissance = QStringLiteral("03/04/1950");
    d.journal.reglages().listeMesuresRapport = true;
    EXPECT_EQ(d.journal.sauverConfig(), Ecriture::Reussie);
    const LectureConfig relu = InterpreterConfig(d.lire(DocumentJournal::NomConfig));
    EXPECT_TRUE(relu.aideFermee);
    EXPECT_EQ(relu.rapport,
              (ReglagesRapport{QStringLiteral("Jeanne"), QStringLiteral("03/04/1950"), QStringLiteral("ESC2030")}));

    d.ecrire(DocumentJournal::NomConfig, QByteArray("\0[Aide]\nDemarrage=0\n", 20));
    EXPECT_EQ(d.journal.lireConfig().etat, LectureConfig::Etat::Illisible);
    EXPECT_TRUE(d.journal.reglages().aideFermee);
    EXPECT_EQ(d.journal.reglages().rapport.nom, QStringLiteral("Jeanne"));
}
