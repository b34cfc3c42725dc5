#include "graphs/TWdGraphe3.h"

#include "platform/Contexte.h"
#include "graphs/ControlesGraphe.h"
#include "graphs/ImageGraphe.h"
#include "platform/CopieEcran.h"
#include "journal/core/TableauMesures.h"
#include "platform/Dialogues.h"
#include "platform/FenetreFixe.h"
#include "platform/Panneau.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace {
constexpr int LargeurClient = 812;
constexpr int HauteurClient = 676;

// Keeps a control's hint text without ever showing it as a tooltip.
class SansBulle : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        return evenement->type() == QEvent::ToolTip || QObject::eventFilter(objet, evenement);
    }
};
} // namespace

TWdGraphe3::TWdGraphe3(const TableauMesures& tableau, const Contexte& contexte, QWidget* parent)
    : QDialog(parent), m_tableau(tableau), m_contexte(contexte)
{
    setObjectName(QStringLiteral("WdGraphe3"));
    RendreFenetreFixe(this, QStringLiteral(" Graphe 3"), QSize(LargeurClient, HauteurClient));
    // The layout was designed around 13-pixel Cambria: labels and fields fit it to the pixel.
    setFont(Cambria(13));

    m_pa1 = new QFrame(this);
    m_pa1->setObjectName(QStringLiteral("Pa1"));
    m_pa1->setGeometry(0, 0, LargeurClient, HauteurClient);
    m_pa1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ColorerFond(m_pa1, CouleurCreme);

    QFrame* paMaxi =
        construireBande(SerieMaxi, QStringLiteral(" Maxima "), QStringLiteral("PaMaxi"), QStringLiteral("ImgMaxi"), 2);
    construireBande(SerieMini, QStringLiteral(" Minima "), QStringLiteral("PaMini"), QStringLiteral("ImgMini"), 226);
    construireBande(SeriePulse, QStringLiteral(" Pulsations "), QStringLiteral("PaPulse"), QStringLiteral("ImgPulse"),
                    450);
    connect(m_images[SerieMaxi], &ImageGraphe::sourisDeplacee, this, &TWdGraphe3::ImgMaxiMouseMove);
    connect(m_images[SerieMini], &ImageGraphe::sourisDeplacee, this, &TWdGraphe3::ImgMiniMouseMove);
    connect(m_images[SeriePulse], &ImageGraphe::sourisDeplacee, this, &TWdGraphe3::ImgPulseMouseMove);

    construireEntete(paMaxi);
    construireEvaluations();

    m_paPos =
        CreerPanneau(m_panneaux[SeriePulse], QStringLiteral("PaPos"), QRect(2, 190, 800, 12), CouleurBarrePosition);
    m_paCurseur = CreerPanneau(m_paPos, QStringLiteral("PaCurseur"), QRect(1, 2, 37, 8), CouleurCurseur);
}

QFrame* TWdGraphe3::construireBande(int serie, const QString& titre, const QString& nomPanneau, const QString& nomImage,
                                    int y)
{
    auto* groupe = new QGroupBox(titre, m_pa1);
    groupe->setObjectName(QStringLiteral("Gr") + nomPanneau.mid(2));
    groupe->setGeometry(2, y, 808, 224);
    ColorerFond(groupe, CouleurCreme);

    auto* panneau = new QFrame(groupe);
    panneau->setObjectName(nomPanneau);
    panneau->setGeometry(2, 18, 804, 204);
    panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ColorerFond(panneau, CouleurCreme);
    m_panneaux[static_cast<size_t>(serie)] = panneau;

    // The image first, so that the controls of the strip lie over it.
    auto* image = new ImageGraphe(m_dessin.image(serie), nomImage, panneau);
    image->move(2, 2);
    m_images[static_cast<size_t>(serie)] = image;
    return panneau;
}

