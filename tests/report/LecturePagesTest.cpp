// The pages after the summary read by a physician: weeks of home readings under a
// treatment that changes, weeks measured once a month, imports of older readings,
// a clock reset to 2000, a year of readings, many rows left out; what the weekly
// table says against the verdict box and the treatment periods.

#include "RenduPdf.h"
#include "platform/core/AccesFichiers.h"
#include "report/core/RapportPdf.h"
#include "report/core/TextesRapport.h"
#include "support/LigneTest.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
const QString Ramipril5 = QStringLiteral("Ramipril 5 mg");
const QString Ramipril10 = QStringLiteral("Ramipril 10 mg");
const QString Amlodipine = QStringLiteral("Amlodipine 5 mg");
const QString Heures[] = {QStringLiteral("06:40:00"), QStringLiteral("06:45:00"), QStringLiteral("21:10:00"),
                          QStringLiteral("21:15:00")};

// A journal written row after row, as the patient or a device's import writes it.
struct Journal {
    TableauMesures t;
    int ligne = 1;

    void mesure(const QDate& jour, const QString& heure, int maxi, int mini, int pouls,
                const QStringList& produits = {})
    {
        Ecrire(t, ligne++,
               {.date = jour.toString(QStringLiteral("dd/MM/yyyy")),
                .heure = heure,
                .maxima = QString::number(maxi),
                .minima = QString::number(mini),
                .pulsation = QString::number(pouls),
                .produits = produits});
    }
    // Two readings in the morning and two in the evening of `jour`, the mornings 4/2 mmHg higher.
    void jour(const QDate& jour, int maxi, int mini, const QStringList& produits = {})
    {
        for (int k = 0; k < 4; ++k)
            mesure(jour, Heures[k], k < 2 ? maxi + 2 : maxi - 2, k < 2 ? mini + 1 : mini - 1, 72, produits);
    }
    // The report on the dates from `du` to the report's day, as the dialog asks for them.
    ContenuRapport rapport(const QDateTime& etabli, const QDate& du, const OptionsRapport& options = {}) const
    {
        return PreparerRapport(t, PeriodeDates(t, du, etabli.date()), etabli, QStringLiteral("Essai.dat"), options);
    }
    // The report on the 186 rows ending at the last one, the dialog's default.
    ContenuRapport rapport(const QDateTime& etabli, const OptionsRapport& options = {}) const
    {
        return PreparerRapport(t, PeriodeFenetre(ligne - 1), etabli, QStringLiteral("Essai.dat"), options);
    }
};

struct Pdf {
    QTemporaryDir dossier;
    QString chemin;
    explicit Pdf(const ContenuRapport& contenu)
    {
        const QByteArray captures = qgetenv("SYDICARDO_CAPTURES");
        const QString ici = captures.isEmpty() ? dossier.path() : QString::fromLocal8Bit(captures);
        chemin = QDir(ici).filePath(QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                    QStringLiteral(".pdf"));
        EXPECT_TRUE(EcrireRapportPdf(chemin, contenu, AccesFichiers::disque()));
    }
    QString page(int numero) const
    {
        QString texte;
        for (const MotPdf& m : MotsPage(chemin, numero))
            texte += m.texte + QLatin1Char(' ');
        return texte;
    }
};

#define EXIGER_POPPLER()                                                                                               \
    if (!OutilsPopplerPresents())                                                                                      \
    GTEST_SKIP() << "pdftotext missing (Debian package poppler-utils): the PDF is not read"

#define CONTIENT(texte, attendu) EXPECT_TRUE((texte).contains(attendu)) << (texte).toStdString()
#define NE_CONTIENT_PAS(texte, attendu) EXPECT_FALSE((texte).contains(attendu)) << (texte).toStdString()

