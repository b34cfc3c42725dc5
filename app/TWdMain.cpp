#include "app/TWdMain.h"

#include "app/Contexte.h"
#include "app/core/ImageHorloge.h"
#include "app/PanneauSaisie.h"
#include "graphs/TWdGraphe.h"
#include "graphs/TWdGraphe3.h"
#include "help/CopieEcran.h"
#include "help/TWdAide.h"
#include "importer/ImportMesures.h"
#include "journal/core/FichierProduits.h"
#include "journal/core/FichierConfig.h"
#include "journal/core/FichierCsv.h"
#include "journal/core/FichierData.h"
#include "journal/core/TableauMesures.h"
#include "platform/Dialogues.h"
#include "platform/EnteteFixe.h"
#include "platform/FenetreFixe.h"
#include "platform/Icones.h"
#include "platform/Panneau.h"
#include "platform/core/AccesFichiers.h"
#include "platform/core/Horloge.h"
#include "platform/core/RepertoireProgramme.h"
#include "products/TWdProduits.h"
#include "report/RapportMedecin.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QIODevice>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

namespace {
const QColor Creme(0xFF, 0xFB, 0xF0);
const QColor RougeClair(0xFF, 0x7D, 0x7D);
const QString QuestionNouveauFichier =
    QStringLiteral("Création d'un nouveau fichier de données (Oui=Yes, Non=No) ?   ");
const QString QuestionEffacerLigne = QStringLiteral("       Effacer la ligne courante ? ");
const QString MessageProduitsImpossible = QStringLiteral("Sauvegarde du fichier Sydicardo.prd impossible.");

// Gives the grid's wheel to the main window: one notch, one row.
class FiltreMolette : public QObject {
public:
    explicit FiltreMolette(TWdMain* fenetre) : QObject(fenetre), m_fenetre(fenetre) {}

    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::Wheel)
            return false;
        const int angle = static_cast<QWheelEvent*>(evenement)->angleDelta().y();
        if (angle == 0)
            return false;  // sideways: the grid scrolls its columns
        // Fine-grained wheels send parts of a notch: they add up.
        m_reste += angle;
        const int crans = m_reste / QWheelEvent::DefaultDeltasPerStep;
        m_reste -= crans * QWheelEvent::DefaultDeltasPerStep;
        if (crans != 0)
            m_fenetre->StringGrid1MouseWheel(crans);
        return true;
    }

private:
    TWdMain* m_fenetre;
    int m_reste = 0;
};
const QString NomDataDefaut = QStringLiteral("SyDiCardo.dat");
const QString NomConfig = QStringLiteral("SyDiCardo.ini");
const QString NomCsv = QStringLiteral("Sydicardo.csv");
const QString FiltreData = QStringLiteral("Fichiers Data (*.dat);;Tous les fichiers (*.*)");
const QString QuestionNonSauvegarde =
    QStringLiteral("Le tableau contient des mesures non sauvegardées. Les sauvegarder ?");

QString NomSeul(const QString& chemin)
{
    return QFileInfo(chemin).fileName();
}

QString MessageSauvegardeImpossible(const QString& chemin)
{
    return QStringLiteral("Sauvegarde du fichier ") + NomSeul(chemin) + QStringLiteral(" impossible.");
}

QString MessageLectureImpossible(const QString& chemin)
{
    return QStringLiteral("Lecture du fichier \"") + NomSeul(chemin) + QStringLiteral("\" impossible.");
}

QString MessageTextesMalCodes(const QString& chemin, int nombre)
{
    return QStringLiteral("Le fichier \"") + NomSeul(chemin) + QStringLiteral("\" contient ") +
           QString::number(nombre) +
           QStringLiteral(" texte(s) mal codé(s) : leurs caractères illisibles sont remplacés par \"\uFFFD\".");
}

// The digits of a text, in their order.
QString Chiffres(const QString& texte)
{
    QString chiffres;
    for (QChar c : texte)
        if (EstNombre(QString(c)))
            chiffres += c;
    return chiffres;
}
}

