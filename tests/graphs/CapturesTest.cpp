#include "OutilsGraphe.h"
#include "graphs/TWdGraphe.h"
#include "graphs/TWdGraphe3.h"
#include "support/Environnement.h"
#include "support/JournalExemple.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// Both windows on a journal of 300 readings, saved as pictures when
// $SYDICARDO_CAPTURES is set, plain and smoothed.
void CapturerLesDeux()
{
    Environnement env;
    TableauMesures tableau;
    RemplirJournal(tableau, 300);
    tableau.setLigneCourante(301);

    TWdGraphe graphe(tableau, env.contexte);
    graphe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graphe));
    EXPECT_EQ(graphe.findChild<QLabel*>("PaLgDeb")->text(), QStringLiteral("116"));
    EXPECT_EQ(graphe.findChild<QLabel*>("PaZ")->text(), QStringLiteral("8")); // pulse 140, " 141", rows 250 and 301
    CapturerEssai(&graphe, QStringLiteral("graphe1-journal"));
    graphe.findChild<QCheckBox*>("CkL1")->setChecked(true);
    CapturerEssai(&graphe, QStringLiteral("graphe1-journal-lissage"));
    graphe.hide();

    TWdGraphe3 graphe3(tableau, env.contexte);
    graphe3.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graphe3));
    EXPECT_EQ(graphe3.findChild<QLabel*>("PaZ")->text(), QStringLiteral("8"));
    CapturerEssai(&graphe3, QStringLiteral("graphe3-journal"));
    graphe3.findChild<QCheckBox*>("CkL3")->setChecked(true);
    CapturerEssai(&graphe3, QStringLiteral("graphe3-journal-lissage"));
    graphe3.hide();
}

// Sets $SYDICARDO_CAPTURES for the life of the object, then puts it back as it was.
class DossierCaptures {
public:
    explicit DossierCaptures(const QString& dossier)
        : m_avant(qgetenv("SYDICARDO_CAPTURES")), m_defini(qEnvironmentVariableIsSet("SYDICARDO_CAPTURES"))
    {
        qputenv("SYDICARDO_CAPTURES", dossier.toLocal8Bit());
    }
    ~DossierCaptures()
    {
        if (m_defini)
            qputenv("SYDICARDO_CAPTURES", m_avant);
        else
            qunsetenv("SYDICARDO_CAPTURES");
    }
    DossierCaptures(const DossierCaptures&) = delete;
    DossierCaptures& operator=(const DossierCaptures&) = delete;

private:
    QByteArray m_avant;
    bool m_defini;
};
} // namespace

TEST(Captures, BothWindowsOnAJournalOf300Readings) { CapturerLesDeux(); }

// The README's pictures are made by scripts/captures.sh into docs/: a run of the
// graph tests with the same folder must leave them alone.
TEST(Captures, TestPicturesNeverTakeTheNameOfAReadmePicture)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    {
        DossierCaptures captures(dossier.path());
        CapturerLesDeux();
    }
    const QStringList faites = QDir(dossier.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(faites.join(QStringLiteral(", ")).toStdString(),
              "essai-graphe1-journal-lissage.png, essai-graphe1-journal.png, "
              "essai-graphe3-journal-lissage.png, essai-graphe3-journal.png");
    for (const char* readme : {"graphe1.png", "graphe3.png", "fenetre-principale.png"})
        EXPECT_FALSE(faites.contains(QString::fromLatin1(readme))) << readme;
}
