/*
 * Builds the combined graph's window inside one cream panel, Pa0. The drawing's single picture
 * goes in first, at (4, 4), and the shared heading, the evaluation panels, the reference table
 * labels and the position bar are laid over it. Mouse moves over the picture become values on the
 * drawing's one scale and then go to the shared read-out. FormShow and Redessiner wrap the shared
 * steps with this window's focus handling.
 */
#include "graphs/TWdGraphe.h"

#include "graphs/ControlesGraphe.h"
#include "graphs/ImageGraphe.h"
#include "platform/Etiquettes.h"
#include "platform/Panneau.h"

#include <QFrame>
#include <QLabel>

namespace {
// The client size, also set again on each showing. The position bar at y 692 fills the bottom 16
// rows.
constexpr int LargeurClient = 808;
constexpr int HauteurClient = 708;
} // namespace

TWdGraphe::TWdGraphe(const TableauMesures& tableau, const Contexte& contexte, QWidget* parent)
    : FenetreGraphe(Modele::Combine, QStringLiteral("WdGraphe"), QStringLiteral(" Graphe 1"),
                    QSize(LargeurClient, HauteurClient), tableau, contexte, parent)
{
    m_pa0 = creerPanneauClient(QStringLiteral("Pa0"), 2);
    // The image at (4, 4) first, so that every control below lies over it. The
    // controls over it are placed in client coordinates.
    ImageGraphe* img = creerImage(m_dessin.image(), QStringLiteral("Img"), m_pa0, QPoint(4, 4));
    // Only the y of the mouse is turned into a value. The x goes to the read-out as it is.
    connect(img, &ImageGraphe::sourisDeplacee, this, &TWdGraphe::ImgMouseMove);

    construireEntete(m_pa0);
    // The six handlers follow the buttons from left to right: first window, back 20, back 1,
    // forward 1, forward 20, last window. Exit closes the window, and the smoothing box redraws
    // the same window.
    connecterEntete<TWdGraphe>(this, {{&TWdGraphe::SpDebutClick, &TWdGraphe::SpP20Click, &TWdGraphe::SpP1Click,
                                       &TWdGraphe::SpM1Click, &TWdGraphe::SpM20Click, &TWdGraphe::SpFinClick},
                                      &TWdGraphe::SpeedButton8Click,
                                      &TWdGraphe::CkL1Change});
    construireEvaluation();
    construireTableauOms();
    construireBarrePosition(m_pa0, QPoint(4, 692));
}

void TWdGraphe::construireEvaluation()
{
    // A 40 by 6 strip in the trend colour, set before Label5 as the colour key of the trend lines.
    CreerPanneau(m_pa0, QStringLiteral("Panel1"), QRect(178, 554, 40, 6), CouleurTendance);
    CreerEtiquette(m_pa0, QStringLiteral("Label5"),
                   QStringLiteral("Evaluation des valeurs de la fenêtre (Méthode des moindres carrés)"),
                   QPoint(224, 550), Cambria(13));
    // Here the panels are in bold.
    creerEvaluation(m_pa0, SerieMaxi, QStringLiteral("LaMax"), QStringLiteral("Maxima (Systole)"), QPoint(178, 573),
                    QPoint(272, 570))
        ->setFont(Cambria(13, true));
    creerEvaluation(m_pa0, SerieMini, QStringLiteral("LaMin"), QStringLiteral("Minima (Diastole)"), QPoint(348, 573),
                    QPoint(446, 569))
        ->setFont(Cambria(13, true));
    creerEvaluation(m_pa0, SeriePulse, QStringLiteral("LaPulse"), QStringLiteral("Pulsation"), QPoint(522, 573),
                    QPoint(575, 569))
        ->setFont(Cambria(13, true));
    CreerEtiquette(m_pa0, QStringLiteral("Label7"), QStringLiteral("mmHg"), QPoint(623, 574));
}

void TWdGraphe::construireTableauOms()
{
    CreerEtiquette(m_pa0, QStringLiteral("Label6"), QStringLiteral("Standard OMS"), QPoint(166, 606));
    CreerEtiquette(m_pa0, QStringLiteral("La10"), QStringLiteral("Systole"), QPoint(184, 637));
    CreerEtiquette(m_pa0, QStringLiteral("La20"), QStringLiteral("Diastole"), QPoint(184, 660));
    // One row per label: its object name, its text and its top-left corner in Pa0. All the texts
    // are plain ASCII, so reading them as Latin-1 keeps them unchanged.
    const struct {
        const char* nom;
        const char* texte;
        int x;
        int y;
    } cases[] = {
        {"La1", "Hypo.", 273, 606},    {"La2", "Normal", 329, 606},   {"La3", ">Normal", 385, 606},
        {"La4", "Hyper 1", 449, 606},  {"La5", "Hyper 2", 506, 606},  {"La6", "Hyper 3", 563, 606},
        {"La11", "<100", 273, 637},    {"La12", "120/130", 329, 637}, {"La13", "130/140", 385, 637},
        {"La14", "140/160", 449, 637}, {"La15", "160/180", 506, 637}, {"La16", ">180", 571, 637},
        {"La21", "<60", 277, 660},     {"La22", "80/85", 335, 660},   {"La23", "85/90", 391, 660},
        {"La24", "90/100", 454, 660},  {"La25", "100/110", 506, 660}, {"La26", ">110", 571, 660},
    };
    // The 18 cells make three rows: categories at y 606, systole bounds at y 637 and diastole
    // bounds at y 660.
    for (const auto& c : cases)
        CreerEtiquette(m_pa0, QString::fromLatin1(c.nom), QString::fromLatin1(c.texte), QPoint(c.x, c.y));
}

void TWdGraphe::FormShow()
{
    // PaZ takes the focus and PaT is disabled before the shared showing draws the first window.
    setFixedSize(LargeurClient, HauteurClient);
    m_paZ->setFocus();
    m_paT->setEnabled(false);
    FenetreGraphe::FormShow();
}

void TWdGraphe::Redessiner(int P)
{
    FenetreGraphe::Redessiner(P);
    // Runs after every redraw, including the one made while the window is shown.
    m_paZ->setFocus();
}

// A single scale, so the series does not matter here.
void TWdGraphe::ImgMouseMove(int x, int y) { afficherSouris(x, m_dessin.ValeurSouris(y)); }
