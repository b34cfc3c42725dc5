/*
 * Tests the patient identity dialog, which edits a name and a date of birth. Most tests build it
 * through Fenetre: it opens with a fixed today and scripted dialogs that record information
 * messages instead of showing them. The test types into the two fields, clicks a named button,
 * then checks the dialog's result, whether it is still visible, the messages recorded and the
 * identity it gives back. The text-to-date helpers are tested directly. A last test shows the
 * dialog modally through the real dialogs, answered from a zero-delay timer.
 */
#include "report/TWdIdentite.h"
#include "app/DialoguesQt.h"
#include "support/DialoguesScriptes.h"
#include "support/Environnement.h"
#include "support/Frappe.h"
#include "support/GardeModale.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// Fixed "today" so the future-date check gives the same answer on every run: 06/03/2024 is refused
// and 05/03/2024 is accepted.
const QDate Aujourdhui(2024, 3, 5);

// Members are built in declaration order, so dialogues exists before fenetre takes it, and fenetre
// exists before nom and naissance are looked up among its children.
struct Fenetre {
    DialoguesScriptes dialogues;
    TWdIdentite fenetre;
    QLineEdit* nom;
    QLineEdit* naissance;

    explicit Fenetre(const IdentitePatient& patient = {})
        : fenetre(patient, Aujourdhui, dialogues), nom(fenetre.findChild<QLineEdit*>(QStringLiteral("EdNom"))),
          naissance(fenetre.findChild<QLineEdit*>(QStringLiteral("EdNaissance")))
    {
        // Shown so that focus and key clicks reach the fields, and so that isVisible can tell
        // whether a refused OK kept the dialog open.
        fenetre.show();
    }
    // Types over what each field holds.
    void saisir(const QString& texteNom, const QString& texteNaissance)
    {
        for (QLineEdit* champ : {nom, naissance}) {
            champ->setFocus();
            // Select-all then Delete empties the field first; otherwise the kept text would be
            // followed by the newly typed text.
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(champ, Qt::Key_Delete);
        }
        Taper(nom, texteNom);
        Taper(naissance, texteNaissance);
    }
    void cliquer(const char* bouton)
    {
        QTest::mouseClick(fenetre.findChild<QPushButton*>(QString::fromLatin1(bouton)), Qt::LeftButton);
    }
};
} // namespace

TEST(TWdIdentite, ShowsThePatientKeptAndGivesBackWhatWasTyped)
{
    Fenetre f({QStringLiteral("Jeanne Martin"), QDate(1950, 4, 3)});
    Capturer(&f.fenetre, QStringLiteral("identite-patient"));
    ASSERT_TRUE(f.nom && f.naissance);
    EXPECT_EQ(f.fenetre.objectName(), QStringLiteral("WdIdentite"));
    EXPECT_EQ(f.fenetre.windowTitle(), QStringLiteral(" Identité du patient"));
    EXPECT_EQ(f.nom->text(), QStringLiteral("Jeanne Martin"));
    EXPECT_EQ(f.naissance->text(), QStringLiteral("03/04/1950"));
    EXPECT_EQ(f.naissance->placeholderText(), QStringLiteral("jj/mm/aaaa"));

    // Blanks are trimmed and inner runs collapse to one, so the name reads "Zoé Dupont-Ødegård". A
    // day and month without leading zeros read as 7 November 1948.
    f.saisir(QStringLiteral("  Zoé   Dupont-Ødegård "), QStringLiteral("7/11/1948"));
    f.cliquer("BtOK");
    EXPECT_EQ(f.fenetre.result(), QDialog::Accepted);
    EXPECT_FALSE(f.fenetre.isVisible());
    EXPECT_TRUE(f.dialogues.informations.isEmpty());
    const IdentitePatient identite = f.fenetre.identite();
    EXPECT_EQ(identite.nom, QStringLiteral("Zoé Dupont-Ødegård"));
    EXPECT_EQ(identite.naissance, QDate(1948, 11, 7));
}

