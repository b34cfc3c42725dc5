// The verdict of the report read as a doctor reads it: small journals whose
// protocol, treatment periods, order of rows or dates could turn it around.

#include "RenduPdf.h"
#include "platform/core/AccesFichiers.h"
#include "report/core/DateHeureMesure.h"
#include "report/core/RapportPdf.h"
#include "report/core/TextesRapport.h"
#include "support/LigneTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
const QDateTime Etabli(QDate(2025, 3, 1), QTime(10, 0, 0));
const QString Ramipril = QStringLiteral("Ramipril 5 mg");
const QString Indapamide = QStringLiteral("Indapamide 1,5 mg");
const QString Amlodipine = QStringLiteral("Amlodipine 5 mg");

QString Jour(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

PeriodeRapport Lignes(int lgDeb, int lgFin)
{
    PeriodeRapport p;
    p.lgDeb = lgDeb;
    p.lgFin = lgFin;
    return p;
}

// A journal written row after row, as the patient or an import writes it.
struct Journal {
    TableauMesures t;
    int ligne = 1;

    void mesure(const QDate& jour, const char* heure, int maxi, int mini, const QStringList& produits = {})
    {
        Ecrire(t, ligne++,
               {.date = Jour(jour),
                .heure = QString::fromLatin1(heure),
                .maxima = QString::number(maxi),
                .minima = QString::number(mini),
                .pulsation = "70",
                .produits = produits});
    }
    // Two readings in the morning and two in the evening, for `jours` days from `debut`.
    void protocole(const QDate& debut, int jours, int maxi, int mini, const QStringList& produits = {})
    {
        for (int j = 0; j < jours; ++j)
            for (const char* h : {"06:30:00", "06:35:00", "21:00:00", "21:05:00"})
                mesure(debut.addDays(j), h, maxi, mini, produits);
    }
    ContenuRapport rapport(const QDateTime& etabli = Etabli, const OptionsRapport& options = {}) const
    {
        return PreparerRapport(t, Lignes(1, ligne - 1), etabli, QStringLiteral("Essai.dat"), options);
    }
};

// The text of the report's PDF, in the order it is drawn, blanks made single. With
// $SYDICARDO_CAPTURES set, the PDFs are left there for a person to read, named after the test.
QString TexteRapport(const ContenuRapport& contenu)
{
    static int numero = 0;
    QTemporaryDir temporaire;
    const QByteArray captures = qgetenv("SYDICARDO_CAPTURES");
    const QString dossier = captures.isEmpty() ? temporaire.path() : QString::fromLocal8Bit(captures);
    const QString nom = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                        QStringLiteral("-%1.pdf").arg(++numero);
    const QString pdf = QDir(dossier).filePath(nom);
    if (!EcrireRapportPdf(pdf, contenu, AccesFichiers::disque()))
        return QStringLiteral("(non écrit)");
    return TexteSuiviPdf(pdf);
}

#define EXIGER_POPPLER()                                                                                               \
    if (!OutilsPopplerPresents())                                                                                      \
    GTEST_SKIP() << "pdftotext missing (Debian package poppler-utils): the PDF is not read"

#define CONTIENT(texte, attendu) EXPECT_TRUE((texte).contains(attendu)) << (texte).toStdString()
#define NE_CONTIENT_PAS(texte, attendu) EXPECT_FALSE((texte).contains(attendu)) << (texte).toStdString()
} // namespace

// Only morning (04:00-11:59) and evening (18:00-03:59) readings make a protocol, and
// a protocol day holds both.
TEST(VerdictRapport, AProtocolIsMadeOfMorningsAndEveningsOfTheSameDays)
{
    const QDate debut(2025, 2, 1);
    Journal apresMidi; // one reading at 14:00 on each of 20 days
    for (int j = 0; j < 20; ++j)
        apresMidi.mesure(debut.addDays(j), "14:00:00", 146, 91);
    Journal alternes; // mornings one day, evenings the next
    for (int j = 0; j < 20; ++j)
        for (const char* h : {"07:00:00", "07:05:00"})
            alternes.mesure(debut.addDays(j), j % 2 == 0 ? h : (h[4] == '0' ? "20:00:00" : "20:05:00"), 146, 91);
    for (const Journal* j : {&apresMidi, &alternes}) {
        const ContenuRapport c = j->rapport();
        EXPECT_FALSE(c.statistiques.jugement.protocole.respecte());
        EXPECT_FALSE(c.statistiques.jugement.surProtocole);
        EXIGER_POPPLER();
        const QString texte = TexteRapport(c);
        CONTIENT(texte, QStringLiteral("Protocole de 7 jours : non respecté"));
        NE_CONTIENT_PAS(texte, QStringLiteral("Protocole du"));
    }

    // A full week with an afternoon reading each day far higher: not in the protocol's mean.
    Journal semaine;
    semaine.protocole(debut, 7, 126, 78);
    for (int j = 0; j < 7; ++j)
        semaine.mesure(debut.addDays(j), "15:00:00", 190, 110);
    const Jugement& jug = semaine.rapport().statistiques.jugement;
    EXPECT_TRUE(jug.surProtocole);
    EXPECT_EQ(jug.protocole.mesuresRetenues, 24);
    EXPECT_EQ(jug.moyenneMaxima, 1260);
    EXPECT_EQ(jug.moyenneMinima, 780);
}

// The protocol is the most recent series of up to 7 consecutive days, its first left out.
TEST(VerdictRapport, TheProtocolIsTheLastSeriesOfUpToSevenDays)
{
    // 35 days of one morning reading at 146/91, then a complete week at 126/78.
    Journal j;
    const QDate debut(2025, 1, 1);
    for (int k = 0; k < 35; ++k)
        j.mesure(debut.addDays(k), "07:00:00", 146, 91);
    j.protocole(QDate(2025, 2, 5), 7, 126, 78);
    const ContenuRapport c = j.rapport();
    const Jugement& jug = c.statistiques.jugement;
    EXPECT_TRUE(jug.surProtocole);
    EXPECT_EQ(jug.protocole.joursRetenus, 6);
    EXPECT_EQ(jug.protocole.mesuresRetenues, 24);
    EXPECT_EQ(jug.moyenneMaxima, 1260);
    EXPECT_EQ(jug.verdict, VerdictDomicile::SousSeuil);

    // Ten protocol days: only the last seven, the first of them left out.
    Journal dix;
    dix.protocole(QDate(2025, 2, 1), 3, 160, 100);
    dix.protocole(QDate(2025, 2, 4), 7, 126, 78);
    const Jugement& jdix = dix.rapport().statistiques.jugement;
    EXPECT_TRUE(jdix.surProtocole);
    EXPECT_EQ(jdix.protocole.premierJour, QDate(2025, 2, 4));
    EXPECT_EQ(jdix.moyenneMaxima, 1260);

    // A week whose fourth evening was missed is still the week: the series runs on
    // days holding a morning or an evening, from a day holding both to a day holding both.
    Journal trou;
    trou.mesure(QDate(2025, 1, 20), "07:00:00", 150, 95);
    for (int d = 0; d < 7; ++d)
        for (const char* h : {"06:30:00", "06:35:00", "21:00:00", "21:05:00"})
            if (d != 3 || h[0] == '0')
                trou.mesure(QDate(2025, 2, 1).addDays(d), h, 126, 78);
    const Jugement& jtrou = trou.rapport().statistiques.jugement;
    EXPECT_TRUE(jtrou.surProtocole);
    EXPECT_EQ(jtrou.protocole.premierJour, QDate(2025, 2, 1));
    EXPECT_EQ(jtrou.protocole.mesuresRetenues, 22);
    EXPECT_EQ(jtrou.moyenneMaxima, 1260);

    // A week, then three weeks of one morning reading: the protocol is still that week,
    // but an old one; it no longer makes the verdict.
    Journal suite;
    suite.protocole(QDate(2025, 2, 1), 7, 126, 78);
    for (int d = 7; d < 28; ++d)
        suite.mesure(QDate(2025, 2, 1).addDays(d), "07:00:00", 150, 95);
    const Jugement& jsuite = suite.rapport().statistiques.jugement;
    EXPECT_FALSE(jsuite.surProtocole);
    EXPECT_TRUE(jsuite.protocoleAncien);
    EXPECT_EQ(jsuite.protocole.dernierJour, QDate(2025, 2, 7));
    EXPECT_EQ(jsuite.moyenneMaxima, 1500);

    // One reading in the morning and one in the evening for a fortnight, one of the last
    // week missed: 11 readings, the protocol is not met, and no older week is picked
    // in its place.
    Journal quotidien;
    for (int d = 0; d < 14; ++d)
        for (const char* h : {"07:00:00", "21:00:00"})
            if (d != 12 || h[0] == '0')
                quotidien.mesure(QDate(2025, 2, 1).addDays(d), h, d < 7 ? 150 : 126, d < 7 ? 95 : 78);
    const Jugement& jq = quotidien.rapport().statistiques.jugement;
    EXPECT_FALSE(jq.surProtocole);
    EXPECT_EQ(jq.protocole.premierJour, QDate(2025, 2, 8));
    EXPECT_EQ(jq.protocole.mesuresRetenues, 11);

    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("Protocole du 05/02/2025 au 11/02/2025"));
    CONTIENT(texte, QStringLiteral("126,0 / 78,0 mmHg"));
    CONTIENT(texte, QStringLiteral("n'évoquent pas d'hypertension"));
    NE_CONTIENT_PAS(texte, QStringLiteral("évoquent une hypertension"));
}

