// The report read by a physician: journals as patients keep them, with a vitamin
// beside the treatments, rows imported out of order, a wrong clock, few readings,
// and what the page must then conclude and draw.

#include "RenduPdf.h"
#include "platform/core/AccesFichiers.h"
#include "report/core/GrapheRapport.h"
#include "report/core/RapportPdf.h"
#include "report/core/TextesRapport.h"
#include "support/LigneTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
const QDateTime Etabli(QDate(2025, 3, 1), QTime(10, 0, 0));
const QString Ramipril = QStringLiteral("Ramipril 5 mg");
const QString Amlodipine = QStringLiteral("Amlodipine 5 mg");
const QString Vitamine = QStringLiteral("Vitamine D3");

PeriodeRapport Lignes(int lgDeb, int lgFin)
{
    PeriodeRapport p;
    p.lgDeb = lgDeb;
    p.lgFin = lgFin;
    return p;
}

struct Journal {
    TableauMesures t;
    int ligne = 1;

    void mesure(const QDate& jour, const char* heure, int maxi, int mini, const QStringList& produits = {})
    {
        Ecrire(t, ligne++,
               {.date = jour.toString(QStringLiteral("dd/MM/yyyy")),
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
    ContenuRapport rapport(const QStringList& horsTension = {}, const QDateTime& etabli = Etabli) const
    {
        OptionsRapport options;
        options.horsTension = horsTension;
        return PreparerRapport(t, Lignes(1, ligne - 1), etabli, QStringLiteral("Essai.dat"), options);
    }
};

QString TexteRapport(const ContenuRapport& contenu)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("rapport.pdf"));
    if (!EcrireRapportPdf(pdf, contenu, AccesFichiers::disque()))
        return QStringLiteral("(non écrit)");
    return TexteSuiviPdf(pdf);
}

#define CONTIENT(texte, attendu) EXPECT_TRUE((texte).contains(attendu)) << (texte).toStdString()
#define NE_CONTIENT_PAS(texte, attendu) EXPECT_FALSE((texte).contains(attendu)) << (texte).toStdString()
} // namespace

// A protocol week at 140/88 on Ramipril, a vitamin begun on day 5. Unticked, the week
// is one treatment and its protocol decides: not controlled; the page never says that
// the list of products is unchanged while the last reading names one more. Ticked, the
// vitamin is a change of treatment on day 5: the 3 days since give an indicative verdict
// only, on a change too recent to judge.
TEST(LectureMedecin, AProtocolWeekWithAVitaminBegunMidWeek)
{
    const struct {
        const char* cas;
        QStringList avant;
    } cas[] = {{"on Ramipril", {Ramipril}}, {"without treatment", {}}};
    for (const auto& k : cas) {
        Journal j;
        for (int d = 0; d < 7; ++d)
            j.protocole(QDate(2025, 1, 1).addDays(d), 1, 140, 88, d >= 4 ? k.avant + QStringList{Vitamine} : k.avant);
        const ContenuRapport c = j.rapport({Vitamine});
        EXPECT_TRUE(c.statistiques.changements.isEmpty()) << k.cas;
        EXPECT_TRUE(c.statistiques.jugement.surProtocole) << k.cas;
        EXPECT_EQ(c.statistiques.jugement.verdict, VerdictDomicile::AuDessusSeuil) << k.cas;
        const ContenuRapport coche = j.rapport();
        ASSERT_EQ(coche.statistiques.changements.size(), 1) << k.cas;
        EXPECT_EQ(coche.statistiques.changements[0].date, QStringLiteral("05/01/2025")) << k.cas;
        EXPECT_TRUE(coche.statistiques.jugement.indicatif()) << k.cas;
        EXPECT_EQ(coche.statistiques.jugement.changementRecentJours, 2) << k.cas;
        if (!OutilsPopplerPresents())
            continue;
        const QString texte = TexteRapport(c);
        CONTIENT(texte, QStringLiteral("Dernière mesure 07/01/2025 (ligne 28) : ") +
                            (k.avant.isEmpty() ? QString() : Ramipril + QStringLiteral(", ")) + Vitamine);
        NE_CONTIENT_PAS(texte, QStringLiteral("La liste des produits ne change pas"));
        NE_CONTIENT_PAS(texte, QStringLiteral("changement"));
        if (k.avant.isEmpty()) {
            CONTIENT(texte, QStringLiteral("Aucun traitement de la tension n'est noté dans la période"));
            CONTIENT(texte, QStringLiteral("évoquent une hypertension"));
        } else {
            CONTIENT(texte, QStringLiteral("Le traitement de la tension ne change pas dans la période"));
            CONTIENT(texte, QStringLiteral("non contrôlée"));
        }
        const QString texteCoche = TexteRapport(coche);
        CONTIENT(texteCoche, QStringLiteral("Depuis le changement de traitement du 05/01/2025"));
        CONTIENT(texteCoche, QStringLiteral("Verdict indicatif seulement"));
        CONTIENT(texteCoche, QStringLiteral("changement récent (il y a 2 jours)"));
        CONTIENT(texteCoche, QStringLiteral("Périodes (2)"));
    }
}