// The weeks add up to the readings placed in time: every reading holding both
// pressures in exactly one week, the weeks in date order, none without a reading.
void SemainesCompletes(const StatistiquesRapport& s)
{
    long long somme = 0;
    int n = 0;
    for (size_t k = 0; k < s.semaines.size(); ++k) {
        const SemaineMesures& w = s.semaines[k];
        EXPECT_EQ(w.lundi.dayOfWeek(), 1);
        EXPECT_GT(w.nbMesures, 0) << w.lundi.toString().toStdString();
        if (k > 0) {
            EXPECT_LT(s.semaines[k - 1].lundi, w.lundi);
        }
        somme += w.resume.maximaPaires.somme;
        n += w.resume.maximaPaires.n;
    }
    int attendues = 0;
    long long sommeAttendue = 0;
    for (const PeriodeTraitement& p : s.periodesTraitement) {
        attendues += p.resume.maximaPaires.n;
        sommeAttendue += p.resume.maximaPaires.somme;
    }
    EXPECT_EQ(n, attendues);
    EXPECT_EQ(somme, sommeAttendue);
}

} // namespace

// Ten weeks from Monday 6 January 2025: untreated at 152/96, Ramipril 5 mg from the
// evening of Wednesday 29 January (week 4), 10 mg from Thursday 27 February (week 8).
TEST(LecturePages, TenWeeksWithATreatmentBegunMidWeekAndADoseChanged)
{
    Journal j;
    const QDate lundi(2025, 1, 6);
    const QDate debutRamipril(2025, 1, 29);
    const QDate dose(2025, 2, 27);
    for (int d = 0; d < 70; ++d) {
        const QDate jour = lundi.addDays(d);
        if (jour < debutRamipril)
            j.jour(jour, 152, 96);
        else if (jour == debutRamipril) {
            j.mesure(jour, Heures[0], 154, 97, 72);
            j.mesure(jour, Heures[1], 154, 97, 72);
            j.mesure(jour, Heures[2], 150, 95, 72, {Ramipril5});
            j.mesure(jour, Heures[3], 150, 95, 72, {Ramipril5});
        } else if (jour < dose)
            j.jour(jour, 140, 88, {Ramipril5});
        else
            j.jour(jour, 128, 80, {Ramipril10});
    }
    const ContenuRapport c = j.rapport(QDateTime(QDate(2025, 3, 17), QTime(9, 0)), QDate(2025, 1, 1));
    const StatistiquesRapport& s = c.statistiques;
    ASSERT_EQ(s.nbMesures, 280);
    ASSERT_EQ(s.periodesTraitement.size(), 3u);
    ASSERT_EQ(s.semaines.size(), 10u);
    SemainesCompletes(s);
    for (size_t k = 0; k < 10; ++k)
        EXPECT_EQ(s.semaines[k].changementTraitement, k == 3 || k == 7) << k;
    EXPECT_EQ(s.semaines[0].resume.maximaPaires.moyenneDixiemes(), 1520);
    EXPECT_EQ(s.semaines[0].resume.nbAuSeuil, 28);
    EXPECT_EQ(s.semaines[9].resume.maximaPaires.moyenneDixiemes(), 1280);
    EXPECT_EQ(s.semaines[9].resume.nbAuSeuil, 0);
    // Week 4: Monday to Wednesday morning untreated (8 at 152, 2 at 154), Wednesday evening
    // under Ramipril at 150 (2), then 16 at 140: 4064 / 28.
    EXPECT_EQ(s.semaines[3].resume.maximaPaires.moyenneDixiemes(), 1451);
    const Jugement& jug = s.jugement;
    EXPECT_TRUE(jug.surProtocole);
    EXPECT_EQ(jug.moyenneMaxima, 1280);
    EXPECT_EQ(jug.verdict, VerdictDomicile::SousSeuil);
    EXPECT_FALSE(jug.changementRecentJours.has_value());

    EXIGER_POPPLER();
    const Pdf pdf(c);
    const QString suite = pdf.page(2);
    CONTIENT(suite, QStringLiteral("Rapport pour le médecin (suite)"));
    CONTIENT(suite, QStringLiteral("Moyennes par semaine"));
}