// One day without readings does not break a protocol week; two do.
TEST(VerdictRapport, TwoDaysWithoutReadingsDoNotBreakAProtocol)
{
    Journal j;
    j.mesure(QDate(2026, 6, 7), "07:00:00", 170, 106);
    for (const int jour : {8, 9, 11, 12, 13})
        for (const char* h : {"06:30:00", "06:35:00", "21:00:00", "21:05:00"})
            j.mesure(QDate(2026, 6, jour), h, h[0] == '0' ? 132 : 128, h[0] == '0' ? 82 : 78);
    const ContenuRapport c = j.rapport(QDateTime(QDate(2026, 6, 14), QTime(9, 0)));
    const Jugement& jug = c.statistiques.jugement;
    EXPECT_TRUE(jug.surProtocole);
    EXPECT_EQ(jug.protocole.premierJour, QDate(2026, 6, 8));
    EXPECT_EQ(jug.protocole.dernierJour, QDate(2026, 6, 13));
    EXPECT_EQ(jug.protocole.mesuresRetenues, 16);
    EXPECT_EQ(jug.moyenneMaxima, 1300);

    // Two days without readings do not end the series either (the days of measurement
    // need not follow each other): its last 7 days, the first left out, meet it.
    Journal deux;
    for (const int jour : {1, 2, 3, 4, 7, 8, 9})
        deux.protocole(QDate(2026, 6, jour), 1, 130, 80);
    const Jugement& jdeux = deux.rapport(QDateTime(QDate(2026, 6, 14), QTime(9, 0))).statistiques.jugement;
    EXPECT_TRUE(jdeux.surProtocole);
    EXPECT_EQ(jdeux.protocole.premierJour, QDate(2026, 6, 3));
    EXPECT_EQ(jdeux.protocole.dernierJour, QDate(2026, 6, 9));
    EXPECT_EQ(jdeux.protocole.mesuresRetenues, 16);

    // Three do: the last series alone does not meet it, the one before does.
    Journal trois;
    for (const int jour : {1, 2, 3, 4, 8, 9, 10})
        trois.protocole(QDate(2026, 6, jour), 1, 130, 80);
    const Jugement& jtrois = trois.rapport(QDateTime(QDate(2026, 6, 14), QTime(9, 0))).statistiques.jugement;
    EXPECT_EQ(jtrois.protocole.premierJour, QDate(2026, 6, 1));
    EXPECT_EQ(jtrois.protocole.dernierJour, QDate(2026, 6, 4));

    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("Protocole du 08/06/2026 au 13/06/2026"));
    CONTIENT(texte, QStringLiteral("n'évoquent pas d'hypertension"));
}

// Measurements begun one evening: that evening is the first day left out, and the
// next day, the first measured morning and evening, is counted. Evenings measured for
// weeks before a protocol are not a beginning: its first full day is left out.
TEST(VerdictRapport, AProtocolBegunOneEveningLeavesOutThatEveningOnly)
{
    Journal soir;
    soir.mesure(QDate(2026, 6, 8), "21:00:00", 150, 95);
    soir.mesure(QDate(2026, 6, 8), "21:05:00", 150, 95);
    soir.protocole(QDate(2026, 6, 9), 1, 120, 75);
    soir.protocole(QDate(2026, 6, 10), 5, 136, 84);
    const Jugement& j = soir.rapport(QDateTime(QDate(2026, 6, 15), QTime(9, 0))).statistiques.jugement;
    EXPECT_TRUE(j.surProtocole);
    EXPECT_EQ(j.protocole.premierJour, QDate(2026, 6, 8));
    EXPECT_EQ(j.protocole.joursRetenus, 6);
    EXPECT_EQ(j.protocole.mesuresRetenues, 24);
    EXPECT_EQ(j.moyenneMaxima, 1333); // (4 x 120 + 20 x 136) / 24
    EXPECT_EQ(j.moyenneMinima, 825);
    EXPECT_EQ(j.verdict, VerdictDomicile::SousSeuil);

    Journal soirees;
    for (int d = 0; d < 14; ++d)
        soirees.mesure(QDate(2026, 5, 25).addDays(d), "21:00:00", 150, 95);
    soirees.protocole(QDate(2026, 6, 8), 7, 130, 80);
    const Jugement& js = soirees.rapport(QDateTime(QDate(2026, 6, 15), QTime(9, 0))).statistiques.jugement;
    EXPECT_EQ(js.protocole.premierJour, QDate(2026, 6, 8));
    EXPECT_EQ(js.protocole.mesuresRetenues, 24);
}

// An old protocol week does not decide the verdict when newer readings follow it for
// more than 7 days: the last 7 days of measurement do, as indicative.
TEST(VerdictRapport, AnOldProtocolDoesNotDecide)
{
    Journal j;
    j.protocole(QDate(2026, 4, 1), 7, 128, 80);
    for (QDate d(2026, 4, 8); d <= QDate(2026, 6, 6); d = d.addDays(1))
        j.mesure(d, "07:00:00", 150, 95);
    const QDateTime etabli(QDate(2026, 6, 7), QTime(9, 0));
    const ContenuRapport c = j.rapport(etabli);
    const Jugement& jug = c.statistiques.jugement;
    EXPECT_FALSE(jug.surProtocole);
    EXPECT_TRUE(jug.protocoleAncien);
    EXPECT_EQ(jug.nbPaires, 7);
    EXPECT_TRUE(jug.tropPeu());

    // Twice each morning since: enough readings in the last 7 days for an indicative verdict.
    Journal deux;
    deux.protocole(QDate(2026, 4, 1), 7, 128, 80);
    for (QDate d(2026, 4, 8); d <= QDate(2026, 6, 6); d = d.addDays(1)) {
        deux.mesure(d, "07:00:00", 150, 95);
        deux.mesure(d, "07:05:00", 146, 92);
    }
    const ContenuRapport c2 = deux.rapport(etabli);
    EXPECT_EQ(c2.statistiques.jugement.verdict, VerdictDomicile::AuDessusSeuil);
    EXPECT_EQ(c2.statistiques.jugement.nbPaires, 14);
    EXPECT_TRUE(c2.statistiques.jugement.indicatif());

    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("protocole ancien du 01/04/2026 au 07/04/2026"));
    CONTIENT(texte, QStringLiteral("trop peu de mesures pour conclure"));
    NE_CONTIENT_PAS(texte, QStringLiteral("n'évoquent pas"));
    const QString texte2 = TexteRapport(c2);
    CONTIENT(texte2, QStringLiteral("protocole ancien du 01/04/2026 au 07/04/2026"));
    CONTIENT(texte2, QStringLiteral("Verdict indicatif seulement"));
    CONTIENT(texte2, QStringLiteral("évoquent une hypertension"));
    NE_CONTIENT_PAS(texte2, QStringLiteral("n'évoquent pas"));
}