TWdMain::TWdMain(const Contexte& contexte, QWidget* parent)
    : QMainWindow(parent), m_contexte(contexte), m_tableau(new TableauMesures(this)),
      m_image(std::make_unique<ImageFichier>()),
      m_imageHorloge(std::make_unique<ImageHorloge>())
{
    setObjectName(QStringLiteral("WdMain"));
    setWindowTitle(TitreProgramme);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    m_pa0 = new QFrame(this);
    m_pa0->setObjectName(QStringLiteral("Pa0"));
    m_pa0->setFixedSize(LargeurClient, HauteurClient);
    m_pa0->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setCentralWidget(m_pa0);

    m_pa1 = CreerPanneau(m_pa0, QStringLiteral("Pa1"), QRect(2, 2, 464, 268), QColor(0xBB, 0xBB, 0xFF), Biseau::Enfonce);
    m_pa2 = CreerPanneau(m_pa0, QStringLiteral("Pa2"), QRect(466, 2, 304, 304), Creme, Biseau::Enfonce);
    m_pa4 = CreerPanneau(m_pa0, QStringLiteral("Pa4"), QRect(2, 270, 464, 36), Creme);
    m_pa3 = CreerPanneau(m_pa0, QStringLiteral("Pa3"), QRect(2, 306, 768, 362), Creme);

    m_saisie = new PanneauSaisie(m_pa1);
    construireMenu();
    construireBarre();
    construireGrille();
    construireHorloge();
    relierSaisie();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(960);
    connect(m_timer1, &QTimer::timeout, this, &TWdMain::Timer1Timer);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(400);
    connect(m_timer2, &QTimer::timeout, this, &TWdMain::Timer2Timer);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TWdMain::~TWdMain() = default;

void TWdMain::setFenetres(TWdGraphe* graphe, TWdProduits* produits, TWdGraphe3* graphe3, TWdAide* aide)
{
    m_wdGraphe = graphe;
    m_wdProduits = produits;
    m_wdGraphe3 = graphe3;
    m_wdAide = aide;
    if (m_wdProduits)
        connect(m_wdProduits, &TWdProduits::sortie, this, &TWdMain::AfficherProduits);
}

void TWdMain::relierSaisie()
{
    connect(m_saisie, &PanneauSaisie::pulsationValidee, this, &TWdMain::EnregistrerMesure);
    connect(m_saisie, &PanneauSaisie::dateHeureValidee, this, &TWdMain::SpValClick);
    connect(m_saisie, &PanneauSaisie::produitClique, this,
            [this](int numero) { numero == 1 ? EdProduit1Click() : EdProduit2Click(); });
    connect(m_grille, &QTableView::clicked, this, &TWdMain::StringGrid1Click);
    auto* molette = new FiltreMolette(this);
    m_grille->viewport()->installEventFilter(molette);
    m_grille->verticalHeader()->viewport()->installEventFilter(molette);
}

void TWdMain::construireMenu()
{
    QMenuBar* barre = menuBar();
    barre->setObjectName(QStringLiteral("MainMenu1"));
    auto action = [this](QWidget* dans, const char* nom, const QString& texte, void (TWdMain::*gestionnaire)()) {
        auto* a = new QAction(texte, this);
        a->setObjectName(QString::fromLatin1(nom));
        connect(a, &QAction::triggered, this, gestionnaire);
        dans->addAction(a);
        return a;
    };
    QMenu* fichier = barre->addMenu(QStringLiteral("&Fichier"));
    fichier->setObjectName(QStringLiteral("MenuItem1"));
    action(fichier, "MenuItem2", QStringLiteral("&Sauver, fichier Data (.dat)"), &TWdMain::MenuItem2Click);
    action(fichier, "MenuItem3", QStringLiteral("Sauver, en type &CSV (.csv)"), &TWdMain::MenuItem3Click);
    action(fichier, "MenuItem4", QStringLiteral("&Lire, fichier &Data (.dat)"), &TWdMain::MenuItem4Click);
    action(fichier, "MenuItem5", QStringLiteral("Lire, fichier CS&V (.csv)"), &TWdMain::MenuItem5Click);
    action(fichier, "MenuItem14", QStringLiteral("&Importer des mesures d'un autre appareil..."),
           &TWdMain::MenuItem14Click);
    action(fichier, "MenuItem11", QStringLiteral("&Nouveau fichier Data (.dat)"), &TWdMain::MenuItem11Click);
    action(fichier, "MenuItem13", QStringLiteral("&Rapport pour le médecin (PDF)"), &TWdMain::MenuItem13Click);
    action(fichier, "MenuItem6", QStringLiteral("&Quitter"), &TWdMain::MenuItem6Click);
    action(barre, "MenuItem9", QStringLiteral("&Graphe 3"), &TWdMain::MenuItem9Click);
    action(barre, "MenuItem7", QStringLiteral("G&raphe 1"), &TWdMain::MenuItem7Click);
    QMenu* configuration = barre->addMenu(QStringLiteral("&Configuration"));
    configuration->setObjectName(QStringLiteral("MenuItem8"));
    action(configuration, "MenuItem10", QStringLiteral("&Produits"), &TWdMain::MenuItem10Click);
    action(barre, "MenuItem12", QStringLiteral("&Aide"), &TWdMain::MenuItem12Click);
}

QToolButton* TWdMain::bouton(const QString& nom, const QString& texte, const QString& bulle, QRect place)
{
    auto* b = new QToolButton(m_pa4);
    b->setObjectName(nom);
    b->setText(texte);
    b->setToolTip(bulle);
    b->setGeometry(place);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    return b;
}

void TWdMain::construireBarre()
{
    auto* ligne = new QLabel(QStringLiteral("Ligne"), m_pa4);
    ligne->setObjectName(QStringLiteral("Label4"));
    ligne->move(5, 11);
    ligne->adjustSize();
    m_paY = CreerPanneau(m_pa4, QStringLiteral("PaY"), QRect(40, 9, 38, 19), QColor(0xCC, 0xE8, 0xFF), Biseau::Enfonce,
                         QStringLiteral("10000"));

    connect(bouton(QStringLiteral("SpeedButton3"), QStringLiteral("Vide"), QStringLiteral(" Prochain champ vide "),
                   QRect(82, 1, 34, 34)),
            &QToolButton::clicked, this, &TWdMain::SpeedButton3Click);
    connect(bouton(QStringLiteral("SpdEffLigne"), QStringLiteral("Effacer ligne"), QString(), QRect(116, 2, 76, 33)),
            &QToolButton::clicked, this, &TWdMain::SpdEffLigneClick);
    connect(bouton(QStringLiteral("SpeedButton1"), QStringLiteral("Ecr."), QStringLiteral(" Copie écran "),
                   QRect(194, 1, 29, 34)),
            &QToolButton::clicked, this, &TWdMain::SpeedButton1Click);
    connect(bouton(QStringLiteral("SpeedButton4"), QStringLiteral("Gr3"), QStringLiteral(" Graphe 3 "),
                   QRect(223, 1, 32, 34)),
            &QToolButton::clicked, this, &TWdMain::SpeedButton4Click);
    connect(bouton(QStringLiteral("SpeedButton2"), QStringLiteral("Gr1"), QStringLiteral(" Graphe 1 "),
                   QRect(255, 1, 32, 34)),
            &QToolButton::clicked, this, &TWdMain::SpeedButton2Click);

    struct Fleche {
        const char* nom;
        const char* bulle;
        int x;
        Icone icone;
        void (TWdMain::*gestionnaire)();
    };
    const Fleche fleches[] = {
        {"SpDebut", "  1 ère ligne  ", 289, Icone::Premier, &TWdMain::SpDebutClick},
        {"SpHaut", " Haut ", 323, Icone::Haut, &TWdMain::SpHautClick},
        {"SpBas", " Bas ", 357, Icone::Bas, &TWdMain::SpBasClick},
        {"SpFin", "  Dernière ligne non vide  ", 391, Icone::Dernier, &TWdMain::SpFinClick},
    };
    for (const Fleche& f : fleches) {
        QToolButton* b = bouton(QString::fromLatin1(f.nom), QString(), QString::fromUtf8(f.bulle), QRect(f.x, 1, 34, 34));
        b->setIcon(DessinerIcone(f.icone));
        connect(b, &QToolButton::clicked, this, f.gestionnaire);
    }
    QToolButton* sauve = bouton(QStringLiteral("SpSauve"), QString(), QString(), QRect(427, 1, 34, 34));
    sauve->setIcon(DessinerIcone(Icone::Disquette));
    connect(sauve, &QToolButton::clicked, this, &TWdMain::SpSauveClick);
}

void TWdMain::construireGrille()
{
    m_grille = new QTableView(m_pa3);
    m_grille->setObjectName(QStringLiteral("StringGrid1"));
    m_grille->setVerticalHeader(new EnteteFixe(Qt::Vertical, m_grille));
    m_grille->setHorizontalHeader(new EnteteFixe(Qt::Horizontal, m_grille));
    m_grille->setGeometry(0, 0, 768, 362);
    m_grille->setModel(m_tableau);
    m_grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grille->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grille->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_grille->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_grille->setWordWrap(false);
    m_grille->viewport()->setCursor(Qt::PointingHandCursor);
    QHeaderView* lignes = m_grille->verticalHeader();
    lignes->setSectionResizeMode(QHeaderView::Fixed);
    lignes->setMinimumSectionSize(1);
    lignes->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QHeaderView* titres = m_grille->horizontalHeader();
    titres->setSectionResizeMode(QHeaderView::Fixed);
    titres->setMinimumSectionSize(1);
    titres->setHighlightSections(false);
    lignes->setHighlightSections(false);
    setCouleurGrille(Creme);
    suivreSelectionGrille();
}

void TWdMain::suivreSelectionGrille()
{
    connect(m_tableau, &TableauMesures::ligneCouranteChangee, this, [this](int ligne) {
        const QModelIndex index = m_tableau->index(ligne - 1, 0);
        if (m_grille->currentIndex().row() != ligne - 1)
            m_grille->setCurrentIndex(index);
        m_grille->selectRow(ligne - 1);
        m_grille->scrollTo(index);
    });
    connect(m_grille->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& courant) {
                if (courant.isValid())
                    m_tableau->setLigneCourante(courant.row() + 1);
            });
    // Replacing the whole table resets the view's selection: show the current row again.
    connect(m_tableau, &QAbstractItemModel::modelReset, this,
            [this] { m_grille->selectRow(m_tableau->ligneCourante() - 1); });
}

