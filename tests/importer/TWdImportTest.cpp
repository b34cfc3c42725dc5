/*
 * Drives the import preview window from the program's menu to the journal it changes. Each test
 * starts the program over a journal written to its folder, answers the file dialog with bytes it
 * has just written there, and acts on the modal preview through a callback that runs while the
 * window is shown. The helpers find widgets by object name and read back what the window shows:
 * roles from CbRole0 upward, readings as one text per row of the preview model, and refusals as
 * the list's texts. Choices are made with key presses, so an assertion fails when the list is
 * greyed. Once the window closes, tests check the journal's rows, its modified flag, the file on
 * disk and the summary message.
 */
#include "importer/TWdImport.h"
#include "app/PanneauSaisie.h"
#include "cuff/core/ReleveBrassard.h"
#include "files/FichiersTestCommun.h"
#include "importer/ImportMesures.h"
#include "importer/ModeleApercuImport.h"
#include "support/Impression.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>

using namespace fichiers_test;

namespace {
// Expected word for word in the file dialog, and compared with `FiltreImport` as well, so the
// dialog and that constant must stay the same.
const QString Filtre = QStringLiteral(
    "Fichiers de mesures (*.csv *.txt *.tsv *.xml *.dat);;Fichiers CSV (*.csv);;"
    "Fichiers texte (*.txt *.tsv);;Fichiers XML (*.xml);;Journaux SyDiCardo (*.dat);;Tous les fichiers (*)");

// A spreadsheet's export: a reading the journal holds (its row 1), two new ones, a
// row without its time and a pulse alone. 13/04 tells the day comes first.
const QByteArray Tableur = "Date;Heure;Systolique;Diastolique;Pouls;Note\r\n"
                           "02/03/2024;07:04:09;121;71;61;déjà là\r\n"
                           "14/04/2025;08:15;128;79;;matin\r\n"
                           "13/04/2025;08:00;130;80;70;\r\n"
                           "15/04/2025;;127;81;66;\r\n"
                           "16/04/2025;09:00;;;72;\r\n";

// A missing label records a failure naming it and yields an empty text, so the test goes on with
// its other checks.
QString Texte(const QWidget* fenetre, const char* nom)
{
    const auto* etiquette = fenetre->findChild<QLabel*>(QString::fromLatin1(nom));
    EXPECT_NE(etiquette, nullptr) << nom;
    return etiquette ? etiquette->text() : QString();
}

QComboBox* Liste(const QWidget* fenetre, const QString& nom)
{
    // Records a failure naming the list when no combo box has that object name.
    auto* liste = fenetre->findChild<QComboBox*>(nom);
    EXPECT_NE(liste, nullptr) << nom.toStdString();
    return liste;
}

// Chooses an entry as the keyboard does: Home, then Down as many times as it takes.
void Choisir(QComboBox* liste, const QString& texte)
{
    // The entry's index is the number of Down presses needed after Home. The last assertion
    // catches a list that did not move, such as a greyed one.
    const int index = liste->findText(texte);
    ASSERT_GE(index, 0) << texte.toStdString();
    QTest::keyClick(liste, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(liste, Qt::Key_Down);
    ASSERT_EQ(liste->currentText(), texte) << "the list is disabled?";
}

// Chooses a format as the keyboard does: Down from Home, the formats that cannot
// apply to the file passed over.
void ChoisirFormat(QComboBox* liste, const QString& texte)
{
    // Unlike `Choisir`, this presses Down until the text shows, because Down passes over disabled
    // entries and the index would count too many. The loop is bounded by `count()`, so an entry
    // that cannot be reached ends it, and the assertion then fails.
    ASSERT_GE(liste->findText(texte), 0) << texte.toStdString();
    QTest::keyClick(liste, Qt::Key_Home);
    for (int i = 0; i < liste->count() && liste->currentText() != texte; ++i)
        QTest::keyClick(liste, Qt::Key_Down);
    ASSERT_EQ(liste->currentText(), texte) << "the format cannot be chosen?";
}

// The formats the list lets the user choose.
QStringList FormatsPossibles(QComboBox* liste)
{
    // The cast is null for any other model type, and the result is then empty. Only enabled items
    // count, which are the formats offered for this file.
    const auto* modele = qobject_cast<const QStandardItemModel*>(liste->model());
    QStringList noms;
    for (int i = 0; modele && i < modele->rowCount(); ++i)
        if (modele->item(i)->isEnabled())
            noms << modele->item(i)->text();
    return noms;
}

QStringList Roles(const QWidget* fenetre)
{
    QStringList roles;
    // Reads CbRole0, CbRole1 and so on, and stops at the first name with no widget. A file read
    // without columns therefore gives an empty list.
    for (int c = 0;; ++c) {
        const auto* liste = fenetre->findChild<QComboBox*>(QStringLiteral("CbRole%1").arg(c));
        if (!liste)
            return roles;
        roles << liste->currentText();
    }
}

// The readings shown, one text a row: "date heure maxima minima pulsation".
QStringList Mesures(const QWidget* fenetre)
{
    const QAbstractItemModel* modele = fenetre->findChild<QTableView*>(QStringLiteral("GrApercu"))->model();
    QStringList lignes;
    for (int r = 0; r < modele->rowCount(); ++r) {
        QStringList cellules;
        // Columns before the remarks column, joined by spaces. A reading without a pulse ends with
        // a space, as in "… 128 79 ".
        for (int c = 0; c < ModeleApercuImport::ColonneRemarques; ++c)
            cellules << modele->index(r, c).data().toString();
        lignes << cellules.join(QLatin1Char(' '));
    }
    return lignes;
}

QStringList Refus(const QWidget* fenetre)
{
    const auto* liste = fenetre->findChild<QListWidget*>(QStringLiteral("LbRefus"));
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes << liste->item(i)->text();
    return textes;
}

void Cliquer(QWidget* fenetre, const char* bouton)
{
    // Fails when the button is missing or greyed instead of clicking it, so a test that expects an
    // import stops at this point.
    auto* b = fenetre->findChild<QPushButton*>(QString::fromLatin1(bouton));
    ASSERT_NE(b, nullptr) << bouton;
    ASSERT_TRUE(b->isEnabled()) << bouton;
    QTest::mouseClick(b, Qt::LeftButton);
}

QString Bilan(const QString& importees, int deja, int refusees, int laissees, bool aSauver)
{
    // `importees` is a string because it may carry the rows written, as in "2 (lignes 6 à 7)". The
    // save reminder comes last, so a test that expects a paragraph about room passes false and
    // appends that paragraph and the reminder itself.
    return QStringLiteral("Importation terminée.\n\nMesures importées : %1\nDéjà dans le journal, ignorées : %2\n"
                          "Lignes refusées : %3\nLaissées de côté faute de place : %4\n")
               .arg(importees)
               .arg(deja)
               .arg(refusees)
               .arg(laissees) +
           (aSauver ? QStringLiteral("\nLes données ne seront sauvées que lorsque vous aurez cliqué sur le bouton de "
                                     "sauvegarde.")
                    : QString());
}

// The program started on a journal; each import answers its file dialog with a
// file of the program folder and acts on the preview through `surApercu`.
struct Demarre {
    Programme p;
    // Initialised right after `p`, in declaration order, before the constructor body starts the
    // program.
    TWdMain* m = p.fenetres->WdMain();
    // The rows written at start, kept to compare the table with after a cancelled or empty import.
    std::vector<Ligne> journal;

    // By default the journal's first empty row is 6. This gives the "lignes 6 à …" of the
    // summaries and the 4000 − 5 = 3995 free rows of the preview.
    explicit Demarre(std::vector<Ligne> lignes = Journal(5)) : journal(std::move(lignes))
    {
        // Written before `demarrer`, so the program starts on this journal.
        p.env.ecrire(QStringLiteral("SyDiCardo.dat"), OctetsData(journal));
        p.demarrer();
    }
    void importer(const QString& nom, const QByteArray& octets, const std::function<void(QWidget*)>& surApercu)
    {
        // The file goes into the program folder, and the dialog's single answer is its path.
        p.env.ecrire(nom, octets);
        p.env.dialogues.fichiers = {p.env.chemin(nom)};
        // `surApercu` is copied into the handler, which stays stored in the environment after this
        // call returns.
        p.env.dialogues.surFenetreModale = [surApercu](QWidget* fenetre) {
            // The help window may ask to open meanwhile (its start-up timer): not ours.
            if (fenetre->objectName() != QStringLiteral("WdImport"))
                return;
            // Shown and exposed first, so that the tests' `isVisible` checks reflect the window's
            // layout.
            fenetre->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
            surApercu(fenetre);
            fenetre->hide();
        };
        // The menu action opens the file dialog, which takes the answer set above.
        m->findChild<QAction*>(QStringLiteral("MenuItem14"))->trigger();
    }
};
} // namespace

TEST(ImportAppareil, MenuItemAfterTheCsvReadOpensTheFileDialogWithItsFilter)
{
    Demarre d;
    const auto* fichier = d.m->findChild<QMenu*>(QStringLiteral("MenuItem1"));
    QStringList noms;
    for (const QAction* a : fichier->actions())
        noms << a->objectName();
    // The import entry is fifth in the File menu, which is why its text is read at index 4.
    EXPECT_EQ(noms, (QStringList{"MenuItem2", "MenuItem3", "MenuItem4", "MenuItem5", "MenuItem14", "MenuItem17",
                                 "MenuItem11", "MenuItem13", "MenuItem15", "MenuItem6"}));
    EXPECT_EQ(fichier->actions()[4]->text(), QStringLiteral("&Importer des mesures d'un autre appareil..."));

    // An empty path answers the dialog as a cancel: no preview, no message and no question follow.
    d.p.env.dialogues.fichiers = {QString()};
    d.m->findChild<QAction*>(QStringLiteral("MenuItem14"))->trigger();
    ASSERT_EQ(d.p.env.dialogues.demandesFichier.size(), 1);
    // The dialog opens in the program's folder.
    EXPECT_EQ(d.p.env.dialogues.demandesFichier[0].dossier, d.p.env.repertoire());
    EXPECT_EQ(d.p.env.dialogues.demandesFichier[0].filtre, Filtre);
    EXPECT_EQ(FiltreImport, Filtre);
    EXPECT_TRUE(d.p.env.dialogues.fenetresModales.isEmpty()) << "cancelled: no preview";
    EXPECT_TRUE(d.p.env.dialogues.informations.isEmpty());
    EXPECT_TRUE(d.p.env.dialogues.questions.isEmpty()) << "nothing to ask before an import that only appends";
}

TEST(ImportAppareil, PreviewShowsWhatTheFileGivesAndAnnulerChangesNothing)
{
    Demarre d;
    d.importer(QStringLiteral("tableur.csv"), Tableur, [](QWidget* f) {
        EXPECT_EQ(f->objectName(), QStringLiteral("WdImport"));
        EXPECT_EQ(Texte(f, "LbFormat"), QStringLiteral("<b>tableur</b>"));
        EXPECT_EQ(Liste(f, QStringLiteral("CbEncodage"))->currentText(), QStringLiteral("UTF-8"));
        EXPECT_EQ(Liste(f, QStringLiteral("CbSeparateur"))->currentText(), QStringLiteral("point-virgule ( ; )"));
        EXPECT_EQ(Liste(f, QStringLiteral("CbOrdreDate"))->currentText(), QStringLiteral("jour/mois (31/12)"));
        // A day of 13 cannot be a month, so the order is settled and the list is greyed.
        EXPECT_FALSE(Liste(f, QStringLiteral("CbOrdreDate"))->isEnabled()) << "13/04 tells the order";
        // The Note column gets no role, so it is ignored.
        EXPECT_EQ(Roles(f), (QStringList{"date", "heure", "Maxima", "Minima", "Pulsation", "ignorée"}));
        // Only two readings remain. The first line is already the journal's row 1, the line
        // without a time is refused, and the pulse alone is no reading. The rows are sorted oldest
        // first, and the second has no pulse.
        EXPECT_EQ(Mesures(f), (QStringList{"13/04/2025 08:00:00 130 80 70", "14/04/2025 08:15:00 128 79 "}));
        EXPECT_EQ(Texte(f, "LbAImporter"), QStringLiteral("2"));
        EXPECT_EQ(Texte(f, "LbDejaPresentes"), QStringLiteral("1"));
        // The line with a pulse and no pressures is counted here, not among the refusals.
        EXPECT_EQ(Texte(f, "LbPulsations"), QStringLiteral("1"));
        EXPECT_EQ(Texte(f, "LbDoubles"), QStringLiteral("0"));
        EXPECT_EQ(Texte(f, "LbRefusees"), QStringLiteral("1"));
        EXPECT_EQ(Refus(f), QStringList{QStringLiteral("ligne 5 : heure manquante")});
        // 4000 rows, five of them filled, leave 3995.
        EXPECT_EQ(Texte(f, "LbPlace"), QStringLiteral("Lignes libres dans le tableau : 3995."));
        EXPECT_EQ(
            Texte(f, "LbMessage"),
            QStringLiteral("Vérifiez les mesures ci-dessous : rien ne change dans le journal avant « Importer »."));
        Cliquer(f, "BtAnnuler");
    });
    // The preview is the only modal window that opened.
    EXPECT_EQ(d.p.env.dialogues.fenetresModales, QStringList{QStringLiteral("WdImport")});
    // Annuler leaves the rows and the modified flag as they were.
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), d.journal));
    EXPECT_FALSE(d.m->tableau().estModifie());
    EXPECT_TRUE(d.p.env.dialogues.informations.isEmpty());
}