// Each treatment period on its own; the verdict's comparison is with the one just before.
TEST(VerdictRapport, EachTreatmentPeriodHasItsOwnFigures)
{
    Journal j;
    j.protocole(QDate(2025, 1, 1), 7, 150, 95, {Ramipril});
    j.protocole(QDate(2025, 1, 8), 7, 124, 76, {Ramipril, Indapamide});
    j.protocole(QDate(2025, 1, 15), 7, 140, 88, {Ramipril, Amlodipine});
    const ContenuRapport c = j.rapport();
    const StatistiquesRapport& s = c.statistiques;
    ASSERT_EQ(s.changements.size(), 2);
    EXPECT_EQ(s.avantChangement.maximaPaires.n, 28);
    EXPECT_EQ(s.avantChangement.maximaPaires.moyenneDixiemes(), 1240);
    EXPECT_EQ(s.depuisChangement.maximaPaires.moyenneDixiemes(), 1400);
    EXPECT_EQ(s.jugement.verdict, VerdictDomicile::AuDessusSeuil);

    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    for (const char* periode :
         {"du 01/01/2025 au 07/01/2025", "du 08/01/2025 au 14/01/2025", "du 15/01/2025 au 21/01/2025"})
        CONTIENT(texte, QString::fromUtf8(periode));
    CONTIENT(texte, QStringLiteral("28 mesures ; 150,0 ± 0,0 / 95,0 ± 0,0 mmHg ; 100 % à 135/85 mmHg ou plus"));
    CONTIENT(texte, QStringLiteral("28 mesures ; 124,0 ± 0,0 / 76,0 ± 0,0 mmHg ; 0 % à 135/85 mmHg ou plus"));
    CONTIENT(texte, QStringLiteral("28 mesures ; 140,0 ± 0,0 / 88,0 ± 0,0 mmHg ; 100 % à 135/85 mmHg ou plus"));
    NE_CONTIENT_PAS(texte, QStringLiteral("56 mesures"));
}

// A row without products between two rows of one treatment, or the same products
// written in another order, case or spacing, is not a change of treatment.
TEST(VerdictRapport, AGapInTheProductsOrTheirSpellingIsNoChange)
{
    const struct {
        const char* cas;
        QStringList produits;
        QStringList autres;        // on the rows of day 5
        bool implausibles = false; // those rows left out of every figure
    } cas[] = {
        {"one row left without products", {Ramipril}, {}},
        {"the same set written otherwise", {Ramipril, Amlodipine}, {QStringLiteral(" amlodipine  5 MG"), Ramipril}},
        {"blanks inside a name", {Ramipril}, {QStringLiteral("Ramipril 5mg")}},
        {"implausible rows naming other products", {Ramipril}, {Amlodipine}, true},
    };
    for (const auto& k : cas) {
        Journal j;
        for (int d = 0; d < 7; ++d)
            for (const char* h : {"06:30:00", "06:35:00", "21:00:00", "21:05:00"}) {
                const bool autre = d == 4 && h[0] == '2';
                const bool fausse = autre && k.implausibles;
                j.mesure(QDate(2025, 1, 1).addDays(d), h,
                         fausse        ? 80
                         : h[4] == '0' ? 140
                                       : 135,
                         fausse ? 120 : 80, autre ? k.autres : k.produits);
            }
        const ContenuRapport c = j.rapport();
        EXPECT_TRUE(c.statistiques.changements.isEmpty()) << k.cas;
        EXPECT_EQ(c.statistiques.jugement.verdict, VerdictDomicile::AuDessusSeuil) << k.cas;
        EXPECT_EQ(c.statistiques.jugement.moyenneMaxima, 1375) << k.cas;
        EXPECT_TRUE(c.graphe.changementsTraitement.empty()) << k.cas;
        if (!OutilsPopplerPresents())
            continue;
        const QString texte = TexteRapport(c);
        CONTIENT(texte, QStringLiteral("non contrôlée"));
        NE_CONTIENT_PAS(texte, QStringLiteral("Depuis le changement"));
    }
}

// Older readings imported after newer ones: every figure follows date and time.
TEST(VerdictRapport, DateAndTimeNotRowOrder)
{
    Journal j;
    j.protocole(QDate(2025, 2, 8), 7, 128, 78, {Ramipril, Amlodipine});
    j.protocole(QDate(2025, 2, 1), 7, 150, 95, {Ramipril}); // imported afterwards
    const ContenuRapport c = j.rapport();
    const StatistiquesRapport& s = c.statistiques;
    ASSERT_EQ(s.changements.size(), 1);
    EXPECT_EQ(s.changements[0].date, QStringLiteral("08/02/2025"));
    EXPECT_EQ(s.changements[0].ligne, 1);
    EXPECT_EQ(s.avantChangement.maximaPaires.moyenneDixiemes(), 1500);
    EXPECT_EQ(s.jugement.verdict, VerdictDomicile::SousSeuil);
    EXPECT_EQ(s.dateDerniere, QStringLiteral("14/02/2025"));
    EXPECT_EQ(s.ligneDerniere, 28);
    EXPECT_EQ(s.datePremiere, QStringLiteral("01/02/2025"));
    ASSERT_EQ(c.graphe.changementsTraitement.size(), 1u);

    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("Depuis le changement de traitement du 08/02/2025"));
    CONTIENT(texte, QStringLiteral("contrôlée"));
    NE_CONTIENT_PAS(texte, QStringLiteral("non contrôlée"));
    CONTIENT(texte, QStringLiteral("Dernière mesure 14/02/2025 (ligne 28)"));
}

// The products end: the readings since are an untreated patient's.
TEST(VerdictRapport, AStoppedTreatmentIsJudgedAsNoTreatment)
{
    Journal j;
    j.protocole(QDate(2025, 1, 1), 7, 128, 78, {Ramipril});
    j.protocole(QDate(2025, 1, 8), 7, 146, 92);
    const ContenuRapport c = j.rapport();
    EXPECT_EQ(c.statistiques.jugement.verdict, VerdictDomicile::AuDessusSeuil);
    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("Depuis le 08/01/2025, aucun produit n'est noté (traitement arrêté, ou produits "
                                   "non saisis, par exemple des mesures importées d'un appareil)"));
    CONTIENT(texte, QStringLiteral("évoquent une hypertension"));
    NE_CONTIENT_PAS(texte, QStringLiteral("contrôlée"));
}

// Rows without products carry the treatment noted before them on the same day of
// measurement, and fewer than 2 whole days without products are no stop.
TEST(VerdictRapport, ProductsMissingOnTheLastRowsAreNoStop)
{
    const struct {
        const char* cas;
        bool (*avecProduits)(int jour, int rang); // rank of the reading in its day, 0 to 3
    } cas[] = {
        {"the very last row without products", [](int j, int r) { return j < 6 || r < 3; }},
        {"the last day's rows without products", [](int j, int) { return j < 6; }},
        {"products on the first reading of each day", [](int, int r) { return r == 0; }},
        {"mornings typed with products, evenings imported without", [](int, int r) { return r < 2; }},
    };
    for (const auto& k : cas)
        for (const bool controlee : {false, true}) {
            Journal j;
            for (int d = 0; d < 7; ++d) {
                int r = 0;
                for (const char* h : {"06:30:00", "06:35:00", "21:00:00", "21:05:00"}) {
                    const bool produits = k.avecProduits(d, r++);
                    j.mesure(QDate(2025, 2, 1).addDays(d), h, controlee ? 128 : 150, controlee ? 79 : 95,
                             produits ? QStringList{Ramipril} : QStringList{});
                }
            }
            const ContenuRapport c = j.rapport();
            const StatistiquesRapport& s = c.statistiques;
            EXPECT_EQ(s.periodesTraitement.size(), 1u) << k.cas;
            EXPECT_TRUE(s.traite) << k.cas;
            EXPECT_FALSE(s.traitementArrete) << k.cas;
            EXPECT_TRUE(s.jugement.surProtocole) << k.cas;
            if (!OutilsPopplerPresents())
                continue;
            const QString texte = TexteRapport(c);
            CONTIENT(texte, controlee ? QStringLiteral("pression artérielle contrôlée")
                                      : QStringLiteral("pression artérielle non contrôlée"));
            NE_CONTIENT_PAS(texte, QStringLiteral("aucun produit n'est noté"));
        }

    // Two whole days without products after a treated week: no product noted since, said honestly.
    Journal j;
    j.protocole(QDate(2025, 2, 1), 7, 128, 79, {Ramipril});
    j.protocole(QDate(2025, 2, 8), 2, 150, 95);
    j.mesure(QDate(2025, 2, 10), "07:00:00", 150, 95);
    const ContenuRapport c = j.rapport();
    EXPECT_TRUE(c.statistiques.traitementArrete);
    EXPECT_EQ(c.statistiques.periodesTraitement.size(), 2u);
    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("Depuis le 08/02/2025, aucun produit n'est noté"));
    NE_CONTIENT_PAS(texte, QStringLiteral("contrôlée"));
}

