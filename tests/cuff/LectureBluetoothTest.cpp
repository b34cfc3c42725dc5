// A cuff read over Bluetooth Low Energy, end to end without a radio: Qt Bluetooth
// talks to a simulated BlueZ on a private system bus (BluezSimule), whose cuff sends
// its readings as indications once asked. From the menu to the saved journal.
#include "BluezSimule.h"

#include "app/TWdMain.h"
#include "cuff/LiaisonBrassard.h"
#include "cuff/TWdBrassard.h"
#include "support/Environnement.h"
#include "support/JournalExemple.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {
using Ligne = TableauMesures::Ligne;
const QString Adresse = QStringLiteral("A4:C1:38:5E:12:07");
const QString Nom = QStringLiteral("BLEsmart_00000116");

// 01/03/2024 07:15:00, 128/82 mmHg, pulse 68.
const QByteArray AvecPouls = QByteArray::fromHex("06"
                                                 "8000"
                                                 "5200"
                                                 "6100"
                                                 "e80703010"
                                                 "70f00"
                                                 "4400");
// 02/03/2024 19:30:00 in kPa: 17.3/10.9 kPa, that is 129.76/81.76 mmHg, no pulse.
const QByteArray EnKPa = QByteArray::fromHex("03"
                                             "adf0"
                                             "6df0"
                                             "82f0"
                                             "e8070302131e00");
// 03/03/2024 07:20:00, 141/88, the pulse not a number, an irregular pulse flagged.
const QByteArray PoulsNaN = QByteArray::fromHex("16"
                                                "8d00"
                                                "5800"
                                                "6a00"
                                                "e8070303071400"
                                                "ff07"
                                                "0400");

bool Attendre(const std::function<bool()>& condition, int millisecondes = 15000)
{
    const QDeadlineTimer limite(millisecondes);
    while (!condition() && !limite.hasExpired())
        QTest::qWait(20);
    return condition();
}

Ligne Lue(const char* date, const char* heure, const char* maxima, const char* minima, const char* pulsation)
{
    Ligne l{};
    l[0] = QString::fromLatin1(date);
    l[1] = QString::fromLatin1(heure);
    l[2] = QString::fromLatin1(maxima);
    l[3] = QString::fromLatin1(minima);
    l[4] = QString::fromLatin1(pulsation);
    return l;
}

// The date, time and three values of the journal's first rows.
std::vector<Ligne> Mesures(const std::vector<Ligne>& lignes, size_t nombre)
{
    std::vector<Ligne> res;
    for (size_t i = 0; i < nombre && i < lignes.size(); ++i) {
        Ligne l{};
        std::copy_n(lignes[i].begin(), 5, l.begin());
        res.push_back(l);
    }
    return res;
}

// The program over a journal holding `journal`, the simulated BlueZ beside it; the
// Bluetooth window is driven as a person would: wait for the cuff in the list, "Lire".
struct Lecture {
    BluezSimule bluez;
    Programme p;
    TWdMain* m = nullptr;
    QString etat;            // the Bluetooth window's last state text
    bool etatEntier = false; // ... and it was shown whole
    int recues = 0;          // the readings it counted
    bool lire = true;
    bool tous = false;
    bool importer = true;
    QStringList apercu; // the preview's counters and refusals

    explicit Lecture(const std::vector<Ligne>& journal = {})
    {
        p.env.ecrire(QStringLiteral("SyDiCardo.ini"), "[Aide]\nDemarrage=1\n");
        p.env.ecrire(QStringLiteral("SyDiCardo.dat"), OctetsJournal(journal));
        p.env.dialogues.surFenetreModale = [this](QWidget* fenetre) {
            if (auto* bt = qobject_cast<TWdBrassard*>(fenetre))
                piloter(bt);
            else if (fenetre->objectName() == QStringLiteral("WdImport"))
                repondreApercu(fenetre);
        };
    }

    void piloter(TWdBrassard* bt)
    {
        bt->liaison().setSilence(1500);
        bt->liaison().setDureeRecherche(3000);
        auto* liste = bt->findChild<QListWidget*>(QStringLiteral("LbAppareils"));
        auto* lbEtat = bt->findChild<QLabel*>(QStringLiteral("LbEtat"));
        if (tous)
            bt->findChild<QCheckBox*>(QStringLiteral("CbTous"))->setChecked(true);
        if (lire && Attendre([&] { return liste->count() > 0; })) {
            bool fini = false;
            QObject::connect(&bt->liaison(), &LiaisonBrassard::erreur, bt, [&fini] { fini = true; });
            QObject::connect(&bt->liaison(), &LiaisonBrassard::lectureFinie, bt, [&fini] { fini = true; });
            bt->findChild<QPushButton*>(QStringLiteral("BtLire"))->click();
            Attendre([&] { return fini; }, 30000);
        } else {
            // Until the window says something other than that it is searching.
            Attendre(
                [&] { return !lbEtat->text().isEmpty() && !lbEtat->text().startsWith(QStringLiteral("Recherche")); },
                20000);
        }
        etat = lbEtat->text();
        // Every message shown whole, however many lines it takes.
        etatEntier = lbEtat->height() >= lbEtat->heightForWidth(lbEtat->width());
        recues = static_cast<int>(bt->liaison().paquets().size());
        if (bt->result() != QDialog::Accepted)
            bt->reject();
    }