// Values no person has are imported as the file gives them, with a remark the
// preview shows in a column of its own, there only when a reading has one.
TEST(ImportAppareil, ValuesNoPersonHasCarryARemarkInThePreview)
{
    Demarre d;
    const QByteArray invraisemblables = "Date;Heure;Systolique;Diastolique;Pouls\r\n"
                                        "13/04/2025;08:00;300;80;70\r\n"
                                        "13/04/2025;20:00;80;95;600\r\n"
                                        "14/04/2025;08:00;128;79;66\r\n";
    d.importer(QStringLiteral("invraisemblables.csv"), invraisemblables, [](QWidget* f) {
        auto* grille = f->findChild<QTableView*>(QStringLiteral("GrApercu"));
        // The remarks column is shown because at least one reading has a remark.
        ASSERT_FALSE(grille->isColumnHidden(ModeleApercuImport::ColonneRemarques));
        const QAbstractItemModel* modele = grille->model();
        EXPECT_EQ(modele->index(0, ModeleApercuImport::ColonneRemarques).data().toString(),
                  QStringLiteral("Maxima invraisemblable (300 mmHg)"));
        EXPECT_EQ(modele->index(1, ModeleApercuImport::ColonneRemarques).data().toString(),
                  QStringLiteral("Maxima sous la Minima, Pulsation invraisemblable (600/min)"));
        EXPECT_TRUE(modele->index(2, ModeleApercuImport::ColonneRemarques).data().toString().isEmpty());
        // All three readings are still counted for import: a remark does not refuse one.
        EXPECT_EQ(Texte(f, "LbAImporter"), QStringLiteral("3"));
        Cliquer(f, "BtAnnuler");
    });
    // No reading of this file has a remark, so the column is hidden again.
    d.importer(QStringLiteral("tableur.csv"), Tableur, [](QWidget* f) {
        EXPECT_TRUE(f->findChild<QTableView*>(QStringLiteral("GrApercu"))
                        ->isColumnHidden(ModeleApercuImport::ColonneRemarques));
        Cliquer(f, "BtAnnuler");
    });
}