// A period ending on D holds the evening of D, up to 03:59 on D + 1; one starting on D
// leaves out what belongs to the evening before.
TEST(VerdictRapport, APeriodByDatesFollowsTheDaysOfMeasurement)
{
    Journal j;
    j.mesure(QDate(2025, 2, 2), "01:00:00", 130, 80); // the evening of 01/02
    for (int d = 2; d <= 8; ++d)
        j.mesure(QDate(2025, 2, d), "21:00:00", 130, 80);
    j.mesure(QDate(2025, 2, 9), "00:30:00", 130, 80); // the evening of 08/02
    j.mesure(QDate(2025, 2, 9), "07:00:00", 130, 80);
    const PeriodeRapport p = PeriodeDates(j.t, QDate(2025, 2, 2), QDate(2025, 2, 8));
    const MesuresPeriode lues = LireMesures(j.t, p);
    std::vector<int> lignes;
    for (const MesureRapport& m : lues.mesures)
        lignes.push_back(m.ligne);
    EXPECT_EQ(lignes, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    // Its readings run from its first day to its last, as days of measurement.
    const StatistiquesRapport s = PreparerRapport(j.t, p, Etabli, QString()).statistiques;
    EXPECT_EQ(s.premiereDate, QDate(2025, 2, 2));
    EXPECT_EQ(s.derniereDate, QDate(2025, 2, 8));
}

// A reading dated far from the others (a clock reset) or after the report's day is
// listed, counted and kept out of the graph, the protocol and the trend.
TEST(VerdictRapport, DoubtfulDatesAreListedAndKeptOutOfTheDates)
{
    Journal j;
    j.protocole(QDate(2025, 2, 1), 15, 130, 80);
    j.mesure(QDate(2000, 1, 1), "07:00:00", 150, 95);  // clock reset
    j.mesure(QDate(2025, 9, 14), "07:00:00", 150, 95); // after the report's day
    const ContenuRapport c = j.rapport();
    const StatistiquesRapport& s = c.statistiques;
    EXPECT_EQ(s.premiereDate, QDate(2025, 2, 1));
    EXPECT_EQ(s.derniereDate, QDate(2025, 2, 15));
    EXPECT_GE(c.graphe.debut, static_cast<double>(QDate(2025, 2, 1).toJulianDay()));
    EXPECT_LE(c.graphe.fin, static_cast<double>(QDate(2025, 2, 16).toJulianDay()));
    ASSERT_TRUE(c.graphe.courbes[0].tendance);
    EXPECT_NEAR(c.graphe.courbes[0].tendance->parSemaine(), 0.0, 1e-9);
    EXPECT_EQ(s.jugement.protocole.premierJour, QDate(2025, 2, 9));
    EXPECT_EQ(s.jugement.moyenneMaxima, 1300);

    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("2 mesures à date douteuse"));
    CONTIENT(texte, QStringLiteral("ligne 61, 01/01/2000"));
    CONTIENT(texte, QStringLiteral("ligne 62, 14/09/2025"));
    CONTIENT(texte, QStringLiteral("Graphe de la période : du 01/02/2025 au 15/02/2025"));
}

// A patient measuring again after a long pause: the recent readings are the period's
// own, however many more the old ones are; a lone reading dated 2000 stays doubtful.
TEST(VerdictRapport, ReadingsAfterALongPauseAreNotDoubtful)
{
    const struct {
        const char* cas;
        int jours;
        int parJour;
    } cas[] = {{"16 readings over 4 days", 4, 4}, {"one reading a day for 3 days", 3, 1}};
    for (const auto& k : cas) {
        Journal j;
        j.protocole(QDate(2024, 1, 1), 30, 128, 79); // 120 readings a year before
        j.mesure(QDate(2000, 1, 1), "07:00:00", 150, 95);
        for (int d = 0; d < k.jours; ++d)
            for (int r = 0; r < k.parJour; ++r)
                j.mesure(QDate(2025, 2, 20).addDays(d), r % 2 == 0 ? "07:00:00" : "21:00:00", 150, 95);
        const ContenuRapport c = j.rapport();
        const StatistiquesRapport& s = c.statistiques;
        ASSERT_EQ(s.datesDouteuses.size(), 1u) << k.cas;
        EXPECT_EQ(s.datesDouteuses[0].date, QDate(2000, 1, 1)) << k.cas;
        EXPECT_EQ(s.derniereDate, QDate(2025, 2, 19 + k.jours)) << k.cas;
        if (!OutilsPopplerPresents())
            continue;
        const QString texte = TexteRapport(c);
        CONTIENT(texte, QStringLiteral("1 à date douteuse"));
        CONTIENT(texte, QStringLiteral("Dernière mesure %1").arg(Jour(QDate(2025, 2, 19 + k.jours))));
    }
}

// Most readings after the report's day: the computer's clock is behind, not the readings.
TEST(VerdictRapport, AClockBehindTheReadingsIsSaid)
{
    Journal j;
    j.mesure(QDate(2025, 2, 28), "07:00:00", 150, 95);
    j.protocole(QDate(2025, 3, 10), 7, 150, 95);
    const ContenuRapport c = j.rapport();
    EXPECT_TRUE(c.statistiques.datesDouteuses.empty());
    EXPECT_TRUE(c.statistiques.jugement.surProtocole);
    EXPECT_EQ(c.statistiques.jugement.verdict, VerdictDomicile::AuDessusSeuil);
    EXPECT_EQ(c.statistiques.derniereDate, QDate(2025, 3, 16));

    // Half of them after it: those stay doubtful, yet a reading holding both pressures is judged.
    Journal moitie;
    moitie.mesure(QDate(2025, 2, 28), "07:00:00", 150, 95);
    moitie.t.setCellule(TableauMesures::ColMini, 1, QString());
    moitie.mesure(QDate(2025, 3, 2), "07:00:00", 150, 95);
    const ContenuRapport cm = moitie.rapport();
    EXPECT_EQ(cm.statistiques.datesDouteuses.size(), 1u);
    EXPECT_EQ(cm.statistiques.jugement.nbPaires, 1);

    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("La date du rapport (horloge de l'ordinateur, 01/03/2025) précède 28 mesures : "
                                   "vérifiez l'horloge."));
    CONTIENT(texte, QStringLiteral("évoquent une hypertension"));
    NE_CONTIENT_PAS(texte, QStringLiteral("date douteuse"));
    const QString texteMoitie = TexteRapport(cm);
    NE_CONTIENT_PAS(texteMoitie, QStringLiteral("Aucune mesure retenue ne porte à la fois Maxima et Minima"));
    CONTIENT(texteMoitie, QStringLiteral("trop peu de mesures pour conclure"));
    NE_CONTIENT_PAS(texteMoitie, QStringLiteral("vérifiez l'horloge"));
}

// Too few readings or days: no verdict, in a neutral box, with the figures.
TEST(VerdictRapport, TooFewReadingsToConclude)
{
    const struct {
        const char* cas;
        int jours;
        int parJour;
    } cas[] = {{"one reading", 1, 1}, {"eleven readings", 11, 1}, {"twelve readings over two days", 2, 6}};
    for (const auto& k : cas) {
        Journal j;
        for (int d = 0; d < k.jours; ++d)
            for (int r = 0; r < k.parJour; ++r)
                j.mesure(QDate(2025, 2, 1).addDays(d), r % 2 == 0 ? "07:00:00" : "21:00:00", 150, 95);
        const ContenuRapport c = j.rapport();
        EXPECT_TRUE(c.statistiques.jugement.tropPeu()) << k.cas;
        if (!OutilsPopplerPresents())
            continue;
        const QString texte = TexteRapport(c);
        CONTIENT(texte, QStringLiteral("trop peu de mesures pour conclure"));
        NE_CONTIENT_PAS(texte, QStringLiteral("évoquent"));
        CONTIENT(texte, QStringLiteral("150,0 / 95,0 mmHg"));
    }
}

