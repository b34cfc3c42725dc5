#include "graphs/TWdGraphe.h"

#include "platform/Contexte.h"
#include "graphs/ControlesGraphe.h"
#include "graphs/ImageGraphe.h"
#include "platform/CopieEcran.h"
#include "journal/core/TableauMesures.h"
#include "platform/Dialogues.h"
#include "platform/FenetreFixe.h"
#include "platform/Panneau.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace {
constexpr int LargeurClient = 808;
constexpr int HauteurClient = 708;
// The image stands at (4, 4) in the client area; the controls over it are placed in client coordinates.
constexpr QPoint OrigineImage(4, 4);
} // namespace

TWdGraphe::TWdGraphe(const TableauMesures& tableau, const Contexte& contexte, QWidget* parent)
    : QDialog(parent), m_tableau(tableau), m_contexte(contexte)
{
    setObjectName(QStringLiteral("WdGraphe"));
    RendreFenetreFixe(this, QStringLiteral(" Graphe 1"), QSize(LargeurClient, HauteurClient));
    // The layout was designed around 13-pixel Cambria: labels and fields fit it to the pixel.
    setFont(Cambria(13));

    m_pa0 = new QFrame(this);
    m_pa0->setObjectName(QStringLiteral("Pa0"));
    m_pa0->setGeometry(0, 0, LargeurClient, HauteurClient);
    m_pa0->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pa0->setLineWidth(2);
    ColorerFond(m_pa0, CouleurCreme);

    // The image first, so that every control below lies over it.
    m_img = new ImageGraphe(m_dessin.image(), QStringLiteral("Img"), m_pa0);
    m_img->move(OrigineImage);
    connect(m_img, &ImageGraphe::sourisDeplacee, this, &TWdGraphe::ImgMouseMove);

    construireEntete();
    construireEvaluation();
    construireTableauOms();

    m_paPos = CreerPanneau(m_pa0, QStringLiteral("PaPos"), QRect(4, 692, 800, 12), CouleurBarrePosition);
    m_paCurseur = CreerPanneau(m_paPos, QStringLiteral("PaCurseur"), QRect(1, 2, 37, 8), CouleurCurseur);
}