void TWdMain::construireHorloge()
{
    m_img1 = new QLabel(m_pa2);
    m_img1->setObjectName(QStringLiteral("Img1"));
    m_img1->setGeometry(2, 2, ImageHorloge::Taille, ImageHorloge::Taille);
    // The time lies over the picture, below its centre.
    m_paHr = CreerPanneau(m_pa2, QStringLiteral("PaHr"), QRect(105, 200, 94, 26), Creme, Biseau::Enfonce);
    m_paHr->setFont(Cambria(19));
}

void TWdMain::setCouleurGrille(const QColor& couleur)
{
    QPalette palette = m_grille->palette();
    palette.setColor(QPalette::Base, couleur);
    m_grille->setPalette(palette);
}

QColor TWdMain::couleurGrille() const { return m_grille->palette().color(QPalette::Base); }

void TWdMain::showEvent(QShowEvent* evenement)
{
    QMainWindow::showEvent(evenement);
    if (m_montree)
        return;
    m_montree = true;
    CentrerSurEcran(this);
    FormShow();
}

void TWdMain::closeEvent(QCloseEvent* evenement)
{
    if (!ProposerSauvegarde()) {
        evenement->ignore();
        return;
    }
    FormClose();
    evenement->accept();
}

void TWdMain::FormShow()
{
    m_repertoire = RepertoireProgramme(m_contexte.dossierExecutable, m_contexte.dossierUtilisateur);
    ConstruireCadran();
    InitTableau();
    if (m_wdProduits)
        m_wdProduits->InitProduits();
    ViderImage();
    ViderSaisie();
    LireConfig();
    LireProduits();
    if (QFileInfo::exists(m_nomFichier)) {
        LireFichier();
        AfficherTitre();
    } else if (m_contexte.dialogues.question(this, QuestionNouveauFichier) == Dialogues::Reponse::Oui) {
        setCouleurGrille(Creme);
        NouveauFichier();
    } else {
        // The default file is read rather than left to be replaced by the next save.
        m_nomFichier = m_repertoire + NomDataDefaut;
        if (!QFileInfo::exists(m_nomFichier) || !LireFichier())
            setCouleurGrille(RougeClair);
        AfficherTitre();
    }
    InitialiserAiguilles();
    m_timer1->start();
    m_timer2->start();
    AfficherLigne();
    InitSaisie();
}