// Another journal of the program is read as its records say: the preview shows what
// it is, and none of a text file's choices, greyed or not.
TEST(ImportAppareil, AnotherJournalShowsNoneOfATextFilesChoices)
{
    Demarre d;
    const QStringList choixTexte = {"CbEncodage", "CbSeparateur", "CbFormat", "CbOrdreDate", "ScColonnes"};
    // Another journal read as a file to import: only two of its readings are shown.
    d.importer(QStringLiteral("autre.dat"), OctetsData(Journal(7)), [&choixTexte](QWidget* f) {
        EXPECT_EQ(Texte(f, "LbFormat"), QStringLiteral("<b>Journal SyDiCardo</b>"));
        for (const QString& nom : choixTexte)
            EXPECT_FALSE(f->findChild<QWidget*>(nom)->isVisible()) << nom.toStdString();
        QStringList libelles;
        // Visible labels are checked as well, so that the captions of the hidden choices go with
        // them.
        for (const QLabel* l : f->findChildren<QLabel*>())
            if (l->isVisible())
                libelles << l->text();
        for (const char* libelle : {"Encodage :", "Séparateur :", "Lire comme :", "Ordre des dates :"})
            EXPECT_FALSE(libelles.contains(QString::fromUtf8(libelle))) << libelle;
        EXPECT_EQ(Mesures(f).size(), 2);
        Cliquer(f, "BtAnnuler");
    });
    // A text file read next shows every choice again, so hiding them depends on the file and not
    // on the previous import.
    d.importer(QStringLiteral("tableur.csv"), Tableur, [&choixTexte](QWidget* f) {
        for (const QString& nom : choixTexte)
            EXPECT_TRUE(f->findChild<QWidget*>(nom)->isVisible()) << nom.toStdString();
        Cliquer(f, "BtAnnuler");
    });
}

