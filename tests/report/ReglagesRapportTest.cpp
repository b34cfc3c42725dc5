// The patient and the guideline through the main window: read from the settings
// at start, changed by the identity window and by the report's dialog, written to
// the settings at once.
#include "app/TWdMain.h"
#include "help/TWdAide.h"
#include "support/Environnement.h"
#include "support/Frappe.h"
#include "support/JournalExemple.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
const QString Ini = QStringLiteral("SyDiCardo.ini");

// The identity window, answered by typing into it and pressing a button.
std::function<void(QWidget*)> Remplir(const QString& nom, const QString& naissance, const char* bouton = "BtOK")
{
    return [=](QWidget* fenetre) {
        auto* edNom = fenetre->findChild<QLineEdit*>(QStringLiteral("EdNom"));
        auto* edNaissance = fenetre->findChild<QLineEdit*>(QStringLiteral("EdNaissance"));
        ASSERT_TRUE(edNom && edNaissance);
        edNom->clear();
        edNaissance->clear();
        Taper(edNom, nom);
        Taper(edNaissance, naissance);
        QTest::mouseClick(fenetre->findChild<QPushButton*>(QString::fromLatin1(bouton)), Qt::LeftButton);
    };
}

struct Reglages : ::testing::Test {
    Programme p;
    TWdMain* m = nullptr;

    // Starts the program over the settings `ini` (none when empty), with an empty journal.
    void demarrer(const QByteArray& ini = {})
    {
        if (!ini.isEmpty())
            p.env.ecrire(Ini, ini);
        p.env.dialogues.reponses = {Dialogues::Reponse::Oui};
        p.demarrer();
        m = p.fenetres->WdMain();
        p.env.dialogues.informations.clear();
    }
    void declencher(const char* action) { m->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
    QByteArray ini() const { return p.env.lire(Ini); }
    // The settings' text after the two keys of the data file and the help box.
    QByteArray apresLesDeuxCles() const
    {
        const QByteArray texte = ini();
        const qsizetype aide = texte.indexOf("[Aide]\nDemarrage=");
        return aide < 0 ? texte : texte.mid(aide + 19);
    }
};
} // namespace

TEST_F(Reglages, TheIdentityWindowFollowsTheProductsInTheConfigurationMenu)
{
    demarrer();
    auto* configuration = m->findChild<QMenu*>(QStringLiteral("MenuItem8"));
    ASSERT_TRUE(configuration);
    QStringList entrees;
    for (QAction* a : configuration->actions())
        entrees << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(entrees,
              (QStringList{QStringLiteral("MenuItem10=&Produits"), QStringLiteral("MenuItem16=&Identité du patient..."),
                           QStringLiteral("MenuItem18=&Rappels et protocole..."),
                           QStringLiteral("MenuItem19=&Semaine de mesures")}));
}

TEST_F(Reglages, StartsFromThePatientAndTheGuidelineKeptInTheSettings)
{
    const struct {
        QByteArray texte;
        IdentitePatient patient;
        NormeTension norme;
    } cas[] = {
        {"[Patient]\nNom=Jeanne Martin\nNaissance=03/04/1950\n[Rapport]\nNorme=ACCAHA2017\n",
         {QStringLiteral("Jeanne Martin"), QDate(1950, 4, 3)},
         NormeTension::AccAha2017},
        {"[Rapport]\nNorme=esh2023\n", {}, NormeTension::Esh2023},
        // A word the program does not know, a date that reads as no date: the defaults.
        {"[Patient]\nNaissance=31/02/1950\n[Rapport]\nNorme=ESC2030\n", {}, NormeTension::Esc2024},
        {"[Data]\nNom=\n", {}, NormeTension::Esc2024},
    };
    for (const auto& c : cas) {
        Programme autre;
        autre.env.ecrire(Ini, c.texte);
        autre.env.dialogues.reponses = {Dialogues::Reponse::Oui};
        autre.demarrer();
        const OptionsRapport& options = autre.fenetres->WdMain()->optionsRapport();
        EXPECT_EQ(options.patient.nom, c.patient.nom) << c.texte.toStdString();
        EXPECT_EQ(options.patient.naissance, c.patient.naissance) << c.texte.toStdString();
        EXPECT_EQ(options.norme, c.norme) << c.texte.toStdString();
        EXPECT_FALSE(options.listeMesures);
    }
}