void TWdMain::FormClose() { SauverConfig(); }

void TWdMain::AfficherTitre()
{
    setWindowTitle(TitreProgramme + QStringLiteral("    -    ") + QFileInfo(m_nomFichier).fileName());
}

// Measurement table

void TWdMain::InitTableau()
{
    for (int c = 1; c < TableauMesures::NbColonnes; ++c)
        m_grille->setColumnWidth(c - 1, TableauMesures::largeurColonne(c));
    m_grille->verticalHeader()->setDefaultSectionSize(19);
    m_grille->verticalHeader()->setFixedWidth(TableauMesures::largeurColonne(0));
    m_grille->horizontalHeader()->setFixedHeight(19);
    ViderTableau();
}

void TWdMain::ViderTableau()
{
    setCouleurGrille(Creme);
    m_tableau->vider();
    m_grille->selectRow(0);
    AfficherNumLigne();
}

void TWdMain::AfficherNumLigne() { m_paY->setText(QString::number(m_tableau->ligneCourante())); }

int TWdMain::DerniereLigneRemplie(int debut) const { return m_tableau->derniereLigneRemplie(debut); }

void TWdMain::AllerFinDonnees()
{
    const int cible = m_tableau->ligneFinDonnees();
    // Showing the row below first leaves one row of margin under the target.
    if (cible < TableauMesures::NbLignes)
        m_grille->scrollTo(m_tableau->index(cible, 0));
    m_tableau->setLigneCourante(cible);
}

