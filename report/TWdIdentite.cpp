/*
 * Asks for the patient's name and date of birth, which are printed on the reports. The birth date
 * is typed as text and parsed by DateNaissanceDepuisTexte, both for identite() and for BtOKClick.
 * BtOKClick refuses an unreadable, too early or future date before accepting, while an empty field
 * is accepted and gives an invalid date.
 */
#include "report/TWdIdentite.h"

#include "platform/BoutonsDialogue.h"
#include "platform/Dialogues.h"
#include "platform/core/TextesDateHeure.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Earlier than this, a date of birth is a slip of the keyboard.
const QDate PremiereNaissance(1900, 1, 1);
} // namespace

// "3/4/1950" and "03/04/1950" parse. "03/04/50" fails the four-character year, and "31/02/1950"
// fails in fromString; any failure gives an invalid date.
QDate DateNaissanceDepuisTexte(const QString& texte)
{
    // "d" and "M" take one digit or two; a year has four.
    const QString t = texte.trimmed();
    const QStringList parties = t.split(QLatin1Char('/'));
    // The year must be four digits, so a sign or a letter among its characters is refused before
    // parsing.
    if (parties.size() != 3 || parties[2].size() != 4)
        return {};
    for (const QChar c : parties[2])
        if (!c.isDigit())
            return {};
    return QDate::fromString(t, QStringLiteral("d/M/yyyy"));
}

// An invalid date shows as an empty field.
QString TexteDateNaissance(const QDate& date) { return date.isValid() ? TexteDate(date) : QString(); }

TWdIdentite::TWdIdentite(const IdentitePatient& patient, const QDate& aujourdhui, Dialogues& dialogues, QWidget* parent)
    : QDialog(parent), m_aujourdhui(aujourdhui), m_dialogues(dialogues)
{
    setObjectName(QStringLiteral("WdIdentite"));
    setWindowTitle(QStringLiteral(" Identité du patient"));

    m_edNom = new QLineEdit(patient.nom, this);
    m_edNom->setObjectName(QStringLiteral("EdNom"));
    m_edNom->setMaxLength(LongueurNom);
    m_edNom->setMinimumWidth(260);
    m_edNaissance = new QLineEdit(TexteDateNaissance(patient.naissance), this);
    m_edNaissance->setObjectName(QStringLiteral("EdNaissance"));
    m_edNaissance->setPlaceholderText(QStringLiteral("jj/mm/aaaa"));
    // Ten characters, the length of "jj/mm/aaaa".
    m_edNaissance->setMaxLength(10);

    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("&Nom :"), m_edNom);
    champs->addRow(QStringLiteral("&Date de naissance :"), m_edNaissance);

    const BoutonsDialogue boutons = CreerBoutonsDialogue(this, QStringLiteral("OK"), QStringLiteral("BtOK"));
    connect(boutons.boite, &QDialogButtonBox::accepted, this, &TWdIdentite::BtOKClick);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(new QLabel(QStringLiteral("Imprimés en tête des rapports pour le médecin ;\n"
                                                 "chacun peut rester vide."),
                                  this));
    colonne->addLayout(champs);
    colonne->addSpacing(8);
    colonne->addWidget(boutons.boite);
}

IdentitePatient TWdIdentite::identite() const
{
    // Runs of spaces inside the name are collapsed to single ones.
    return {m_edNom->text().simplified(), DateNaissanceDepuisTexte(m_edNaissance->text())};
}

void TWdIdentite::BtOKClick()
{
    const QString texte = m_edNaissance->text().trimmed();
    // The checks run in order: format, then the lower bound, then today. Only the first failure is
    // reported, and today's own date is allowed.
    if (!texte.isEmpty()) {
        const QDate naissance = DateNaissanceDepuisTexte(texte);
        QString refus;
        if (!naissance.isValid())
            refus = QStringLiteral("La date de naissance « ") + texte +
                    QStringLiteral(" » n'est pas une date au format jj/mm/aaaa (par exemple 03/04/1950).");
        else if (naissance < PremiereNaissance)
            refus = QStringLiteral("La date de naissance ") + TexteDateNaissance(naissance) +
                    QStringLiteral(" est avant le ") + TexteDateNaissance(PremiereNaissance) + QStringLiteral(".");
        else if (naissance > m_aujourdhui)
            refus = QStringLiteral("La date de naissance ") + TexteDateNaissance(naissance) +
                    QStringLiteral(" est après la date d'aujourd'hui (") + TexteDateNaissance(m_aujourdhui) +
                    QStringLiteral(").");
        if (!refus.isEmpty()) {
            m_dialogues.information(this, refus);
            // Focus and selection return to the date field so the user can type over it, and the
            // dialog stays open.
            m_edNaissance->setFocus();
            m_edNaissance->selectAll();
            return;
        }
    }
    accept();
}
