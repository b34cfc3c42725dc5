// The reminders' settings through the main window: "Configuration > Rappels et
// protocole...", written to the settings at once, the session's start entry written
// and removed, and the start hidden.
#include "app/TWdMain.h"
#include "journal/core/TableauMesures.h"
#include "reminders/core/DemarrageSession.h"
#include "support/Environnement.h"
#include "support/Frappe.h"
#include "support/JournalExemple.h"
#include "support/LigneTest.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {
const QString Ini = QStringLiteral("SyDiCardo.ini");

// What the dialog is given: each text typed over its field, each box set, then a
// button pressed; a field left null keeps what it holds.
struct Saisie {
    const char* matin = nullptr;
    const char* soir = nullptr;
    std::optional<bool> actifs = {};
    std::optional<bool> session = {};
    bool commencer = false; // "Commencer une semaine de mesures"
    const char* semaine = nullptr;
    const char* visite = nullptr;
    const char* bouton = "BtOK";
};

// What the dialog showed when it opened: "matin|soir|actifs|session|semaine|visite".
QString Etat(QWidget* f)
{
    const auto texte = [f](const char* nom) { return f->findChild<QLineEdit*>(QLatin1String(nom))->text(); };
    const auto coche = [f](const char* nom) {
        return f->findChild<QCheckBox*>(QLatin1String(nom))->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    };
    return QStringList{texte("EdMatin"),   texte("EdSoir"),    coche("CbActifs"),
                       coche("CbSession"), texte("EdSemaine"), texte("EdVisite")}
        .join(QLatin1Char('|'));
}

void Remplir(QWidget* f, const Saisie& s)
{
    const auto taper = [f](const char* nom, const char* texte) {
        if (!texte)
            return;
        auto* champ = f->findChild<QLineEdit*>(QLatin1String(nom));
        champ->clear();
        Taper(champ, QString::fromUtf8(texte));
    };
    const auto cocher = [f](const char* nom, std::optional<bool> valeur) {
        if (valeur)
            f->findChild<QCheckBox*>(QLatin1String(nom))->setChecked(*valeur);
    };
    taper("EdMatin", s.matin);
    taper("EdSoir", s.soir);
    cocher("CbActifs", s.actifs);
    cocher("CbSession", s.session);
    if (s.commencer)
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("BtCommencer")), Qt::LeftButton);
    taper("EdSemaine", s.semaine);
    taper("EdVisite", s.visite);
    QTest::mouseClick(f->findChild<QPushButton*>(QLatin1String(s.bouton)), Qt::LeftButton);
    // A refused value leaves the window open: it is closed as the user would.
    if (f->isVisible())
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("BtAnnuler")), Qt::LeftButton);
}

struct Rappels : ::testing::Test {
    Programme p;
    TWdMain* m = nullptr;
    QStringList ouverts; // what the dialog showed at each opening

    void demarrer(const QByteArray& ini = {})
    {
        if (!ini.isEmpty())
            p.env.ecrire(Ini, ini);
        p.env.dialogues.reponses = {Dialogues::Reponse::Oui};
        p.demarrer();
        m = p.fenetres->WdMain();
        p.env.dialogues.informations.clear();
    }
    void regler(const Saisie& saisie)
    {
        p.env.dialogues.surFenetreModale = [this, saisie](QWidget* f) {
            ouverts << Etat(f);
            Remplir(f, saisie);
        };
        m->findChild<QAction*>(QStringLiteral("MenuItem18"))->trigger();
    }
    QByteArray ini() const { return p.env.lire(Ini); }
    QString entree() const { return QDir(p.env.dossierDemarrage()).filePath(NomEntreeDemarrage); }
    // The [Rappels] section as written, up to the next section.
    QByteArray section() const
    {
        const QByteArray texte = ini();
        const qsizetype debut = texte.indexOf("[Rappels]\n");
        if (debut < 0)
            return {};
        const qsizetype fin = texte.indexOf("\n[", debut + 1);
        return texte.mid(debut, fin < 0 ? -1 : fin - debut + 1).trimmed();
    }
};
} // namespace

