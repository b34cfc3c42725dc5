#include "RenduPdf.h"
#include "platform/core/AccesFichiers.h"
#include "report/core/RapportPdf.h"
#include "support/JournalExemple.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

// The report of a 300-reading journal. With $SYDICARDO_CAPTURES set, the PDF and the
// pictures of its two pages (rapport.pdf, rapport.png, rapport-suite.png) are left
// there for a person to look at.
TEST(ApercuRapport, ReportOfA300ReadingJournal)
{
    TableauMesures tableau;
    RemplirJournalPatient(tableau, 300);
    tableau.setLigneCourante(301);
    OptionsRapport options;
    options.patient = {QStringLiteral("Jeanne Martin"), QDate(1951, 4, 23)};
    const ContenuRapport contenu =
        PreparerRapport(tableau, PeriodeFenetre(tableau.ligneCourante()), QDateTime(QDate(2024, 7, 3), QTime(9, 30, 0)),
                        QStringLiteral("SyDiCardo.dat"), options);
    QTemporaryDir temporaire;
    const QByteArray captures = qgetenv("SYDICARDO_CAPTURES");
    const QString dossier = captures.isEmpty() ? temporaire.path() : QString::fromLocal8Bit(captures);
    const QString pdf = QDir(dossier).filePath(QStringLiteral("rapport.pdf"));
    ASSERT_TRUE(EcrireRapportPdf(pdf, contenu, AccesFichiers::disque()));

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the picture of the report is not made";
    // The summary, and the page after it (the weekly means of its three months).
    for (const auto& [page, nom] : {std::pair{1, "rapport"}, std::pair{2, "rapport-suite"}}) {
        QProcess rendu;
        const QString numero = QString::number(page);
        rendu.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"),
                               QStringLiteral("-f"), numero, QStringLiteral("-l"), numero,
                               QStringLiteral("-singlefile"), pdf, QDir(dossier).filePath(QString::fromLatin1(nom))});
        ASSERT_TRUE(rendu.waitForFinished(60000));
        EXPECT_EQ(rendu.exitCode(), 0);
    }
}

// The whole of a full journal by ACC/AHA 2017, with the list of its 4000 readings
// (rapport-4000.pdf and the picture of its first page, rapport-4000.png).
TEST(ApercuRapport, ReportOfA4000ReadingJournalWithItsList)
{
    TableauMesures tableau;
    RemplirJournalPatient(tableau, 4000);
    OptionsRapport options;
    options.norme = NormeTension::AccAha2017;
    options.listeMesures = true;
    const ContenuRapport contenu =
        PreparerRapport(tableau, PeriodeDates(tableau, QDate(2024, 1, 1), QDate(2030, 1, 1)),
                        QDateTime(QDate(2029, 7, 3), QTime(9, 30, 0)), QStringLiteral("SyDiCardo.dat"), options);
    QTemporaryDir temporaire;
    const QByteArray captures = qgetenv("SYDICARDO_CAPTURES");
    const QString dossier = captures.isEmpty() ? temporaire.path() : QString::fromLocal8Bit(captures);
    const QString pdf = QDir(dossier).filePath(QStringLiteral("rapport-4000.pdf"));
    ASSERT_TRUE(EcrireRapportPdf(pdf, contenu, AccesFichiers::disque()));
    if (!OutilsPopplerPresents())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed: the pages are not counted";
    // The summary, the weekly means and the list, two columns of readings a page.
    EXPECT_EQ(NombrePages(pdf), 2 + NombrePagesListe(contenu));
    EXPECT_LE(NombrePagesListe(contenu), 4000 / (2 * LignesParColonneListe) + 2);
    EXPECT_TRUE(RendrePremierePage(pdf, 110).save(QDir(dossier).filePath(QStringLiteral("rapport-4000.png"))));
}