// No two words of a page drawn over each other, none over the footer's rule.
void RienNeSeChevauche(const Pdf& pdf, int numero)
{
    const QList<MotPdf> mots = MotsPage(pdf.chemin, numero);
    ASSERT_FALSE(mots.isEmpty());
    constexpr double Pied = (297.0 - 14.0 - 7.0) / 25.4 * 72.0;
    for (qsizetype a = 0; a < mots.size(); ++a) {
        const MotPdf& m = mots[a];
        if (m.haut < Pied) {
            EXPECT_LE(m.bas, Pied + 0.5) << m.texte.toStdString() << " runs over the footer of page " << numero;
        }
        for (qsizetype b = a + 1; b < mots.size(); ++b) {
            const MotPdf& o = mots[b];
            const double x = std::min(m.droite, o.droite) - std::max(m.gauche, o.gauche);
            const double y = std::min(m.bas, o.bas) - std::max(m.haut, o.haut);
            // The boxes hold the font's ascent and descent: glyphs touch only past a third of a line.
            EXPECT_FALSE(x > 0.5 && y > std::min(m.bas - m.haut, o.bas - o.haut) / 3)
                << "page " << numero << ": « " << m.texte.toStdString() << " » over « " << o.texte.toStdString()
                << " »";
        }
    }
}

// Measured one week a month (7 days from the 3rd, January to May), nothing between:
// the table lists the weeks holding readings, never one between them.
TEST(LecturePages, ProtocolWeeksOnlyMakeNoWeekBetweenThem)
{
    Journal j;
    for (int mois = 1; mois <= 5; ++mois)
        for (int d = 0; d < 7; ++d)
            j.jour(QDate(2025, mois, 3).addDays(d), 138 - mois, 87 - mois, {Amlodipine});
    const ContenuRapport c = j.rapport(QDateTime(QDate(2025, 5, 12), QTime(9, 0)), QDate(2025, 1, 1));
    const StatistiquesRapport& s = c.statistiques;
    SemainesCompletes(s);
    QSet<QDate> lundis;
    for (int mois = 1; mois <= 5; ++mois)
        for (int d = 0; d < 7; ++d) {
            const QDate jour = QDate(2025, mois, 3).addDays(d);
            lundis.insert(jour.addDays(1 - jour.dayOfWeek()));
        }
    ASSERT_EQ(s.semaines.size(), static_cast<size_t>(lundis.size()));
    for (const SemaineMesures& w : s.semaines) {
        EXPECT_TRUE(lundis.contains(w.lundi)) << w.lundi.toString().toStdString();
        EXPECT_FALSE(w.changementTraitement);
    }
    EXPECT_TRUE(s.jugement.surProtocole);
    EXPECT_EQ(s.jugement.moyenneMaxima, 1330);

    EXIGER_POPPLER();
    const Pdf pdf(c);
    RienNeSeChevauche(pdf, 2);
}

// A device's memory imported after the rows typed by hand: its older readings are
// appended below the newer ones, without products. The weeks follow the dates.
TEST(LecturePages, OlderReadingsImportedBelowNewerOnesAreWeeksInDateOrder)
{
    Journal j;
    const QDate lundi(2025, 2, 3);
    for (int d = 28; d < 63; ++d)
        j.jour(lundi.addDays(d), 132, 82, {Ramipril5});
    const int premiereImportee = j.ligne;
    for (int d = 0; d < 28; ++d) {
        j.mesure(lundi.addDays(d), QStringLiteral("07:12:00"), 148, 93, 75);
        j.mesure(lundi.addDays(d), QStringLiteral("20:40:00"), 144, 90, 73);
    }
    const ContenuRapport c = j.rapport(QDateTime(QDate(2025, 4, 7), QTime(9, 0)), QDate(2025, 2, 1));
    const StatistiquesRapport& s = c.statistiques;
    SemainesCompletes(s);
    ASSERT_EQ(s.semaines.size(), 9u);
    EXPECT_EQ(s.semaines.front().lundi, lundi);
    EXPECT_EQ(s.semaines.front().resume.maximaPaires.moyenneDixiemes(), 1460);
    EXPECT_EQ(s.semaines.back().resume.maximaPaires.moyenneDixiemes(), 1320);
    EXPECT_EQ(s.lignePremiere, premiereImportee);
    for (size_t k = 0; k < s.semaines.size(); ++k)
        EXPECT_EQ(s.semaines[k].changementTraitement, k == 4) << k;
    EXPECT_TRUE(s.jugement.surProtocole);
    EXPECT_EQ(s.jugement.verdict, VerdictDomicile::SousSeuil);

    EXIGER_POPPLER();
    const Pdf pdf(c);
    RienNeSeChevauche(pdf, 2);
}