void TWdGraphe::construireEntete()
{
    CreerEtiquette(m_pa0, QStringLiteral("Label1"), QStringLiteral("Début"), QPoint(8, 16));
    m_edDeb = CreerChampDate(m_pa0, QStringLiteral("EdDeb"), QRect(44, 12, 120, 23));
    m_paLgDeb =
        CreerPanneau(m_pa0, QStringLiteral("PaLgDeb"), QRect(168, 12, 36, 23), CouleurChampLigne, Biseau::Releve);
    m_paXY = CreerPanneau(m_pa0, QStringLiteral("PaXY"), QRect(208, 12, 60, 23), CouleurFaceBouton, Biseau::Enfonce);
    CreerEtiquette(m_pa0, QStringLiteral("Label4"), QStringLiteral("Valeurs à 0"), QPoint(272, 16));
    m_paZ = CreerPanneau(m_pa0, QStringLiteral("PaZ"), QRect(331, 12, 30, 23), CouleurZerosAucun, Biseau::Releve,
                         QStringLiteral("0"));
    m_paZ->setFont(Cambria(13));
    m_paZ->setFocusPolicy(Qt::ClickFocus);

    m_paT = CreerPanneau(m_pa0, QStringLiteral("PaT"), QRect(365, 10, 147, 26), CouleurFaceBouton, Biseau::Releve);
    const auto boutons = CreerNavigation(m_paT,
                                         {{{"SpDebut", " Début ", Navigation::Premiere},
                                           {"SpP20", " -20 ", Navigation::Recul20},
                                           {"SpP1", " -1 ", Navigation::Recul1},
                                           {"SpM1", " +1 ", Navigation::Avance1},
                                           {"SpM20", " +20 ", Navigation::Avance20},
                                           {"SpFin", " Fin ", Navigation::Retour}}},
                                         QSize(24, 23));
    connect(boutons[0], &QToolButton::clicked, this, &TWdGraphe::SpDebutClick);
    connect(boutons[1], &QToolButton::clicked, this, &TWdGraphe::SpP20Click);
    connect(boutons[2], &QToolButton::clicked, this, &TWdGraphe::SpP1Click);
    connect(boutons[3], &QToolButton::clicked, this, &TWdGraphe::SpM1Click);
    connect(boutons[4], &QToolButton::clicked, this, &TWdGraphe::SpM20Click);
    connect(boutons[5], &QToolButton::clicked, this, &TWdGraphe::SpFinClick);

    QToolButton* copie = CreerBouton(m_pa0, QStringLiteral("SpeedButton1"), QStringLiteral("cp écr."),
                                     QRect(520, 12, 46, 23), QStringLiteral(" Copie écran "));
    copie->setFont(Cambria(12, true));
    connect(copie, &QToolButton::clicked, this, &TWdGraphe::SpeedButton1Click);
    QToolButton* sortie =
        CreerBouton(m_pa0, QStringLiteral("SpeedButton8"), QStringLiteral("Sortie"), QRect(570, 12, 46, 23));
    sortie->setFont(Cambria(12, true));
    connect(sortie, &QToolButton::clicked, this, &TWdGraphe::SpeedButton8Click);

    CreerEtiquette(m_pa0, QStringLiteral("LaFin"), QStringLiteral("Fin"), QPoint(620, 16));
    m_paLgFin =
        CreerPanneau(m_pa0, QStringLiteral("PaLgFin"), QRect(640, 12, 36, 23), CouleurChampLigne, Biseau::Releve);
    m_edFin = CreerChampDate(m_pa0, QStringLiteral("EdFin"), QRect(680, 12, 120, 23));

    m_ckL1 = new QCheckBox(QStringLiteral("Lissage"), m_pa0);
    m_ckL1->setObjectName(QStringLiteral("CkL1"));
    m_ckL1->setGeometry(599, 35, 58, 19);
    connect(m_ckL1, &QCheckBox::toggled, this, &TWdGraphe::CkL1Change);
}

void TWdGraphe::construireEvaluation()
{
    CreerPanneau(m_pa0, QStringLiteral("Panel1"), QRect(178, 554, 40, 6), QColor(0xFF, 0x00, 0xFF));
    CreerEtiquette(m_pa0, QStringLiteral("Label5"),
                   QStringLiteral("Evaluation des valeurs de la fenêtre (Méthode des moindres carrés)"),
                   QPoint(224, 550), Cambria(13));
    const struct {
        const char* etiquette;
        const char* texte;
        QPoint place;
        const char* panneau;
        QPoint coin;
    } evaluations[] = {
        {"LaMax", "Maxima (Systole)", QPoint(178, 573), "PaEvMax", QPoint(272, 570)},
        {"LaMin", "Minima (Diastole)", QPoint(348, 573), "PaEvMin", QPoint(446, 569)},
        {"LaPulse", "Pulsation", QPoint(522, 573), "PaEvPulse", QPoint(575, 569)},
    };
    int serie = SerieMaxi;
    for (const auto& e : evaluations) {
        CreerEtiquette(m_pa0, QString::fromLatin1(e.etiquette), QString::fromLatin1(e.texte), e.place);
        QLabel* panneau = CreerPanneau(m_pa0, QString::fromLatin1(e.panneau), QRect(e.coin, QSize(32, 23)), CouleurEval,
                                       Biseau::Enfonce);
        panneau->setFont(Cambria(13, true));
        m_paEval[static_cast<size_t>(serie++)] = panneau;
    }
    CreerEtiquette(m_pa0, QStringLiteral("Label7"), QStringLiteral("mmHg"), QPoint(623, 574));
}

