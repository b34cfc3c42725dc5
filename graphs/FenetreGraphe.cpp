#include "graphs/FenetreGraphe.h"

#include "graphs/ControlesGraphe.h"
#include "graphs/ImageGraphe.h"
#include "graphs/core/DessinSeries.h"
#include "journal/core/TableauMesures.h"
#include "platform/Boutons.h"
#include "platform/Contexte.h"
#include "platform/CopieEcran.h"
#include "platform/Dialogues.h"
#include "platform/Etiquettes.h"
#include "platform/FenetreFixe.h"
#include "platform/Panneau.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace {
// Name and place of a control of the heading in one window. A label's place gives
// its corner only: it takes the size of its text.
struct Place {
    const char* nom;
    QRect rect;
};
// The same control in the combined graph (client area) and in the separate graphs
// (Maxima strip, PaMaxi).
struct Controle {
    Place graphe1;
    Place graphe3;
};
struct Entete {
    Controle debut, edDeb, paLgDeb, paXY, zeros, paZ, paT, copie, sortie, fin, paLgFin, edFin, lissage;
};
constexpr Entete DispositionEntete{
    .debut = {{"Label1", {8, 16, 0, 0}}, {"LaDeb", {6, 12, 0, 0}}},
    .edDeb = {{"EdDeb", {44, 12, 120, 23}}, {"EdDeb", {80, 8, 120, 23}}},
    .paLgDeb = {{"PaLgDeb", {168, 12, 36, 23}}, {"PaLgDeb", {40, 8, 36, 23}}},
    .paXY = {{"PaXY", {208, 12, 60, 23}}, {"PaXY", {204, 8, 60, 23}}},
    .zeros = {{"Label4", {272, 16, 0, 0}}, {"Label1", {269, 12, 0, 0}}},
    .paZ = {{"PaZ", {331, 12, 30, 23}}, {"PaZ", {328, 8, 30, 23}}},
    .paT = {{"PaT", {365, 10, 147, 26}}, {"PaT", {366, 6, 147, 26}}},
    .copie = {{"SpeedButton1", {520, 12, 46, 23}}, {"SpeedButton1", {521, 8, 46, 23}}},
    .sortie = {{"SpeedButton8", {570, 12, 46, 23}}, {"SpeedButton2", {573, 8, 41, 22}}},
    .fin = {{"LaFin", {620, 16, 0, 0}}, {"LaFin", {618, 12, 0, 0}}},
    .paLgFin = {{"PaLgFin", {640, 12, 36, 23}}, {"PaLgFin", {638, 8, 36, 23}}},
    .edFin = {{"EdFin", {680, 12, 120, 23}}, {"EdFin", {678, 8, 120, 23}}},
    .lissage = {{"CkL1", {599, 35, 58, 19}}, {"CkL3", {597, 35, 58, 19}}},
};

// The six navigation buttons, left to right, and the move each makes: the same
// moves in both windows, under names that read the other way round. The combined
// graph's names go against its own hints (SpP20 shows " -20 "), the separate
// graphs' read as minus and plus (SpM20 goes back 20). Both sets are the names the
// windows' handlers, tests and benchmarks know the buttons by, so both stay; this
// table is the one place that ties a name to a move. Only the combined graph's
// buttons have hints.
struct Bouton {
    Navigation sens;
    const char* graphe1;
    const char* bulle;
    const char* graphe3;
};
constexpr std::array<Bouton, 6> Boutons{{
    {Navigation::Premiere, "SpDebut", " Début ", "SpDebut"},
    {Navigation::Recul20, "SpP20", " -20 ", "SpM20"},
    {Navigation::Recul1, "SpP1", " -1 ", "SpM1"},
    {Navigation::Avance1, "SpM1", " +1 ", "SpP1"},
    {Navigation::Avance20, "SpM20", " +20 ", "SpP20"},
    {Navigation::Retour, "SpFin", " Fin ", "SpFin"},
}};

const char* const NomsEval[NbSeries + 1] = {nullptr, "PaEvMax", "PaEvMin", "PaEvPulse"};
} // namespace

FenetreGraphe::FenetreGraphe(Modele modele, const QString& nom, const QString& titre, QSize client,
                             const TableauMesures& tableau, const Contexte& contexte, QWidget* parent)
    : QDialog(parent), m_tableau(tableau), m_contexte(contexte), m_modele(modele)
{
    setObjectName(nom);
    RendreFenetreFixe(this, titre, client);
    // The layout was designed around 13-pixel Cambria: labels and fields fit it to the pixel.
    setFont(Cambria(13));
}

