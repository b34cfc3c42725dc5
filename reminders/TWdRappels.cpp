/*
 * Builds the "Rappels et protocole" dialog from a copy of the reminder settings and checks what
 * was typed when OK is pressed. The constructor fills each field in the same text formats the
 * settings file uses, so an unchanged field reads back to the same value. BtOKClick parses the
 * fields with the ConfigRappels readers, then asks ErreurReglagesRappels about the whole. Only
 * when both agree does it replace m_reglages and accept, so reglages() gives back the values
 * passed in until then.
 */
#include "reminders/TWdRappels.h"

#include "platform/BoutonsDialogue.h"
#include "platform/Dialogues.h"
#include "reminders/core/ConfigRappels.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString FormatHeure = QStringLiteral("HH:mm");
const QString FormatDate = QStringLiteral("dd/MM/yyyy");

// Each text field comes from here. The object name lets the field be found by name, the
// placeholder shows the expected form, and the maximum length fits that form: 5 for hh:mm and 10
// for jj/mm/aaaa.
QLineEdit* Champ(QWidget* parent, const char* nom, const QString& texte, const QString& indication, int longueur)
{
    auto* champ = new QLineEdit(texte, parent);
    champ->setObjectName(QLatin1String(nom));
    champ->setPlaceholderText(indication);
    champ->setMaxLength(longueur);
    return champ;
}

// An invalid date, meaning no week or no visit, shows as an empty field, and BtOKClick reads an
// empty field back as an invalid date.
QString TexteDate(const QDate& d) { return d.isValid() ? d.toString(FormatDate) : QString(); }
} // namespace

TWdRappels::TWdRappels(const ReglagesRappels& reglages, const QDate& aujourdhui, Dialogues& dialogues, QWidget* parent)
    : QDialog(parent), m_reglages(reglages), m_aujourdhui(aujourdhui), m_dialogues(dialogues)
{
    setObjectName(QStringLiteral("WdRappels"));
    setWindowTitle(QStringLiteral(" Rappels et protocole"));

    m_edMatin = Champ(this, "EdMatin", reglages.matin.toString(FormatHeure), QStringLiteral("hh:mm"), 5);
    m_edSoir = Champ(this, "EdSoir", reglages.soir.toString(FormatHeure), QStringLiteral("hh:mm"), 5);
    m_cbActifs = new QCheckBox(QStringLiteral("&Rappels actifs (une notification du bureau)"), this);
    m_cbActifs->setObjectName(QStringLiteral("CbActifs"));
    m_cbActifs->setChecked(reglages.actifs);
    m_cbSession = new QCheckBox(QStringLiteral("Démarrer avec ma &session (fenêtre cachée)"), this);
    m_cbSession->setObjectName(QStringLiteral("CbSession"));
    m_cbSession->setChecked(reglages.session);

    auto* heures = new QFormLayout;
    heures->addRow(QStringLiteral("Rappel du &matin :"), m_edMatin);
    heures->addRow(QStringLiteral("Rappel du s&oir :"), m_edSoir);

    m_edSemaine = Champ(this, "EdSemaine", TexteDate(reglages.debutSemaine), QStringLiteral("jj/mm/aaaa"), 10);
    m_edVisite = Champ(this, "EdVisite", TexteDate(reglages.visite), QStringLiteral("jj/mm/aaaa"), 10);
    auto* commencer = new QPushButton(QStringLiteral("&Commencer une semaine de mesures"), this);
    commencer->setObjectName(QStringLiteral("BtCommencer"));
    // Keeps this button from becoming the default button when it takes focus.
    commencer->setAutoDefault(false);
    connect(commencer, &QPushButton::clicked, this, &TWdRappels::BtCommencerClick);

    auto* semaine = new QGroupBox(QStringLiteral("Semaine de mesures avant la visite"), this);
    auto* dates = new QFormLayout;
    dates->addRow(QStringLiteral("&Premier jour :"), m_edSemaine);
    dates->addRow(QStringLiteral("Date de la &visite (facultative) :"), m_edVisite);
    auto* colonneSemaine = new QVBoxLayout(semaine);
    colonneSemaine->addWidget(new QLabel(QStringLiteral("7 jours, matin et soir, assis après 5 minutes de repos :\n"
                                                        "2 mesures à une minute d'intervalle. Le premier jour\n"
                                                        "n'entre pas dans la moyenne. Premier jour vide : "
                                                        "pas de semaine."),
                                         semaine));
    colonneSemaine->addWidget(commencer);
    colonneSemaine->addLayout(dates);

    const BoutonsDialogue boutons = CreerBoutonsDialogue(this, QStringLiteral("OK"), QStringLiteral("BtOK"));
    connect(boutons.boite, &QDialogButtonBox::accepted, this, &TWdRappels::BtOKClick);

    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(heures);
    colonne->addWidget(m_cbActifs);
    colonne->addWidget(m_cbSession);
    colonne->addWidget(semaine);
    colonne->addSpacing(8);
    colonne->addWidget(boutons.boite);
}