    void repondreApercu(QWidget* fenetre)
    {
        for (const char* nom : {"LbAImporter", "LbDejaPresentes", "LbRefusees"})
            apercu << fenetre->findChild<QLabel*>(QString::fromLatin1(nom))->text();
        auto* grille = fenetre->findChild<QTableView*>(QStringLiteral("GrApercu"));
        for (int r = 0; r < grille->model()->rowCount(); ++r)
            apercu << grille->model()->index(r, 5).data().toString();
        if (importer)
            fenetre->findChild<QPushButton*>(QStringLiteral("BtImporter"))->click();
        else
            qobject_cast<QDialog*>(fenetre)->reject();
    }

    void menu()
    {
        p.demarrer();
        m = p.fenetres->WdMain();
        m->findChild<QAction*>(QStringLiteral("MenuItem17"))->trigger();
    }
};
} // namespace

TEST(LectureBluetooth, ThreeReadingsFromTheCuffToTheSavedJournal)
{
    Lecture l;
    ASSERT_TRUE(l.bluez.pret()) << l.bluez.erreur().toStdString();
    l.bluez.ajouterAdaptateur();
    l.bluez.ajouterBrassard(Adresse, Nom, QStringLiteral("complet"), {AvecPouls, EnKPa, PoulsNaN});
    l.menu();
    EXPECT_EQ(l.recues, 3) << l.etat.toStdString();
    // Three to import, none there already, none refused; the cuff's remark beside its reading.
    EXPECT_EQ(l.apercu, (QStringList{QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("0"), QString(),
                                     QString(), QStringLiteral("pouls irrégulier")}));
    const std::vector<Ligne> attendues = {Lue("01/03/2024", "07:15:00", "128", "82", "68"),
                                          Lue("02/03/2024", "19:30:00", "130", "82", ""),
                                          Lue("03/03/2024", "07:20:00", "141", "88", "")};
    EXPECT_EQ(Mesures(l.m->tableau().lignes(), 4),
              (std::vector<Ligne>{attendues[0], attendues[1], attendues[2], Ligne{}}));

    // Saved as any reading typed: the file holds them.
    l.m->MenuItem2Click();
    EXPECT_EQ(Mesures(LignesJournal(l.p.env.lire(QStringLiteral("SyDiCardo.dat"))), 3), attendues);
    // The cuff is remembered, and offered first the next time.
    const QByteArray ini = l.p.env.lire(QStringLiteral("SyDiCardo.ini"));
    EXPECT_TRUE(ini.contains("[Tensiometre]\nNom=BLEsmart_00000116\nAdresse=A4:C1:38:5E:12:07\n")) << ini.toStdString();
}

