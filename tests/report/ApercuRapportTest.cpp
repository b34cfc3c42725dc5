#include "JournalPatient.h"
#include "platform/core/AccesFichiers.h"
#include "report/core/RapportPdf.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The report of a 300-reading journal. With $SYDICARDO_CAPTURES set, the PDF and
// its picture (rapport.pdf, rapport.png) are left there for a person to look at.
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
    QProcess rendu;
    rendu.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"),
                           QStringLiteral("-singlefile"), pdf, QDir(dossier).filePath(QStringLiteral("rapport"))});
    ASSERT_TRUE(rendu.waitForFinished(60000));
    EXPECT_EQ(rendu.exitCode(), 0);
}