QFrame* FenetreGraphe::creerPanneauClient(const QString& nom, int biseau)
{
    auto* panneau = new QFrame(this);
    panneau->setObjectName(nom);
    panneau->setGeometry(QRect(QPoint(0, 0), size()));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panneau->setLineWidth(biseau);
    ColorerFond(panneau, CouleurCreme);
    return panneau;
}

ImageGraphe* FenetreGraphe::creerImage(const QImage& image, const QString& nom, QWidget* parent, QPoint coin)
{
    auto* img = new ImageGraphe(image, nom, parent);
    img->move(coin);
    m_images.push_back(img);
    return img;
}

void FenetreGraphe::construireEntete(QWidget* parent)
{
    const bool combine = m_modele == Modele::Combine;
    const auto place = [combine](const Controle& c) -> const Place& { return combine ? c.graphe1 : c.graphe3; };
    const auto nom = [&place](const Controle& c) { return QString::fromLatin1(place(c).nom); };
    const auto rect = [&place](const Controle& c) { return place(c).rect; };
    const Entete& e = DispositionEntete;

    CreerEtiquette(parent, nom(e.debut), QStringLiteral("Début"), rect(e.debut).topLeft());
    m_edDeb = CreerChampDate(parent, nom(e.edDeb), rect(e.edDeb));
    m_paLgDeb = CreerPanneau(parent, nom(e.paLgDeb), rect(e.paLgDeb), CouleurChampLigne, Biseau::Releve);
    m_paXY = CreerPanneau(parent, nom(e.paXY), rect(e.paXY), CouleurFaceBouton, Biseau::Enfonce);
    CreerEtiquette(parent, nom(e.zeros), QStringLiteral("Valeurs à 0"), rect(e.zeros).topLeft());
    m_paZ = CreerPanneau(parent, nom(e.paZ), rect(e.paZ), CouleurZerosAucun, Biseau::Releve, QStringLiteral("0"));
    // The windows' own font, which the combined graph's design also names for PaZ:
    // set here for both, the same pixels either way.
    m_paZ->setFont(Cambria(13));
    m_paZ->setFocusPolicy(Qt::ClickFocus);

    m_paT = CreerPanneau(parent, nom(e.paT), rect(e.paT), CouleurFaceBouton, Biseau::Releve);
    std::array<BoutonNavigation, 6> navigation{};
    for (size_t k = 0; k < Boutons.size(); ++k)
        navigation[k] = {combine ? Boutons[k].graphe1 : Boutons[k].graphe3, combine ? Boutons[k].bulle : nullptr,
                         Boutons[k].sens};
    m_navigation = CreerNavigation(m_paT, navigation, combine ? QSize(24, 23) : QSize(24, 22));

    m_copie = CreerBouton(parent, nom(e.copie), rect(e.copie),
                          {.texte = QStringLiteral("cp écr."), .bulle = QStringLiteral(" Copie écran ")});
    m_copie->setFont(Cambria(12, true));
    m_sortie = CreerBouton(parent, nom(e.sortie), rect(e.sortie), {.texte = QStringLiteral("Sortie")});
    m_sortie->setFont(Cambria(12, true));

    CreerEtiquette(parent, nom(e.fin), QStringLiteral("Fin"), rect(e.fin).topLeft());
    m_paLgFin = CreerPanneau(parent, nom(e.paLgFin), rect(e.paLgFin), CouleurChampLigne, Biseau::Releve);
    m_edFin = CreerChampDate(parent, nom(e.edFin), rect(e.edFin));

    m_ckLissage = new QCheckBox(QStringLiteral("Lissage"), parent);
    m_ckLissage->setObjectName(nom(e.lissage));
    m_ckLissage->setGeometry(rect(e.lissage));
}

QLabel* FenetreGraphe::creerEvaluation(QWidget* parent, int serie, const QString& nom, const QString& texte,
                                       QPoint place, QPoint coin)
{
    CreerEtiquette(parent, nom, texte, place);
    QLabel* panneau = CreerPanneau(parent, QString::fromLatin1(NomsEval[serie]), QRect(coin, QSize(32, 23)),
                                   CouleurEval, Biseau::Enfonce);
    m_paEval[static_cast<size_t>(serie)] = panneau;
    return panneau;
}