TEST(LectureBluetooth, ReadingsAlreadyInTheJournalAreSkipped)
{
    Lecture l({Lue("01/03/2024", "07:15:00", "128", "82", "68")});
    ASSERT_TRUE(l.bluez.pret()) << l.bluez.erreur().toStdString();
    l.bluez.ajouterAdaptateur();
    l.bluez.ajouterBrassard(Adresse, Nom, QStringLiteral("complet"), {AvecPouls, EnKPa});
    l.menu();
    ASSERT_GE(l.apercu.size(), 3) << l.etat.toStdString();
    EXPECT_EQ(l.apercu.mid(0, 3), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_EQ(Mesures(l.m->tableau().lignes(), 3),
              (std::vector<Ligne>{Lue("01/03/2024", "07:15:00", "128", "82", "68"),
                                  Lue("02/03/2024", "19:30:00", "130", "82", ""), Ligne{}}));
}

// The link lost after the first reading: what came is offered all the same.
TEST(LectureBluetooth, ReadingsReceivedBeforeTheLinkIsLostAreOffered)
{
    Lecture l;
    ASSERT_TRUE(l.bluez.pret()) << l.bluez.erreur().toStdString();
    l.bluez.ajouterAdaptateur();
    l.bluez.ajouterBrassard(Adresse, Nom, QStringLiteral("coupure"), {AvecPouls, EnKPa});
    l.menu();
    EXPECT_EQ(l.recues, 1) << l.etat.toStdString();
    EXPECT_EQ(Mesures(l.m->tableau().lignes(), 2),
              (std::vector<Ligne>{Lue("01/03/2024", "07:15:00", "128", "82", "68"), Ligne{}}));
}

// A cuff that stays connected once it has sent everything: the session ends after a
// quiet while.
TEST(LectureBluetooth, ACuffThatStaysConnectedEndsAfterAQuietWhile)
{
    Lecture l;
    ASSERT_TRUE(l.bluez.pret()) << l.bluez.erreur().toStdString();
    l.bluez.ajouterAdaptateur();
    l.bluez.ajouterBrassard(Adresse, Nom, QStringLiteral("silence"), {AvecPouls, EnKPa});
    l.menu();
    EXPECT_EQ(l.recues, 2) << l.etat.toStdString();
    EXPECT_EQ(Mesures(l.m->tableau().lignes(), 2),
              (std::vector<Ligne>{Lue("01/03/2024", "07:15:00", "128", "82", "68"),
                                  Lue("02/03/2024", "19:30:00", "130", "82", "")}));
}

// What cannot be read is said in the window, in French, and nothing changes. One
// case per process: the process's system bus is the simulation's.
struct EchecBluetooth {
    const char* nom;
    bool adaptateur;
    bool allume;
    const char* scenario; // no cuff when null
    bool tous;            // the cuff does not advertise the service: all devices listed
    const char* message;
};

class LectureBluetoothEchec : public testing::TestWithParam<EchecBluetooth> {};

TEST_P(LectureBluetoothEchec, IsSaidAndChangesNothing)
{
    const EchecBluetooth& c = GetParam();
    Lecture l;
    ASSERT_TRUE(l.bluez.pret()) << l.bluez.erreur().toStdString();
    if (c.adaptateur)
        l.bluez.ajouterAdaptateur(c.allume);
    if (c.scenario)
        l.bluez.ajouterBrassard(Adresse, Nom, QString::fromLatin1(c.scenario), {AvecPouls});
    l.tous = c.tous;
    l.lire = c.scenario != nullptr;
    l.menu();
    EXPECT_TRUE(l.etat.contains(QString::fromUtf8(c.message))) << l.etat.toStdString();
    EXPECT_TRUE(l.etatEntier) << l.etat.toStdString();
    EXPECT_TRUE(l.apercu.isEmpty());
    EXPECT_EQ(Mesures(l.m->tableau().lignes(), 1)[0], Ligne{});
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LectureBluetoothEchec,
    testing::Values(EchecBluetooth{"SansAdaptateur", false, true, nullptr, false, "Aucun adaptateur Bluetooth"},
                    EchecBluetooth{"Eteint", true, false, nullptr, false, "Bluetooth de cet ordinateur est éteint"},
                    EchecBluetooth{"AucunTensiometre", true, true, nullptr, false, "Aucun tensiomètre trouvé"},
                    EchecBluetooth{"Appairage", true, true, "appairage", false, "doit être appairé"},
                    EchecBluetooth{"SansService", true, true, "sans_service", true,
                                   "n'offre pas le service de mesure de la tension"}),
    [](const testing::TestParamInfo<EchecBluetooth>& info) { return std::string(info.param.nom); });

// The README's picture of the Bluetooth window: the cuff used last offered first,
// caught while its readings come. With $SYDICARDO_CAPTURES set (scripts/captures.sh
// sets it to docs/), the window is saved there as brassard.png.
TEST(CapturesReadme, TheBluetoothWindowWhileACuffSendsItsReadings)
{
    Lecture l;
    ASSERT_TRUE(l.bluez.pret()) << l.bluez.erreur().toStdString();
    l.p.env.ecrire(QStringLiteral("SyDiCardo.ini"),
                   "[Aide]\nDemarrage=1\n[Tensiometre]\nNom=BLEsmart_00000116\nAdresse=A4:C1:38:5E:12:07\n");
    l.bluez.ajouterAdaptateur();
    l.bluez.ajouterBrassard(Adresse, Nom, QStringLiteral("complet"), {AvecPouls, EnKPa, PoulsNaN});
    QString recues;
    l.p.env.dialogues.surFenetreModale = [&l, &recues](QWidget* fenetre) {
        auto* bt = qobject_cast<TWdBrassard*>(fenetre);
        if (!bt) {
            l.repondreApercu(fenetre);
            return;
        }
        bt->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bt));
        QObject::connect(&bt->liaison(), &LiaisonBrassard::paquetRecu, bt, [bt, &recues](int nombre) {
            if (nombre != 2)
                return;
            recues = bt->findChild<QLabel*>(QStringLiteral("LbRecues"))->text();
            Capturer(bt, QStringLiteral("brassard"));
        });
        l.piloter(bt);
        bt->hide();
    };
    l.menu();
    EXPECT_EQ(recues, QStringLiteral("Mesures reçues : 2"));
    EXPECT_EQ(l.recues, 3) << l.etat.toStdString();
}