TEST(ImportAppareil, ChangingAColumnsRoleChangesTheReadingsShown)
{
    Demarre d;
    d.importer(QStringLiteral("tableur.csv"), Tableur, [](QWidget* f) {
        // The pulse ignored: the readings lose it, the pulse alone is no longer one.
        Choisir(Liste(f, QStringLiteral("CbRole4")), QStringLiteral("ignorée"));
        // Without its pulse, the first line no longer equals the journal's row 1 and is shown. The
        // pulse-alone line is now refused as holding no reading.
        EXPECT_EQ(Mesures(f), (QStringList{"02/03/2024 07:04:09 121 71 ", "13/04/2025 08:00:00 130 80 ",
                                           "14/04/2025 08:15:00 128 79 "}));
        EXPECT_EQ(Texte(f, "LbPulsations"), QStringLiteral("0"));
        EXPECT_EQ(Texte(f, "LbDejaPresentes"), QStringLiteral("0")) << "121/71/ is not 121/71/61";
        EXPECT_EQ(Refus(f), (QStringList{"ligne 5 : heure manquante", "ligne 6 : aucune mesure"}));

        // Maxima given to the second pressure: the first one gives it up, no reading is left.
        Choisir(Liste(f, QStringLiteral("CbRole3")), QStringLiteral("Maxima"));
        EXPECT_EQ(Roles(f), (QStringList{"date", "heure", "ignorée", "Maxima", "ignorée", "ignorée"}));
        EXPECT_TRUE(Mesures(f).isEmpty());
        EXPECT_TRUE(Texte(f, "LbMessage").startsWith(QStringLiteral("Aucune mesure de tension n'a été reconnue")));
        EXPECT_FALSE(f->findChild<QPushButton*>(QStringLiteral("BtImporter"))->isEnabled());

        // The first pressure as Minima, the pulse back: the pressures swapped.
        Choisir(Liste(f, QStringLiteral("CbRole2")), QStringLiteral("Minima"));
        Choisir(Liste(f, QStringLiteral("CbRole4")), QStringLiteral("Pulsation"));
        EXPECT_EQ(Roles(f), (QStringList{"date", "heure", "Minima", "Maxima", "Pulsation", "ignorée"}));
        EXPECT_EQ(Mesures(f), (QStringList{"02/03/2024 07:04:09 71 121 61", "13/04/2025 08:00:00 80 130 70",
                                           "14/04/2025 08:15:00 79 128 "}));
        Cliquer(f, "BtImporter");
    });
    // Row 6 is the first empty one and gets the oldest reading. It is written as the roles say,
    // Maxima 71 under Minima 121, with no reordering.
    EXPECT_EQ(d.m->tableau().ligne(6)[2], QStringLiteral("71"));
    EXPECT_EQ(d.m->tableau().ligne(6)[3], QStringLiteral("121"));
}

TEST(ImportAppareil, ChangingTheEncodingOrTheDelimiterReadsTheFileAgain)
{
    Demarre d;
    // Windows-1252: "Hjärtfrekvens" is the pulse only when its "ä" is read as such.
    const QByteArray octets = "Datum;Tid;Systoliskt;Diastoliskt;Hj\xE4rtfrekvens\r\n"
                              "2025-06-01;07:30;131;84;66\r\n";
    // The file holds a byte that is not UTF-8, and the reader chose Windows-1252.
    d.importer(QStringLiteral("sv.csv"), octets, [](QWidget* f) {
        EXPECT_EQ(Liste(f, QStringLiteral("CbEncodage"))->currentText(), QStringLiteral("Windows-1252"));
        EXPECT_EQ(Mesures(f), QStringList{QStringLiteral("01/06/2025 07:30:00 131 84 66")});
        // Read as UTF-8, the last title no longer reads as the pulse, so its column loses that
        // role.
        Choisir(Liste(f, QStringLiteral("CbEncodage")), QStringLiteral("UTF-8"));
        EXPECT_EQ(Roles(f), (QStringList{"date", "heure", "Maxima", "Minima", "ignorée"}));
        EXPECT_EQ(Mesures(f), QStringList{QStringLiteral("01/06/2025 07:30:00 131 84 ")});

        // A comma makes one column of whole lines: nothing to import, and the reason said.
        Choisir(Liste(f, QStringLiteral("CbSeparateur")), QStringLiteral("virgule ( , )"));
        EXPECT_EQ(Roles(f).size(), 1);
        EXPECT_TRUE(Mesures(f).isEmpty());
        EXPECT_EQ(Texte(f, "LbAImporter"), QStringLiteral("0"));
        EXPECT_TRUE(Texte(f, "LbMessage").startsWith(QStringLiteral("Aucune mesure de tension n'a été reconnue")));
        EXPECT_FALSE(f->findChild<QPushButton*>(QStringLiteral("BtImporter"))->isEnabled());
        // Separator first, then encoding: once both are back, the roles are guessed again, and the
        // pulse returns.
        Choisir(Liste(f, QStringLiteral("CbSeparateur")), QStringLiteral("point-virgule ( ; )"));
        Choisir(Liste(f, QStringLiteral("CbEncodage")), QStringLiteral("Windows-1252"));
        EXPECT_EQ(Roles(f), (QStringList{"date", "heure", "Maxima", "Minima", "Pulsation"}));
        EXPECT_EQ(Mesures(f), QStringList{QStringLiteral("01/06/2025 07:30:00 131 84 66")});
        Cliquer(f, "BtAnnuler");
    });
    // The encoding and separator changes were followed by Annuler, so the journal is still
    // unmodified.
    EXPECT_FALSE(d.m->tableau().estModifie());
}