void TWdGraphe3::construireEntete(QFrame* paMaxi)
{
    CreerEtiquette(paMaxi, QStringLiteral("LaDeb"), QStringLiteral("Début"), QPoint(6, 12));
    m_paLgDeb =
        CreerPanneau(paMaxi, QStringLiteral("PaLgDeb"), QRect(40, 8, 36, 23), CouleurChampLigne, Biseau::Releve);
    m_edDeb = CreerChampDate(paMaxi, QStringLiteral("EdDeb"), QRect(80, 8, 120, 23));
    m_paXY = CreerPanneau(paMaxi, QStringLiteral("PaXY"), QRect(204, 8, 60, 23), CouleurFaceBouton, Biseau::Enfonce);
    CreerEtiquette(paMaxi, QStringLiteral("Label1"), QStringLiteral("Valeurs à 0"), QPoint(269, 12));
    m_paZ = CreerPanneau(paMaxi, QStringLiteral("PaZ"), QRect(328, 8, 30, 23), CouleurZerosAucun, Biseau::Releve,
                         QStringLiteral("0"));
    m_paZ->setFocusPolicy(Qt::ClickFocus);

    m_paT = CreerPanneau(paMaxi, QStringLiteral("PaT"), QRect(366, 6, 147, 26), CouleurFaceBouton, Biseau::Releve);
    const auto boutons = CreerNavigation(m_paT,
                                         {{{"SpDebut", nullptr, Navigation::Premiere},
                                           {"SpM20", nullptr, Navigation::Recul20},
                                           {"SpM1", nullptr, Navigation::Recul1},
                                           {"SpP1", nullptr, Navigation::Avance1},
                                           {"SpP20", nullptr, Navigation::Avance20},
                                           {"SpFin", nullptr, Navigation::Retour}}},
                                         QSize(24, 22));
    connect(boutons[0], &QToolButton::clicked, this, &TWdGraphe3::SpDebutClick);
    connect(boutons[1], &QToolButton::clicked, this, &TWdGraphe3::SpM20Click);
    connect(boutons[2], &QToolButton::clicked, this, &TWdGraphe3::SpM1Click);
    connect(boutons[3], &QToolButton::clicked, this, &TWdGraphe3::SpP1Click);
    connect(boutons[4], &QToolButton::clicked, this, &TWdGraphe3::SpP20Click);
    connect(boutons[5], &QToolButton::clicked, this, &TWdGraphe3::SpFinClick);

    QToolButton* copie = CreerBouton(paMaxi, QStringLiteral("SpeedButton1"), QStringLiteral("cp écr."),
                                     QRect(521, 8, 46, 23), QStringLiteral(" Copie écran "));
    copie->setFont(Cambria(12, true));
    copie->installEventFilter(new SansBulle(copie)); // the hint is set but tooltips are off here
    connect(copie, &QToolButton::clicked, this, &TWdGraphe3::SpeedButton1Click);
    QToolButton* sortie =
        CreerBouton(paMaxi, QStringLiteral("SpeedButton2"), QStringLiteral("Sortie"), QRect(573, 8, 41, 22));
    sortie->setFont(Cambria(12, true));
    connect(sortie, &QToolButton::clicked, this, &TWdGraphe3::SpeedButton2Click);

    CreerEtiquette(paMaxi, QStringLiteral("LaFin"), QStringLiteral("Fin"), QPoint(618, 12));
    m_paLgFin =
        CreerPanneau(paMaxi, QStringLiteral("PaLgFin"), QRect(638, 8, 36, 23), CouleurChampLigne, Biseau::Releve);
    m_edFin = CreerChampDate(paMaxi, QStringLiteral("EdFin"), QRect(678, 8, 120, 23));

    m_ckL3 = new QCheckBox(QStringLiteral("Lissage"), paMaxi);
    m_ckL3->setObjectName(QStringLiteral("CkL3"));
    m_ckL3->setGeometry(597, 35, 58, 19);
    connect(m_ckL3, &QCheckBox::toggled, this, &TWdGraphe3::CkL3Change);
}

void TWdGraphe3::construireEvaluations()
{
    const struct {
        const char* etiquette;
        const char* texte;
        QPoint place;
        const char* panneau;
        QPoint coin;
    } evaluations[] = {
        {"Label2", "Eval. Max.", QPoint(688, 39), "PaEvMax", QPoint(744, 35)},
        {"Label3", "Eval. Min.", QPoint(693, 14), "PaEvMin", QPoint(744, 10)},
        {"Label4", "Eval. Pulse", QPoint(672, 14), "PaEvPulse", QPoint(744, 10)},
    };
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        const auto& e = evaluations[serie - 1];
        QFrame* panneau = m_panneaux[static_cast<size_t>(serie)];
        CreerEtiquette(panneau, QString::fromLatin1(e.etiquette), QString::fromLatin1(e.texte), e.place);
        m_paEval[static_cast<size_t>(serie)] = CreerPanneau(panneau, QString::fromLatin1(e.panneau),
                                                            QRect(e.coin, QSize(32, 23)), CouleurEval, Biseau::Enfonce);
    }
}