// The verdict names the class of the mean under the chosen guideline.
TEST(VerdictRapport, TheVerdictNamesTheClassOfTheMean)
{
    Journal j;
    j.protocole(QDate(2025, 2, 1), 7, 130, 80);
    const struct {
        NormeTension norme;
        const char* classe;
    } cas[] = {{NormeTension::Esc2024, "classe ESC 2024 : élevée"},
               {NormeTension::Esh2023, "classe ESH 2023 : normale"},
               {NormeTension::AccAha2017, "classe ACC/AHA 2017 : stade 1"}};
    EXIGER_POPPLER();
    for (const auto& k : cas) {
        OptionsRapport options;
        options.norme = k.norme;
        const QString texte = TexteRapport(j.rapport(Etabli, options));
        CONTIENT(texte, QString::fromUtf8(k.classe));
    }
}

// Low pressure is hypotension's (Maxima < 90 or Minima < 60); one reading is "1 mesure".
TEST(VerdictRapport, LowPressureAndFrenchPlurals)
{
    Journal j;
    j.mesure(QDate(2025, 2, 1), "07:00:00", 95, 58);
    j.mesure(QDate(2025, 2, 1), "21:00:00", 88, 62);
    j.mesure(QDate(2025, 2, 2), "07:00:00", 95, 65);
    const ContenuRapport c = j.rapport();
    EXPECT_EQ(c.statistiques.nbBasse, 2);
    Journal un;
    un.mesure(QDate(2025, 2, 1), "07:00:00", 128, 79);
    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("Pression basse (Maxima < 90 ou Minima < 60) : 2"));
    const QString seul = TexteRapport(un.rapport());
    NE_CONTIENT_PAS(seul, QRegularExpression(QStringLiteral("\\b1 mesures")));
    NE_CONTIENT_PAS(seul, QRegularExpression(QStringLiteral("\\b[01] jours")));
}

// Long names, long products, many periods, readings left out: the first page still
// draws nothing over its footer.
TEST(VerdictRapport, NothingRunsOverTheFooter)
{
    Journal j;
    OptionsRapport options;
    options.patient = {QStringLiteral("Marie-Bernadette Dupont-Lefèvre de la Rochefoucauld-Montmorency épouse "
                                      "Vanderbeken-Oosterlinck"),
                       QDate(1948, 2, 29)};
    const QStringList produits{QStringLiteral("Périndopril arginine 10 mg comprimé pelliculé sécable"),
                               QStringLiteral("Indapamide LP 1,5 mg comprimé à libération prolongée"),
                               QStringLiteral("Bisoprolol 2,5 mg")};
    for (int semaine = 0; semaine < 9; ++semaine)
        j.protocole(QDate(2025, 1, 6).addDays(7 * semaine), 7, 140 - semaine, 88,
                    produits + QStringList{QStringLiteral("Produit de la semaine %1 au nom assez long").arg(semaine)});
    for (int k = 0; k < 8; ++k)
        j.mesure(QDate(2025, 3, 9), "07:00:00", 80, 120, produits); // implausible
    for (int k = 0; k < 8; ++k)
        j.mesure(QDate(2000, 1, 1 + k), "07:00:00", 130, 80, produits); // doubtful
    EXIGER_POPPLER();
    QTemporaryDir dossier;
    const QString pdf = QDir(dossier.path()).filePath(QStringLiteral("long.pdf"));
    ASSERT_TRUE(EcrireRapportPdf(pdf, j.rapport(Etabli, options), AccesFichiers::disque()));
    const QList<MotPdf> mots = MotsPremierePage(pdf);
    ASSERT_FALSE(mots.isEmpty());
    // The footer's rule, 7 mm above the bottom margin of 14 mm, in points.
    constexpr double Pied = (297.0 - 14.0 - 7.0) / 25.4 * 72.0;
    QStringList pied;
    for (const MotPdf& m : mots) {
        if (m.haut >= Pied)
            pied << m.texte;
        else
            EXPECT_LE(m.bas, Pied + 0.5) << m.texte.toStdString() << " runs over the footer";
    }
    EXPECT_TRUE(pied.join(QLatin1Char(' ')).startsWith(QStringLiteral("Mesures saisies par le patient")))
        << pied.join(QLatin1Char(' ')).toStdString();
}

// A text too long for its cell ends with "…" inside it: on the list of readings, a
// long list of products stops at the right margin.
TEST(VerdictRapport, ACutTextEndsWithAMarkInsideItsCell)
{
    Journal j;
    const QStringList produits{QStringLiteral("Périndopril arginine 10 mg comprimé pelliculé sécable"),
                               QStringLiteral("Indapamide LP 1,5 mg"), QStringLiteral("Acide acétylsalicylique 75 mg")};
    j.protocole(QDate(2025, 2, 1), 4, 130, 80, produits);
    OptionsRapport options;
    options.listeMesures = true;
    EXIGER_POPPLER();
    QTemporaryDir dossier;
    const QString pdf = QDir(dossier.path()).filePath(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(EcrireRapportPdf(pdf, j.rapport(Etabli, options), AccesFichiers::disque()));
    const QList<MotPdf> mots = MotsPage(pdf, 2);
    ASSERT_FALSE(mots.isEmpty());
    constexpr double MargeDroite = (210.0 - 14.0) / 25.4 * 72.0;
    bool marque = false;
    for (const MotPdf& m : mots) {
        EXPECT_LE(m.droite, MargeDroite + 0.5) << m.texte.toStdString();
        marque = marque || m.texte.endsWith(QStringLiteral("…"));
    }
    EXPECT_TRUE(marque);
}

// The table's pressures are those of the readings holding both; readings of one
// pressure only are given apart, as such.
TEST(VerdictRapport, TheMainFiguresAreThoseOfReadingsHoldingBothPressures)
{
    Journal j;
    j.protocole(QDate(2025, 2, 1), 4, 140, 80);
    for (int k = 0; k < 6; ++k)
        Ecrire(j.t, j.ligne++, {.date = "05/02/2025", .heure = "07:30:00", .minima = "95", .pulsation = "70"});
    EXIGER_POPPLER();
    const QString texte = TexteRapport(j.rapport());
    CONTIENT(texte, QStringLiteral("Minima (mmHg) 16 80,0 ± 0,0 80 80"));
    CONTIENT(texte, QStringLiteral("6 mesures de Minima seule, hors du tableau : moyenne 95,0 mmHg."));
}

// A trend across a change of treatment reads as a lasting decline: the trend is that
// of the current treatment's readings.
TEST(VerdictRapport, TheTrendIsTheCurrentTreatments)
{
    Journal j;
    j.protocole(QDate(2025, 1, 1), 10, 152, 95, {Ramipril});
    j.protocole(QDate(2025, 1, 11), 15, 126, 78, {Ramipril, Amlodipine});
    const ContenuRapport c = j.rapport();
    ASSERT_TRUE(c.graphe.courbes[0].tendance);
    EXPECT_NEAR(c.graphe.courbes[0].tendance->parSemaine(), 0.0, 1e-9);
    EXPECT_GE(c.graphe.courbes[0].tendance->debut, static_cast<double>(QDate(2025, 1, 11).toJulianDay()));
    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("moindres carrés sur les mesures du traitement actuel, depuis le 11/01/2025"));
    NE_CONTIENT_PAS(texte, QStringLiteral("−"));
}

// The age beside the date of birth; the difference of the morning and evening means.
TEST(VerdictRapport, AgeAndMorningEveningDifference)
{
    Journal j;
    for (int d = 0; d < 7; ++d) {
        j.mesure(QDate(2025, 2, 1).addDays(d), "07:00:00", 140, 88);
        j.mesure(QDate(2025, 2, 1).addDays(d), "21:00:00", 130, 80);
    }
    OptionsRapport options;
    options.patient = {QStringLiteral("Jeanne Martin"), QDate(1951, 3, 2)};
    EXIGER_POPPLER();
    const QString texte = TexteRapport(j.rapport(Etabli, options)); // made on 01/03/2025
    CONTIENT(texte, QStringLiteral("né(e) le 02/03/1951 (73 ans)"));
    CONTIENT(texte, QStringLiteral("Écart des moyennes matin – soir : +10,0 / +8,0 mmHg"));
}