// A device whose clock went back to 2000 after a change of batteries: its readings
// are listed as doubtful and make no week in 2000.
TEST(LecturePages, AClockResetToTwoThousandMakesNoWeek)
{
    Journal j;
    const QDate debut(2025, 1, 13);
    for (int d = 0; d < 42; ++d) {
        if (d == 20)
            for (int k = 0; k < 4; ++k)
                j.mesure(QDate(2000, 1, 1), Heures[k], 139, 86, 70, {Ramipril5});
        j.mesure(debut.addDays(d), QStringLiteral("07:00:00"), 139, 86, 70, {Ramipril5});
        j.mesure(debut.addDays(d), QStringLiteral("20:30:00"), 135, 84, 68, {Ramipril5});
    }
    const ContenuRapport c = j.rapport(QDateTime(QDate(2025, 2, 24), QTime(9, 0)));
    const StatistiquesRapport& s = c.statistiques;
    EXPECT_EQ(s.datesDouteuses.size(), 4u);
    SemainesCompletes(s);
    ASSERT_EQ(s.semaines.size(), 6u);
    EXPECT_EQ(s.semaines.front().lundi, debut);
    EXPECT_EQ(s.groupe(Groupe::Ensemble).maximaPaires.n, 88);

    EXIGER_POPPLER();
    const Pdf pdf(c);
    const QString suite = pdf.page(2);
    const QString tableau = suite.left(suite.indexOf(QStringLiteral("date douteuse")));
    CONTIENT(tableau, QStringLiteral("17/02/2025 14 137,0 85,0"));
    NE_CONTIENT_PAS(tableau, QStringLiteral("2000"));
    CONTIENT(suite, QStringLiteral("ligne 44, 01/01/2000"));
    RienNeSeChevauche(pdf, 1);
    RienNeSeChevauche(pdf, 2);
}

// Two years and two months of a reading each morning and evening: the page keeps the
// most recent weeks and says how many older ones it leaves out.
TEST(LecturePages, TwoYearsKeepTheMostRecentWeeks)
{
    Journal j;
    const QDate debut(2023, 1, 2);
    const QDate ajout(2024, 6, 12);
    for (QDate d = debut; d <= QDate(2025, 2, 28); d = d.addDays(1)) {
        const QStringList produits = d < ajout ? QStringList{Amlodipine} : QStringList{Amlodipine, Ramipril5};
        const int maxi = d < ajout ? 142 + d.day() % 5 : 129 + d.day() % 5;
        j.mesure(d, QStringLiteral("07:30:00"), maxi, 86, 66, produits);
        j.mesure(d, QStringLiteral("21:45:00"), maxi - 4, 84, 64, produits);
    }
    OptionsRapport options;
    options.listeMesures = true;
    const ContenuRapport c = j.rapport(QDateTime(QDate(2025, 3, 1), QTime(9, 0)), QDate(2023, 1, 1), options);
    const StatistiquesRapport& s = c.statistiques;
    SemainesCompletes(s);
    ASSERT_GT(s.semaines.size(), 100u);

    EXIGER_POPPLER();
    const Pdf pdf(c);
    const QString suite = pdf.page(2);
    // The list: products on a line of their own before the first reading and at the change.
    CONTIENT(pdf.page(3), QStringLiteral("Produits : Amlodipine 5 mg Ligne"));
    // 113 weeks from Monday 2 January 2023: the oldest the page cannot hold left out, said so,
    // the most recent all there.
    ASSERT_EQ(s.semaines.size(), 113u);
    const QString tableau = suite.left(suite.indexOf(QStringLiteral("Traitement noté")));
    const QRegularExpressionMatch anciennes =
        QRegularExpression(QStringLiteral("… et (\\d+) semaines plus anciennes")).match(tableau);
    ASSERT_TRUE(anciennes.hasMatch()) << tableau.toStdString();
    const int oubliees = anciennes.captured(1).toInt();
    ASSERT_GT(oubliees, 0);
    ASSERT_LT(oubliees, 60);
    const auto lundi = [&](int semaine) {
        return s.semaines[static_cast<size_t>(semaine)].lundi.toString(QStringLiteral("dd/MM/yyyy"));
    };
    CONTIENT(tableau, QStringLiteral("24/02/2025 10 129,0"));
    CONTIENT(tableau, lundi(oubliees) + QStringLiteral(" 14"));
    NE_CONTIENT_PAS(tableau, lundi(oubliees - 1));
    NE_CONTIENT_PAS(tableau, QStringLiteral("02/01/2023"));
    RienNeSeChevauche(pdf, 1);
    RienNeSeChevauche(pdf, 2);
    RienNeSeChevauche(pdf, 3);
}