TEST_F(Rappels, ANewItemOfTheConfigurationMenu)
{
    demarrer();
    auto* configuration = m->findChild<QMenu*>(QStringLiteral("MenuItem8"));
    ASSERT_TRUE(configuration);
    QStringList entrees;
    for (QAction* a : configuration->actions())
        entrees << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_TRUE(entrees.contains(QStringLiteral("MenuItem18=&Rappels et protocole...")))
        << entrees.join(u' ').toStdString();
}

TEST_F(Rappels, SetTypedOnceWrittenAtOnceAndShownAgain)
{
    demarrer("; mes r\xE9glages\n[Fenetre]\nGauche=12\n");
    regler({.matin = "6:45", .soir = "21:30", .session = true, .commencer = true, .visite = "12/03/2024"});
    EXPECT_TRUE(p.env.dialogues.informations.isEmpty()) << p.env.dialogues.informations.join(u'\n').toStdString();
    EXPECT_EQ(section(), QByteArray("[Rappels]\nMatin=06:45\nSoir=21:30\nActifs=1\nSession=1\n"
                                    "Semaine=05/03/2024\nVisite=12/03/2024"))
        << ini().toStdString();
    EXPECT_TRUE(ini().contains("; mes r\xE9glages\n")) << ini().toStdString();
    EXPECT_TRUE(ini().contains("[Fenetre]\nGauche=12\n")) << ini().toStdString();
    QFile f(entree());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Exec=\"/usr/bin/sydicardo\" --cache\n"));

    // Opened again it shows them; the session unchecked takes the entry away, the
    // week emptied takes its keys out.
    regler({.actifs = false, .session = false, .semaine = "", .visite = ""});
    EXPECT_EQ(section(), QByteArray("[Rappels]\nMatin=06:45\nSoir=21:30\nActifs=0\nSession=0")) << ini().toStdString();
    EXPECT_FALSE(QFileInfo::exists(entree()));
    regler({.bouton = "BtAnnuler"});
    EXPECT_EQ(ouverts,
              (QStringList{QStringLiteral("07:00|19:00|1|0||"), QStringLiteral("06:45|21:30|1|1|05/03/2024|12/03/2024"),
                           QStringLiteral("06:45|21:30|0|0||")}));
}

// Each refusal names what is wrong; nothing is written, no entry made.
TEST_F(Rappels, ValuesThatCannotBeKeptAreSaidAndChangeNothing)
{
    const QByteArray avant = "[Rappels]\nMatin=07:30\n";
    const struct {
        Saisie saisie;
        const char* message;
    } cas[] = {
        {{.matin = "7h", .session = true}, "L'heure du rappel du matin « 7h » n'est pas une heure au format hh:mm"},
        {{.soir = "25:00", .session = true}, "L'heure du rappel du soir « 25:00 » n'est pas une heure"},
        {{.soir = "14:00", .session = true}, "L'heure du rappel du soir doit être entre 18:00 et 03:59"},
        {{.matin = "12:00", .session = true}, "L'heure du rappel du matin doit être entre 04:00 et 11:59"},
        {{.session = true, .semaine = "32/01/2024"}, "Le premier jour de la semaine « 32/01/2024 » n'est pas une date"},
        {{.session = true, .semaine = "05/03/2024", .visite = "lundi"}, "La date de la visite « lundi » n'est pas"},
        {{.session = true, .semaine = "05/03/2024", .visite = "01/03/2024"},
         "La date de la visite doit suivre le premier jour"},
    };
    demarrer(avant);
    const QByteArray ecrit = ini();
    for (const auto& c : cas) {
        p.env.dialogues.informations.clear();
        regler(c.saisie);
        ASSERT_EQ(p.env.dialogues.informations.size(), 1) << c.message;
        EXPECT_TRUE(p.env.dialogues.informations[0].startsWith(QString::fromUtf8(c.message)))
            << p.env.dialogues.informations[0].toStdString();
        EXPECT_EQ(ini(), ecrit);
        EXPECT_FALSE(QFileInfo::exists(entree()));
    }
    EXPECT_TRUE(ecrit.contains(avant)) << ecrit.toStdString();
}