int TWdMain::LigneIncompleteSuivante() const { return m_tableau->ligneIncompleteSuivante(); }

// Entry fields

void TWdMain::ViderSaisie() { m_saisie->ViderSaisie(); }

void TWdMain::InitSaisie() { m_saisie->InitSaisie(); }

void TWdMain::CouleurPad() { m_saisie->CouleurPad(); }

int TWdMain::ChampActif() const { return m_saisie->ChampActif(); }

void TWdMain::setChampActif(int champ) { m_saisie->setChampActif(champ); }

void TWdMain::CalculerDelta() { m_saisie->CalculerDelta(); }

void TWdMain::AfficherLigne()
{
    const int r = m_tableau->ligneCourante();
    AfficherNumLigne();
    InitSaisie();
    m_saisie->afficherValeurs(m_tableau->cellule(TableauMesures::ColMaxi, r),
                              m_tableau->cellule(TableauMesures::ColMini, r),
                              m_tableau->cellule(TableauMesures::ColPulse, r));
    if (m_saisie->modeManuel())
        m_saisie->afficherDateHeure(m_tableau->cellule(TableauMesures::ColDate, r),
                                    m_tableau->cellule(TableauMesures::ColHeure, r));
    setChampActif(PanneauSaisie::Maxi);
    m_saisie->SelectionnerChamp();
}

// Recording and correcting readings

void TWdMain::EnregistrerMesure()
{
    const int r = m_tableau->ligneCourante();
    // The moment of recording, in both modes: the date and time fields are not read.
    const QDateTime instant = m_contexte.horloge.maintenant();
    TableauMesures::Ligne ligne;
    ligne[TableauMesures::ColDate - 1] = TexteDate(instant.date());
    ligne[TableauMesures::ColHeure - 1] = TexteHeure(instant.time());
    ligne[TableauMesures::ColMaxi - 1] = m_saisie->maxi();
    ligne[TableauMesures::ColMini - 1] = m_saisie->mini();
    ligne[TableauMesures::ColPulse - 1] = m_saisie->pulse();
    // Product i goes to column 5 + i, that is index 4 + i of the row.
    for (int i = 1; i <= TableauMesures::NbProduits; ++i) {
        const QString nom = m_wdProduits ? m_wdProduits->produit(i) : QString();
        ligne[static_cast<size_t>(TableauMesures::ColProduit1 - 2 + i)] = nom;
    }
    m_tableau->setLigne(r, ligne);
    ViderSaisie();
    if (r < TableauMesures::NbLignes)
        m_tableau->setLigneCourante(r + 1);
    AfficherNumLigne();
}

void TWdMain::BasculerDateHeure() { m_saisie->BasculerDateHeure(); }

void TWdMain::ValiderDateHeure()
{
    const int r = m_tableau->ligneCourante();
    m_tableau->setCellule(TableauMesures::ColDate, r, m_saisie->dateSaisie());
    m_tableau->setCellule(TableauMesures::ColHeure, r, m_saisie->completerHeure());
}

void TWdMain::RafraichirDateHeure() { RafraichirDateHeure(m_contexte.horloge.maintenant()); }

void TWdMain::RafraichirDateHeure(const QDateTime& instant) { m_saisie->RafraichirDateHeure(instant); }

void TWdMain::StringGrid1Click()
{
    AfficherLigne();
    CalculerDelta();
}

void TWdMain::ChDTreelChange() { BasculerDateHeure(); }

void TWdMain::SpValClick() { ValiderDateHeure(); }

// Table navigation and deletion

void TWdMain::EffacerLigne() { m_tableau->setLigne(m_tableau->ligneCourante(), TableauMesures::Ligne{}); }

void TWdMain::StringGrid1MouseWheel(int crans)
{
    m_tableau->setLigneCourante(m_tableau->ligneCourante() - crans);
    AfficherNumLigne();
}

// Files

const AccesFichiers& TWdMain::fichiers() const
{
    return m_contexte.fichiers ? *m_contexte.fichiers : AccesFichiers::disque();
}