// A protocol week at 150/95 on Ramipril; Amlodipine is added on day 8, and the
// patient begins a vitamin the same day. Unticked, the vitamin changes nothing: one
// change, that day, and the verdict rests on the week since. Ticked, the same single
// change: the vitamin does not make a second one.
TEST(LectureMedecin, ATreatmentChangedTheDayAVitaminBegins)
{
    Journal j;
    j.protocole(QDate(2025, 1, 1), 7, 150, 95, {Ramipril});
    j.protocole(QDate(2025, 1, 8), 21, 126, 78, {Ramipril, Amlodipine, Vitamine});
    for (const QStringList& hors : {QStringList{Vitamine}, QStringList{}}) {
        const ContenuRapport c = j.rapport(hors);
        const StatistiquesRapport& s = c.statistiques;
        ASSERT_EQ(s.changements.size(), 1) << hors.size();
        EXPECT_EQ(s.changements[0].date, QStringLiteral("08/01/2025"));
        ASSERT_EQ(s.periodesTraitement.size(), 2u);
        EXPECT_EQ(s.periodesTraitement[0].nbMesures, 28);
        EXPECT_TRUE(s.traite);
        EXPECT_FALSE(s.traitementArrete);
        EXPECT_EQ(s.jugement.moyenneMaxima, 1260);
        EXPECT_EQ(s.jugement.verdict, VerdictDomicile::SousSeuil);
        ASSERT_EQ(c.graphe.changementsTraitement.size(), 1u);
        ASSERT_TRUE(c.graphe.debutTendance);
        EXPECT_NEAR(*c.graphe.debutTendance, QDate(2025, 1, 8).toJulianDay() + 6.5 / 24, 1e-6) << hors.size();
        ASSERT_TRUE(c.graphe.courbes[0].tendance); // 21 days of the current treatment
        EXPECT_NEAR(c.graphe.courbes[0].tendance->parSemaine(), 0.0, 1e-9);
    }
    const ContenuRapport c = j.rapport({Vitamine});
    EXPECT_TRUE(c.statistiques.periodesTraitement[1].autresProduits);
    if (!OutilsPopplerPresents())
        GTEST_SKIP() << "pdftotext missing (Debian package poppler-utils): the PDF is not read";
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("Depuis le changement de traitement du 08/01/2025"));
    CONTIENT(texte, QStringLiteral("pression artérielle contrôlée"));
    NE_CONTIENT_PAS(texte, QStringLiteral("non contrôlée"));
}