TEST(ImportAppareil, ChangingTheFormatReadsTheFileAsThatFormat)
{
    Demarre d;
    QFile withings(QStringLiteral(SYDICARDO_FIXTURES_IMPORT "/withings_bp.csv"));
    ASSERT_TRUE(withings.open(QIODevice::ReadOnly));
    d.importer(QStringLiteral("bp.csv"), withings.readAll(), [](QWidget* f) {
        QComboBox* format = Liste(f, QStringLiteral("CbFormat"));
        EXPECT_EQ(format->currentText(), QStringLiteral("détection automatique"));
        EXPECT_EQ(Texte(f, "LbFormat"), QStringLiteral("<b>Withings</b>"));
        // XML formats are disabled for this text file, so they cannot be chosen.
        EXPECT_EQ(FormatsPossibles(format),
                  (QStringList{"détection automatique", "OMRON connect", "Withings", "Samsung Health",
                               "blood-pressure-monitor", "Sanitas / Silvercrest (HealthForYou)", "Beurer HealthManager",
                               "Medisana VitaDock", "OBPM", "MediLog", "omblepy", "SyDiCardo", "tableur"}))
            << "a text file is never read as XML";
        EXPECT_EQ(Mesures(f), (QStringList{"27/11/2025 07:15:00 126 80 61", "28/11/2025 06:20:41 131 84 64"}));

        // omblepy's columns: diastolic second, systolic third; the titles are not its own.
        ChoisirFormat(format, QStringLiteral("omblepy"));
        EXPECT_EQ(Texte(f, "LbFormat"), QStringLiteral("<b>omblepy</b>"));
        // The chosen format sets the roles by position, whatever the titles say.
        EXPECT_EQ(Roles(f), (QStringList{"date et heure", "Minima", "Maxima", "Pulsation", "ignorée"}));
        EXPECT_EQ(Mesures(f), (QStringList{"27/11/2025 07:15:00 126 61 80", "28/11/2025 06:20:41 131 64 84"}));
        EXPECT_EQ(Texte(f, "LbPulsations"), QStringLiteral("0"));
        // Read this way, the title line's date is unreadable and two other lines lack Maxima.
        EXPECT_EQ(Refus(f), (QStringList{"ligne 1 : date illisible", "ligne 3 : Maxima manquante",
                                         "ligne 4 : Maxima manquante"}));
        EXPECT_EQ(Texte(f, "LbRefusees"), QStringLiteral("3"));

        // The program's own export has semicolons: whole lines, nothing to import.
        ChoisirFormat(format, QStringLiteral("SyDiCardo"));
        EXPECT_EQ(Liste(f, QStringLiteral("CbSeparateur"))->currentText(), QStringLiteral("point-virgule ( ; )"));
        EXPECT_TRUE(Mesures(f).isEmpty());
        // Every line of the file is refused, the title line included.
        EXPECT_EQ(Texte(f, "LbRefusees"), QStringLiteral("5")) << "every line";
        EXPECT_TRUE(Texte(f, "LbMessage").startsWith(QStringLiteral("Aucune mesure de tension n'a été reconnue")));
        EXPECT_FALSE(f->findChild<QPushButton*>(QStringLiteral("BtImporter"))->isEnabled());

        // Back to what the reader recognised.
        ChoisirFormat(format, QStringLiteral("détection automatique"));
        EXPECT_EQ(Texte(f, "LbFormat"), QStringLiteral("<b>Withings</b>"));
        EXPECT_EQ(Liste(f, QStringLiteral("CbSeparateur"))->currentText(), QStringLiteral("virgule ( , )"));
        EXPECT_EQ(Mesures(f), (QStringList{"27/11/2025 07:15:00 126 80 61", "28/11/2025 06:20:41 131 84 64"}));
        EXPECT_EQ(Texte(f, "LbPulsations"), QStringLiteral("2"));
        EXPECT_TRUE(Refus(f).isEmpty());

        // A format chosen and then cancelled still writes nothing.
        ChoisirFormat(format, QStringLiteral("omblepy"));
        Cliquer(f, "BtAnnuler");
    });
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), d.journal));
    EXPECT_FALSE(d.m->tableau().estModifie());
    EXPECT_TRUE(d.p.env.dialogues.informations.isEmpty());
}

TEST(ImportAppareil, AFormatChosenIsWhatImporterWrites)
{
    Demarre d;
    QFile withings(QStringLiteral(SYDICARDO_FIXTURES_IMPORT "/withings_bp.csv"));
    ASSERT_TRUE(withings.open(QIODevice::ReadOnly));
    d.importer(QStringLiteral("bp.csv"), withings.readAll(), [](QWidget* f) {
        ChoisirFormat(Liste(f, QStringLiteral("CbFormat")), QStringLiteral("omblepy"));
        Cliquer(f, "BtImporter");
    });
    // The summary counts the same three refusals the preview listed under that format. The
    // readings go into rows 6 and 7, after the five filled rows.
    EXPECT_EQ(d.p.env.dialogues.informations, QStringList{Bilan(QStringLiteral("2 (lignes 6 à 7)"), 0, 3, 0, true)});
    // Row 6 holds the value that format reads as Minima.
    EXPECT_EQ(d.m->tableau().ligne(6)[3], QStringLiteral("61"));
    EXPECT_EQ(d.m->tableau().ligne(7)[4], QStringLiteral("84"));
    EXPECT_TRUE(d.m->tableau().estModifie());
}

TEST(ImportAppareil, AnAppleHealthExportHasNeitherEncodingNorDelimiterToChoose)
{
    Demarre d;
    QFile xml(QStringLiteral(SYDICARDO_FIXTURES_IMPORT "/apple_health.xml"));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    d.importer(QStringLiteral("export.xml"), xml.readAll(), [](QWidget* f) {
        EXPECT_EQ(Texte(f, "LbFormat"), QStringLiteral("<b>Apple Health</b>"));
        // Here the encoding and separator lists are greyed but still shown, unlike another
        // journal, which hides them.
        EXPECT_FALSE(Liste(f, QStringLiteral("CbEncodage"))->isEnabled());
        EXPECT_FALSE(Liste(f, QStringLiteral("CbSeparateur"))->isEnabled());
        EXPECT_TRUE(Roles(f).isEmpty()) << "no columns";
        // An XML file offers only automatic detection and its own format.
        EXPECT_EQ(FormatsPossibles(Liste(f, QStringLiteral("CbFormat"))),
                  (QStringList{"détection automatique", "Apple Health"}));
        ChoisirFormat(Liste(f, QStringLiteral("CbFormat")), QStringLiteral("Apple Health"));
        EXPECT_EQ(Texte(f, "LbFormat"), QStringLiteral("<b>Apple Health</b>"));
        // Three readings sorted oldest first; two of them have no pulse.
        EXPECT_EQ(Mesures(f), (QStringList{"30/03/2017 09:29:00 132 84 72", "31/03/2017 20:00:00 127 79 ",
                                           "01/04/2017 07:00:00 140 90 "}));
        Cliquer(f, "BtImporter");
    });
    // Written into rows 6 to 8.
    EXPECT_EQ(d.p.env.dialogues.informations, QStringList{Bilan(QStringLiteral("3 (lignes 6 à 8)"), 0, 0, 0, true)});
    EXPECT_EQ(d.m->tableau().ligne(8)[0], QStringLiteral("01/04/2017"));
}