void TWdMain::ViderImage()
{
    m_image->vider();
}

void TWdMain::TableauVersImage()
{
    m_image->copierLignes(m_tableau->lignes());
}

bool TWdMain::SauverFichier(const QString& chemin)
{
    TableauVersImage();
    if (fichiers().remplacer(chemin, m_image->octets()) != AccesFichiers::Ecriture::Reussie) {
        m_contexte.dialogues.information(this, MessageSauvegardeImpossible(chemin));
        return false;
    }
    m_tableau->marquerSauve();
    return true;
}

bool TWdMain::LireFichier()
{
    LectureData lecture = LireFichierData(m_nomFichier, fichiers());
    if (lecture.etat != LectureData::Etat::Reussie) {
        m_tableau->setLigneCourante(1);
        AfficherNumLigne();
        m_contexte.dialogues.information(this, MessageLectureImpossible(m_nomFichier));
        return false;
    }
    *m_image = std::move(lecture.image);
    afficherImage(m_nomFichier);
    return true;
}

void TWdMain::afficherImage(const QString& chemin)
{
    int malCodes = 0;
    m_tableau->remplacerTout(m_image->lignes(&malCodes));
    m_tableau->marquerSauve();
    m_tableau->setLigneCourante(1);
    AllerFinDonnees();
    AfficherNumLigne();
    if (malCodes > 0)
        m_contexte.dialogues.information(this, MessageTextesMalCodes(chemin, malCodes));
}

void TWdMain::NouveauFichier()
{
    const QString date = TexteDate(m_contexte.horloge.maintenant().date());
    const QString heure = TexteHeure(m_contexte.horloge.maintenant().time());
    const QString nom =
        QStringLiteral("SyDiCardo-") + Chiffres(date) + QLatin1Char('-') + Chiffres(heure) + QStringLiteral(".dat");
    const QString chemin = m_repertoire + nom;
    const QString finLigne = QStringLiteral("\t\n");
    m_contexte.dialogues.information(this, QStringLiteral("Date   : ") + date + finLigne + QStringLiteral("Heure : ") +
                                               heure + finLigne + finLigne +
                                               QStringLiteral("Nouveau fichier de données : ") + nom);
    // The table is already emptied: were the previous file kept as the current one,
    // the next save would replace that journal with the empty table. So the new name
    // stays the current file even when it could not be created, and the light-red
    // grid says the table is kept in no file yet.
    if (!SauverFichier(chemin))
        setCouleurGrille(RougeClair);
    m_nomFichier = chemin;
    AfficherTitre();
    if (m_contexte.dialogues.question(this, QStringLiteral("Ré-initialiser le fichier des produits ?")) ==
        Dialogues::Reponse::Oui)
        ReinitProduits();
}

void TWdMain::SauverCSV()
{
    const QString debut = QStringLiteral("          ");
    switch (fichiers().remplacer(m_repertoire + NomCsv, ExporterCsv(m_tableau->lignes()))) {
    case AccesFichiers::Ecriture::OuvertureImpossible:
        m_contexte.dialogues.information(this,
                                         debut + QStringLiteral("Ouverture du fichier Sydicardo.csv impossible."));
        break;
    case AccesFichiers::Ecriture::EcritureImpossible:
        m_contexte.dialogues.information(this, debut + MessageSauvegardeImpossible(NomCsv));
        break;
    case AccesFichiers::Ecriture::Reussie:
        m_contexte.dialogues.information(this, debut + QStringLiteral("Sauvegarde en format CSV terminé."));
        break;
    }
}

void TWdMain::LireCSV()
{
    if (m_contexte.dialogues.question(this, QStringLiteral("Charger un fichier de données CSV ?")) !=
        Dialogues::Reponse::Oui)
        return;
    const QString chemin = m_contexte.dialogues.ouvrirFichier(this, m_repertoire, QStringLiteral("*.csv"), FiltreData);
    if (chemin.isEmpty())
        return;
    const std::unique_ptr<QIODevice> fichier = fichiers().ouvrirLecture(chemin);
    ImportCsv import;
    if (fichier)
        import = ImporterCsv(*fichier, m_tableau->lignes());
    if (!import.reussi) {
        m_contexte.dialogues.information(this, MessageLectureImpossible(chemin));
        return;
    }
    m_tableau->remplacerTout(import.lignes);
    const QString finLigne = QStringLiteral("\t\n");
    m_contexte.dialogues.information(this, QStringLiteral("    Lecture du fichier CSV terminé.") + finLigne + finLigne +
                                               QStringLiteral("    Les données ne seront sauvées que lorsque vous ") +
                                               finLigne +
                                               QStringLiteral("    aurez cliqué sur le bouton de sauvegarde."));
    if (import.textesMalCodes > 0)
        m_contexte.dialogues.information(this, MessageTextesMalCodes(chemin, import.textesMalCodes));
}