// An autostart folder that cannot be made: said, and the settings kept without it.
TEST_F(Rappels, AnEntryThatCannotBeWrittenIsSaidAndNotTakenForDone)
{
    demarrer();
    QDir().mkpath(p.env.dossierConfig.path());
    QFile obstacle(p.env.dossierDemarrage());
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
    obstacle.close();
    regler({.session = true, .commencer = true});
    ASSERT_EQ(p.env.dialogues.informations.size(), 1);
    EXPECT_TRUE(p.env.dialogues.informations[0].startsWith(
        QStringLiteral("Le démarrage avec la session n'a pas pu être enregistré")))
        << p.env.dialogues.informations[0].toStdString();
    EXPECT_EQ(section(), QByteArray("[Rappels]\nMatin=07:00\nSoir=19:00\nActifs=1\nSession=0\nSemaine=05/03/2024"));
}

// A program path that would split the entry's Exec line, or a link at the entry's name
// that points to nothing: said why, nothing written, the session left unchecked.
TEST_F(Rappels, AnEntryThatWouldBeSplitOrLedElsewhereIsRefusedAndSaidWhy)
{
    const struct {
        const char* cas;
        QString executable;
        bool lienVersRien;
        const char* raison;
    } cas[] = {
        {"a line break in the path", QStringLiteral("/opt/Sy\nDi/sydicardo"), false, "retour à la ligne"},
        {"a link to nothing", QStringLiteral("/usr/bin/sydicardo"), true, "lien symbolique"},
    };
    demarrer();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        p.env.dialogues.informations.clear();
        m->setRappels({p.env.dossierDemarrage(), c.executable});
        const QString cible = p.env.dossierConfig.filePath(QStringLiteral("ailleurs.desktop"));
        QDir().mkpath(p.env.dossierDemarrage());
        QFile::remove(entree());
        if (c.lienVersRien) {
            ASSERT_TRUE(QFile::link(cible, entree()));
        }
        regler({.session = true});
        ASSERT_EQ(p.env.dialogues.informations.size(), 1);
        const QString message = p.env.dialogues.informations[0];
        EXPECT_TRUE(message.startsWith(QStringLiteral("Le démarrage avec la session n'a pas pu être enregistré : ")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.raison))) << message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(entree()));
        EXPECT_FALSE(QFileInfo::exists(cible));
        EXPECT_TRUE(section().contains("Session=0")) << section().toStdString();
    }
}

// Started with the session: the journal is read, the window stays hidden until asked for,
// and showing it does not run the start-up again.
TEST(DemarrageCache, ReadsTheJournalWithoutShowingTheWindow)
{
    Programme p;
    p.env.ecrire(QStringLiteral("SyDiCardo.dat"),
                 OctetsJournal({LigneTest{.maxima = "131", .minima = "82", .pulsation = "64"}.ligne()}));
    TWdMain* m = p.fenetres->WdMain();
    m->DemarrerCache();
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(m->tableau().cellule(TableauMesures::ColMaxi, 1), QStringLiteral("131"));
    // No settings yet, so the help would open at a start: not over the desktop at login.
    EXPECT_FALSE(m->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());
    // A reading typed while hidden (the reminder's "Mesurer maintenant"), not saved yet.
    Ecrire(m->tableau(), 2, {.maxima = "128", .minima = "80", .pulsation = "61"});
    p.demarrer();
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->size().width(), TWdMain::LargeurClient);
    // Shown, the start-up does not run again over it.
    EXPECT_EQ(m->tableau().cellule(TableauMesures::ColMaxi, 2), QStringLiteral("128"));
    EXPECT_TRUE(p.env.dialogues.questions.isEmpty()) << p.env.dialogues.questions.join(u'\n').toStdString();
}