TEST_F(Reglages, TheIdentityIsTypedOnceAndWrittenToTheSettingsAtOnce)
{
    demarrer("; mes r\xE9glages\n[Fenetre]\nGauche=12\n");
    QStringList proposes;
    p.env.dialogues.surFenetreModale = [&](QWidget* fenetre) {
        proposes << fenetre->findChild<QLineEdit*>(QStringLiteral("EdNom"))->text() + QLatin1Char('|') +
                        fenetre->findChild<QLineEdit*>(QStringLiteral("EdNaissance"))->text();
        Remplir(QStringLiteral("Jeanne Martin-Lefèvre"), QStringLiteral("3/4/1950"))(fenetre);
    };
    declencher("MenuItem16");
    EXPECT_EQ(p.env.dialogues.fenetresModales, QStringList{QStringLiteral("WdIdentite")});
    EXPECT_EQ(m->optionsRapport().patient.nom, QStringLiteral("Jeanne Martin-Lefèvre"));
    EXPECT_EQ(m->optionsRapport().patient.naissance, QDate(1950, 4, 3));
    EXPECT_TRUE(p.env.dialogues.informations.isEmpty());
    const QByteArray ecrit = ini();
    EXPECT_TRUE(ecrit.contains("; mes r\xE9glages\n")) << ecrit.toStdString();
    EXPECT_TRUE(ecrit.contains("[Fenetre]\nGauche=12\n")) << ecrit.toStdString();
    EXPECT_EQ(apresLesDeuxCles(), QByteArray("\n\n[Patient]\nNom=Jeanne Martin-Lef\xC3\xA8vre\nNaissance=03/04/1950\n"))
        << ecrit.toStdString();

    // Opened again, it shows what was kept; emptied, the keys leave the file.
    p.env.dialogues.surFenetreModale = [&](QWidget* fenetre) {
        proposes << fenetre->findChild<QLineEdit*>(QStringLiteral("EdNom"))->text() + QLatin1Char('|') +
                        fenetre->findChild<QLineEdit*>(QStringLiteral("EdNaissance"))->text();
        Remplir(QString(), QString())(fenetre);
    };
    declencher("MenuItem16");
    EXPECT_EQ(proposes, (QStringList{QStringLiteral("|"), QStringLiteral("Jeanne Martin-Lefèvre|03/04/1950")}));
    EXPECT_TRUE(m->optionsRapport().patient.estVide());
    EXPECT_FALSE(ini().contains("Patient")) << ini().toStdString();
    EXPECT_TRUE(ini().contains("; mes r\xE9glages\n")) << ini().toStdString();
    EXPECT_TRUE(ini().contains("[Fenetre]\nGauche=12\n")) << ini().toStdString();
}

TEST_F(Reglages, ACancelledOrRefusedIdentityChangesNothing)
{
    const QByteArray avant = "[Patient]\nNom=Jeanne Martin\nNaissance=03/04/1950\n";
    demarrer(avant);
    for (const auto& reponse : {Remplir(QStringLiteral("Autre"), QStringLiteral("01/01/1960"), "BtAnnuler"),
                                Remplir(QStringLiteral("Autre"), QStringLiteral("01/01/2060"))}) {
        p.env.dialogues.surFenetreModale = [&](QWidget* fenetre) {
            reponse(fenetre);
            // A refused date leaves the window open: it is closed as the user would.
            if (fenetre->isVisible())
                QTest::mouseClick(fenetre->findChild<QPushButton*>(QStringLiteral("BtAnnuler")), Qt::LeftButton);
        };
        declencher("MenuItem16");
        EXPECT_EQ(m->optionsRapport().patient.nom, QStringLiteral("Jeanne Martin"));
        EXPECT_EQ(m->optionsRapport().patient.naissance, QDate(1950, 4, 3));
        EXPECT_EQ(ini(), avant);
    }
    EXPECT_EQ(
        p.env.dialogues.informations,
        QStringList{QStringLiteral("La date de naissance 01/01/2060 est après la date d'aujourd'hui (05/03/2024).")});
}

// A settings file that cannot be written: the user is told, the identity serves the
// reports of the session, and closing writes it once the file can be written.
TEST_F(Reglages, AnIdentityThatCannotBeWrittenIsSaidAndKeptForTheSession)
{
    demarrer();
    const QByteArray avant = ini();
    p.env.acces.echecValidation = true;
    p.env.dialogues.surFenetreModale = Remplir(QStringLiteral("Jeanne Martin"), QStringLiteral("03/04/1950"));
    declencher("MenuItem16");
    EXPECT_EQ(p.env.dialogues.informations,
              QStringList{QStringLiteral("Sauvegarde du fichier SyDiCardo.ini impossible.\nLe réglage reste utilisé "
                                         "pour les rapports jusqu'à la fermeture du programme, qui essaiera de "
                                         "nouveau de l'enregistrer.")});
    EXPECT_EQ(m->optionsRapport().patient.nom, QStringLiteral("Jeanne Martin"));
    EXPECT_EQ(ini(), avant);

    p.env.acces.echecValidation = false;
    m->close();
    EXPECT_EQ(apresLesDeuxCles(), QByteArray("\n\n[Patient]\nNom=Jeanne Martin\nNaissance=03/04/1950\n"));
}