// Ramipril and a vitamin for a week, then the vitamin alone: unticked, the treatment
// stopped on day 8 and the readings since are an untreated patient's; ticked, it is a
// change of treatment whose readings are judged as treated.
TEST(LectureMedecin, ATreatmentStoppedWhileTheVitaminGoesOn)
{
    Journal j;
    j.protocole(QDate(2025, 1, 1), 7, 128, 78, {Ramipril, Vitamine});
    j.protocole(QDate(2025, 1, 8), 7, 146, 92, {Vitamine});
    const ContenuRapport c = j.rapport({Vitamine});
    const StatistiquesRapport& s = c.statistiques;
    EXPECT_TRUE(s.traitementArrete);
    EXPECT_FALSE(s.traite);
    ASSERT_EQ(s.changements.size(), 1);
    EXPECT_EQ(s.changements[0].date, QStringLiteral("08/01/2025"));
    EXPECT_EQ(s.jugement.verdict, VerdictDomicile::AuDessusSeuil);
    EXPECT_EQ(s.jugement.moyenneMaxima, 1460);

    const ContenuRapport coche = j.rapport();
    EXPECT_FALSE(coche.statistiques.traitementArrete);
    EXPECT_TRUE(coche.statistiques.traite);
    ASSERT_EQ(coche.statistiques.changements.size(), 1);

    if (!OutilsPopplerPresents())
        GTEST_SKIP() << "pdftotext missing (Debian package poppler-utils): the PDF is not read";
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("Depuis le 08/01/2025, aucun traitement de la tension n'est noté"));
    CONTIENT(texte, QStringLiteral("évoquent une hypertension"));
    NE_CONTIENT_PAS(texte, QStringLiteral("aucun produit n'est noté"));
    NE_CONTIENT_PAS(texte, QStringLiteral("changement récent")); // no delay of action for a stop
    NE_CONTIENT_PAS(texte, QStringLiteral("contrôlée"));
}

// The older fortnight, on Ramipril alone, imported after the newer one, where the
// vitamin was added: unticked, one treatment over four weeks and a trend over all of
// them; ticked, a change on the first day of the newer fortnight, in date order, and
// a trend over that fortnight only.
TEST(LectureMedecin, OlderReadingsImportedAfterNewerOnesWithAVitamin)
{
    Journal j;
    j.protocole(QDate(2025, 1, 15), 14, 130, 80, {Ramipril, Vitamine});
    j.protocole(QDate(2025, 1, 1), 14, 130, 80, {Ramipril}); // imported afterwards
    const ContenuRapport c = j.rapport({Vitamine});
    EXPECT_TRUE(c.statistiques.changements.isEmpty());
    EXPECT_EQ(c.statistiques.periodesTraitement.size(), 1u);
    EXPECT_FALSE(c.graphe.debutTendance);
    ASSERT_TRUE(c.graphe.courbes[0].tendance);
    EXPECT_NEAR(c.graphe.courbes[0].tendance->debut, QDate(2025, 1, 1).toJulianDay() + 6.5 / 24, 1e-6);
    EXPECT_EQ(c.statistiques.jugement.protocole.dernierJour, QDate(2025, 1, 28));

    const ContenuRapport coche = j.rapport();
    ASSERT_EQ(coche.statistiques.changements.size(), 1);
    EXPECT_EQ(coche.statistiques.changements[0].date, QStringLiteral("15/01/2025"));
    EXPECT_EQ(coche.statistiques.changements[0].ligne, 1);
    ASSERT_TRUE(coche.graphe.debutTendance);
    EXPECT_NEAR(*coche.graphe.debutTendance, QDate(2025, 1, 15).toJulianDay() + 6.5 / 24, 1e-6);
    EXPECT_TRUE(coche.graphe.courbes[0].tendance); // the 14 days of measurement since
}

// A clock reset: one reading dated 2000 naming another product. It is no treatment
// period of its own, so no change of treatment from 2000, and no trend over 25 years.
TEST(LectureMedecin, AReadingDated2000MakesNoTreatmentPeriod)
{
    for (const QStringList& produits : {QStringList{Amlodipine}, QStringList{}, QStringList{Ramipril, Vitamine}}) {
        Journal j;
        j.protocole(QDate(2025, 2, 1), 20, 130, 80, {Ramipril});
        j.mesure(QDate(2000, 1, 1), "07:00:00", 150, 95, produits);
        const ContenuRapport c = j.rapport({Vitamine});
        const StatistiquesRapport& s = c.statistiques;
        EXPECT_EQ(s.datesDouteuses.size(), 1u);
        EXPECT_TRUE(s.changements.isEmpty()) << produits.join(',').toStdString();
        EXPECT_EQ(s.periodesTraitement.size(), 1u) << produits.join(',').toStdString();
        EXPECT_TRUE(c.graphe.changementsTraitement.empty());
        EXPECT_FALSE(s.traitementArrete);
        EXPECT_EQ(s.jugement.moyenneMaxima, 1300);
        ASSERT_TRUE(c.graphe.courbes[0].tendance);
        EXPECT_NEAR(c.graphe.courbes[0].tendance->parSemaine(), 0.0, 1e-9);
    }
}