void FenetreGraphe::construireBarrePosition(QWidget* parent, QPoint coin)
{
    m_paPos = CreerPanneau(parent, QStringLiteral("PaPos"), QRect(coin, QSize(800, 12)), CouleurBarrePosition);
    m_paCurseur = CreerPanneau(m_paPos, QStringLiteral("PaCurseur"), QRect(1, 2, 37, 8), CouleurSarcelle);
}

void FenetreGraphe::showEvent(QShowEvent* evenement)
{
    CentrerSurEcran(this);
    QDialog::showEvent(evenement);
    // A window coming back from the taskbar is not a new showing.
    if (!evenement->spontaneous())
        FormShow();
}

void FenetreGraphe::FormShow()
{
    dessin().prendreDimensions();
    m_position.ouvrir(m_tableau.ligneCourante());
    Redessiner(m_position.PosFin());
    m_paZ->setFocus();
    m_paT->setEnabled(true);
}

// Reading the series and evaluating them only read the table, and the row numbers
// and the pictures show nothing before the redraw returns (no event is handled in
// between), so these steps could go in any order without a pixel of difference:
// both windows take this one.
void FenetreGraphe::Redessiner(int P)
{
    m_lgFin = LgFinPour(P);
    m_lgDeb = LgDebPour(m_lgFin);
    // The first and last rows as the cells hold them.
    m_edDeb->setText(m_tableau.dateHeure(m_lgDeb, TableauMesures::Blancs::Gardes));
    m_edFin->setText(m_tableau.dateHeure(m_lgFin, TableauMesures::Blancs::Gardes));
    DessinerFond();
    m_paLgDeb->setText(QString::number(m_lgDeb));
    m_paLgFin->setText(QString::number(m_lgFin));
    EffacerNbZeros(m_paZ);
    m_nbZeros = 0;
    const Lectures lectures = LireSeries();
    AfficherNbZeros(m_paZ, m_nbZeros);
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        const Evaluation e = EvaluerSerie(m_tableau, serie, m_lgDeb, m_lgFin);
        m_evalDeb[static_cast<size_t>(serie)] = e.premier;
        m_evalFin[static_cast<size_t>(serie)] = e.dernier;
    }
    DessinerCourbes(lectures);
    DessinerEvaluation();
    for (ImageGraphe* image : m_images)
        image->update();
}

void FenetreGraphe::DessinerFond() { dessin().DessinerFond(); }

Lectures FenetreGraphe::LireSeries()
{
    Lectures lectures = dessin().LireSeries(m_tableau, m_lgDeb);
    m_nbZeros = lectures.NbZeros;
    return lectures;
}

void FenetreGraphe::DessinerCourbes(const Lectures& lectures)
{
    m_paCurseur->move(BordGaucheCurseur(m_lgFin), m_paCurseur->y());
    dessin().DessinerCourbes(lectures, m_ckLissage->isChecked());
}

void FenetreGraphe::DessinerEvaluation()
{
    dessin().DessinerEvaluation(m_evalDeb, m_evalFin);
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        const int fin = m_evalFin[static_cast<size_t>(serie)];
        m_paEval[static_cast<size_t>(serie)]->setText(fin > 0 ? QString::number(fin) : QString());
    }
}

void FenetreGraphe::afficherSouris(int x, int valeur)
{
    const std::optional<int> ligne = LigneSouris(m_lgDeb, x);
    if (!ligne) {
        m_paXY->setText(QStringLiteral("-"));
        return;
    }
    m_paXY->setText(QString::number(*ligne) + QLatin1Char('/') + QString::number(valeur));
}

void FenetreGraphe::SpDebutClick()
{
    m_position.premiere();
    Redessiner(m_position.PosFin());
}

void FenetreGraphe::reculer(int n)
{
    m_position.reculer(n);
    Redessiner(m_position.PosFin());
}

void FenetreGraphe::avancer(int n)
{
    m_position.avancer(n);
    Redessiner(m_position.PosFin());
}

void FenetreGraphe::SpFinClick()
{
    m_position.retour();
    Redessiner(m_position.PosFin());
}

void FenetreGraphe::redessinerSurPlace() { Redessiner(m_position.PosFin()); }

void FenetreGraphe::SpeedButton1Click() { CopierEtInformer(this, m_contexte.dialogues); }
