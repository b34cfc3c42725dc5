#include "help/TWdAide.h"

#include "journal/core/ReglagesProgramme.h"
#include "platform/FenetreFixe.h"
#include "platform/Panneau.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>

namespace {
const QColor FondAide(0xFF, 0xF7, 0xE1);
const QColor FondTitre(0xBB, 0xBB, 0xFF);
constexpr int MargeDroiteCkAide = 8;

struct Ligne {
    const char* nom;
    int gauche;
    int haut;
    int pixels;
    bool gras;
    const char* texte;
};

// The page's text, in reading order, as it was laid out.
const Ligne Lignes[] = {
    {"La2", 81, 47, 16, false, "   Logiciel de gestion des mesures de tension artérielle"},
    {"La3", 174, 66, 16, false, "et de pulsations cardiaques"},
    {"La4", 18, 91, 15, true, "Champ \"Maxima\""},
    {"La13", 152, 91, 15, false, ":  Mesure de la systole (pression sanguine maximum)."},
    {"La5", 18, 110, 15, true, "Champ \"Minima\""},
    {"La14", 152, 110, 15, false, ":  Mesure de la diastole (pression sanguine minimum)."},
    {"La6", 18, 129, 15, true, "Champ \"Pulsation\""},
    {"La15", 152, 129, 15, false, ":  Mesure de la fréquence cardiaque."},
    {"La7", 40, 150, 15, false, "Ces informations sont données par un sphygmotensiomètre, ou plus"},
    {"La8", 40, 169, 15, false, "communément appelé tensiomètre. Un tensiomètre classique (manuel)"},
    {"La9", 40, 188, 15, false, "permet de donner le maxima et le minima. "},
    {"La10", 40, 207, 15, false, "Le teniomètre électronique donne les trois valeurs et certains donnent"},
    {"La11", 40, 226, 15, false, "les \"extrasystoles\". Ceux-ci correspondent à un \"recalage\" des battements du"},
    {"La12", 40, 245, 15, false, "coeur (le plus souvent bénin)."},
    {"La16", 18, 268, 15, true, "Enregistrement des valeurs :"},
    {"La17", 40, 287, 15, false, "Saisies à l'aide du clavier ou du PAD (souris), puis stoquées dans le tableau."},
    {"La31", 40, 306, 15, false, "Validation lorsque les trois valeurs sont saisies  et le bouton \"V\" cliqué."},
    {"La18", 18, 329, 15, true, "Action des boutons :"},
    {"La19", 40, 348, 15, false, "- \"Gr1\" ou \"Gr3\" : Historique graphique (unique ou séparé) des mesures."},
    {"La20", 40, 367, 15, false, "- \"Vide\" : Aller à la prochaine ligne vide dans le tableau."},
    {"La21", 40, 386, 15, false, "- \"Effacer ligne\" : Effacer la ligne sélectionnée dans le tableau."},
    {"La22", 40, 405, 15, false, "- \"Ecr.\" : Copie écran de la fenêtre courante dans le presse-papier."},
    {"La23", 40, 424, 15, false, "- \"v' (à droite de la date et heure) : Permet de bloquer la date et l'heure"},
    {"La24", 72, 443, 15, false, "pour modifier une ancienne valeur enregistrée dans le  tableau."},
    {"La25", 40, 462, 15, false, "- Flèches haut, bas, fin : Déplacement de la ligne dans le tableau."},
    {"La26", 40, 481, 15, false, "- Disquette : Sauvegarde des données modifiées."},
    {"La27", 18, 504, 15, true, "Graphiques :"},
    {"La28", 40, 523, 15, false, "- \"Lissage\" : Représentation lissée des mesures."},
    {"La29", 40, 542, 15, false, "Barre violette : correspond à la valeur moyenne  des mesures."},
    {"La30", 40, 561, 15, false, "Barre bleue : Valeur normale préconisée par l'OMS."},
    {"La32", 18, 584, 15, true, "Produits (Menu \"Configuration\") :"},
    {"La33", 40, 603, 15, false, "Permet l'enregistrement des produits pharmaceutiques utilisés."},
    {"La34", 40, 622, 15, false, "Un changement de nom n'affecte que la ligne courante."},
    // Below the page as it was laid out, reached by scrolling: what came after it, in
    // the same look, a heading and a few lines each.
    {"La35", 18, 644, 15, true, "Tensiomètre Bluetooth : menu \"Fichier\""},
    {"La36", 40, 663, 15, false, "\"Lire le tensiomètre (Bluetooth)...\" : mettez le tensiomètre en mode"},
    {"La37", 40, 682, 15, false, "transfert près de l'ordinateur, choisissez-le puis cliquez \"Lire\"."},
    {"La38", 40, 701, 15, false, "Ses mesures sont montrées avant d'être ajoutées au tableau."},
    {"La39", 18, 724, 15, true, "Semaine de mesures et rappels (Menu \"Configuration\") :"},
    {"La40", 40, 743, 15, false, "Avant une visite chez le médecin : 7 jours de mesures, matin et soir,"},
    {"La41", 40, 762, 15, false, "deux mesures à une minute d'intervalle, assis, après 5 minutes de repos."},
    {"La42", 40, 781, 15, false, "\"Rappels et protocole...\" : heures des rappels, début de la semaine."},
    {"La43", 40, 800, 15, false, "\"Semaine de mesures\" : les mesures de chaque jour et la suite."},
    {"La44", 18, 823, 15, true, "Rapport pour le médecin (Menu \"Fichier\") :"},
    {"La45", 40, 842, 15, false, "\"Rapport pour le médecin (PDF)\" : un résumé des mesures d'une période,"},
    {"La46", 40, 861, 15, false, "avec leurs moyennes, à imprimer ou à envoyer au médecin."},
    {"La47", 18, 884, 15, true, "Sauvegardes automatiques (Menu \"Fichier\") :"},
    {"La48", 40, 903, 15, false, "À chaque sauvegarde, la version précédente du tableau est gardée."},
    {"La49", 40, 922, 15, false, "\"Restaurer une sauvegarde...\" : choisir une version gardée, par sa"},
    {"La50", 40, 941, 15, false, "date et son heure, et la remettre dans le tableau."},
    {"La51", 18, 964, 15, true, "Mesures d'un autre appareil (Menu \"Fichier\") :"},
    {"La52", 40, 983, 15, false, "\"Importer des mesures d'un autre appareil...\" : lit le fichier exporté"},
    {"La53", 40, 1002, 15, false, "par l'application d'un tensiomètre, d'un téléphone ou un tableur."},
    {"La54", 40, 1021, 15, false, "Les mesures sont montrées avant d'être ajoutées au tableau."},
};
// Room below the last line, as above the first.
constexpr int HauteurPage = 1021 + 19 + 12;
} // namespace