void TWdGraphe::construireTableauOms()
{
    CreerEtiquette(m_pa0, QStringLiteral("Label6"), QStringLiteral("Standard OMS"), QPoint(166, 606));
    CreerEtiquette(m_pa0, QStringLiteral("La10"), QStringLiteral("Systole"), QPoint(184, 637));
    CreerEtiquette(m_pa0, QStringLiteral("La20"), QStringLiteral("Diastole"), QPoint(184, 660));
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
    for (const auto& c : cases)
        CreerEtiquette(m_pa0, QString::fromLatin1(c.nom), QString::fromLatin1(c.texte), QPoint(c.x, c.y));
}

void TWdGraphe::showEvent(QShowEvent* evenement)
{
    CentrerSurEcran(this);
    QDialog::showEvent(evenement);
    // A window coming back from the taskbar is not a new showing.
    if (!evenement->spontaneous())
        FormShow();
}

void TWdGraphe::FormShow()
{
    setFixedSize(LargeurClient, HauteurClient);
    m_paZ->setFocus();
    m_paT->setEnabled(false);
    m_dessin.prendreDimensions();
    m_position.ouvrir(m_tableau.ligneCourante());
    Redessiner(m_position.PosFin());
    m_paZ->setFocus();
    m_paT->setEnabled(true);
}

void TWdGraphe::Redessiner(int P)
{
    m_lgFin = LgFinPour(P);
    m_lgDeb = LgDebPour(m_lgFin);
    m_edDeb->setText(TexteDateHeure(m_tableau, m_lgDeb));
    m_edFin->setText(TexteDateHeure(m_tableau, m_lgFin));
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
    m_img->update();
    m_paZ->setFocus();
}

void TWdGraphe::DessinerFond()
{
    m_dessin.DessinerFond();
}

Lectures TWdGraphe::LireSeries()
{
    Lectures lectures = m_dessin.LireSeries(m_tableau, m_lgDeb);
    m_nbZeros = lectures.NbZeros;
    return lectures;
}

void TWdGraphe::DessinerCourbes(const Lectures& lectures)
{
    m_paCurseur->move(BordGaucheCurseur(m_lgFin), m_paCurseur->y());
    m_dessin.DessinerCourbes(lectures, m_ckL1->isChecked());
}

void TWdGraphe::DessinerEvaluation()
{
    m_dessin.DessinerEvaluation(m_evalDeb, m_evalFin);
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        const int fin = m_evalFin[static_cast<size_t>(serie)];
        m_paEval[static_cast<size_t>(serie)]->setText(fin > 0 ? QString::number(fin) : QString());
    }
}

void TWdGraphe::ImgMouseMove(int x, int y)
{
    const std::optional<int> ligne = LigneSouris(m_lgDeb, x);
    if (!ligne) {
        m_paXY->setText(QStringLiteral("-"));
        return;
    }
    m_paXY->setText(QString::number(*ligne) + QLatin1Char('/') + QString::number(m_dessin.ValeurSouris(y)));
}

void TWdGraphe::SpDebutClick()
{
    m_position.premiere();
    Redessiner(m_position.PosFin());
}

void TWdGraphe::SpP20Click()
{
    m_position.reculer(20);
    Redessiner(m_position.PosFin());
}

void TWdGraphe::SpP1Click()
{
    m_position.reculer(1);
    Redessiner(m_position.PosFin());
}

void TWdGraphe::SpM1Click()
{
    m_position.avancer(1);
    Redessiner(m_position.PosFin());
}

void TWdGraphe::SpM20Click()
{
    m_position.avancer(20);
    Redessiner(m_position.PosFin());
}

void TWdGraphe::SpFinClick()
{
    m_position.retour();
    Redessiner(m_position.PosFin());
}

void TWdGraphe::CkL1Change()
{
    Redessiner(m_position.PosFin());
}

void TWdGraphe::SpeedButton8Click()
{
    close();
}

void TWdGraphe::SpeedButton1Click()
{
    CopierEtInformer(this, m_contexte.dialogues);
}