void TWdMain::LireConfig()
{
    m_nomFichier = m_repertoire + NomDataDefaut;
    const LectureConfig config = LireFichierConfig(m_repertoire + NomConfig, fichiers());
    if (config.etat == LectureConfig::Etat::Absent)
        return;
    if (config.etat == LectureConfig::Etat::Illisible) {
        m_contexte.dialogues.information(
            this,
            QStringLiteral("Lecture du fichier SyDiCardo.ini impossible : les réglages par défaut sont utilisés."));
        return;
    }
    if (!config.nom.isEmpty())
        m_nomFichier = config.nom;
    if (m_wdAide)
        m_wdAide->CkAide()->setChecked(config.aideFermee);
    AfficherTitre();
}

void TWdMain::SauverConfig()
{
    const bool aideFermee = m_wdAide && m_wdAide->CkAide()->isChecked();
    if (SauverFichierConfig(m_repertoire + NomConfig, m_nomFichier, aideFermee, fichiers()) !=
        AccesFichiers::Ecriture::Reussie)
        m_contexte.dialogues.information(this, MessageSauvegardeImpossible(NomConfig));
}

bool TWdMain::ProposerSauvegarde()
{
    if (!m_tableau->estModifie())
        return true;
    switch (m_contexte.dialogues.questionAnnulable(this, QuestionNonSauvegarde)) {
    case Dialogues::Reponse::Oui:
        return SauverFichier(m_nomFichier);
    case Dialogues::Reponse::Non:
        return true;
    default:
        return false;
    }
}

void TWdMain::LireProduits()
{
    if (!m_wdProduits)
        return;
    const QString chemin = m_repertoire + NomFichierProduits;
    m_wdProduits->setCheminFichier(chemin);
    m_wdProduits->RemplacerProduits(LireFichierProduits(chemin, fichiers()));
    m_wdProduits->SelectionnerLigne(0);
    m_wdProduits->AfficherCompteur();
    AfficherProduits();
}

void TWdMain::ReinitProduits()
{
    if (!m_wdProduits)
        return;
    // The counter and the product fields keep their texts until the products
    // window is left with "Sortie".
    const QString chemin = m_repertoire + NomFichierProduits;
    m_wdProduits->setCheminFichier(chemin);
    m_wdProduits->RemplacerProduits(QStringList(NbProduits, QString()));
    if (!EcrireFichierProduits(chemin, m_wdProduits->produits(), fichiers()))
        m_contexte.dialogues.information(this, MessageProduitsImpossible);
}

void TWdMain::AfficherProduits()
{
    if (m_wdProduits)
        m_saisie->afficherProduits(m_wdProduits->produit(1), m_wdProduits->produit(2));
}

// Clock

void TWdMain::ConstruireCadran()
{
    m_imageHorloge->ConstruireCadran();
    m_img1->setPixmap(QPixmap::fromImage(m_imageHorloge->image()));
}

// No hand is drawn yet: the first tick overdraws these positions, then draws the hands.
void TWdMain::InitialiserAiguilles()
{
    const QTime maintenant = m_contexte.horloge.maintenant().time();
    const int heure = maintenant.hour() > 11 ? maintenant.hour() - 12 : maintenant.hour();
    m_imageHorloge->MemoriserHeure(heure, maintenant.minute(), maintenant.second());
}

void TWdMain::Timer1Timer()
{
    m_imageHorloge->EffacerAiguilles();
    const QDateTime instant = m_contexte.horloge.maintenant();
    const QTime maintenant = instant.time();
    m_imageHorloge->MemoriserHeure(maintenant.hour(), maintenant.minute(), maintenant.second());
    RafraichirDateHeure(instant);
    m_paHr->setText(TexteHeure(maintenant));
    m_imageHorloge->DessinerAiguilles();
    m_img1->setPixmap(QPixmap::fromImage(m_imageHorloge->image()));
}

void TWdMain::Timer2Timer()
{
    m_timer2->stop();
    // Already open from the menu: the start-up opening is dropped, not queued.
    if (m_wdAide && !m_wdAide->CkAide()->isChecked() && !m_wdAide->isVisible())
        m_contexte.dialogues.montrerModal(m_wdAide);
}