TEST(ImportAppareil, AmbiguousDatesAskTheOrder)
{
    Demarre d;
    // Both numbers of the date are at most 12, so the order cannot be told from the file.
    d.importer(QStringLiteral("ambigu.csv"), "Date;Heure;Systolique;Diastolique\n03/04/2025;08:00;130;80\n",
               [](QWidget* f) {
                   QComboBox* ordre = Liste(f, QStringLiteral("CbOrdreDate"));
                   // The list stays open to the user and a label says why.
                   EXPECT_TRUE(ordre->isEnabled());
                   EXPECT_FALSE(Texte(f, "LbOrdreDate").isEmpty());
                   EXPECT_EQ(Mesures(f), QStringList{QStringLiteral("03/04/2025 08:00:00 130 80 ")});
                   // Month first swaps the day and the month of the reading.
                   Choisir(ordre, QStringLiteral("mois/jour (12/31)"));
                   EXPECT_EQ(Mesures(f), QStringList{QStringLiteral("04/03/2025 08:00:00 130 80 ")});
                   // Choosing an order does not settle it: the list stays enabled.
                   EXPECT_TRUE(ordre->isEnabled());
                   Cliquer(f, "BtImporter");
               });
    EXPECT_EQ(d.m->tableau().ligne(6)[0], QStringLiteral("04/03/2025"));
}

TEST(ImportAppareil, ImporterAppendsAfterTheLastReadingUnsavedAndASecondImportSkipsAll)
{
    std::vector<Ligne> journal = Journal(5);
    // Index 7 is row 8, so rows 6 and 7 stay empty above it.
    journal[7] = Mesure(8); // row 8, after two empty rows
    Demarre d(journal);
    // The readings go after the last filled row, into rows 9 and 10, and not into the gaps. One
    // was already present and one line was refused.
    d.importer(QStringLiteral("tableur.csv"), Tableur, [](QWidget* f) { Cliquer(f, "BtImporter"); });
    ASSERT_EQ(d.p.env.dialogues.informations, QStringList{Bilan(QStringLiteral("2 (lignes 9 à 10)"), 1, 1, 0, true)});
    std::vector<Ligne> attendu = journal;
    attendu[8] = Ligne{"13/04/2025", "08:00:00", "130", "80", "70"};
    attendu[9] = Ligne{"14/04/2025", "08:15:00", "128", "79", ""};
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), attendu));
    EXPECT_TRUE(d.m->tableau().estModifie());
    // Nothing is written to disk by an import: the file still holds the starting journal.
    EXPECT_EQ(d.p.env.lire(QStringLiteral("SyDiCardo.dat")), OctetsData(journal)) << "nothing saved";

    // The same file again: every reading is there already.
    d.p.env.dialogues.informations.clear();
    // All three readings are now present: the journal's row 1 and the two just imported.
    d.importer(QStringLiteral("tableur.csv"), Tableur, [](QWidget* f) {
        EXPECT_TRUE(Mesures(f).isEmpty());
        EXPECT_EQ(Texte(f, "LbAImporter"), QStringLiteral("0"));
        EXPECT_EQ(Texte(f, "LbDejaPresentes"), QStringLiteral("3"));
        Cliquer(f, "BtImporter");
    });
    // Nothing was imported, so the summary carries no save reminder, although the table stays
    // modified from before.
    EXPECT_EQ(d.p.env.dialogues.informations, QStringList{Bilan(QStringLiteral("0"), 3, 1, 0, false)});
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), attendu));

    // The unsaved-changes question knows about the import.
    d.p.env.dialogues.reponses = {Reponse::Annuler};
    EXPECT_FALSE(d.m->close());
    EXPECT_EQ(d.p.env.dialogues.questions, QStringList{QuestionNonSauvegarde});
    // Oui saves the imported rows on closing.
    d.p.env.dialogues.reponses = {Reponse::Oui};
    EXPECT_TRUE(d.m->close());
    std::vector<Ligne> sauve = attendu;
    EXPECT_EQ(d.p.env.lire(QStringLiteral("SyDiCardo.dat")), OctetsData(sauve));
}

// The current row was the first empty one, and the import filled it: the next
// reading typed goes after the imported ones, without a question and over none.
TEST(ImportAppareil, AReadingTypedAfterAnImportGoesAfterTheImportedOnes)
{
    Demarre d;
    // Five filled rows make row 6 the current one.
    ASSERT_EQ(d.m->tableau().ligneCourante(), 6);
    d.importer(QStringLiteral("tableur.csv"), Tableur, [](QWidget* f) { Cliquer(f, "BtImporter"); });
    ASSERT_EQ(d.m->tableau().cellule(TableauMesures::ColMaxi, 6), QStringLiteral("130"));
    // The two readings filled rows 6 and 7, so the current row moved on to 8.
    EXPECT_EQ(d.m->tableau().ligneCourante(), 8);
    const auto questions = d.p.env.dialogues.questions.size();
    d.m->saisie().afficherValeurs(QStringLiteral("141"), QStringLiteral("88"), QStringLiteral("72"));
    d.m->setChampActif(3);
    // Entering the typed values into field 3 writes them to the current row without asking about
    // the rows filled by the import.
    d.m->saisie().ValiderChamp();
    EXPECT_EQ(d.p.env.dialogues.questions.size(), questions);
    EXPECT_EQ(d.m->tableau().cellule(TableauMesures::ColMaxi, 6), QStringLiteral("130"));
    EXPECT_EQ(d.m->tableau().cellule(TableauMesures::ColMaxi, 8), QStringLiteral("141"));
}