// Three readings: nothing to conclude, and no trend drawn through them.
TEST(LectureMedecin, ThreeReadingsOnly)
{
    Journal j;
    j.mesure(QDate(2025, 2, 20), "07:00:00", 162, 98, {Ramipril});
    j.mesure(QDate(2025, 2, 24), "21:00:00", 138, 86, {Ramipril});
    j.mesure(QDate(2025, 2, 27), "07:00:00", 128, 80, {Ramipril});
    const ContenuRapport c = j.rapport();
    EXPECT_TRUE(c.statistiques.jugement.tropPeu());
    EXPECT_FALSE(c.statistiques.jugement.surProtocole);
    for (const CourbeGraphe& courbe : c.graphe.courbes)
        EXPECT_FALSE(courbe.tendance);
    if (!OutilsPopplerPresents())
        GTEST_SKIP() << "pdftotext missing (Debian package poppler-utils): the PDF is not read";
    const QString texte = TexteRapport(c);
    CONTIENT(texte, QStringLiteral("trop peu de mesures pour conclure"));
    CONTIENT(texte, QStringLiteral("pas de tendance sur moins de 14 jours de mesures"));
    NE_CONTIENT_PAS(texte, QStringLiteral("évoquent une hypertension"));
    NE_CONTIENT_PAS(texte, QStringLiteral("/ semaine"));
}

// A journal of 10 or 13 days has no trend; one of 14 days, a fortnight of measurement
// from a morning to an evening, has, as one of 20 days. With a vitamin added on day 8,
// unticked, the 20 days keep their trend; ticked, it is a change of treatment and the
// 13 days since are too few for a trend: never a slope across a change.
TEST(LectureMedecin, TheTrendNeedsTwoWeeksOfOneTreatment)
{
    const struct {
        const char* cas;
        int jours;
        bool vitamine;
        QStringList horsTension;
        bool tendance;
        bool debutTendance;
    } cas[] = {
        {"10 days", 10, false, {}, false, false},
        {"13 days", 13, false, {}, false, false},
        {"14 days", 14, false, {}, true, false},
        {"20 days", 20, false, {}, true, false},
        {"20 days, vitamin from day 8 unticked", 20, true, {Vitamine}, true, false},
        {"20 days, vitamin from day 8 ticked", 20, true, {}, false, true},
    };
    for (const auto& k : cas) {
        Journal j;
        for (int d = 0; d < k.jours; ++d) {
            QStringList produits{Ramipril};
            if (k.vitamine && d >= 7)
                produits << Vitamine;
            // Falling by 1 mmHg a day: a slope of -7 mmHg a week.
            j.protocole(QDate(2025, 2, 1).addDays(d), 1, 150 - d, 90, produits);
        }
        const ContenuRapport c = j.rapport(k.horsTension);
        EXPECT_EQ(c.graphe.courbes[0].tendance.has_value(), k.tendance) << k.cas;
        EXPECT_EQ(c.graphe.debutTendance.has_value(), k.debutTendance) << k.cas;
        if (c.graphe.courbes[0].tendance) {
            EXPECT_NEAR(c.graphe.courbes[0].tendance->parSemaine(), -7.0, 0.3) << k.cas;
            EXPECT_LE(c.graphe.courbes[0].tendance->debut, QDate(2025, 2, 2).toJulianDay()) << k.cas;
        }
        EXPECT_FALSE(c.graphe.courbes[1].tendance && std::abs(c.graphe.courbes[1].tendance->parSemaine()) > 1e-9)
            << k.cas;
        if (!OutilsPopplerPresents())
            continue;
        const QString texte = TexteRapport(c);
        if (k.tendance)
            CONTIENT(texte, QStringLiteral("moindres carrés sur les mesures, de la première à la dernière"));
        else
            CONTIENT(texte, QStringLiteral("pas de tendance sur moins de 14 jours de mesures"));
    }
}