// Menu and toolbar

void TWdMain::MenuItem2Click()
{
    SauverFichier(m_nomFichier);
}

void TWdMain::MenuItem3Click()
{
    SauverCSV();
}

void TWdMain::MenuItem4Click()
{
    const QString chemin = m_contexte.dialogues.ouvrirFichier(this, m_repertoire, QStringLiteral("*.dat"), FiltreData);
    if (chemin.isEmpty() || QFileInfo(chemin).suffix().toLower() != QStringLiteral("dat"))
        return;
    if (!ProposerSauvegarde())
        return;
    // Read first: a file that cannot be read leaves the table and the current file as they were.
    LectureData lecture = LireFichierData(chemin, fichiers());
    if (lecture.etat != LectureData::Etat::Reussie) {
        m_contexte.dialogues.information(this, MessageLectureImpossible(chemin));
        return;
    }
    m_nomFichier = chemin;
    *m_image = std::move(lecture.image);
    ViderSaisie();
    ViderTableau();
    afficherImage(chemin);
    InitSaisie();
    AfficherNumLigne();
    AfficherTitre();
}

void TWdMain::MenuItem5Click()
{
    LireCSV();
}

void TWdMain::MenuItem14Click()
{
    ImporterMesures(this, *m_tableau, m_repertoire, m_contexte.dialogues, fichiers());
}

void TWdMain::MenuItem6Click() { close(); }

void TWdMain::MenuItem7Click() { SpeedButton2Click(); }

void TWdMain::MenuItem9Click() { SpeedButton4Click(); }

void TWdMain::MenuItem10Click()
{
    if (m_wdProduits)
        m_contexte.dialogues.montrerModal(m_wdProduits);
}

void TWdMain::MenuItem11Click()
{
    if (m_contexte.dialogues.question(this, QStringLiteral("   Nouveau fichier de données Data (O/N) ?")) !=
        Dialogues::Reponse::Oui)
        return;
    if (!ProposerSauvegarde())
        return;
    InitTableau();
    // The user has settled the fate of the previous readings above.
    m_tableau->marquerSauve();
    ViderImage();
    ViderSaisie();
    NouveauFichier();
    InitSaisie();
}

void TWdMain::MenuItem13Click() { EcrireRapportMedecin(this, *m_tableau, m_contexte, m_repertoire, m_nomFichier); }

void TWdMain::MenuItem12Click()
{
    if (m_wdAide)
        m_contexte.dialogues.montrerModal(m_wdAide);
}

void TWdMain::SpeedButton1Click()
{
    CopierEtInformer(this, m_contexte.dialogues);
}

void TWdMain::SpeedButton2Click()
{
    if (m_wdGraphe)
        m_contexte.dialogues.montrerModal(m_wdGraphe);
}

void TWdMain::SpeedButton3Click()
{
    m_tableau->setLigneCourante(LigneIncompleteSuivante());
    AfficherNumLigne();
}

void TWdMain::SpeedButton4Click()
{
    if (m_wdGraphe3)
        m_contexte.dialogues.montrerModal(m_wdGraphe3);
}

void TWdMain::SpdEffLigneClick()
{
    if (m_contexte.dialogues.question(this, QuestionEffacerLigne) == Dialogues::Reponse::Oui)
        EffacerLigne();
}

void TWdMain::SpDebutClick()
{
    m_tableau->setLigneCourante(1);
    AfficherLigne();
}

void TWdMain::SpHautClick()
{
    const int r = m_tableau->ligneCourante();
    if (r <= 1)
        return;
    m_tableau->setLigneCourante(r - 1);
    AfficherLigne();
}

void TWdMain::SpBasClick()
{
    const int r = m_tableau->ligneCourante();
    if (r >= TableauMesures::NbLignes)
        return;
    m_tableau->setLigneCourante(r + 1);
    AfficherLigne();
}

void TWdMain::SpFinClick()
{
    AllerFinDonnees();
    AfficherLigne();
}

void TWdMain::SpSauveClick()
{
    SauverFichier(m_nomFichier);
    // A short light-red flash says the table went to the file.
    setCouleurGrille(RougeClair);
    m_grille->repaint();
    QTimer::singleShot(100, this, [this] { setCouleurGrille(Creme); });
    setChampActif(1);
    CouleurPad();
}

void TWdMain::EdProduit1Click() { MenuItem10Click(); }

void TWdMain::EdProduit2Click() { MenuItem10Click(); }