TEST(ImportAppareil, WhenTheTableIsAlmostFullTheOldestAreLeftOut)
{
    // 3999 filled rows leave room for one reading.
    Demarre d(Journal(TableauMesures::NbLignes - 1));
    d.importer(QStringLiteral("tableur.csv"), Tableur, [](QWidget* f) {
        // Of the two new readings only one fits, and the most recent is the one kept.
        EXPECT_EQ(Texte(f, "LbAImporter"), QStringLiteral("1"));
        EXPECT_EQ(
            Texte(f, "LbPlace"),
            QStringLiteral("Les mesures s'ajoutent après la dernière ligne remplie du tableau (ligne 3999) : 1 "
                           "mesure(s) entrent dans les lignes suivantes, les plus anciennes sont laissées de côté "
                           "(1)."));
        const QAbstractItemModel* modele = f->findChild<QTableView*>(QStringLiteral("GrApercu"))->model();
        // In the oldest-first order, row 0 is the oldest, and it is greyed as left out.
        EXPECT_TRUE(modele->index(0, 0).data(Qt::ForegroundRole).isValid()) << "the one left out is greyed";
        EXPECT_FALSE(modele->index(1, 0).data(Qt::ForegroundRole).isValid());
        Cliquer(f, "BtImporter");
    });
    // One imported into row 4000, one already present, one refused, one left out. The room
    // paragraph and then the reminder follow the counts.
    EXPECT_EQ(d.p.env.dialogues.informations,
              QStringList{Bilan(QStringLiteral("1 (lignes 4000 à 4000)"), 1, 1, 1, false) +
                          QStringLiteral("\nLes mesures s'ajoutent après la dernière ligne remplie du tableau (ligne "
                                         "3999), jusqu'à la ligne 4000.\n\nLes données ne seront sauvées que lorsque "
                                         "vous aurez cliqué sur le bouton de sauvegarde.")});
    EXPECT_EQ(d.m->tableau().ligne(TableauMesures::NbLignes)[0], QStringLiteral("14/04/2025")) << "the most recent";
}

// Row 4000 filled, 3997 empty rows above it: the readings go after the last filled
// row, so none fits; the preview and the summary say why rather than "no room".
TEST(ImportAppareil, WhenTheLastRowIsFilledTheySayReadingsGoAfterIt)
{
    std::vector<Ligne> lignes = Journal(2);
    // The last reading is moved into the table's last row, so no row is left after it.
    lignes.back() = Mesure(3);
    Demarre d(lignes);
    d.importer(QStringLiteral("tableur.csv"), Tableur, [](QWidget* f) {
        EXPECT_EQ(Texte(f, "LbAImporter"), QStringLiteral("0"));
        EXPECT_EQ(Texte(f, "LbPlace"),
                  QStringLiteral("Les mesures s'ajoutent après la dernière ligne remplie du tableau, et c'est sa "
                                 "dernière, la ligne 4000 : aucune n'y entre (2 laissée(s) de côté)."));
        Cliquer(f, "BtImporter");
    });
    EXPECT_EQ(d.p.env.dialogues.informations,
              QStringList{Bilan(QStringLiteral("0"), 1, 1, 2, false) +
                          QStringLiteral("\nLes mesures s'ajoutent après la dernière ligne remplie du tableau, et "
                                         "c'est sa dernière, la ligne 4000, même si des lignes sont vides au-dessus. "
                                         "Pour importer ces mesures, effacez les lignes de la fin du tableau, ou "
                                         "commencez un nouveau fichier de données.\n")});
    // Nothing written, though 3997 rows above stay empty.
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), lignes)) << "nothing written";
}

TEST(ImportAppareil, AFileWithoutReadingsIsRefusedWithItsReasonAndChangesNothing)
{
    struct Cas {
        const char* nom;
        QByteArray octets;
        QString raison;
    };
    // An empty file, a binary file and a text without pressures, each refused with its own reason
    // before any preview.
    const Cas cas[] = {
        {"vide.csv", QByteArray(), QStringLiteral("Le fichier est vide.")},
        {"image.png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20),
         QStringLiteral(
             "Ce fichier n'est ni un fichier texte ni un export XML : il ne contient pas de mesures lisibles.")},
        {"courses.csv", "pain;lait;beurre\npommes;poires;\n",
         QStringLiteral("Aucune mesure de tension n'a été reconnue dans ce fichier. Première ligne refusée : ligne 1 : "
                        "aucune mesure.")},
    };
    for (const Cas& c : cas) {
        Demarre d;
        // The preview must not open, so the callback itself is a failure.
        d.importer(QString::fromLatin1(c.nom), c.octets, [](QWidget*) { ADD_FAILURE() << "no preview"; });
        EXPECT_EQ(d.p.env.dialogues.informations,
                  QStringList{
                      QStringLiteral("Importation de %1 impossible.\n\n%2").arg(QString::fromLatin1(c.nom), c.raison)})
            << c.nom;
        EXPECT_TRUE(d.p.env.dialogues.fenetresModales.isEmpty());
        EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), d.journal));
        EXPECT_FALSE(d.m->tableau().estModifie());
    }
    // A file gone between the dialog and the reading.
    Demarre d;
    // A path is given for a file that was never written.
    d.p.env.dialogues.fichiers = {d.p.env.chemin(QStringLiteral("parti.csv"))};
    d.m->findChild<QAction*>(QStringLiteral("MenuItem14"))->trigger();
    EXPECT_EQ(d.p.env.dialogues.informations,
              QStringList{QStringLiteral("Importation de parti.csv impossible.\n\nLe fichier ne peut pas être lu.")});
    EXPECT_FALSE(d.m->tableau().estModifie());
}