TWdAide::TWdAide(ReglagesProgramme* reglages, QWidget* parent) : QDialog(parent), m_reglages(reglages)
{
    setObjectName(QStringLiteral("WdAide"));
    // The page keeps its width; the window is wider by the scroll bar at its right.
    m_defilement = new QScrollArea(this);
    m_defilement->setObjectName(QStringLiteral("DefilAide"));
    m_defilement->setFrameShape(QFrame::NoFrame);
    m_defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_defilement->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int largeur = LargeurClient + m_defilement->verticalScrollBar()->sizeHint().width();
    RendreFenetreFixe(this, QStringLiteral(" Aide"), QSize(largeur, HauteurClient));
    m_defilement->setGeometry(0, 0, largeur, HauteurVue);
    ColorerFond(m_defilement->viewport(), FondAide);

    QLabel* pa1 =
        CreerPanneau(this, QStringLiteral("Pa1"), QRect(0, 0, LargeurClient, HauteurPage), FondAide, Biseau::Enfonce);
    construireTextes(pa1);
    m_defilement->setWidget(pa1);

    // The strip under the page, always in sight: the box at its designed place and,
    // while there is more below, a word that says so.
    CreerPanneau(this, QStringLiteral("PaBas"), QRect(0, HauteurVue, largeur, HauteurClient - HauteurVue), FondAide,
                 Biseau::Enfonce);
    auto* suite = new QLabel(QStringLiteral("Suite plus bas : faites défiler  ▼"), this);
    suite->setObjectName(QStringLiteral("LaSuite"));
    suite->setFont(Cambria(15, true));
    suite->adjustSize();
    suite->move(18, 644);
    connect(m_defilement->verticalScrollBar(), &QScrollBar::valueChanged, suite,
            [suite, barre = m_defilement->verticalScrollBar()](int valeur) {
                suite->setVisible(valeur < barre->maximum());
            });

    m_ckAide = new QCheckBox(QStringLiteral("Ne plus afficher au démarrage"), this);
    m_ckAide->setObjectName(QStringLiteral("CkAide"));
    m_ckAide->adjustSize();
    // Held by the page's bottom right corner: a wider default font than the designed
    // one moves the box to the left rather than cutting its caption.
    m_ckAide->move(std::min(351, LargeurClient - MargeDroiteCkAide - m_ckAide->width()), 644);
    if (m_reglages) {
        m_ckAide->setChecked(m_reglages->aideFermee);
        connect(m_ckAide, &QCheckBox::toggled, this, [this](bool coche) { m_reglages->aideFermee = coche; });
    }
}

void TWdAide::construireTextes(QWidget* pa1)
{
    QLabel* pa2 = CreerPanneau(pa1, QStringLiteral("Pa2"), QRect(191, 9, 154, 34), FondTitre, Biseau::Releve,
                               QStringLiteral("SyDiCardo"));
    pa2->setFont(Cambria(19, true));
    for (const Ligne& l : Lignes) {
        auto* label = new QLabel(pa1);
        label->setObjectName(QString::fromLatin1(l.nom));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
        label->setFont(Cambria(l.pixels, l.gras));
        label->setText(QString::fromUtf8(l.texte));
        // Sized to its text when the window is first shown: laying out the whole
        // page at start would cost the program's start a tenth of its time.
        label->move(l.gauche, l.haut);
    }
}

void TWdAide::showEvent(QShowEvent* evenement)
{
    // The settings may have been read since the window was made.
    if (m_reglages)
        m_ckAide->setChecked(m_reglages->aideFermee);
    QDialog::showEvent(evenement);
    if (!evenement->spontaneous()) {
        // Each opening starts at the top of the page, the keys scrolling it.
        m_defilement->verticalScrollBar()->setValue(0);
        m_defilement->setFocus();
    }
    CentrerSur(this, parentWidget());
}

void TWdAide::keyPressEvent(QKeyEvent* evenement)
{
    // Home and End reach the top and the bottom of the page; Escape closes it, as
    // any dialog.
    QScrollBar* barre = m_defilement->verticalScrollBar();
    if (evenement->key() == Qt::Key_Home || evenement->key() == Qt::Key_End) {
        barre->setValue(evenement->key() == Qt::Key_Home ? barre->minimum() : barre->maximum());
        evenement->accept();
        return;
    }
    QDialog::keyPressEvent(evenement);
}
