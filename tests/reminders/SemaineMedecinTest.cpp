// Weeks of measurements as patients keep them, read as a physician would: what the
// protocol window shows (the half-days ticked, what comes next, the mean so far) and
// what the report written for the same week concludes.
#include "journal/core/TableauMesures.h"
#include "reminders/core/SemaineMesures.h"
#include "report/core/RapportPdf.h"
#include "report/core/TextesRapport.h"
#include "support/Impression.h"
#include "support/LigneTest.h"

#include <gtest/gtest.h>

namespace {
const QDate Lundi(2026, 6, 8);

ReglagesRappels Semaine()
{
    ReglagesRappels r;
    r.debutSemaine = Lundi;
    return r;
}

struct Journal {
    TableauMesures tableau;
    int ligne = 1;
    void mesure(const QDate& date, const char* heure, int maxima, int minima, const QStringList& produits = {})
    {
        Ecrire(tableau, ligne++,
               {.date = date.toString(QStringLiteral("dd/MM/yyyy")),
                .heure = QLatin1String(heure),
                .maxima = QString::number(maxima),
                .minima = QString::number(minima),
                .pulsation = QStringLiteral("66"),
                .produits = produits});
    }
    // The day `j` of the week (0 the first), its two mornings and two evenings.
    void jour(int j, int maxima, int minima, const QStringList& produits = {})
    {
        const QDate d = Lundi.addDays(j);
        for (const char* h : {"07:02:00", "07:03:10"})
            mesure(d, h, maxima, minima, produits);
        for (const char* h : {"21:15:00", "21:16:30"})
            mesure(d, h, maxima, minima, produits);
    }
};

struct Lecture {
    EtatSemaine etat;
    QString prochaine;
    QString moyenne;
    Protocole protocole;
    std::optional<std::pair<QDate, QDate>> proposee;
    StatistiquesRapport rapport;
    QString verdict;
};

Lecture Lire(const Journal& j, const QDateTime& maintenant, const ReglagesRappels& r = Semaine())
{
    Lecture l;
    const QDate aujourdhui = maintenant.date();
    l.etat = EtatDeLaSemaine(r, MesuresDeLaSemaine(j.tableau, r, aujourdhui));
    l.prochaine = TexteProchaineEtape(aujourdhui, maintenant.time(), r, l.etat);
    const MoyenneSemaine moyenne = MoyenneDeLaSemaine(j.tableau, r, aujourdhui);
    l.protocole = moyenne.protocole;
    l.moyenne = TexteMoyenneSemaine(moyenne);
    l.proposee = SemaineAProposer(r, l.etat, aujourdhui);
    const PeriodeRapport periode = PeriodeDates(j.tableau, r.debutSemaine, r.debutSemaine.addDays(JoursSemaine - 1));
    l.rapport = PreparerRapport(j.tableau, periode, maintenant, QStringLiteral("journal.data")).statistiques;
    l.verdict = TexteVerdict(l.rapport);
    return l;
}

QDateTime A(int jour, int h, int m = 0) { return QDateTime(Lundi.addDays(jour), QTime(h, m)); }
} // namespace