void TWdRappels::BtCommencerClick()
{
    // Only the field changes here; the settings change when OK accepts it.
    m_edSemaine->setText(TexteDate(m_aujourdhui));
    m_edVisite->setFocus();
}

void TWdRappels::BtOKClick()
{
    // Whatever the fields below do not set comes from m_reglages unchanged.
    ReglagesRappels r = m_reglages;
    r.actifs = m_cbActifs->isChecked();
    r.session = m_cbSession->isChecked();
    QString refus;
    QLineEdit* fautif = nullptr;
    // Each reader always stores its parse in r, but only the first failing field sets refus and
    // fautif, so the message names one field. With a morning of "25:00" and an evening of "x",
    // only the morning is reported.
    const auto heure = [&](QLineEdit* champ, const QString& nom, QTime& valeur) {
        valeur = HeureRappelDepuisTexte(champ->text());
        if (!refus.isEmpty() || valeur.isValid())
            return;
        refus = QStringLiteral("L'heure du rappel ") + nom + QStringLiteral(" « ") + champ->text().trimmed() +
                QStringLiteral(" » n'est pas une heure au format hh:mm (par exemple 07:00).");
        fautif = champ;
    };
    const auto date = [&](QLineEdit* champ, const QString& nom, QDate& valeur) {
        const QString texte = champ->text().trimmed();
        // An empty date field is not an error: it gives an invalid date, which stands for no week
        // or no visit.
        valeur = texte.isEmpty() ? QDate() : DateRappelDepuisTexte(texte);
        if (!refus.isEmpty() || texte.isEmpty() || valeur.isValid())
            return;
        refus = nom + QStringLiteral(" « ") + texte +
                QStringLiteral(" » n'est pas une date au format jj/mm/aaaa (par exemple 08/06/2026).");
        fautif = champ;
    };
    heure(m_edMatin, QStringLiteral("du matin"), r.matin);
    heure(m_edSoir, QStringLiteral("du soir"), r.soir);
    date(m_edSemaine, QStringLiteral("Le premier jour de la semaine"), r.debutSemaine);
    date(m_edVisite, QStringLiteral("La date de la visite"), r.visite);
    // The range and order rules are checked only once every field has parsed. The message's words
    // pick the field to focus: the morning and evening messages contain "matin" and "soir", and
    // the visit message contains neither, so it lands on the visit field.
    if (refus.isEmpty()) {
        refus = ErreurReglagesRappels(r);
        fautif = refus.contains(QLatin1String("matin"))  ? m_edMatin
                 : refus.contains(QLatin1String("soir")) ? m_edSoir
                                                         : m_edVisite;
    }
    // On refusal the dialog stays open with the typed text, and the offending field is focused and
    // selected so it can be retyped at once.
    if (!refus.isEmpty()) {
        m_dialogues.information(this, refus);
        fautif->setFocus();
        fautif->selectAll();
        return;
    }
    m_reglages = r;
    accept();
}