// A journal whose device exchanged its columns for a month: sixty rows left out, all
// of them on the page after the summary, which says where they are.
TEST(LecturePages, ManyRowsLeftOutAreAllOnTheNextPage)
{
    Journal j;
    const QDate debut(2025, 1, 6);
    QList<int> ecartees;
    for (int d = 0; d < 35; ++d)
        for (int k = 0; k < 2; ++k) {
            if (d >= 5) {
                ecartees << j.ligne;
                j.mesure(debut.addDays(d), Heures[k], 84, 131, 70);
            } else {
                j.mesure(debut.addDays(d), Heures[k], 131, 84, 70);
            }
        }
    for (int d = 35; d < 42; ++d)
        j.jour(debut.addDays(d), 131, 84);
    const ContenuRapport c = j.rapport(QDateTime(QDate(2025, 2, 17), QTime(9, 0)));
    const StatistiquesRapport& s = c.statistiques;
    EXPECT_EQ(s.implausibles.size(), 60u);

    EXIGER_POPPLER();
    const Pdf pdf(c);
    CONTIENT(pdf.page(1), QStringLiteral("page 2"));
    const QString suite = pdf.page(2);
    for (const int l : ecartees)
        CONTIENT(suite, QStringLiteral("ligne %1,").arg(l));
    RienNeSeChevauche(pdf, 1);
    RienNeSeChevauche(pdf, 2);
}

// A device that exchanged its columns for ten weeks: more rows left out than the page
// after the summary holds. Those it cannot show are counted, never dropped in silence.
TEST(LecturePages, RowsLeftOutBeyondThePageAreCounted)
{
    Journal j;
    const QDate debut(2024, 11, 4);
    for (int d = 0; d < 7; ++d)
        j.jour(debut.addDays(d), 131, 84, {Amlodipine});
    for (int d = 7; d < 77; ++d)
        for (int k = 0; k < 4; ++k)
            j.mesure(debut.addDays(d), Heures[k], 84, 131, 70, {Amlodipine});
    for (int d = 77; d < 84; ++d)
        j.jour(debut.addDays(d), 131, 84, {Amlodipine});
    const ContenuRapport c = j.rapport(QDateTime(QDate(2025, 1, 27), QTime(9, 0)), QDate(2024, 11, 1));
    ASSERT_EQ(c.statistiques.implausibles.size(), 280u);
    ASSERT_EQ(c.statistiques.semaines.size(), 2u);

    EXIGER_POPPLER();
    const Pdf pdf(c);
    const QString suite = TexteSuiviPdf(pdf.chemin).section(QStringLiteral("page 1 / 2"), 1);
    const QString liste = suite.mid(suite.indexOf(QStringLiteral("280 mesures écartées")));
    // The first rows left out in order, then the count of the others.
    int montrees = 0;
    while (liste.contains(QStringLiteral("ligne %1, ").arg(29 + montrees)))
        ++montrees;
    EXPECT_GT(montrees, 100);
    CONTIENT(liste, QStringLiteral("… et %1 autres.").arg(280 - montrees));
    RienNeSeChevauche(pdf, 2);
}