// The guideline chosen for a report is the next report's proposal and is written at
// once; a cancelled report or the same guideline writes nothing.
TEST_F(Reglages, TheGuidelineOfAReportIsRememberedAtOnce)
{
    demarrer();
    RemplirJournalPatient(m->tableau(), 30);
    const QByteArray ecritAuDemarrage = ini();

    p.env.dialogues.periodes << std::nullopt;
    DemandePeriode memeNorme;
    memeNorme.listeMesures = true;
    p.env.dialogues.periodes << memeNorme;
    declencher("MenuItem13");
    declencher("MenuItem13");
    EXPECT_EQ(ini(), ecritAuDemarrage);
    EXPECT_EQ(m->optionsRapport().norme, NormeTension::Esc2024);

    DemandePeriode esh;
    esh.norme = NormeTension::Esh2023;
    p.env.dialogues.periodes << esh;
    declencher("MenuItem13");
    ASSERT_EQ(p.env.dialogues.demandesPeriode.size(), 3);
    EXPECT_EQ(p.env.dialogues.demandesPeriode[0].norme, NormeTension::Esc2024);
    EXPECT_EQ(m->optionsRapport().norme, NormeTension::Esh2023);
    EXPECT_EQ(apresLesDeuxCles(), QByteArray("\n\n[Rapport]\nNorme=ESH2023\n"));

    // The next start proposes it.
    Programme suivant;
    suivant.env.ecrire(Ini, ini());
    suivant.env.dialogues.reponses = {Dialogues::Reponse::Oui};
    suivant.demarrer();
    RemplirJournalPatient(suivant.fenetres->WdMain()->tableau(), 30);
    suivant.fenetres->WdMain()->findChild<QAction*>(QStringLiteral("MenuItem13"))->trigger();
    ASSERT_EQ(suivant.env.dialogues.demandesPeriode.size(), 1);
    EXPECT_EQ(suivant.env.dialogues.demandesPeriode[0].norme, NormeTension::Esh2023);
}

TEST_F(Reglages, AGuidelineThatCannotBeWrittenIsSaid)
{
    demarrer();
    RemplirJournalPatient(m->tableau(), 30);
    p.env.acces.echecValidation = true;
    DemandePeriode acc;
    acc.norme = NormeTension::AccAha2017;
    p.env.dialogues.periodes << acc;
    declencher("MenuItem13");
    EXPECT_EQ(m->optionsRapport().norme, NormeTension::AccAha2017);
    EXPECT_TRUE(p.env.dialogues.informations.contains(
        QStringLiteral("Sauvegarde du fichier SyDiCardo.ini impossible.\nLe réglage reste utilisé pour les rapports "
                       "jusqu'à la fermeture du programme, qui essaiera de nouveau de l'enregistrer.")))
        << p.env.dialogues.informations.join(QLatin1Char('\n')).toStdString();
}

// Closing writes the two keys as before; the values of the reports' keys, an unknown
// guideline word and bytes that are not UTF-8 among them, stay as they were.
TEST_F(Reglages, ClosingKeepsTheReportsKeysByteForByte)
{
    demarrer("[Data]\nNom=\n[Aide]\nDemarrage=1\n[Patient]\nNom = Ren\xE9  Caf\xE9\nNaissance=1/2/1950\n\n"
             "[Rapport]\nNorme=ESC2030\n");
    EXPECT_EQ(m->optionsRapport().patient.nom, QStringLiteral("Ren\uFFFD Caf\uFFFD"));
    EXPECT_EQ(m->optionsRapport().norme, NormeTension::Esc2024);
    p.fenetres->WdAide()->CkAide()->setChecked(false);
    m->close();
    const QByteArray ecrit = ini();
    EXPECT_TRUE(ecrit.contains("[Aide]\nDemarrage=0\n")) << ecrit.toStdString();
    EXPECT_TRUE(ecrit.contains("\n[Patient]\nNom=Ren\xE9  Caf\xE9\nNaissance=1/2/1950\n"))
        << ecrit.toHex(' ').toStdString();
    EXPECT_TRUE(ecrit.endsWith("\n[Rapport]\nNorme=ESC2030\n")) << ecrit.toStdString();
}