// The same mean, on the same readings, in the window and in the report written for
// the week: whatever the order the rows came in, the evenings closed after midnight,
// the afternoon readings aside, a day or two missed, one reading a half-day, the week begun in the evening (only that
// evening left out), the visit before the week's end.
TEST(SemaineMedecin, TheWindowsMeanIsTheReportsForTheSameWeek)
{
    Journal complete;
    complete.jour(0, 150, 95); // the first day, higher: left out
    for (int d = 1; d < 7; ++d)
        complete.jour(d, 132, 82);

    Journal apresMinuit;
    apresMinuit.jour(0, 150, 95);
    for (int d = 1; d < 7; ++d) {
        apresMinuit.mesure(Lundi.addDays(d), "07:00:00", 132, 82);
        apresMinuit.mesure(Lundi.addDays(d), "07:01:00", 132, 82);
        apresMinuit.mesure(Lundi.addDays(d + 1), "00:30:00", 140, 85);
        apresMinuit.mesure(Lundi.addDays(d + 1), "00:31:00", 140, 85);
    }

    Journal leSoir; // the week begun on Monday evening
    leSoir.mesure(Lundi, "21:15:00", 150, 95);
    leSoir.mesure(Lundi, "21:16:30", 150, 95);
    for (int d = 1; d < 7; ++d)
        leSoir.jour(d, 132, 82);

    Journal apresMidi; // a patient who also measures after lunch, higher
    for (int d = 0; d < 7; ++d) {
        apresMidi.jour(d, 132, 82);
        apresMidi.mesure(Lundi.addDays(d), "14:00:00", 160, 100);
    }

    Journal desordre; // the cuff's readings imported after those typed
    for (int d = 4; d < 7; ++d)
        desordre.jour(d, 132, 82);
    desordre.jour(0, 150, 95);
    for (int d = 1; d < 4; ++d)
        desordre.jour(d, 132, 82);

    Journal jourManque;
    for (int d = 0; d < 7; ++d)
        if (d != 3)
            jourManque.jour(d, 132, 82);

    Journal deuxJoursManques; // Thursday and Friday without readings: still the week's protocol
    for (int d = 0; d < 7; ++d)
        if (d != 3 && d != 4)
            deuxJoursManques.jour(d, d == 0 ? 150 : 132, d == 0 ? 95 : 82);

    Journal uneParDemiJournee; // one reading only each morning and evening: 12 after the first day
    for (int d = 0; d < 7; ++d) {
        uneParDemiJournee.mesure(Lundi.addDays(d), "07:00:00", 132, 82);
        uneParDemiJournee.mesure(Lundi.addDays(d), "21:00:00", 132, 82);
    }

    Journal horloge; // a reading of a clock reset to 2000 among the week's
    horloge.jour(0, 150, 95);
    horloge.jour(1, 132, 82);
    horloge.mesure(QDate(2000, 1, 1), "00:00:00", 190, 110);
    for (int d = 2; d < 7; ++d)
        horloge.jour(d, 132, 82);

    Journal visiteTot; // the visit on Friday morning
    visiteTot.jour(0, 150, 95);
    for (int d = 1; d < 4; ++d)
        visiteTot.jour(d, 136, 86);
    visiteTot.mesure(Lundi.addDays(4), "07:00:00", 136, 86);
    visiteTot.mesure(Lundi.addDays(4), "07:01:00", 136, 86);
    ReglagesRappels visite = Semaine();
    visite.visite = Lundi.addDays(4);

    const struct {
        const char* nom;
        const Journal& journal;
        QDateTime maintenant;
        ReglagesRappels reglages;
        bool complete;
        bool proposee;
        const char* moyenne;
    } cas[] = {
        {"complete", complete, A(7, 9), Semaine(), true, true,
         "Moyenne sans le premier jour : 132,0 / 82,0 mmHg sur 24 mesures (protocole respecté)."},
        {"begun in the evening", leSoir, A(7, 9), Semaine(), true, true,
         "Moyenne sans le premier jour : 132,0 / 82,0 mmHg sur 24 mesures (protocole respecté)."},
        {"after midnight", apresMinuit, A(7, 1), Semaine(), true, true,
         "Moyenne sans le premier jour : 136,0 / 83,5 mmHg sur 24 mesures (protocole respecté)."},
        {"afternoon", apresMidi, A(7, 9), Semaine(), true, true,
         "Moyenne sans le premier jour : 132,0 / 82,0 mmHg sur 24 mesures (protocole respecté)."},
        {"out of order", desordre, A(7, 9), Semaine(), true, true,
         "Moyenne sans le premier jour : 132,0 / 82,0 mmHg sur 24 mesures (protocole respecté)."},
        {"a day missed", jourManque, A(7, 9), Semaine(), false, false,
         "Moyenne sans le premier jour : 132,0 / 82,0 mmHg sur 20 mesures (protocole respecté)."},
        {"two days missed", deuxJoursManques, A(7, 9), Semaine(), false, false,
         "Moyenne sans le premier jour : 132,0 / 82,0 mmHg sur 16 mesures (protocole respecté)."},
        {"one reading a half-day", uneParDemiJournee, A(7, 9), Semaine(), false, false,
         "Moyenne sans le premier jour : 132,0 / 82,0 mmHg sur 12 mesures (protocole respecté)."},
        {"clock of 2000", horloge, A(7, 9), Semaine(), true, true,
         "Moyenne sans le premier jour : 132,0 / 82,0 mmHg sur 24 mesures (protocole respecté)."},
        {"visit on Friday", visiteTot, A(4, 10), visite, false, true,
         "Moyenne sans le premier jour : 136,0 / 86,0 mmHg sur 12 mesures (protocole respecté)."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Lecture l = Lire(c.journal, c.maintenant, c.reglages);
        EXPECT_EQ(l.etat.complete(), c.complete);
        EXPECT_EQ(l.proposee.has_value(), c.proposee);
        EXPECT_EQ(l.moyenne, QString::fromUtf8(c.moyenne));
        const Jugement& j = l.rapport.jugement;
        ASSERT_TRUE(j.surProtocole) << l.verdict.toStdString();
        EXPECT_EQ(j.protocole.premierJour, l.protocole.premierJour);
        EXPECT_EQ(j.protocole.dernierJour, l.protocole.dernierJour);
        EXPECT_EQ(j.protocole.mesuresRetenues, l.protocole.mesuresRetenues);
        EXPECT_EQ(j.moyenneMaxima, l.protocole.maxima.moyenneDixiemes());
        EXPECT_EQ(j.moyenneMinima, l.protocole.minima.moyenneDixiemes());
    }
}

// The dose raised on Friday: the report judges the readings since, their first day
// left out; the window's mean is the same, and says so, not a mean of both treatments.
TEST(SemaineMedecin, ATreatmentChangedMidWeekMeansSinceTheChangeAsTheReport)
{
    Journal j;
    const QStringList avant{QStringLiteral("Amlodipine 5 mg")};
    const QStringList apres{QStringLiteral("Amlodipine 10 mg")};
    for (int d = 0; d < 4; ++d)
        j.jour(d, 150, 92, avant);
    for (int d = 4; d < 7; ++d)
        j.jour(d, 128, 80, apres);
    const Lecture l = Lire(j, A(7, 9));
    const Jugement& rapport = l.rapport.jugement;
    EXPECT_EQ(l.protocole.premierJour, rapport.protocole.premierJour);
    EXPECT_EQ(l.protocole.mesuresRetenues, rapport.protocole.mesuresRetenues);
    EXPECT_EQ(l.protocole.respecte(), rapport.protocole.respecte());
    EXPECT_TRUE(l.verdict.startsWith(QStringLiteral("Depuis le changement de traitement du 12/06/2026, ")))
        << l.verdict.toStdString();
    EXPECT_EQ(l.moyenne, QStringLiteral("Depuis le changement de traitement du 12/06/2026, moyenne sans son premier "
                                        "jour : 128,0 / 80,0 mmHg sur 8 mesures (le protocole en demande au moins 12 "
                                        "sur 3 jours matin et soir)."));

    // Products noted on the first reading only: one treatment, one mean for the week.
    Journal uneFois;
    uneFois.mesure(Lundi, "07:02:00", 150, 95, avant);
    uneFois.mesure(Lundi, "07:03:00", 150, 95);
    uneFois.mesure(Lundi, "21:02:00", 150, 95);
    uneFois.mesure(Lundi, "21:03:00", 150, 95);
    for (int d = 1; d < 7; ++d)
        uneFois.jour(d, 132, 82);
    EXPECT_EQ(Lire(uneFois, A(7, 9)).moyenne,
              QStringLiteral("Moyenne sans le premier jour : 132,0 / 82,0 mmHg sur 24 mesures (protocole respecté)."));
}

// A vitamin added mid-week, set apart from the blood-pressure treatments in the
// report's settings: no change of treatment in the window's mean either.
TEST(SemaineMedecin, AProductSetApartMakesNoChangeInTheWeeksMean)
{
    Journal j;
    const QStringList ramipril{QStringLiteral("Ramipril 5 mg")};
    const QStringList avecVitamine{QStringLiteral("Ramipril 5 mg"), QStringLiteral("Vitamine D3")};
    for (int d = 0; d < 3; ++d)
        j.jour(d, 140, 88, ramipril);
    for (int d = 3; d < 7; ++d)
        j.jour(d, 132, 82, avecVitamine);
    const ReglagesRappels r = Semaine();
    const QDate apres = Lundi.addDays(7);
    EXPECT_EQ(MoyenneDeLaSemaine(j.tableau, r, apres).depuisChangement, QStringLiteral("11/06/2026"))
        << "ticked, the vitamin is a change, as in the report";
    const MoyenneSemaine aPart = MoyenneDeLaSemaine(j.tableau, r, apres, {QStringLiteral(" vitamine d3")});
    EXPECT_TRUE(aPart.depuisChangement.isEmpty());
    EXPECT_EQ(aPart.protocole.mesuresRetenues, 24);
}

// Readings the report places nowhere do not tick a half-day either, nor keep its
// reminder away: a cuff's clock ahead dating Saturday's morning on Friday, a Maxima
// typed 1320 for 132.
TEST(SemaineMedecin, AReadingTheReportSetsAsideTicksNoHalfDay)
{
    Journal j;
    for (int d = 0; d < 4; ++d)
        j.jour(d, 132, 82);
    j.mesure(Lundi.addDays(5), "07:00:00", 170, 100);
    j.mesure(Lundi.addDays(5), "07:01:00", 170, 100);
    j.mesure(Lundi.addDays(4), "07:00:00", 1320, 82);
    j.mesure(Lundi.addDays(4), "07:01:00", 131, 81);
    const QDate vendredi = Lundi.addDays(4);
    const Lecture l = Lire(j, QDateTime(vendredi, QTime(8, 0)));
    EXPECT_EQ(l.etat.jours[4].matin, 1) << "the implausible reading";
    EXPECT_EQ(l.etat.jours[5].matin, 0) << "Saturday's morning is still to come";
    EXPECT_EQ(l.prochaine, QStringLiteral("Ce matin : encore 1 mesure."));
    EXPECT_EQ(l.rapport.datesDouteuses.size(), 2u) << "the report sets Saturday's readings aside";
    const auto rappel = RappelDu(vendredi, QTime(7, 30), Semaine(), l.etat, {});
    ASSERT_TRUE(rappel) << "Friday's morning lacks a reading";
    EXPECT_EQ(rappel->jour, vendredi);
}
