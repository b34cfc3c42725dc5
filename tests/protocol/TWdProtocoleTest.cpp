// The protocol window through the main window: beside it and not modal, filled from
// the journal and ticking a half-day as soon as its readings are in the table.
#include "reminders/TWdProtocole.h"
#include "app/TWdMain.h"
#include "journal/core/TableauMesures.h"
#include "report/QuestionPeriode.h"
#include "support/Environnement.h"
#include "support/JournalExemple.h"
#include "support/LigneTest.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// The grid as text: "day|morning|evening" per row.
QStringList Grille(QWidget* f)
{
    auto* g = f->findChild<QTableWidget*>(QStringLiteral("GrSemaine"));
    QStringList lignes;
    for (int r = 0; r < g->rowCount(); ++r)
        lignes << g->item(r, 0)->text() + QLatin1Char('|') + g->item(r, 1)->text() + QLatin1Char('|') +
                      g->item(r, 2)->text();
    return lignes;
}
QString Texte(QWidget* f, const char* nom) { return f->findChild<QLabel*>(QLatin1String(nom))->text(); }

LigneTest Mesure(const char* date, const char* heure)
{
    return {.date = QLatin1String(date),
            .heure = QLatin1String(heure),
            .maxima = QStringLiteral("132"),
            .minima = QStringLiteral("84"),
            .pulsation = QStringLiteral("66")};
}
} // namespace