void TWdGraphe3::showEvent(QShowEvent* evenement)
{
    CentrerSurEcran(this);
    QDialog::showEvent(evenement);
    // A window coming back from the taskbar is not a new showing.
    if (!evenement->spontaneous())
        FormShow();
}

void TWdGraphe3::FormShow()
{
    m_dessin.prendreDimensions();
    m_position.ouvrir(m_tableau.ligneCourante());
    Redessiner(m_position.PosFin());
    m_paZ->setFocus();
    m_paT->setEnabled(true);
}

void TWdGraphe3::Redessiner(int P)
{
    m_lgFin = LgFinPour(P);
    m_lgDeb = LgDebPour(m_lgFin);
    m_edDeb->setText(TexteDateHeure(m_tableau, m_lgDeb));
    m_edFin->setText(TexteDateHeure(m_tableau, m_lgFin));
    DessinerFond();
    EffacerNbZeros(m_paZ);
    m_nbZeros = 0;
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        const Evaluation e = EvaluerSerie(m_tableau, serie, m_lgDeb, m_lgFin);
        m_evalDeb[static_cast<size_t>(serie)] = e.premier;
        m_evalFin[static_cast<size_t>(serie)] = e.dernier;
    }
    const Lectures lectures = LireSeries();
    AfficherNbZeros(m_paZ, m_nbZeros);
    DessinerCourbes(lectures);
    DessinerEvaluation();
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie)
        m_images[static_cast<size_t>(serie)]->update();
}

void TWdGraphe3::DessinerFond()
{
    m_dessin.DessinerFond();
}

Lectures TWdGraphe3::LireSeries()
{
    Lectures lectures = m_dessin.LireSeries(m_tableau, m_lgDeb);
    m_nbZeros = lectures.NbZeros;
    return lectures;
}

void TWdGraphe3::DessinerCourbes(const Lectures& lectures)
{
    m_paCurseur->move(BordGaucheCurseur(m_lgFin), m_paCurseur->y());
    m_paLgDeb->setText(QString::number(m_lgDeb));
    m_paLgFin->setText(QString::number(m_lgFin));
    m_dessin.DessinerCourbes(lectures, m_ckL3->isChecked());
}

void TWdGraphe3::DessinerEvaluation()
{
    m_dessin.DessinerEvaluation(m_evalDeb, m_evalFin);
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        const int fin = m_evalFin[static_cast<size_t>(serie)];
        m_paEval[static_cast<size_t>(serie)]->setText(fin > 0 ? QString::number(fin) : QString());
    }
}

void TWdGraphe3::afficherSouris(int serie, int x, int y)
{
    const std::optional<int> ligne = LigneSouris(m_lgDeb, x);
    if (!ligne) {
        m_paXY->setText(QStringLiteral("-"));
        return;
    }
    m_paXY->setText(QString::number(*ligne) + QLatin1Char('/') + QString::number(m_dessin.ValeurSouris(serie, y)));
}

void TWdGraphe3::ImgMaxiMouseMove(int x, int y)
{
    afficherSouris(SerieMaxi, x, y);
}

void TWdGraphe3::ImgMiniMouseMove(int x, int y)
{
    afficherSouris(SerieMini, x, y);
}

void TWdGraphe3::ImgPulseMouseMove(int x, int y)
{
    afficherSouris(SeriePulse, x, y);
}

void TWdGraphe3::SpDebutClick()
{
    m_position.premiere();
    Redessiner(m_position.PosFin());
}

void TWdGraphe3::SpM20Click()
{
    m_position.reculer(20);
    Redessiner(m_position.PosFin());
}

void TWdGraphe3::SpM1Click()
{
    m_position.reculer(1);
    Redessiner(m_position.PosFin());
}

void TWdGraphe3::SpP1Click()
{
    m_position.avancer(1);
    Redessiner(m_position.PosFin());
}

void TWdGraphe3::SpP20Click()
{
    m_position.avancer(20);
    Redessiner(m_position.PosFin());
}

void TWdGraphe3::SpFinClick()
{
    m_position.retour();
    Redessiner(m_position.PosFin());
}

void TWdGraphe3::CkL3Change()
{
    Redessiner(m_position.PosFin());
}

void TWdGraphe3::SpeedButton2Click()
{
    close();
}

void TWdGraphe3::SpeedButton1Click()
{
    CopierEtInformer(this, m_contexte.dialogues);
}