// Products noted only on the first reading of each treatment: the readings after it,
// without products, carry it on; it has not stopped.
TEST(VerdictRapport, ProductsNotedOnlyWhenTheyChangeCarryOn)
{
    Journal j;
    j.protocole(QDate(2025, 4, 7), 7, 150, 95);
    j.protocole(QDate(2025, 4, 14), 7, 128, 79);
    j.t.setCellule(TableauMesures::ColProduit1, 1, Ramipril);
    j.t.setCellule(TableauMesures::ColProduit1, 29, Ramipril);
    j.t.setCellule(TableauMesures::ColProduit1 + 1, 29, Amlodipine);
    const ContenuRapport c = j.rapport(QDateTime(QDate(2025, 4, 22), QTime(9, 0)));
    const StatistiquesRapport& s = c.statistiques;
    ASSERT_EQ(s.periodesTraitement.size(), 2u);
    EXPECT_EQ(s.periodesTraitement[0].nbMesures, 28);
    EXPECT_TRUE(s.traite);
    EXPECT_FALSE(s.traitementArrete);
    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("Depuis le changement de traitement du 14/04/2025"));
    CONTIENT(texte, QStringLiteral("semble contrôlée, à confirmer")); // a change 6 days before
    NE_CONTIENT_PAS(texte, QStringLiteral("arrêt"));
}

// The caveats under the verdict: a change of treatment too recent to judge, and a
// morning mean at the threshold while the mean is under it.
TEST(VerdictRapport, CaveatsOnARecentChangeAndOnTheMornings)
{
    Journal recent;
    recent.protocole(QDate(2025, 2, 1), 7, 150, 95, {Ramipril});
    recent.protocole(QDate(2025, 2, 8), 7, 128, 79, {Ramipril, Amlodipine});
    const ContenuRapport c = recent.rapport();
    EXPECT_EQ(c.statistiques.jugement.changementRecentJours, 6);
    Journal ancien; // the same change, judged 3 weeks on
    ancien.protocole(QDate(2025, 1, 18), 7, 150, 95, {Ramipril});
    ancien.protocole(QDate(2025, 1, 25), 21, 128, 79, {Ramipril, Amlodipine});
    EXPECT_FALSE(ancien.rapport().statistiques.jugement.changementRecentJours);

    const struct {
        NormeTension norme;
        int matin[2];
        int soir[2];
        const char* attendu;
    } matins[] = {
        {NormeTension::Esc2024, {140, 88}, {120, 72}, "la moyenne du matin (140,0/88,0) atteint 135/85 mmHg"},
        {NormeTension::AccAha2017, {134, 82}, {120, 70}, "la moyenne du matin (134,0/82,0) atteint 130/80 mmHg"},
    };
    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("changement récent (il y a 6 jours) : l'effet d'un traitement se juge après 2 à 4 "
                                   "semaines"));
    CONTIENT(texte, QStringLiteral("semble contrôlée, à confirmer"));
    NE_CONTIENT_PAS(texte, QStringLiteral("pression artérielle contrôlée"));
    const QString texteAncien = TexteRapport(ancien.rapport());
    CONTIENT(texteAncien, QStringLiteral("pression artérielle contrôlée"));
    NE_CONTIENT_PAS(texteAncien, QStringLiteral("changement récent"));

    for (const auto& k : matins) {
        Journal j;
        for (int d = 0; d < 7; ++d)
            for (const char* h : {"06:30:00", "06:35:00", "21:00:00", "21:05:00"}) {
                const int* v = h[0] == '0' ? k.matin : k.soir;
                j.mesure(QDate(2025, 2, 1).addDays(d), h, v[0], v[1]);
            }
        OptionsRapport options;
        options.norme = k.norme;
        const QString t = TexteRapport(j.rapport(Etabli, options));
        CONTIENT(t, QStringLiteral("n'évoquent pas"));
        CONTIENT(t, QString::fromUtf8(k.attendu) + QStringLiteral(" : hypertension du matin possible"));
    }
}

// Treatment periods whose lists do not fit their lines: each shows its change from the
// one before, so that two periods cut short never read the same.
TEST(VerdictRapport, LongListsOfProductsShowTheirChange)
{
    const QStringList base = {QStringLiteral("Ramipril 10 mg"),
                              Indapamide,
                              QStringLiteral("Bisoprolol 5 mg"),
                              QStringLiteral("Atorvastatine 20 mg"),
                              QStringLiteral("Acide acétylsalicylique 75 mg"),
                              QStringLiteral("Lercanidipine chlorhydrate 10 mg comprimé pelliculé"),
                              QStringLiteral("Rosuvastatine calcique 5 mg comprimé pelliculé")};
    QStringList plus = base;
    plus << Amlodipine;
    QStringList moins = plus;
    moins.removeAll(Indapamide);
    QStringList fin = moins;
    fin << QStringLiteral("Spironolactone 25 mg");
    Journal j;
    j.protocole(QDate(2025, 1, 1), 7, 150, 95, base);
    j.protocole(QDate(2025, 1, 8), 7, 140, 90, plus);
    j.protocole(QDate(2025, 1, 15), 7, 135, 85, moins);
    j.protocole(QDate(2025, 1, 22), 7, 130, 80, fin);
    EXIGER_POPPLER();
    const QString texte = TexteRapport(j.rapport());
    CONTIENT(texte, QStringLiteral("+ Amlodipine 5 mg"));
    CONTIENT(texte, QStringLiteral("− Indapamide 1,5 mg"));
}

// The time a treatment takes to act says nothing of readings noted without products:
// no "changement récent" caveat when the products ended (stopped, or not entered).
TEST(VerdictRapport, NoRecentChangeCaveatWhenTheProductsEnded)
{
    Journal j;
    j.protocole(QDate(2025, 1, 1), 7, 128, 78, {Ramipril});
    j.protocole(QDate(2025, 1, 8), 7, 146, 92);
    const ContenuRapport c = j.rapport();
    ASSERT_TRUE(c.statistiques.traitementArrete);
    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("aucun produit n'est noté"));
    NE_CONTIENT_PAS(texte, QStringLiteral("changement récent"));
}

// A product the user unticked in the period dialog (a vitamin) is not a blood-pressure
// treatment: it never starts, changes nor stops one. Ticked, it is a change as any
// other product. A week at 140/88, then 126/78 from day 6, when Vitamine D3 appears.
TEST(VerdictRapport, AProductThatIsNoTreatmentMakesNoChange)
{
    const QString Vitamine = QStringLiteral("Vitamine D3");
    const struct {
        const char* cas;
        QStringList avant; // the products of days 1 to 5 (on the first row only when `uneFois`)
        QStringList apres; // those of days 6 and 7
        bool uneFois;
        bool traite; // unticked, whether the week is judged as a treated patient's
    } cas[] = {
        {"added to the treatment", {Ramipril}, {Ramipril, Vitamine}, false, true},
        {"alone after a treatment noted once", {Ramipril}, {Vitamine}, true, true},
        {"alone, without treatment before", {}, {Vitamine}, false, false},
    };
    for (const auto& k : cas) {
        Journal j;
        for (int d = 0; d < 7; ++d)
            for (const char* h : {"06:30:00", "06:35:00", "21:00:00", "21:05:00"}) {
                const bool apres = d >= 5;
                const bool premiere = j.ligne == 1;
                j.mesure(QDate(2025, 1, 1).addDays(d), h, apres ? 126 : 140, apres ? 78 : 88,
                         apres ? k.apres : (k.uneFois && !premiere ? QStringList() : k.avant));
            }
        // Unticked, spelled otherwise than in the journal: compared as the products are.
        OptionsRapport options;
        options.horsTension = {QStringLiteral("vitamine  d3")};
        const ContenuRapport c = j.rapport(Etabli, options);
        const StatistiquesRapport& s = c.statistiques;
        EXPECT_TRUE(s.changements.isEmpty()) << k.cas;
        EXPECT_EQ(s.periodesTraitement.size(), 1u) << k.cas;
        EXPECT_TRUE(c.graphe.changementsTraitement.empty()) << k.cas;
        EXPECT_EQ(s.traite, k.traite) << k.cas;
        EXPECT_FALSE(s.traitementArrete) << k.cas;
        // The verdict rests on the whole week: its protocol, days 2 to 7.
        EXPECT_TRUE(s.jugement.surProtocole) << k.cas;
        EXPECT_EQ(s.jugement.nbPaires, 28) << k.cas;
        EXPECT_EQ(s.jugement.moyenneMaxima, 1353) << k.cas;
        EXPECT_EQ(s.jugement.moyenneMinima, 847) << k.cas;
        EXPECT_EQ(s.jugement.verdict, VerdictDomicile::AuDessusSeuil) << k.cas;
        EXPECT_FALSE(s.jugement.changementRecentJours) << k.cas;
        // The readings still show every product as written.
        EXPECT_EQ(s.produitsDerniere, k.apres) << k.cas;

        // Ticked (as every product is by default), Vitamine D3 is a change of treatment on day 6.
        const ContenuRapport coche = j.rapport();
        ASSERT_EQ(coche.statistiques.changements.size(), 1) << k.cas;
        EXPECT_EQ(coche.statistiques.changements[0].date, QStringLiteral("06/01/2025")) << k.cas;
        EXPECT_EQ(coche.statistiques.jugement.nbPaires, 8) << k.cas;
        EXPECT_TRUE(coche.statistiques.jugement.tropPeu()) << k.cas;
    }

    // Unticked on a single row between two rows of the treatment: no gap, no stop.
    Journal j;
    j.protocole(QDate(2025, 1, 1), 7, 140, 88, {Ramipril});
    j.t.setCellule(TableauMesures::ColProduit1, 20, Vitamine);
    OptionsRapport options;
    options.horsTension = {Vitamine};
    const ContenuRapport c = j.rapport(Etabli, options);
    EXPECT_TRUE(c.statistiques.changements.isEmpty());
    EXPECT_TRUE(c.statistiques.traite);
    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("non contrôlée"));
    NE_CONTIENT_PAS(texte, QStringLiteral("Depuis le changement"));
}