// A year of a treatment adjusted every nine days, 40 periods: the page after the
// summary holds the most recent ones beside the weeks and says how many older ones are
// left out; the summary must not promise them whole there.
TEST(LecturePages, ManyTreatmentPeriodsAreNotPromisedWhole)
{
    Journal j;
    const QDate debut(2024, 3, 4);
    for (int d = 0; d < 360; ++d) {
        const int p = d / 9;
        const QStringList produits{QStringLiteral("Ramipril %1 mg").arg(2.5 * (1 + p % 4)),
                                   p % 3 == 0 ? Amlodipine : QStringLiteral("Indapamide 1,5 mg")};
        j.mesure(debut.addDays(d), QStringLiteral("07:00:00"), 140 - p % 7, 86, 70, produits);
        j.mesure(debut.addDays(d), QStringLiteral("21:00:00"), 136 - p % 7, 84, 70, produits);
    }
    const ContenuRapport c = j.rapport(QDateTime(QDate(2025, 3, 1), QTime(9, 0)), QDate(2024, 3, 1));
    const StatistiquesRapport& s = c.statistiques;
    ASSERT_EQ(s.periodesTraitement.size(), 40u);
    SemainesCompletes(s);
    int debuts = 0;
    for (const SemaineMesures& w : s.semaines)
        debuts += w.changementTraitement ? 1 : 0;
    EXPECT_EQ(debuts, 39); // never two changes in one week at nine days apart

    EXIGER_POPPLER();
    const Pdf pdf(c);
    const QString premiere = pdf.page(1);
    const QString suite = pdf.page(2);
    CONTIENT(premiere, QStringLiteral("page 2"));
    CONTIENT(suite, QStringLiteral("périodes plus anciennes"));
    NE_CONTIENT_PAS(premiere, QStringLiteral("en entier"));
    RienNeSeChevauche(pdf, 1);
    RienNeSeChevauche(pdf, 2);
}

// The list of readings follows the rows: an import of older readings without products
// below rows typed under Ramipril, then rows typed again under it, their mornings without
// products. Each return to another treatment is named, never left under the one above.
TEST(LecturePages, TheListNamesTheTreatmentWhereImportedRowsComeBackToAnother)
{
    Journal j;
    const QDate lundi(2025, 2, 3);
    for (int d = 28; d < 35; ++d)
        j.jour(lundi.addDays(d), 132, 82, {Ramipril5});
    const int importee = j.ligne;
    for (int d = 0; d < 14; ++d) {
        j.mesure(lundi.addDays(d), QStringLiteral("07:12:00"), 148, 93, 75);
        j.mesure(lundi.addDays(d), QStringLiteral("20:40:00"), 144, 90, 73);
    }
    const int reprise = j.ligne;
    for (int d = 35; d < 38; ++d) {
        j.mesure(lundi.addDays(d), Heures[0], 131, 81, 70);
        j.mesure(lundi.addDays(d), Heures[2], 129, 80, 70, {Ramipril5});
    }
    OptionsRapport options;
    options.listeMesures = true;
    const ContenuRapport c = j.rapport(QDateTime(QDate(2025, 4, 7), QTime(9, 0)), QDate(2025, 2, 1), options);
    ASSERT_EQ(c.statistiques.periodesTraitement.size(), 2u);
    EXPECT_EQ(c.statistiques.periodesTraitement.back().nbMesures, 34);

    EXIGER_POPPLER();
    const Pdf pdf(c);
    const QString liste = TexteSuiviPdf(pdf.chemin).section(QStringLiteral("Liste des mesures de la période"), 1);
    CONTIENT(liste, QStringLiteral("Remarque ▶ Ramipril 5 mg 1 03/03/2025"));
    CONTIENT(liste, QStringLiteral("130 81 72 ▶ aucun produit %1 03/02/2025").arg(importee));
    CONTIENT(liste, QStringLiteral("144 90 73 ▶ Ramipril 5 mg %1 10/03/2025").arg(reprise));
    EXPECT_EQ(liste.count(QStringLiteral("▶")), 3 + 1) << liste.toStdString(); // and the one of the explanation
}
