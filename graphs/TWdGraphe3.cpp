/*
 * Builds the separate graphs window as three group boxes in the panel Pa1, one strip per series.
 * Each strip has its own panel and picture. The shared heading sits in the Maxima panel and the
 * position bar in the Pulsation panel, so both are placed in those panels' coordinates. Each
 * picture's mouse moves go to the handler of its series, which reads the value at that series'
 * scale.
 */
#include "graphs/TWdGraphe3.h"

#include "graphs/ControlesGraphe.h"
#include "graphs/ImageGraphe.h"
#include "platform/Etiquettes.h"
#include "platform/Panneau.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>

namespace {
// Keeps a control's hint text without ever showing it as a tooltip.
class SansBulle : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        // Returning true for a ToolTip event stops it, so no bubble appears. Every other event
        // goes to the base filter and carries on.
        return evenement->type() == QEvent::ToolTip || QObject::eventFilter(objet, evenement);
    }
};
} // namespace

TWdGraphe3::TWdGraphe3(const TableauMesures& tableau, const Contexte& contexte, QWidget* parent)
    : FenetreGraphe(Modele::Separe, QStringLiteral("WdGraphe3"), QStringLiteral(" Graphe 3"), QSize(812, 676), tableau,
                    contexte, parent)
{
    // A bevel of 1 here, against 2 in the combined graph.
    m_pa1 = creerPanneauClient(QStringLiteral("Pa1"), 1);
    // The strips start at y 2, 226 and 450, each 224 high. Only the Maxima panel is kept, to hold
    // the heading.
    QFrame* paMaxi = construireBande(SerieMaxi, QStringLiteral(" Maxima "), QStringLiteral("Maxi"), 2);
    construireBande(SerieMini, QStringLiteral(" Minima "), QStringLiteral("Mini"), 226);
    construireBande(SeriePulse, QStringLiteral(" Pulsations "), QStringLiteral("Pulse"), 450);

    construireEntete(paMaxi);
    // The first and last buttons keep their place. In between, the names differ from the combined
    // graph's, but the effects run in the same order: back 20, back 1, forward 1, forward 20.
    connecterEntete<TWdGraphe3>(this, {{&TWdGraphe3::SpDebutClick, &TWdGraphe3::SpM20Click, &TWdGraphe3::SpM1Click,
                                        &TWdGraphe3::SpP1Click, &TWdGraphe3::SpP20Click, &TWdGraphe3::SpFinClick},
                                       &TWdGraphe3::SpeedButton2Click,
                                       &TWdGraphe3::CkL3Change});
    // The hint is set but tooltips are off for this button here.
    boutonCopie()->installEventFilter(new SansBulle(boutonCopie()));
    construireEvaluations();
    // At (2, 190) in the Pulsation panel, below its picture, which spans rows 2 to 189 of that
    // panel at most.
    construireBarrePosition(m_panneaux[SeriePulse], QPoint(2, 190));
}

// The group box GrX captioned `titre`, its panel PaX and in it the picture ImgX.
QFrame* TWdGraphe3::construireBande(int serie, const QString& titre, const QString& nom, int y)
{
    auto* groupe = new QGroupBox(titre, m_pa1);
    groupe->setObjectName(QStringLiteral("Gr") + nom);
    groupe->setGeometry(2, y, 808, 224);
    ColorerFond(groupe, CouleurCreme);

    auto* panneau = new QFrame(groupe);
    panneau->setObjectName(QStringLiteral("Pa") + nom);
    panneau->setGeometry(2, 18, 804, 204);
    panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ColorerFond(panneau, CouleurCreme);
    // Indexed by series, 1 to 3, so that construireEvaluations and the position bar can find each
    // panel.
    m_panneaux[static_cast<size_t>(serie)] = panneau;

    // The image first, so that the controls of the strip lie over it.
    ImageGraphe* image = creerImage(m_dessin.image(serie), QStringLiteral("Img") + nom, panneau, QPoint(2, 2));
    // Any series other than Maxima or Minima gets the Pulsation handler.
    void (TWdGraphe3::*gestionnaire)(int, int) = serie == SerieMaxi   ? &TWdGraphe3::ImgMaxiMouseMove
                                                 : serie == SerieMini ? &TWdGraphe3::ImgMiniMouseMove
                                                                      : &TWdGraphe3::ImgPulseMouseMove;
    connect(image, &ImageGraphe::sourisDeplacee, this, gestionnaire);
    return panneau;
}

// Each strip's panel, in it; not in bold here.
void TWdGraphe3::construireEvaluations()
{
    creerEvaluation(m_panneaux[SerieMaxi], SerieMaxi, QStringLiteral("Label2"), QStringLiteral("Eval. Max."),
                    QPoint(688, 39), QPoint(744, 35));
    creerEvaluation(m_panneaux[SerieMini], SerieMini, QStringLiteral("Label3"), QStringLiteral("Eval. Min."),
                    QPoint(693, 14), QPoint(744, 10));
    creerEvaluation(m_panneaux[SeriePulse], SeriePulse, QStringLiteral("Label4"), QStringLiteral("Eval. Pulse"),
                    QPoint(672, 14), QPoint(744, 10));
}