// The names set apart, as the settings file keeps them: every name comes back, ";"
// and "\" inside it included; a text that cannot be read gives nothing.
TEST(HorsTension, NamesGoToTheSettingsTextAndBack)
{
    const QStringList noms{QStringLiteral("Vitamine D3"), QStringLiteral("Magnésium; fer"),
                           QStringLiteral("C:\\chemin\\"), QStringLiteral("\\;")};
    const QString texte = TexteHorsTension(noms);
    EXPECT_EQ(texte, QStringLiteral("Vitamine D3;Magnésium\\; fer;C:\\\\chemin\\\\;\\\\\\;"));
    EXPECT_EQ(HorsTensionDepuisTexte(texte), noms);
    // Blanks at the ends and names without text are left out.
    EXPECT_EQ(TexteHorsTension({QStringLiteral("  Fer "), QString(), QStringLiteral("  ")}), QStringLiteral("Fer"));
    EXPECT_EQ(HorsTensionDepuisTexte(QStringLiteral(" Fer ;; Zinc;")),
              (QStringList{QStringLiteral("Fer"), QStringLiteral("Zinc")}));
    EXPECT_EQ(HorsTensionDepuisTexte(QString()), QStringList());
    for (const char* illisible : {"Fer\\", "Fer\\n;Zinc", "\\a"})
        EXPECT_FALSE(HorsTensionDepuisTexte(QString::fromLatin1(illisible))) << illisible;
}

// The products the user unticks in the report's dialog are remembered at once and
// proposed again at the next start, whatever their spelling in the journal; a value
// that cannot be read stays as written while the ticks do not change.
TEST_F(Reglages, TheProductsSetApartAreRememberedAtOnce)
{
    demarrer("[Rapport]\nHorsTension=vitamine d3\n");
    EXPECT_EQ(m->optionsRapport().horsTension, QStringList{QStringLiteral("vitamine d3")});
    RemplirJournalPatient(m->tableau(), 30);
    m->tableau().setCellule(TableauMesures::ColProduit1 + 1, 2, QStringLiteral("Vitamine D3"));
    m->tableau().setCellule(TableauMesures::ColProduit1 + 1, 3, QStringLiteral("Magnésium"));
    const QByteArray avant = ini();

    // The same names otherwise spelled: nothing written.
    DemandePeriode meme;
    meme.horsTension = {QStringLiteral("Vitamine  D3")};
    p.env.dialogues.periodes << meme;
    declencher("MenuItem13");
    ASSERT_EQ(p.env.dialogues.demandesPeriode.size(), 1);
    const DemandePeriode proposee = p.env.dialogues.demandesPeriode[0];
    EXPECT_EQ(proposee.horsTension, QStringList{QStringLiteral("vitamine d3")});
    // The proposal knows the period's products, to list them with their ticks.
    ASSERT_TRUE(proposee.produitsPeriode);
    const QStringList produits = proposee.produitsPeriode(proposee);
    EXPECT_TRUE(produits.contains(QStringLiteral("Vitamine D3"))) << produits.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(produits.contains(QStringLiteral("Magnésium"))) << produits.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ini(), avant);

    DemandePeriode deux;
    deux.horsTension = {QStringLiteral("vitamine d3"), QStringLiteral("Magnésium")};
    p.env.dialogues.periodes << deux;
    declencher("MenuItem13");
    EXPECT_EQ(m->optionsRapport().horsTension, deux.horsTension);
    EXPECT_TRUE(ini().contains("[Rapport]\nHorsTension=vitamine d3;Magn\xC3\xA9sium\n")) << ini().toStdString();

    Programme suivant;
    suivant.env.ecrire(Ini, ini());
    suivant.env.dialogues.reponses = {Dialogues::Reponse::Oui};
    suivant.demarrer();
    RemplirJournalPatient(suivant.fenetres->WdMain()->tableau(), 30);
    suivant.fenetres->WdMain()->findChild<QAction*>(QStringLiteral("MenuItem13"))->trigger();
    ASSERT_EQ(suivant.env.dialogues.demandesPeriode.size(), 1);
    EXPECT_EQ(suivant.env.dialogues.demandesPeriode[0].horsTension, deux.horsTension);
}

TEST_F(Reglages, AnUnreadableListOfProductsIsKeptAsWritten)
{
    demarrer("[Rapport]\nHorsTension=Vitamine\\D3\n");
    EXPECT_TRUE(m->optionsRapport().horsTension.isEmpty());
    RemplirJournalPatient(m->tableau(), 30);
    p.env.dialogues.periodes << DemandePeriode{};
    declencher("MenuItem13");
    m->close();
    EXPECT_TRUE(ini().contains("[Rapport]\nHorsTension=Vitamine\\D3\n")) << ini().toStdString();
}