TEST(TWdIdentite, BothFieldsMayBeLeftEmpty)
{
    Fenetre f({QStringLiteral("Jeanne Martin"), QDate(1950, 4, 3)});
    // An empty name and a blank-only date are both accepted. Return in the date field accepts the
    // dialog just as OK does.
    f.saisir(QString(), QStringLiteral("   "));
    QTest::keyClick(f.naissance, Qt::Key_Return);
    EXPECT_EQ(f.fenetre.result(), QDialog::Accepted);
    EXPECT_TRUE(f.dialogues.informations.isEmpty());
    EXPECT_TRUE(f.fenetre.identite().estVide());

    // A default patient leaves both fields empty.
    Fenetre vide;
    EXPECT_EQ(vide.nom->text(), QString());
    EXPECT_EQ(vide.naissance->text(), QString());
}

TEST(TWdIdentite, ADateThatReadsAsNoDateOrIsInTheFutureIsRefusedAndKept)
{
    const struct {
        const char* saisie;
        QString message;
    } cas[] = {
        {"31/02/1950", QStringLiteral("La date de naissance « 31/02/1950 » n'est pas une date au format jj/mm/aaaa "
                                      "(par exemple 03/04/1950).")},
        {"1950-04-03", QStringLiteral("La date de naissance « 1950-04-03 » n'est pas une date au format jj/mm/aaaa "
                                      "(par exemple 03/04/1950).")},
        {"03/04/50", QStringLiteral("La date de naissance « 03/04/50 » n'est pas une date au format jj/mm/aaaa "
                                    "(par exemple 03/04/1950).")},
        {"3 avr 1950", QStringLiteral("La date de naissance « 3 avr 1950 » n'est pas une date au format "
                                      "jj/mm/aaaa (par exemple 03/04/1950).")},
        {"06/03/2024", QStringLiteral("La date de naissance 06/03/2024 est après la date d'aujourd'hui (05/03/2024).")},
        {"1/1/2099", QStringLiteral("La date de naissance 01/01/2099 est après la date d'aujourd'hui (05/03/2024).")},
        {"31/12/1899", QStringLiteral("La date de naissance 31/12/1899 est avant le 01/01/1900.")},
    };
    // Each case uses a fresh dialog. A refused date records exactly one message, keeps the dialog
    // open and leaves both fields as typed.
    for (const auto& c : cas) {
        Fenetre f;
        f.saisir(QStringLiteral("Jeanne Martin"), QString::fromUtf8(c.saisie));
        f.cliquer("BtOK");
        EXPECT_EQ(f.dialogues.informations, QStringList{c.message}) << c.saisie;
        EXPECT_NE(f.fenetre.result(), QDialog::Accepted) << c.saisie;
        EXPECT_TRUE(f.fenetre.isVisible()) << c.saisie;
        // Nothing typed is lost: the date is there to be mended.
        EXPECT_EQ(f.nom->text(), QStringLiteral("Jeanne Martin")) << c.saisie;
        EXPECT_EQ(f.naissance->text(), QString::fromUtf8(c.saisie)) << c.saisie;
        // The whole date is selected, so typing replaces it at once.
        EXPECT_EQ(f.naissance->selectedText(), QString::fromUtf8(c.saisie)) << c.saisie;
    }
}

TEST(TWdIdentite, TodayAndTheFirstDayOf1900AreAccepted)
{
    // These are the bounds: today, the earliest day allowed, and a leap day. The inputs are
    // already zero-padded, so the stored date prints back as the same text.
    for (const char* saisie : {"05/03/2024", "01/01/1900", "29/02/2000"}) {
        Fenetre f;
        f.saisir(QString(), QString::fromLatin1(saisie));
        f.cliquer("BtOK");
        EXPECT_EQ(f.fenetre.result(), QDialog::Accepted) << saisie;
        EXPECT_EQ(TexteDateNaissance(f.fenetre.identite().naissance), QString::fromLatin1(saisie));
    }
}