TEST(ImportAppareil, ASessionsAveragesAreLeftOutOrTakenInsteadOfItsMeasurements)
{
    Demarre d;
    const QByteArray octets = "Date,Time,Systolic (mmHg),Diastolic (mmHg),Pulse (bpm),Symptoms,Consumed,TruRead,Notes\n"
                              "Jan 12 2025,08:14,118,75,48,-,-,Average,-\n"
                              "Jan 12 2025,08:14,117,74,47,-,-,TruRead,-\n"
                              "Jan 12 2025,08:13,119,76,49,-,-,TruRead,-\n"
                              "Jan 10 2025,07:49,116,71,49,-,-,-,-\n";
    d.importer(QStringLiteral("omron.csv"), octets, [](QWidget* f) {
        auto* moyennes = f->findChild<QCheckBox*>(QStringLiteral("CbMoyennes"));
        // The session choice appears for this file.
        ASSERT_TRUE(moyennes && moyennes->isVisible());
        EXPECT_EQ(Mesures(f), (QStringList{"10/01/2025 07:49:00 116 71 49", "12/01/2025 08:13:00 119 76 49",
                                           "12/01/2025 08:14:00 117 74 47"}));
        EXPECT_TRUE(Texte(f, "LbSeance").contains(QStringLiteral("laissées de côté (1)")));
        // Ticking the box reads the file again keeping the average, and the two measurements are
        // left out instead.
        moyennes->click();
        EXPECT_EQ(Mesures(f), (QStringList{"10/01/2025 07:49:00 116 71 49", "12/01/2025 08:14:00 118 75 48"}));
        EXPECT_TRUE(Texte(f, "LbSeance").contains(QStringLiteral("mesures laissées de côté (2)")));
        Cliquer(f, "BtImporter");
    });
    // Row 6 gets the older plain reading and row 7 the average; row 8 stays empty because only two
    // were imported.
    EXPECT_EQ(d.m->tableau().ligne(7)[2], QStringLiteral("118"));
    EXPECT_TRUE(d.m->tableau().estLigneVide(8));
}

// A cuff's readings: nothing of a file to choose, the cuff's remarks beside each
// reading, and those dated before its clock can have been set refused, each with its
// rank in what the cuff sent, unless kept.
TEST(ImportAppareil, ACuffsReadingsShowTheirRemarksAndImpossibleDatesCanBeKept)
{
    const QList<QByteArray> paquets = {
        // 05/03/2024 07:00:00, 131/84, an irregular pulse flagged.
        QByteArray::fromHex("12"
                            "8300"
                            "5400"
                            "6600"
                            "e8070305070000"
                            "0400"),
        // 01/01/2000 00:05:00: a clock never set.
        QByteArray::fromHex("02"
                            "8c00"
                            "5a00"
                            "6a00"
                            "d00701010005"
                            "00"),
    };
    // A fixed present moment, so the date checks do not depend on the clock.
    const QDateTime maintenant(QDate(2024, 3, 6), QTime(8, 0));
    // Every row is empty, so none of the cuff's readings counts as present already.
    const std::vector<Ligne> journal(TableauMesures::NbLignes);
    // The window is built directly for a cuff, with a title, an analysis function and the first
    // analysis. The function reads the packets again with only the choice to keep impossible dates
    // taken from the settings.
    TWdImport apercu({QStringLiteral("Tensiomètre : <b>BLEsmart</b>"), QString(),
                      [&](const ReglagesImport& r) {
                          return AnalyserPaquetsBrassard(paquets, maintenant, r.garderDatesImpossibles);
                      },
                      false},
                     AnalyserPaquetsBrassard(paquets, maintenant), journal);
    apercu.show();
    // There is no file here, so there is no format to choose.
    EXPECT_FALSE(Liste(&apercu, QStringLiteral("CbFormat"))->isVisible());
    auto* grille = apercu.findChild<QTableView*>(QStringLiteral("GrApercu"));
    EXPECT_FALSE(grille->isColumnHidden(5));
    // Column 5 holds the cuff's remark for the reading.
    EXPECT_EQ(grille->model()->index(0, 5).data().toString(), QStringLiteral("pouls irrégulier"));
    EXPECT_EQ(Texte(&apercu, "LbAImporter"), QStringLiteral("1"));
    EXPECT_EQ(Texte(&apercu, "LbRefusees"), QStringLiteral("1"));
    auto* refus = apercu.findChild<QListWidget*>(QStringLiteral("LbRefus"));
    ASSERT_EQ(refus->count(), 1);
    // The refusal names the reading's rank among the packets, not a line number.
    EXPECT_EQ(refus->item(0)->text(),
              QStringLiteral("mesure 2 : date impossible (01/01/2000) : l'horloge du tensiomètre n'est pas réglée"));
    // The tooltip repeats the whole text, which the list may cut.
    EXPECT_EQ(refus->item(0)->toolTip(), refus->item(0)->text()) << "whole, though wider than the list";
    auto* compteurs = apercu.findChild<QLabel*>(QStringLiteral("LbRefusees"))->parentWidget();
    QStringList libelles;
    for (const QLabel* l : compteurs->findChildren<QLabel*>())
        libelles << l->text();
    EXPECT_TRUE(libelles.contains(QStringLiteral("Mesures refusées :"))) << "a cuff sends readings, not lines";

    auto* garder = apercu.findChild<QCheckBox*>(QStringLiteral("CbDatesImpossibles"));
    ASSERT_TRUE(garder->isVisible());
    // Ticking runs the analysis again with impossible dates kept, so the refused reading is
    // counted for import: 1 + 1 = 2.
    garder->click();
    EXPECT_EQ(Texte(&apercu, "LbAImporter"), QStringLiteral("2"));
    EXPECT_EQ(Texte(&apercu, "LbRefusees"), QStringLiteral("0"));
    EXPECT_TRUE(garder->isVisible()) << "still there to untick";
    ASSERT_EQ(apercu.mesuresAImporter().size(), 2U);
    // The kept reading keeps its impossible date and, being the oldest, comes first.
    EXPECT_EQ(apercu.mesuresAImporter().front().date, QDate(2000, 1, 1));
}