// The products the report's dialog asks about: each once, compared as a set (case and
// blanks aside), in alphabetical order, from the readings only.
TEST(VerdictRapport, TheProductsOfThePeriodEachOnce)
{
    Journal j;
    j.mesure(QDate(2025, 1, 1), "07:00:00", 130, 80, {Ramipril, QStringLiteral("Vitamine D3")});
    j.mesure(QDate(2025, 1, 2), "07:00:00", 130, 80, {QStringLiteral("vitamine  d3"), Amlodipine});
    j.mesure(QDate(2025, 1, 3), "07:00:00", 130, 80, {QStringLiteral("RAMIPRIL 5MG")});
    // A row without any value is no reading: its products are not asked about.
    j.t.setCellule(TableauMesures::ColProduit1, j.ligne++, Indapamide);
    EXPECT_EQ(ProduitsDesMesures(LireMesures(j.t, Lignes(1, j.ligne - 1)).mesures),
              (QStringList{Amlodipine, Ramipril, QStringLiteral("Vitamine D3")}));
    const MesuresPeriode lues = LireMesures(j.t, Lignes(1, 3), QDate(), {QStringLiteral("VITAMINE D3")});
    EXPECT_EQ(lues.mesures[1].produits, (QStringList{QStringLiteral("vitamine  d3"), Amlodipine}));
    EXPECT_EQ(lues.mesures[1].traitements, QStringList{Amlodipine});
}

// A treatment noted on every reading, then only an unticked product for a week: the
// treatment stopped as it would with empty rows, and the page does not say that no
// product is noted.
TEST(VerdictRapport, OnlyProductsThatAreNoTreatmentAfterATreatmentIsAStop)
{
    const QString Vitamine = QStringLiteral("Vitamine D3");
    Journal j;
    j.protocole(QDate(2025, 1, 1), 7, 128, 78, {Ramipril});
    j.protocole(QDate(2025, 1, 8), 7, 146, 92, {Vitamine});
    OptionsRapport options;
    options.horsTension = {Vitamine};
    const ContenuRapport c = j.rapport(Etabli, options);
    EXPECT_TRUE(c.statistiques.traitementArrete);
    EXPECT_FALSE(c.statistiques.traite);
    ASSERT_EQ(c.statistiques.changements.size(), 1);
    EXPECT_EQ(c.statistiques.changements[0].date, QStringLiteral("08/01/2025"));
    EXPECT_TRUE(TexteVerdict(c.statistiques)
                    .startsWith(QStringLiteral("Depuis le 08/01/2025, aucun traitement de la tension n'est noté "
                                               "(seulement des produits qui n'en sont pas) ; ")))
        << TexteVerdict(c.statistiques).toStdString();
    EXPECT_TRUE(TexteVerdict(c.statistiques).contains(QStringLiteral("évoquent une hypertension")))
        << TexteVerdict(c.statistiques).toStdString();
}

// Over more than four weeks, the means of each week say more than one slope: calendar
// weeks of days of measurement, the week a treatment changes marked; a page after the
// summary holds them.
TEST(VerdictRapport, WeeklyMeansOverMoreThanFourWeeks)
{
    const QDate lundi(2025, 1, 6);
    const auto remplir = [&](Journal& j, int jours) {
        for (int d = 0; d < jours; ++d) {
            const int semaine = d / 7;
            const QStringList produits = d < 16 ? QStringList{Ramipril} : QStringList{Ramipril, Amlodipine};
            j.mesure(lundi.addDays(d), "07:00:00", 150 - 5 * semaine, 90 - semaine, produits);
            j.mesure(lundi.addDays(d), "21:00:00", 152 - 5 * semaine, 92 - semaine, produits);
        }
    };
    // From the first day of measurement to the last, 28 days: no weekly means.
    Journal quatre;
    remplir(quatre, 29);
    EXPECT_TRUE(quatre.rapport().statistiques.semaines.empty());

    Journal j;
    remplir(j, 30);
    // A reading at 01:30 on the fifth Monday closes the Sunday's evening: the fourth week's.
    j.mesure(lundi.addDays(28), "01:30:00", 200, 110, {Ramipril, Amlodipine});
    const ContenuRapport c = j.rapport();
    const std::vector<SemaineMesures>& semaines = c.statistiques.semaines;
    ASSERT_EQ(semaines.size(), 5u);
    EXPECT_EQ(semaines[0].lundi, lundi);
    EXPECT_EQ(semaines[4].lundi, lundi.addDays(28));
    EXPECT_EQ(semaines[0].resume.maximaPaires.n, 14);
    EXPECT_EQ(semaines[0].resume.maximaPaires.moyenneDixiemes(), 1510);
    EXPECT_EQ(semaines[0].resume.minimaPaires.moyenneDixiemes(), 910);
    EXPECT_EQ(semaines[3].nbMesures, 15);
    EXPECT_EQ(semaines[4].nbMesures, 4);
    EXPECT_EQ(semaines[4].resume.maximaPaires.moyenneDixiemes(), 1310);
    for (size_t k = 0; k < semaines.size(); ++k)
        EXPECT_EQ(semaines[k].changementTraitement, k == 2) << k; // the change on day 16, a Wednesday

    EXIGER_POPPLER();
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("Moyennes de chaque semaine (5 semaines) : page 2."));
    CONTIENT(texte, QStringLiteral("Moyennes par semaine"));
    CONTIENT(texte, QStringLiteral("06/01/2025 14 151,0 91,0 70,0 100 %"));
    CONTIENT(texte, QStringLiteral("▶ 20/01/2025 14 141,0 89,0"));
    CONTIENT(texte, QStringLiteral("page 2 / 2"));
}

// What the first page cannot hold goes to the next one, said where it is cut; a page
// that holds everything stays alone.
TEST(VerdictRapport, WhatTheFirstPageCannotHoldGoesToTheNext)
{
    Journal j;
    j.protocole(QDate(2025, 2, 1), 7, 138, 86, {Ramipril});
    for (int k = 0; k < 10; ++k)
        j.mesure(QDate(2025, 2, 8), "07:00:00", 80, 120 + k, {Ramipril}); // implausible
    EXIGER_POPPLER();
    const QString texte = TexteRapport(j.rapport());
    EXPECT_TRUE(texte.contains(QRegularExpression(QStringLiteral("… et \\d autres \\(page 2\\)\\."))))
        << texte.toStdString();
    CONTIENT(texte, QStringLiteral("Rapport pour le médecin (suite)"));
    // Every one of them on the page after, the last included.
    CONTIENT(texte, QStringLiteral("ligne 38, 08/02/2025 : 80/129/70."));
    CONTIENT(texte, QStringLiteral("page 2 / 2"));
    NE_CONTIENT_PAS(texte, QStringLiteral("Moyennes par semaine"));

    Journal court;
    court.protocole(QDate(2025, 2, 1), 7, 138, 86, {Ramipril});
    const QString seul = TexteRapport(court.rapport());
    NE_CONTIENT_PAS(seul, QStringLiteral("(suite)"));
    NE_CONTIENT_PAS(seul, QStringLiteral("page 1 /"));
}