TEST(TWdIdentite, CancelRejects)
{
    Fenetre f({QStringLiteral("Jeanne Martin"), QDate(1950, 4, 3)});
    // An impossible date with Cancel records no message: the date is only checked on OK.
    f.saisir(QStringLiteral("Autre"), QStringLiteral("32/13/2000"));
    f.cliquer("BtAnnuler");
    EXPECT_EQ(f.fenetre.result(), QDialog::Rejected);
    EXPECT_TRUE(f.dialogues.informations.isEmpty());
}

TEST(TWdIdentite, TheNameHoldsEightyCharacters)
{
    Fenetre f;
    f.saisir(QString(100, QLatin1Char('x')), QString());
    // 100 typed characters stop at the field's limit of 80.
    EXPECT_EQ(f.nom->text().size(), TWdIdentite::LongueurNom);
    EXPECT_EQ(TWdIdentite::LongueurNom, 80);
}

TEST(TWdIdentite, DatesOfBirthAsTypedOrKept)
{
    const struct {
        const char* texte;
        QDate date;
    } cas[] = {
        {"03/04/1950", QDate(1950, 4, 3)},
        {"3/4/1950", QDate(1950, 4, 3)},
        {" 03/4/1950 ", QDate(1950, 4, 3)},
        {"29/02/2001", QDate()},
        {"00/01/1950", QDate()},
        {"03/04/950", QDate()},
        {"03/04/+950", QDate()},
        {"03/04/19500", QDate()},
        {"03.04.1950", QDate()},
        {"03/04/1950/1", QDate()},
        {"", QDate()},
        {"//", QDate()},
    };
    // Outer blanks are ignored and single-digit days or months are read. An impossible day, a year
    // that is not four digits, another separator or an extra part each give a null QDate.
    for (const auto& c : cas)
        EXPECT_EQ(DateNaissanceDepuisTexte(QString::fromLatin1(c.texte)), c.date) << c.texte;
    EXPECT_EQ(TexteDateNaissance(QDate(1950, 4, 3)), QStringLiteral("03/04/1950"));
    // The null date and empty text map to each other, as for the empty fields.
    EXPECT_EQ(TexteDateNaissance(QDate()), QString());
}

// The real dialogs: the window shown modally as the menu shows it, answered from a
// timer; its result is known once the modal loop returns.
TEST(TWdIdentite, ThroughTheRealDialogsOkAndCancelAreKnownAfterwards)
{
    DialoguesQt dialogues;
    for (const char* bouton : {"BtOK", "BtAnnuler"}) {
        TWdIdentite fenetre({}, Aujourdhui, dialogues);
        bool repondu = false;
        // The timer fires only once montrerModal's modal loop runs. If another window is the
        // active modal one, it returns and leaves repondu false.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != &fenetre)
                return;
            repondu = true;
            Taper(modal->findChild<QLineEdit*>(QStringLiteral("EdNom")), QStringLiteral("Jeanne Martin"));
            Taper(modal->findChild<QLineEdit*>(QStringLiteral("EdNaissance")), QStringLiteral("03/04/1950"));
            QTest::mouseClick(modal->findChild<QPushButton*>(QString::fromLatin1(bouton)), Qt::LeftButton);
        });
        const GardeModale garde;
        dialogues.montrerModal(&fenetre);
        // Fails if the timer never acted on this window.
        ASSERT_TRUE(repondu) << bouton;
        const bool ok = QString::fromLatin1(bouton) == QStringLiteral("BtOK");
        EXPECT_EQ(fenetre.result(), ok ? QDialog::Accepted : QDialog::Rejected) << bouton;
        // The identity holds the typed values after Cancel as well as after OK.
        EXPECT_EQ(fenetre.identite().nom, QStringLiteral("Jeanne Martin"));
        EXPECT_EQ(fenetre.identite().naissance, QDate(1950, 4, 3));
    }
}