TEST(TWdProtocole, ShowsTheWeekFromTheJournalAndTicksAReadingAsItComes)
{
    Programme p;
    // The clock says Tuesday 05/03/2024 07:04:09; the week started on Monday.
    p.env.ecrire(QStringLiteral("SyDiCardo.ini"), "[Rappels]\nSemaine=04/03/2024\nVisite=12/03/2024\n");
    p.env.ecrire(QStringLiteral("SyDiCardo.dat"),
                 OctetsJournal({Mesure("04/03/2024", "07:30:00").ligne(), Mesure("04/03/2024", "21:00:00").ligne(),
                                Mesure("05/03/2024", "00:10:00").ligne(), Mesure("05/03/2024", "07:01:00").ligne()}));
    p.env.ecrire(QStringLiteral("SyDiCardo.ini"), "[Rappels]\nSemaine=04/03/2024\nVisite=12/03/2024\n[Data]\nNom=" +
                                                      p.env.chemin(QStringLiteral("SyDiCardo.dat")).toUtf8() + "\n");
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    m->findChild<QAction*>(QStringLiteral("MenuItem19"))->trigger();
    auto* f = m->findChild<QWidget*>(QStringLiteral("WdProtocole"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_TRUE(f->isWindow());
    EXPECT_TRUE(p.env.dialogues.fenetresModales.isEmpty() ||
                !p.env.dialogues.fenetresModales.contains(QStringLiteral("WdProtocole")));
    EXPECT_EQ(Texte(f, "LbSemaine"), QStringLiteral("Semaine du 04/03/2024 au 10/03/2024, visite le 12/03/2024"));
    const QStringList avant = Grille(f);
    ASSERT_EQ(avant.size(), 7);
    EXPECT_EQ(avant[0], QStringLiteral("Lundi 04/03 (1er jour)|1/2|2/2 \u2713"));
    EXPECT_EQ(avant[1], QStringLiteral("Mardi 05/03|1/2|0/2"));
    EXPECT_EQ(avant[6], QStringLiteral("Dimanche 10/03|0/2|0/2"));
    EXPECT_EQ(Texte(f, "LbProchaine"), QStringLiteral("Ce matin : encore 1 mesure."));
    // Only the first day so far: it is left out of the mean.
    EXPECT_EQ(Texte(f, "LbMoyenne"), QStringLiteral("Pas encore de moyenne : elle commence après un premier "
                                                    "jour mesuré matin et soir, qui n'y entre pas."));

    // The second reading, typed a minute later: the morning is ticked.
    Ecrire(m->tableau(), 5, Mesure("05/03/2024", "07:02:00"));
    QTRY_COMPARE(Grille(f).value(1), QStringLiteral("Mardi 05/03|2/2 \u2713|0/2"));
    EXPECT_EQ(Texte(f, "LbProchaine"),
              QStringLiteral("Ce soir (rappel à 19:00) : 2 mesures à une minute d'intervalle."));
    // Its evening in too: from the second day on, the report's mean.
    Ecrire(m->tableau(), 6, Mesure("05/03/2024", "21:00:00"));
    Ecrire(m->tableau(), 7, Mesure("05/03/2024", "21:01:00"));
    QTRY_COMPARE(Grille(f).value(1), QStringLiteral("Mardi 05/03|2/2 ✓|2/2 ✓"));
    // The picture shows a desktop with its notification service (this test has none).
    static_cast<TWdProtocole*>(f)->setAvis(QString());
    Capturer(f, QStringLiteral("protocole"));
    EXPECT_EQ(Texte(f, "LbMoyenne"),
              QStringLiteral("Moyenne sans le premier jour : 132,0 / 84,0 mmHg sur 4 mesures "
                             "(le protocole en demande au moins 12 sur 3 jours matin et soir)."));

    // Opened again from the menu: the same window, brought forward.
    f->close();
    m->findChild<QAction*>(QStringLiteral("MenuItem19"))->trigger();
    EXPECT_EQ(m->findChildren<QWidget*>(QStringLiteral("WdProtocole")).size(), 1);
    EXPECT_TRUE(f->isVisible());
}

TEST(TWdProtocole, WithoutAWeekItSaysHowToStartOne)
{
    Programme p;
    p.env.dialogues.reponses = {Dialogues::Reponse::Oui};
    p.demarrer();
    p.fenetres->WdMain()->findChild<QAction*>(QStringLiteral("MenuItem19"))->trigger();
    auto* f = p.fenetres->WdMain()->findChild<QWidget*>(QStringLiteral("WdProtocole"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(Grille(f).isEmpty());
    EXPECT_EQ(Texte(f, "LbSemaine"), QStringLiteral("Aucune semaine de mesures en cours."));
    EXPECT_TRUE(Texte(f, "LbProchaine").contains(QStringLiteral("Configuration > Rappels et protocole...")));
}

// The report's period dialog proposes the week once it is complete or once the
// visit has come; before, the graph's window as always.
TEST(TWdProtocole, TheReportProposesTheWeekOnceCompleteOrOnTheVisitsDay)
{
    const struct {
        const char* ini;
        int joursFaits; // days from the second on, each with its two mornings and two evenings
        bool semaine;
    } cas[] = {
        {"[Rappels]\nSemaine=27/02/2024\n", 6, true},
        {"[Rappels]\nSemaine=27/02/2024\n", 5, false},
        {"[Rappels]\nSemaine=27/02/2024\nVisite=05/03/2024\n", 3, true},
        {"[Rappels]\nSemaine=27/02/2024\nVisite=06/03/2024\n", 3, false},
    };
    for (const auto& c : cas) {
        Programme p;
        p.env.ecrire(QStringLiteral("SyDiCardo.ini"), c.ini);
        p.env.dialogues.reponses = {Dialogues::Reponse::Oui};
        p.demarrer();
        TWdMain* m = p.fenetres->WdMain();
        int ligne = 1;
        for (int j = 1; j <= c.joursFaits; ++j) {
            const QByteArray date = QDate(2024, 2, 27).addDays(j).toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
            for (const char* heure : {"07:00:00", "07:01:00", "20:00:00", "20:01:00"})
                Ecrire(m->tableau(), ligne++, Mesure(date.constData(), heure));
        }
        m->findChild<QAction*>(QStringLiteral("MenuItem13"))->trigger();
        ASSERT_EQ(p.env.dialogues.demandesPeriode.size(), 1) << c.ini;
        const DemandePeriode& proposee = p.env.dialogues.demandesPeriode[0];
        EXPECT_EQ(proposee.parDates, c.semaine) << c.ini << c.joursFaits;
        if (c.semaine) {
            EXPECT_EQ(proposee.du, QDate(2024, 2, 27));
            EXPECT_EQ(proposee.au, QDate(2024, 3, 4));
        }
    }
}

// The week's window and the guided measurement open wholly on the screen that shows
// the main window, never over its entry panel or its menu bar, wherever the main
// window is; the week's "Mesurer maintenant" opens the guide again.
TEST(TWdProtocole, TheWeekAndTheGuideOpenOnTheScreenAwayFromTheEntry)
{
    Programme p;
    p.env.ecrire(QStringLiteral("SyDiCardo.ini"), "[Rappels]\nSemaine=04/03/2024\n");
    p.env.dialogues.reponses = {Dialogues::Reponse::Oui};
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    const QRect ecran = m->screen()->availableGeometry();
    // The offscreen screen (800 × 800) leaves no room beside the main window; the week
    // goes under the entry, the guide over the grid.
    for (const QPoint coin : {QPoint(0, 0), QPoint(24, 0), QPoint(0, 10)}) {
        m->move(coin);
        const QWidget* pa1 = m->findChild<QWidget*>(QStringLiteral("Pa1"));
        QRect entree(pa1->mapToGlobal(QPoint(0, 0)), pa1->size());
        entree.setTop(m->geometry().top()); // the menu bar above it
        const auto verifier = [&](QWidget* f, const char* quoi) {
            ASSERT_TRUE(f) << quoi;
            EXPECT_TRUE(f->isVisible()) << quoi;
            const QRect r = f->frameGeometry();
            const std::string vu = std::string(quoi) + " at " + std::to_string(r.x()) + "," + std::to_string(r.y()) +
                                   " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
            EXPECT_TRUE(ecran.contains(r)) << vu;
            EXPECT_FALSE(r.intersects(entree)) << vu;
        };
        m->findChild<QAction*>(QStringLiteral("MenuItem19"))->trigger();
        auto* semaine = m->findChild<QWidget*>(QStringLiteral("WdProtocole"));
        verifier(semaine, "the week");
        QTest::mouseClick(semaine->findChild<QPushButton*>(QStringLiteral("BtMesurer")), Qt::LeftButton);
        auto* guide = m->findChild<QWidget*>(QStringLiteral("WdMesureGuidee"));
        verifier(guide, "the guide");
        EXPECT_EQ(guide->findChild<QLabel*>(QStringLiteral("LbEtape"))->text(), QStringLiteral("Repos : encore 5:00"));
        EXPECT_EQ(m->focusWidget()->objectName(), QStringLiteral("EdMaxi"));
        semaine->close();
        guide->close();
    }
}