namespace {
// Pairs of words of a page drawn over each other: boxes crossing by more than a sliver
// (lines of a paragraph touch by their fonts' ascent and descent, not more).
QStringList MotsSuperposes(const QList<MotPdf>& mots)
{
    QStringList superposes;
    for (qsizetype a = 0; a < mots.size(); ++a)
        for (qsizetype b = a + 1; b < mots.size(); ++b) {
            const MotPdf& m = mots[a];
            const MotPdf& n = mots[b];
            const double largeur = std::min(m.droite, n.droite) - std::max(m.gauche, n.gauche);
            const double hauteur = std::min(m.bas, n.bas) - std::max(m.haut, n.haut);
            if (largeur > 0.5 && hauteur > 0.4 * std::min(m.bas - m.haut, n.bas - n.haut))
                superposes << m.texte + QStringLiteral(" / ") + n.texte;
        }
    return superposes;
}
} // namespace

// Nothing is drawn over anything, with the page's font (Caladea, Cambria's metric twin)
// and with a wider one where it is missing: each report is written by a child process
// whose fontconfig knows no Caladea.
TEST(VerdictRapport, NoWordOverAnotherWithEitherFont)
{
    EXIGER_POPPLER();
    Journal j;
    OptionsRapport options;
    options.patient = {QStringLiteral("Marie-Bernadette Dupont-Lefèvre de la Rochefoucauld"), QDate(1948, 2, 29)};
    const QStringList produits{QStringLiteral("Périndopril arginine 10 mg comprimé pelliculé sécable"),
                               QStringLiteral("Indapamide LP 1,5 mg")};
    for (int semaine = 0; semaine < 6; ++semaine)
        j.protocole(QDate(2025, 1, 6).addDays(7 * semaine), 7, 140 - semaine, 88,
                    produits + QStringList{QStringLiteral("Produit %1").arg(semaine / 2)});
    for (int k = 0; k < 8; ++k)
        j.mesure(QDate(2025, 2, 17), "07:00:00", 80, 120, produits); // implausible
    j.mesure(QDate(2000, 1, 1), "07:00:00", 130, 80, produits);      // doubtful
    const QByteArray sortie = qgetenv("SYDICARDO_RAPPORT_SORTIE");
    if (!sortie.isEmpty()) { // the child: writes the report and ends
        ASSERT_TRUE(
            EcrireRapportPdf(QString::fromLocal8Bit(sortie), j.rapport(Etabli, options), AccesFichiers::disque()));
        return;
    }
    QTemporaryDir dossier;
    const QString conf = dossier.filePath(QStringLiteral("fonts.conf"));
    {
        QFile f(conf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                "<selectfont><rejectfont><pattern><patelt name=\"family\"><string>Caladea</string></patelt>"
                "</pattern></rejectfont></selectfont>\n</fontconfig>\n");
    }
    for (const bool caladea : {true, false}) {
        const QString pdf = dossier.filePath(caladea ? QStringLiteral("caladea.pdf") : QStringLiteral("autre.pdf"));
        QProcess enfant;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SYDICARDO_RAPPORT_SORTIE"), pdf);
        if (!caladea)
            env.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
        enfant.setProcessEnvironment(env);
        enfant.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=VerdictRapport.NoWordOverAnotherWithEitherFont")});
        ASSERT_TRUE(enfant.waitForFinished(60000));
        ASSERT_EQ(enfant.exitCode(), 0) << enfant.readAllStandardOutput().toStdString();
        QProcess polices;
        polices.start(QStringLiteral("pdffonts"), {pdf});
        ASSERT_TRUE(polices.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(polices.readAllStandardOutput()).contains(QStringLiteral("Caladea")), caladea);
        ASSERT_EQ(NombrePages(pdf), 2);
        for (int page = 1; page <= 2; ++page) {
            const QList<MotPdf> mots = MotsPage(pdf, page);
            ASSERT_GT(mots.size(), 50);
            EXPECT_EQ(MotsSuperposes(mots), QStringList())
                << (caladea ? "Caladea" : "another font") << ", page " << page;
        }
    }
}

// Read as a physician: the first day of measuring runs higher and the protocol leaves
// it out; with the protocol not met, the verdict leaves it out too when enough readings
// remain, and only when it is the first day of the readings judged, not the first day
// of a treatment begun among them.
TEST(VerdictRapport, WithoutTheProtocolTheFirstDayOfMeasuringIsLeftOut)
{
    // Day 1: four readings at 168/102; the next 4 days, two morning readings at 128/80.
    Journal j;
    j.protocole(QDate(2025, 2, 3), 1, 168, 102);
    for (int d = 1; d <= 4; ++d)
        for (const char* h : {"07:00:00", "07:05:00", "07:10:00"})
            j.mesure(QDate(2025, 2, 3).addDays(d), h, 128, 80);
    const ContenuRapport c = j.rapport();
    const Jugement& jug = c.statistiques.jugement;
    EXPECT_FALSE(jug.protocole.respecte());
    EXPECT_EQ(jug.premierJourEcarte, QDate(2025, 2, 3));
    EXPECT_EQ(jug.nbPaires, 12);
    EXPECT_EQ(jug.moyenneMaxima, 1280);
    EXPECT_EQ(jug.verdict, VerdictDomicile::SousSeuil);
    EXPECT_TRUE(TexteReserves(c.statistiques).contains(QStringLiteral("Premier jour de mesure (03/02/2025) écarté")))
        << TexteReserves(c.statistiques).toStdString();

    // Too few left without it: the day stays.
    Journal peu;
    peu.protocole(QDate(2025, 2, 3), 1, 168, 102);
    for (int d = 1; d <= 4; ++d)
        for (const char* h : {"07:00:00", "07:05:00"})
            peu.mesure(QDate(2025, 2, 3).addDays(d), h, 128, 80);
    EXPECT_FALSE(peu.rapport().statistiques.jugement.premierJourEcarte);

    // A treatment begun among the readings: its first day is no first day of measuring.
    Journal change;
    for (int d = 0; d < 5; ++d)
        change.mesure(QDate(2025, 1, 27).addDays(d), "07:00:00", 150, 95);
    change.protocole(QDate(2025, 2, 3), 1, 168, 102, {Ramipril});
    for (int d = 1; d <= 4; ++d)
        for (const char* h : {"07:00:00", "07:05:00", "07:10:00"})
            change.mesure(QDate(2025, 2, 3).addDays(d), h, 128, 80, {Ramipril});
    const Jugement& jchange = change.rapport().statistiques.jugement;
    EXPECT_FALSE(jchange.premierJourEcarte);
    EXPECT_EQ(jchange.nbPaires, 16);
}

// Full days on Monday, Tuesday, Friday, Saturday and Sunday after six weeks of a single
// morning reading at 146/91: the week the patient measured is the protocol (four days
// and 16 readings after its first), not diluted in the weeks before.
TEST(VerdictRapport, AProtocolWeekWithTwoDaysMissedStillDecides)
{
    Journal j;
    for (int d = 0; d < 42; ++d)
        j.mesure(QDate(2025, 1, 6).addDays(d), "07:00:00", 146, 91, {Ramipril});
    for (const int d : {0, 1, 4, 5, 6})
        j.protocole(QDate(2025, 2, 17).addDays(d), 1, 128, 80, {Ramipril});
    const Jugement& jug = j.rapport().statistiques.jugement;
    EXPECT_TRUE(jug.surProtocole);
    EXPECT_EQ(jug.protocole.premierJour, QDate(2025, 2, 17));
    EXPECT_EQ(jug.protocole.dernierJour, QDate(2025, 2, 23));
    EXPECT_EQ(jug.protocole.mesuresRetenues, 16);
    EXPECT_EQ(jug.moyenneMaxima, 1280);
    EXPECT_EQ(jug.verdict, VerdictDomicile::SousSeuil);
}
