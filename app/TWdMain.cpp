/*
 * Builds the main window, a fixed-size frame holding four panels, the menu, a strip of flat
 * buttons, the measurement grid over the TableauMesures model and a clock picture, and routes each
 * user action to the DocumentJournal, the entry panel and the conflict-copy watcher. Start-up runs
 * once through FormShow, reached from showEvent or DemarrerCache: it opens the program folder,
 * reads settings, products and the journal, starts both timers and offers conflict copies. The
 * current row lives in the table model, and the grid follows it through ligneCouranteChangee.
 * AfficherLigne copies that row into the entry panel. Journal saves go through SauverFichier,
 * which may hand over to fusionnerPuisSauver. Settings changed in dialogs are written at once
 * through ecrireConfig.
 */
#include "app/TWdMain.h"

#include "app/ChoixSauvegarde.h"
#include "app/DossierProgramme.h"
#include "app/Fenetres.h"
#include "app/GardeEnregistrement.h"
#include "app/LigneEtatJournal.h"
#include "app/PanneauSaisie.h"
#include "app/SuiviCopiesConflit.h"
#include "clock/core/ImageHorloge.h"
#include "cuff/LectureBrassard.h"
#include "graphs/TWdGraphe.h"
#include "graphs/TWdGraphe3.h"
#include "help/TWdAide.h"
#include "importer/ImportMesures.h"
#include "journal/core/TableauMesures.h"
#include "platform/Boutons.h"
#include "platform/CelluleTexte.h"
#include "platform/Contexte.h"
#include "platform/CopieEcran.h"
#include "platform/Dialogues.h"
#include "platform/EnteteFixe.h"
#include "platform/Etiquettes.h"
#include "platform/FenetreFixe.h"
#include "platform/Icones.h"
#include "platform/Panneau.h"
#include "platform/PlacementFenetres.h"
#include "platform/PremierPlan.h"
#include "platform/core/Couleurs.h"
#include "platform/core/Horloge.h"
#include "platform/core/TextesDateHeure.h"
#include "products/TWdProduits.h"
#include "reminders/NotificationsBureau.h"
#include "reminders/RappelsProtocole.h"
#include "reminders/TWdMesureGuidee.h"
#include "reminders/TWdProtocole.h"
#include "reminders/TWdRappels.h"
#include "reminders/core/ConfigRappels.h"
#include "reminders/core/DemarrageSession.h"
#include "reminders/core/SemaineMesures.h"
#include "report/RapportMedecin.h"
#include "report/TWdIdentite.h"
#include "report/core/MesureRapport.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QIODevice>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QPixmap>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

namespace {
// The grid's background when the table is not what the file holds (AfficherEtatFichier), and the
// colour of the brief flash after the save button.
const QColor RougeClair(0xFF, 0x7D, 0x7D);
// Used both as the default section size while the grid is built and again in InitTableau, so the
// rows keep this height after every reset.
constexpr int HauteurLigne = 19; // the grid's rows, in pixels
// Asked at start-up when the current file does not exist: "Oui" creates a new file, and any other
// answer adopts the default file instead.
const QString QuestionNouveauFichier =
    QStringLiteral("Création d'un nouveau fichier de données (Oui=Yes, Non=No) ?   ");
// Asked by SpdEffLigneClick; only "Oui" clears the current row.
const QString QuestionEffacerLigne = QStringLiteral("       Effacer la ligne courante ? ");

// Gives the grid's wheel to the main window: one notch, one row.
class FiltreMolette : public QObject {
public:
    // Parented to the window, so it lives as long as the window does. relierSaisie installs this
    // one filter on both the grid's viewport and its row-number header's viewport.
    explicit FiltreMolette(TWdMain* fenetre) : QObject(fenetre), m_fenetre(fenetre) {}

    // Returning true swallows the wheel event, so the grid never scrolls itself vertically: the
    // current row moves instead, and the grid follows it.
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::Wheel)
            return false;
        // Only the vertical part of the wheel is read.
        const int angle = static_cast<QWheelEvent*>(evenement)->angleDelta().y();
        if (angle == 0)
            return false; // sideways: the grid scrolls its columns
        // Fine-grained wheels send parts of a notch: they add up.
        m_reste += angle;
        // With Qt's 120 units per notch, three events of 40 give 0, 0, then 1 notch with m_reste
        // back at 0, and one event of -240 gives -2 at once. Integer division truncates toward
        // zero, so a remainder keeps its sign: -130 gives -1 notch and leaves -10.
        const int crans = m_reste / QWheelEvent::DefaultDeltasPerStep;
        m_reste -= crans * QWheelEvent::DefaultDeltasPerStep;
        if (crans != 0)
            m_fenetre->StringGrid1MouseWheel(crans);
        // The event is swallowed even when no whole notch has built up yet, so partial notches
        // never scroll the grid pixel by pixel.
        return true;
    }

private:
    TWdMain* m_fenetre;
    // The part of a notch carried over between events; after each event it stays strictly between
    // -120 and 120.
    int m_reste = 0;
};
// "*" and not "*.*": on this platform many files have no dot in their names.
const QString FiltreData = QStringLiteral("Fichiers Data (*.dat);;Tous les fichiers (*)");
// The filter offered by LireCSV's file dialog.
const QString FiltreCsv = QStringLiteral("Fichiers CSV (*.csv);;Tous les fichiers (*)");
// Asked by ProposerDeSauver, except when the table is a backup read over it, which has its own
// three-answer text.
const QString QuestionNonSauvegarde =
    QStringLiteral("Le tableau contient des mesures non sauvegardées. Les sauvegarder ?");

// Every message names files through this, so only the name shows. Full paths appear only where
// they are passed through QDir::toNativeSeparators.
QString NomSeul(const QString& chemin) { return QFileInfo(chemin).fileName(); }

// After the settings file could not be written for a report's setting.
const QString MessageReglageGarde =
    QStringLiteral("\nLe réglage reste utilisé pour les rapports jusqu'à la fermeture du programme, "
                   "qui essaiera de nouveau de l'enregistrer.");

// After the settings file could not be written for a reminders' setting.
const QString MessageReglageRappelsGarde =
    QStringLiteral("\nLe réglage reste utilisé jusqu'à la fermeture du programme, "
                   "qui essaiera de nouveau de l'enregistrer.");

// The guideline the settings name; ESC 2024 for an absent or unknown word.
NormeTension NormeReglee(const ReglagesRapport& reglages)
{
    return NormeDepuisCle(reglages.norme).value_or(NormeTension::Esc2024);
}

// The products the settings set apart from the blood-pressure treatments; none when
// the key is absent or cannot be read.
QStringList HorsTensionReglee(const ReglagesRapport& reglages)
{
    return HorsTensionDepuisTexte(reglages.horsTension).value_or(QStringList());
}

// "Sauvegarde du fichier X impossible.", with the reason when the system gives one.
QString MessageSauvegardeImpossible(const QString& chemin, const QString& raison = {})
{
    // For the path "/a/b/x.dat" with reason "disque plein" this gives "Sauvegarde du fichier x.dat
    // impossible : disque plein."; with an empty reason the " : " part is dropped and the sentence
    // ends right after "impossible".
    return QStringLiteral("Sauvegarde du fichier ") + NomSeul(chemin) + QStringLiteral(" impossible") +
           (raison.isEmpty() ? QString() : QStringLiteral(" : ") + raison) + QLatin1Char('.');
}

// Shown when a .dat file, a CSV file or a chosen backup cannot be read; the name is put in quotes.
QString MessageLectureImpossible(const QString& chemin)
{
    return QStringLiteral("Lecture du fichier \"") + NomSeul(chemin) + QStringLiteral("\" impossible.");
}

// The file's bare name between straight double quotes, as the messages below use it.
QString Guillemets(const QString& chemin) { return QLatin1Char('"') + NomSeul(chemin) + QLatin1Char('"'); }

// The text SauverFichier passes to questionFusion when DocumentJournal::sauver reports that the
// file changed on disk. That dialog also offers a merge besides "Oui".
QString QuestionFichierModifie(const QString& chemin)
{
    return QStringLiteral("Le fichier ") + Guillemets(chemin) +
           QStringLiteral(" a été modifié sur le disque depuis sa lecture ou sa dernière sauvegarde. "
                          "Le remplacer par le tableau ?");
}
// Shown by signalerTenuAilleurs when another running copy on this machine holds the journal's
// lock.
QString MessageTenuAilleurs(const QString& chemin)
{
    return QStringLiteral("Le fichier ") + Guillemets(chemin) +
           QStringLiteral(" est ouvert par une autre copie de SyDiCardo en cours : il ne sera pas modifié ici.");
}

// No lock could be made: the journal is still used, unprotected, and the user told why.
QString MessageVerrouImpossible(const QString& chemin, const QString& raison)
{
    // The system's reason goes between the parentheses. The rest of the text tells the user how to
    // work without the lock.
    return QStringLiteral("Le verrou du fichier ") + Guillemets(chemin) + QStringLiteral(" n'a pas pu être créé (") +
           raison +
           QStringLiteral("). Le fichier reste utilisable, mais il n'est pas protégé contre une deuxième copie de "
                          "SyDiCardo : ne l'ouvrez pas dans deux fenêtres de SyDiCardo à la fois. Si une autre copie "
                          "le modifie quand même, SyDiCardo vous le demandera avant de le remplacer.");
}

// The lock of another machine: which, and since when.
QString TexteAutreMachine(const VerrouJournal::Detenteur& detenteur)
{
    // The holder's machine name goes between angle quotes padded with non-breaking spaces,
    // followed by the day and time the lock was taken.
    return QStringLiteral("par SyDiCardo sur la machine \u00AB\u00A0") + detenteur.machine +
           QStringLiteral("\u00A0\u00BB depuis le ") + detenteur.depuis.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" à ") + detenteur.depuis.toString(QStringLiteral("HH:mm:ss"));
}

// Asked by proposerPrendreVerrou; only "Oui" leads to taking the lock.
QString QuestionPrendreVerrou(const QString& chemin, const VerrouJournal::Detenteur& detenteur)
{
    return QStringLiteral("Le fichier ") + Guillemets(chemin) + QStringLiteral(" est ouvert, selon son verrou, ") +
           TexteAutreMachine(detenteur) +
           QStringLiteral(
               ". S'il n'y est plus ouvert (un dossier synchronisé apporte ce verrou avec le journal, "
               "ou SyDiCardo s'y est arrêté sans se fermer), vous pouvez le prendre ici. S'il y est "
               "encore ouvert, les mesures de l'une des deux copies seront perdues. Prendre le fichier ici ?");
}

// `nombre` counts the texts whose unreadable bytes were replaced with the replacement character;
// it comes from a read of the journal, a CSV import or the products file.
QString MessageTextesMalCodes(const QString& chemin, int nombre)
{
    return QStringLiteral("Le fichier \"") + NomSeul(chemin) + QStringLiteral("\" contient ") +
           QString::number(nombre) +
           QStringLiteral(" texte(s) mal codé(s) : leurs caractères illisibles sont remplacés par \"\uFFFD\".");
}
} // namespace

// m_document is built from *m_tableau, so this relies on m_tableau being declared before
// m_document in the class: members are initialised in declaration order, not in the order written
// here.
TWdMain::TWdMain(const Contexte& contexte, QWidget* parent)
    : QMainWindow(parent), m_contexte(contexte), m_tableau(new TableauMesures(this)),
      m_document(std::make_unique<DocumentJournal>(*m_tableau, contexte.fichiers, contexte.horloge)),
      m_imageHorloge(std::make_unique<ImageHorloge>())
{
    setObjectName(QStringLiteral("WdMain"));
    setWindowTitle(TitreProgramme);
    // With CustomizeWindowHint only the listed decorations appear: title, system menu, minimise
    // and close buttons. No maximise button is listed, and the last hint keeps the size fixed on
    // Windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    m_pa0 = new QFrame(this);
    m_pa0->setObjectName(QStringLiteral("Pa0"));
    // Pa0's fixed size, together with the SetFixedSize constraint at the end of the constructor,
    // leaves the window no way to be resized.
    m_pa0->setFixedSize(LargeurClient, HauteurClient);
    m_pa0->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setCentralWidget(m_pa0);

    // The panels are placed by absolute geometry: Pa1 (entry) at 2..466 across and 2..270 down,
    // Pa4 (button strip) under it down to 306, Pa2 (clock) a 304-pixel square beside them from x
    // 466, and Pa3 (grid) across the bottom from 306 to 668.
    m_pa1 =
        CreerPanneau(m_pa0, QStringLiteral("Pa1"), QRect(2, 2, 464, 268), QColor(0xBB, 0xBB, 0xFF), Biseau::Enfonce);
    m_pa2 = CreerPanneau(m_pa0, QStringLiteral("Pa2"), QRect(466, 2, 304, 304), CouleurCreme, Biseau::Enfonce);
    m_pa4 = CreerPanneau(m_pa0, QStringLiteral("Pa4"), QRect(2, 270, 464, 36), CouleurCreme);
    m_pa3 = CreerPanneau(m_pa0, QStringLiteral("Pa3"), QRect(2, 306, 768, 362), CouleurCreme);

    // The entry panel builds its controls inside Pa1. Its signals are wired in relierSaisie, which
    // also needs m_grille and so runs after construireGrille.
    m_saisie = new PanneauSaisie(m_pa1);
    m_garde = std::make_unique<GardeEnregistrement>(*m_tableau, contexte.dialogues, this);
    // Readings merged from a conflict copy lead to apresImport, the same follow-up as an import
    // from another device.
    m_copies = new SuiviCopiesConflit(*m_document, contexte.dialogues, this);
    connect(m_copies, &SuiviCopiesConflit::mesuresAjoutees, this, &TWdMain::apresImport);
    // construireGrille must come before relierSaisie, whose connections and wheel filter use
    // m_grille.
    construireMenu();
    construireBarre();
    construireGrille();
    construireHorloge();
    relierSaisie();

    // Timer1 drives the clock face and the date and time fields. Timer2 is only started in
    // FormShow and stops itself on its first timeout.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(960);
    connect(m_timer1, &QTimer::timeout, this, &TWdMain::Timer1Timer);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(400);
    connect(m_timer2, &QTimer::timeout, this, &TWdMain::Timer2Timer);

    // The window then takes exactly the size hint of its central frame plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TWdMain::~TWdMain() = default;

void TWdMain::relierSaisie()
{
    // A validated pulse records the reading; the "v" button writes the date and time fields into
    // the current row.
    connect(m_saisie, &PanneauSaisie::pulsationValidee, this, &TWdMain::EnregistrerMesure);
    connect(m_saisie, &PanneauSaisie::dateHeureValidee, this, &TWdMain::SpValClick);
    // Any number other than 1 goes to EdProduit2Click; both handlers open the same products
    // window.
    connect(m_saisie, &PanneauSaisie::produitClique, this,
            [this](int numero) { numero == 1 ? EdProduit1Click() : EdProduit2Click(); });
    // clicked also fires on the row that is already current, which currentRowChanged in
    // suivreSelectionGrille does not report, so a click on it still reloads the row.
    connect(m_grille, &QTableView::clicked, this, &TWdMain::StringGrid1Click);
    // One filter serves both viewports; its notch remainder is shared, so part-notches over the
    // cells and over the row numbers add up together.
    auto* molette = new FiltreMolette(this);
    m_grille->viewport()->installEventFilter(molette);
    m_grille->verticalHeader()->viewport()->installEventFilter(molette);
}

void TWdMain::construireMenu()
{
    QMenuBar* barre = menuBar();
    barre->setObjectName(QStringLiteral("MainMenu1"));
    // Makes an action owned by the window, names it for lookup by object name, connects it to a
    // member handler and adds it to a menu, or straight to the bar.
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
           &TWdMain::ImporterAutreAppareil);
    action(fichier, "MenuItem17", QStringLiteral("Lire le tensiomètre (&Bluetooth)..."), &TWdMain::LireTensiometre);
    action(fichier, "MenuItem11", QStringLiteral("&Nouveau fichier Data (.dat)"), &TWdMain::MenuItem11Click);
    action(fichier, "MenuItem13", QStringLiteral("&Rapport pour le médecin (PDF)"), &TWdMain::EcrireRapport);
    action(fichier, "MenuItem15", QStringLiteral("Res&taurer une sauvegarde..."), &TWdMain::RestaurerSauvegarde);
    action(fichier, "MenuItem6", QStringLiteral("&Quitter"), &TWdMain::MenuItem6Click);
    // Graphe 3, Graphe 1 and Aide are added to the bar itself, so they act on a click with no
    // drop-down.
    action(barre, "MenuItem9", QStringLiteral("&Graphe 3"), &TWdMain::MenuItem9Click);
    action(barre, "MenuItem7", QStringLiteral("G&raphe 1"), &TWdMain::MenuItem7Click);
    QMenu* configuration = barre->addMenu(QStringLiteral("&Configuration"));
    configuration->setObjectName(QStringLiteral("MenuItem8"));
    action(configuration, "MenuItem10", QStringLiteral("&Produits"), &TWdMain::MenuItem10Click);
    action(configuration, "MenuItem16", QStringLiteral("&Identité du patient..."), &TWdMain::EditerIdentite);
    action(configuration, "MenuItem18", QStringLiteral("&Rappels et protocole..."), &TWdMain::EditerRappels);
    action(configuration, "MenuItem19", QStringLiteral("&Semaine de mesures"), &TWdMain::AfficherProtocole);
    action(barre, "MenuItem12", QStringLiteral("&Aide"), &TWdMain::MenuItem12Click);
}

void TWdMain::construireBarre()
{
    CreerEtiquette(m_pa4, QStringLiteral("Label4"), QStringLiteral("Ligne"), QPoint(5, 11));
    // PaY shows the current row's number; AfficherNumLigne rewrites it after every move.
    m_paY = CreerPanneau(m_pa4, QStringLiteral("PaY"), QRect(40, 9, 38, 19), QColor(0xCC, 0xE8, 0xFF), Biseau::Enfonce,
                         QStringLiteral("10000"));

    // The bar's buttons are flat: a frame shows only under the pointer.
    const struct {
        const char* nom;
        const char* texte;
        const char* bulle;
        QRect place;
        void (TWdMain::*gestionnaire)();
    } boutons[] = {
        {"SpeedButton3", "Vide", " Prochain champ vide ", QRect(82, 1, 34, 34), &TWdMain::SpeedButton3Click},
        {"SpdEffLigne", "Effacer ligne", "", QRect(116, 2, 76, 33), &TWdMain::SpdEffLigneClick},
        {"SpeedButton1", "Ecr.", " Copie écran ", QRect(194, 1, 29, 34), &TWdMain::SpeedButton1Click},
        {"SpeedButton4", "Gr3", " Graphe 3 ", QRect(223, 1, 32, 34), &TWdMain::SpeedButton4Click},
        {"SpeedButton2", "Gr1", " Graphe 1 ", QRect(255, 1, 32, 34), &TWdMain::SpeedButton2Click},
    };
    // Tooltips are read as UTF-8 because some hold accented letters; the names and button texts
    // are plain ASCII. "Effacer ligne" has an empty tooltip.
    for (const auto& b : boutons)
        connect(CreerBouton(m_pa4, QString::fromLatin1(b.nom), b.place,
                            {.texte = QString::fromLatin1(b.texte), .bulle = QString::fromUtf8(b.bulle), .plat = true}),
                &QToolButton::clicked, this, b.gestionnaire);

    // The arrow buttons share y 1 and a 34-pixel square; only x, the icon and the handler differ.
    struct Fleche {
        const char* nom;
        const char* bulle;
        int x;
        Icone icone;
        void (TWdMain::*gestionnaire)();
    };
    // x steps by 34 (289, 323, 357, 391), so the four arrows touch. The save button at 427 comes 2
    // pixels after the last one, which ends at 425.
    const Fleche fleches[] = {
        {"SpDebut", "  1 ère ligne  ", 289, Icone::Premier, &TWdMain::SpDebutClick},
        {"SpHaut", " Haut ", 323, Icone::Haut, &TWdMain::SpHautClick},
        {"SpBas", " Bas ", 357, Icone::Bas, &TWdMain::SpBasClick},
        {"SpFin", "  Dernière ligne non vide  ", 391, Icone::Dernier, &TWdMain::SpFinClick},
    };
    for (const Fleche& f : fleches) {
        QToolButton* b = CreerBouton(m_pa4, QString::fromLatin1(f.nom), QRect(f.x, 1, 34, 34),
                                     {.bulle = QString::fromUtf8(f.bulle), .plat = true});
        b->setIcon(DessinerIcone(f.icone));
        connect(b, &QToolButton::clicked, this, f.gestionnaire);
    }
    // The save button has only its icon: no text and no tooltip.
    QToolButton* sauve = CreerBouton(m_pa4, QStringLiteral("SpSauve"), QRect(427, 1, 34, 34), {.plat = true});
    sauve->setIcon(DessinerIcone(Icone::Disquette));
    connect(sauve, &QToolButton::clicked, this, &TWdMain::SpSauveClick);
}

void TWdMain::construireGrille()
{
    m_grille = new QTableView(m_pa3);
    m_grille->setObjectName(QStringLiteral("StringGrid1"));
    // Both headers are replaced by EnteteFixe before the model is set.
    m_grille->setVerticalHeader(new EnteteFixe(Qt::Vertical, m_grille));
    m_grille->setHorizontalHeader(new EnteteFixe(Qt::Horizontal, m_grille));
    // The grid fills Pa3 exactly, 768 by 362.
    m_grille->setGeometry(0, 0, 768, 362);
    // The rows' height is set before the 4000 rows come, each then made at it
    // rather than resized one by one.
    m_grille->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grille->verticalHeader()->setMinimumSectionSize(1);
    m_grille->verticalHeader()->setDefaultSectionSize(HauteurLigne);
    m_grille->setItemDelegate(new CelluleTexte(m_grille));
    // The model is set before anything that needs the selection model, which only exists once a
    // model is set.
    m_grille->setModel(m_tableau);
    m_grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grille->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are selected whole, one at a time, and never edited in the grid: cell values change
    // only through the entry panel and the table's own methods.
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
    // Neither header highlights the title of the current row or column.
    lignes->setHighlightSections(false);
    // m_ligneEtat must exist before setCouleurGrille, which refreshes it; calling that first would
    // dereference an empty pointer.
    m_ligneEtat = std::make_unique<LigneEtatJournal>(m_grille);
    setCouleurGrille(CouleurCreme);
    // Needs the model to be set, since it connects to m_grille->selectionModel().
    suivreSelectionGrille();
}

void TWdMain::suivreSelectionGrille()
{
    // Table rows count from 1, view rows from 0: table row 5 is view row 4.
    connect(m_tableau, &TableauMesures::ligneCouranteChangee, this, [this](int ligne) {
        const QModelIndex index = m_tableau->index(ligne - 1, 0);
        // Setting the view's current index fires currentRowChanged, whose handler returns at once
        // because the table already holds that row; this guard skips even that round trip.
        if (m_grille->currentIndex().row() != ligne - 1)
            m_grille->setCurrentIndex(index);
        m_grille->selectRow(ligne - 1);
        m_grille->scrollTo(index);
    });
    // The grid moved its current row itself (a press on a cell or a row number, a
    // drag, its keys): the row is loaded as by a click. When the row was moved by
    // the program (buttons, recording, the wheel), the table already holds it.
    connect(m_grille->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& courant) {
                // This equality is what ends the round trip between the two connections. An
                // invalid index is ignored.
                if (!courant.isValid() || courant.row() + 1 == m_tableau->ligneCourante())
                    return;
                m_tableau->setLigneCourante(courant.row() + 1);
                StringGrid1Click();
            });
    // Replacing the whole table resets the view's selection: show the current row again.
    connect(m_tableau, &QAbstractItemModel::modelReset, this,
            [this] { m_grille->selectRow(m_tableau->ligneCourante() - 1); });
}

void TWdMain::construireHorloge()
{
    m_img1 = new QLabel(m_pa2);
    m_img1->setObjectName(QStringLiteral("Img1"));
    // The clock picture fills a square of ImageHorloge::Taille at the corner of Pa2.
    m_img1->setGeometry(2, 2, ImageHorloge::Taille, ImageHorloge::Taille);
    // The time lies over the picture, below its centre.
    m_paHr = CreerPanneau(m_pa2, QStringLiteral("PaHr"), QRect(105, 200, 94, 26), CouleurCreme, Biseau::Enfonce);
    // A 19-point Cambria for the digital time laid over the dial.
    m_paHr->setFont(Cambria(19));
}

void TWdMain::setCouleurGrille(const QColor& couleur)
{
    // Only the Base colour changes, the one behind the cells.
    QPalette palette = m_grille->palette();
    palette.setColor(QPalette::Base, couleur);
    m_grille->setPalette(palette);
    // Each recolour also rewrites the status line from the document, so the colour and the line
    // never disagree.
    m_ligneEtat->afficher(*m_document);
}

QColor TWdMain::couleurGrille() const { return m_grille->palette().color(QPalette::Base); }

// Cream when the document says the table is what the file holds, light red in every other case.
void TWdMain::AfficherEtatFichier() { setCouleurGrille(m_document->tableauDuFichier() ? CouleurCreme : RougeClair); }

QString TWdMain::ligneEtat() const { return m_ligneEtat->texte(); }

void TWdMain::showEvent(QShowEvent* evenement)
{
    QMainWindow::showEvent(evenement);
    // Only the first show does anything; later shows, after a minimise for example, return here.
    if (m_montree)
        return;
    m_montree = true;
    // The native window was made at the default size, before the layout fixed the
    // designed one, and only takes it when mapped. A question of the start-up runs
    // events before that, and the server would hand the old size back: give it the
    // designed size now.
    if (QWindow* natif = windowHandle())
        natif->resize(size());
    // Centred after the resize, so the centring uses the final size.
    CentrerSurEcran(this);
    // m_demarre is shared with DemarrerCache, so FormShow runs only once, whichever of the two
    // comes first.
    if (m_demarre)
        return;
    m_demarre = true;
    FormShow();
}

// Starts the program without showing the window. If the window is shown later, showEvent sizes and
// centres it but skips FormShow.
void TWdMain::DemarrerCache()
{
    if (m_demarre)
        return;
    m_demarre = true;
    FormShow();
    // Started with the session, the help does not open over the desktop by itself.
    m_timer2->stop();
    // A hidden window's closing would not end the program.
    if (m_abandon)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void TWdMain::closeEvent(QCloseEvent* evenement)
{
    // After an abandon nothing was read, so nothing is offered for saving and the settings are not
    // written.
    if (m_abandon) {
        evenement->accept();
        return;
    }
    // A "Annuler", or a "Oui" whose save failed, keeps the window open with the table as it was.
    if (!ProposerDeSauver()) {
        evenement->ignore();
        return;
    }
    // The settings are written on every accepted close; a failure to write them is reported, but
    // the close goes on.
    FormClose();
    evenement->accept();
}

void TWdMain::FormShow()
{
    // The folder chosen here must be set in the document before anything reads files: the
    // settings, the products and the journal all come from it.
    const RepertoireOuvert ouvert = OuvrirRepertoireProgramme(this, m_contexte);
    const QString& repertoire = ouvert.repertoire;
    if (repertoire.isEmpty()) {
        // The user chose to stop rather than work elsewhere: nothing was created.
        m_abandon = true;
        // The close is queued because the window is still being shown. closeEvent then accepts it
        // at once, since m_abandon is set.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    m_document->setRepertoire(repertoire);
    ConstruireCadran();
    InitTableau();
    // The products window is made when first opened, prepared as InitProduits leaves it.
    ViderImage();
    ViderSaisie();
    LireConfig();
    // Old temporary files are judged stale against the clock's current time.
    m_document->supprimerTemporairesPerimes(m_contexte.horloge.maintenant());
    LireProduits();
    // Three paths: read the existing current file; create a new one on "Oui"; otherwise adopt the
    // default file.
    if (m_document->fichierCourantExiste()) {
        LireFichier();
        AfficherTitre();
    } else if (m_contexte.dialogues.question(this, QuestionNouveauFichier) == Dialogues::Reponse::Oui) {
        setCouleurGrille(CouleurCreme);
        NouveauFichier();
    } else {
        // The default file is read rather than left to be replaced by the next save.
        const DocumentJournal::ResultatLecture lecture = m_document->adopterFichierDefaut();
        // A read table moves to the end of its data. An unreadable file gets the recovery offer,
        // and any other result leaves the emptied table as it is.
        if (lecture.lue())
            afficherLecture(lecture);
        else if (lecture.etat == DocumentJournal::Lecture::Illisible)
            traiterEchecLecture(lecture);
        AfficherTitre();
    }
    // Runs after the journal is opened by one of the three paths above, so the lock state it
    // reports belongs to that journal.
    signalerTenuAilleurs();
    AfficherEtatFichier();
    // Stores the current hand positions before Timer1 starts, so the first tick has positions to
    // erase.
    InitialiserAiguilles();
    m_timer1->start();
    // Timer2 runs once and may open the help; DemarrerCache stops it straight after FormShow.
    m_timer2->start();
    AfficherLigne();
    InitSaisie();
    // A nonzero count can change what the table holds compared with the file, so the grid colour
    // is worked out again.
    if (ProposerJournauxNonCopies(this, m_contexte, *m_document, ouvert.journauxNonCopies) > 0)
        AfficherEtatFichier();
    // suivre returns early when given the path it already follows, as it may be after
    // AfficherTitre. It must come before proposer, which does nothing while no journal is
    // followed.
    m_copies->suivre(NomFichier());
    m_copies->proposer();
    // m_rappels exists only once setRappels has run; without it no reminder starts.
    if (m_rappels)
        m_rappels->demarrer();
}

void TWdMain::FormClose() { SauverConfig(); }

void TWdMain::AfficherTitre()
{
    // The program title, then the current file's bare name.
    setWindowTitle(TitreProgramme + QStringLiteral("    -    ") + NomSeul(NomFichier()));
    // Whenever the current file changes, its folder is the one watched for conflict copies.
    if (m_document->repertoire().size() > 0)
        m_copies->suivre(NomFichier());
}

// Measurement table

void TWdMain::InitTableau()
{
    // Table column c sets the width of view column c - 1; column 0's width goes to the row-number
    // header. Table column 1 sets view column 0, and so on up to NbColonnes - 1.
    for (int c = 1; c < TableauMesures::NbColonnes; ++c)
        m_grille->setColumnWidth(c - 1, TableauMesures::largeurColonne(c));
    m_grille->verticalHeader()->setDefaultSectionSize(HauteurLigne);
    m_grille->verticalHeader()->setFixedWidth(TableauMesures::largeurColonne(0));
    // The column titles get the same 19-pixel height as the rows.
    m_grille->horizontalHeader()->setFixedHeight(19);
    ViderTableau();
}

void TWdMain::ViderTableau()
{
    // Cream first, so an emptied table never shows as light red.
    setCouleurGrille(CouleurCreme);
    m_tableau->vider();
    // Puts the view's selection back on its first row after emptying.
    m_grille->selectRow(0);
    AfficherNumLigne();
}

void TWdMain::AfficherNumLigne() { m_paY->setText(QString::number(m_tableau->ligneCourante())); }

int TWdMain::DerniereLigneRemplie(int debut) const { return m_tableau->derniereLigneRemplie(debut); }

void TWdMain::AllerFinDonnees()
{
    // `cible` is a 1-based table row.
    const int cible = m_tableau->ligneFinDonnees();
    // Showing the row below first leaves one row of margin under the target.
    if (cible < TableauMesures::NbLignes)
        m_grille->scrollTo(m_tableau->index(cible, 0));
    // This moves the view's selection through ligneCouranteChangee; its scrollTo finds the target
    // already visible.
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
    // The row is read once, so every field below comes from the same row.
    const int r = m_tableau->ligneCourante();
    AfficherNumLigne();
    // The fields are reset before the row's values are written into them.
    InitSaisie();
    m_saisie->afficherValeurs(m_tableau->cellule(TableauMesures::ColMaxi, r),
                              m_tableau->cellule(TableauMesures::ColMini, r),
                              m_tableau->cellule(TableauMesures::ColPulse, r));
    // Only in manual mode are the row's date and time shown; in the other mode the fields are left
    // to RafraichirDateHeure's ticks.
    if (m_saisie->modeManuel())
        m_saisie->afficherDateHeure(m_tableau->cellule(TableauMesures::ColDate, r),
                                    m_tableau->cellule(TableauMesures::ColHeure, r));
    // Every load puts the active field back on Maxima.
    setChampActif(PanneauSaisie::Maxi);
    m_saisie->SelectionnerChamp();
    // Tells the guard which reading was loaded, so that EnregistrerMesure can tell when a row
    // holds another one.
    m_garde->noterChargee();
}

// Recording and correcting readings

void TWdMain::EnregistrerMesure()
{
    // The values are taken as typed, without any check here.
    const QString maxi = m_saisie->maxi(), mini = m_saisie->mini(), pulse = m_saisie->pulse();
    if (maxi.isEmpty() && mini.isEmpty() && pulse.isEmpty()) {
        m_saisie->avertir(QStringLiteral("Rien n'est enregistré : Maxima, Minima et Pulsation sont vides."));
        return;
    }
    // A row holding another reading than the one loaded is not replaced without a word.
    const std::optional<int> ligne = m_garde->ligneOuEnregistrer(maxi, mini, pulse);
    // An empty result means the guard declined: nothing is recorded and the fields keep what was
    // typed.
    if (!ligne)
        return;
    // The guard may choose another row than the current one; the table moves there before
    // recording.
    if (*ligne != m_tableau->ligneCourante())
        m_tableau->setLigneCourante(*ligne);
    // In both modes the reading takes the clock's time: the date and time fields are not read.
    m_document->enregistrerMesure(maxi, mini, pulse);
    ViderSaisie();
    AfficherNumLigne();
}

void TWdMain::ValiderDateHeure()
{
    // Both cells go into the current row. The date becomes "00/00/0000" unless the field has
    // exactly 10 characters, and each part of the time is padded to two characters.
    const int r = m_tableau->ligneCourante();
    m_tableau->setCellule(TableauMesures::ColDate, r, m_saisie->dateSaisie());
    m_tableau->setCellule(TableauMesures::ColHeure, r, m_saisie->completerHeure());
    // Tells the guard the row was corrected here.
    m_garde->noterCorrigee();
}

// The no-argument form reads the clock. Timer1Timer passes its own instant instead, so the dial
// and the fields show the same second.
void TWdMain::RafraichirDateHeure() { RafraichirDateHeure(m_contexte.horloge.maintenant()); }

void TWdMain::RafraichirDateHeure(const QDateTime& instant) { m_saisie->RafraichirDateHeure(instant); }

void TWdMain::StringGrid1Click()
{
    // The entry fields are loaded before the difference is worked out from them.
    AfficherLigne();
    CalculerDelta();
}

void TWdMain::SpValClick() { ValiderDateHeure(); }

// Table navigation and deletion

void TWdMain::EffacerLigne() { m_tableau->setLigne(m_tableau->ligneCourante(), TableauMesures::Ligne{}); }

void TWdMain::StringGrid1MouseWheel(int crans)
{
    // With the row at 10, two notches away from the user give row 8.
    m_tableau->setLigneCourante(m_tableau->ligneCourante() - crans);
    // Only the row number is refreshed; unlike the arrow buttons, this does not reload the entry
    // fields.
    AfficherNumLigne();
}

// Files

void TWdMain::ViderImage() { m_document->viderImage(); }

bool TWdMain::SauverFichier(const QString& chemin)
{
    // The offer to take another machine's lock is made only when saving the current journal. Its
    // return value is not used here.
    if (chemin == NomFichier())
        proposerPrendreVerrou();
    bool fusionner = false;
    // DocumentJournal::sauver calls this only when the file changed on disk. "Oui" replaces the
    // file; "Fusionner" only sets the flag and returns false, like any refusal.
    const DocumentJournal::ResultatSauver resultat = m_document->sauver(chemin, [this, &chemin, &fusionner] {
        const Dialogues::Reponse reponse = m_contexte.dialogues.questionFusion(this, QuestionFichierModifie(chemin));
        fusionner = reponse == Dialogues::Reponse::Fusionner;
        return reponse == Dialogues::Reponse::Oui;
    });
    // A merge is run only for the current journal: the first save's refusal is then dropped and
    // fusionnerPuisSauver reports instead. For another path, "Fusionner" ends as a plain refusal.
    if (fusionner && chemin == NomFichier())
        return fusionnerPuisSauver();
    afficherResultatSauver(resultat, chemin);
    AfficherEtatFichier();
    // Only a successful save can let the conflict copies whose readings are now in the file be put
    // away.
    if (resultat.reussie())
        m_copies->journalSauve(chemin);
    return resultat.reussie();
}

bool TWdMain::fusionnerPuisSauver()
{
    using Etat = DocumentJournal::ResultatFusion::Etat;
    const DocumentJournal::ResultatFusion fusion = m_document->fusionnerAvecDisque();
    const QString nom = Guillemets(NomFichier());
    // The three failures leave the table unchanged and unsaved, and return false, which keeps a
    // pending close from going on.
    switch (fusion.etat) {
    case Etat::Illisible:
        m_contexte.dialogues.information(this, QStringLiteral("Fusion impossible : la version du fichier ") + nom +
                                                   QStringLiteral(" sur le disque ne peut pas être lue. Rien n'a "
                                                                  "changé ; le tableau reste non sauvé."));
        return false;
    case Etat::PasDePlace:
        m_contexte.dialogues.information(
            this, QStringLiteral("Fusion impossible : après la dernière ligne remplie de la version du fichier ") +
                      nom + QStringLiteral(" sur le disque, la place manque pour les ") +
                      QString::number(fusion.saisies) +
                      QStringLiteral(" mesure(s) saisies ici. Rien n'a changé ; le tableau reste non sauvé."));
        return false;
    case Etat::LignesNonReprises: {
        QStringList lignes;
        for (const int l : fusion.lignesNonReprises)
            lignes << QString::number(l);
        m_contexte.dialogues.information(
            this, QStringLiteral("Fusion impossible : des lignes changées ici n'ont pas une date, une heure ou des "
                                 "valeurs lisibles (lignes ") +
                      lignes.mid(0, 10).join(QStringLiteral(", ")) +
                      (lignes.size() > 10 ? QStringLiteral("…") : QString()) +
                      QStringLiteral("). Rien n'a changé ; le tableau reste non sauvé."));
        return false;
    }
    case Etat::Fusionnee:
        break;
    }
    // After a merge the table is the disk's version with the rows typed here added, so the view
    // moves to the end of the data.
    AllerFinDonnees();
    AfficherNumLigne();
    QString bilan = QStringLiteral("Le fichier ") + nom +
                    QStringLiteral(" a été relu tel qu'il est sur le disque. Mesures saisies ici ajoutées : ") +
                    QString::number(fusion.ajout.ajoutees);
    if (fusion.ajout.ajoutees > 0)
        bilan += QStringLiteral(" (lignes %1 à %2)")
                     .arg(fusion.ajout.premiereLigne)
                     .arg(fusion.ajout.premiereLigne + fusion.ajout.ajoutees - 1);
    bilan += QStringLiteral(" ; supprimées ici : ") + QString::number(fusion.supprimees);
    bilan += QStringLiteral(" ; déjà dans le fichier : ") + QString::number(fusion.dejaPresentes) + QLatin1Char('.');
    m_contexte.dialogues.information(this, bilan);
    // The merged table is saved at once. If the file changed again meanwhile, only "Oui" replaces
    // it and no second merge is tried.
    const DocumentJournal::ResultatSauver resultat = m_document->sauver(NomFichier(), [this] {
        return m_contexte.dialogues.questionFusion(this, QuestionFichierModifie(NomFichier())) ==
               Dialogues::Reponse::Oui;
    });
    afficherResultatSauver(resultat, NomFichier());
    AfficherEtatFichier();
    if (resultat.reussie())
        m_copies->journalSauve(NomFichier());
    return resultat.reussie();
}

void TWdMain::afficherResultatSauver(const DocumentJournal::ResultatSauver& resultat, const QString& chemin)
{
    using Refus = DocumentJournal::ResultatSauver::Refus;
    auto informer = [this](const QString& texte) { m_contexte.dialogues.information(this, texte); };
    // The copy kept of an unreadable file is reported before anything else, whatever the outcome
    // below.
    if (!resultat.illisibleConserve.isEmpty())
        informer(QStringLiteral("Le fichier ") + Guillemets(chemin) +
                 QStringLiteral(", qui n'a pas pu être lu, est conservé avant d'être remplacé : ") +
                 QDir::toNativeSeparators(resultat.illisibleConserve));
    // Each refusal returns after its message, so the write result below is looked at only when
    // nothing was refused.
    switch (resultat.refus) {
    case Refus::TenuAilleurs:
        informer(MessageSauvegardeImpossible(chemin) +
                 QStringLiteral(" Il est ouvert par une autre copie de SyDiCardo en cours."));
        return;
    case Refus::TenuAutreMachine:
        // The message appears only while the document still reports the lock's holder.
        if (const VerrouJournal::Detenteur* detenteur = m_document->tenuAutreMachine())
            informer(MessageSauvegardeImpossible(chemin) + QStringLiteral(" Il est ouvert ") +
                     TexteAutreMachine(*detenteur) + QLatin1Char('.'));
        return;
    case Refus::IllisibleNonConserve:
        informer(MessageSauvegardeImpossible(chemin) +
                 QStringLiteral(" Ce fichier n'a pas pu être lu ni conservé à part : il n'est pas remplacé."));
        return;
    case Refus::ModifieSurDisque:
        return; // the user kept the file on disk
    case Refus::Aucun:
        break;
    }
    // The system's reason for the failed write, when it gives one, is added to the message.
    if (resultat.ecriture != AccesFichiers::Ecriture::Reussie) {
        informer(MessageSauvegardeImpossible(chemin, m_contexte.fichiers.raisonEchec(chemin)));
        return;
    }
    // The file is saved here; only its previous version failed to reach the backups folder. The
    // folder's reason for refusing, when there is one, goes on a new line.
    if (resultat.sauvegardeEchouee)
        informer(
            QStringLiteral("Le fichier ") + Guillemets(chemin) +
            QStringLiteral(" est sauvegardé, mais sa version précédente n'a pas pu être gardée dans le "
                           "dossier des sauvegardes : ") +
            QDir::toNativeSeparators(Sauvegardes(chemin).dossier()) +
            (resultat.sauvegardeRefusee.isEmpty() ? QString() : QStringLiteral(".\n") + resultat.sauvegardeRefusee));
}

bool TWdMain::LireFichier()
{
    // Always the document's current name, which FormShow has fixed by the time this runs.
    const DocumentJournal::ResultatLecture lecture = m_document->lire(m_document->nomFichier());
    if (!lecture.lue()) {
        traiterEchecLecture(lecture);
        return false;
    }
    afficherLecture(lecture);
    return true;
}

void TWdMain::traiterEchecLecture(const DocumentJournal::ResultatLecture& lecture)
{
    const QString nom = Guillemets(NomFichier());
    QString question;
    // The wording depends on the case: a file longer than a journal is called damaged, a shorter
    // one incomplete. QLocale groups the byte counts as the user's locale writes numbers.
    if (lecture.tropLong())
        question = QStringLiteral("Le fichier ") + nom + QStringLiteral(" est endommagé : il compte ") +
                   QLocale().toString(lecture.taille) + QStringLiteral(" octets, plus qu'un journal (") +
                   QLocale().toString(FichierData::TailleFichier) + QStringLiteral("). Récupérer les mesures de ses ") +
                   QString::number(TableauMesures::NbLignes) + QStringLiteral(" premiers enregistrements ?");
    else
        question = QStringLiteral("Le fichier ") + nom + QStringLiteral(" est incomplet : il ne contient que ") +
                   QString::number(lecture.enregistrementsEntiers) +
                   QStringLiteral(" enregistrement(s) entier(s) sur ") + QString::number(TableauMesures::NbLignes) +
                   QStringLiteral(". Récupérer les mesures de ces enregistrements ?");
    // Recovery is offered only when at least one whole record exists. With zero, the question is
    // never asked and the read fails straight away.
    if (lecture.enregistrementsEntiers > 0 &&
        m_contexte.dialogues.question(this, question) == Dialogues::Reponse::Oui) {
        const DocumentJournal::ResultatLecture recuperee = m_document->recuperer();
        // A recovered table is shown like a normal read, and the user is told the damaged or
        // incomplete file will be kept beside the journal before the next save.
        if (recuperee.lue()) {
            afficherLecture(recuperee);
            m_contexte.dialogues.information(
                this, QString::number(recuperee.mesures) + QStringLiteral(" mesure(s) récupérée(s) du fichier ") + nom +
                          QString(lecture.tropLong() ? QStringLiteral(". Le fichier endommagé, entier,")
                                                     : QStringLiteral(". Le fichier incomplet")) +
                          QStringLiteral(" sera conservé à côté de lui avant la prochaine sauvegarde."));
            return;
        }
    }
    // Every path that recovers nothing ends here: the table stays as the failed read left it, and
    // the current row goes back to 1.
    m_tableau->setLigneCourante(1);
    AfficherNumLigne();
    m_contexte.dialogues.information(this, MessageLectureImpossible(NomFichier()));
}

bool TWdMain::proposerPrendreVerrou()
{
    // A null holder means no other machine holds the lock, and nothing is asked.
    const VerrouJournal::Detenteur* detenteur = m_document->tenuAutreMachine();
    if (!detenteur)
        return false;
    if (m_contexte.dialogues.question(this, QuestionPrendreVerrou(NomFichier(), *detenteur)) != Dialogues::Reponse::Oui)
        return false;
    // True only when the lock was actually taken. The grid colour is worked out again either way.
    const bool pris = m_document->prendreVerrouAutreMachine();
    AfficherEtatFichier();
    return pris;
}

void TWdMain::signalerTenuAilleurs()
{
    // At most one of the three cases is reported, checked in this order: another machine, another
    // running copy here, then a lock that could not be made.
    if (m_document->tenuAutreMachine()) {
        proposerPrendreVerrou();
        return;
    }
    if (m_document->tenuAilleurs())
        m_contexte.dialogues.information(this, MessageTenuAilleurs(NomFichier()));
    else if (const QString raison = m_document->verrouImpossible(); !raison.isEmpty())
        m_contexte.dialogues.information(this, MessageVerrouImpossible(NomFichier(), raison));
}

void TWdMain::afficherLecture(const DocumentJournal::ResultatLecture& lecture)
{
    AllerFinDonnees();
    AfficherNumLigne();
    // Reading succeeded, but some texts were mis-encoded: the user is told how many.
    if (lecture.textesMalCodes > 0)
        m_contexte.dialogues.information(this, MessageTextesMalCodes(m_document->nomFichier(), lecture.textesMalCodes));
}

void TWdMain::NouveauFichier()
{
    // The new file's name, date and time are shown before the file is created.
    const DocumentJournal::NouveauFichier nouveau = m_document->nommerNouveauFichier();
    const QString finLigne = QStringLiteral("\t\n");
    m_contexte.dialogues.information(this, QStringLiteral("Date   : ") + nouveau.date + finLigne +
                                               QStringLiteral("Heure : ") + nouveau.heure + finLigne + finLigne +
                                               QStringLiteral("Nouveau fichier de données : ") + nouveau.nom);
    // The new name becomes the current file even when it could not be created, so the
    // emptied table never replaces the previous journal; the light-red grid says the
    // table is kept in no file yet.
    afficherResultatSauver(m_document->creer(nouveau), nouveau.chemin);
    AfficherEtatFichier();
    AfficherTitre();
    // The products are reset only on "Oui", after the new file is in place.
    if (m_contexte.dialogues.question(this, QStringLiteral("Ré-initialiser le fichier des produits ?")) ==
        Dialogues::Reponse::Oui)
        ReinitProduits();
}

void TWdMain::SauverCSV()
{
    // Ten spaces lead every message of the CSV export.
    const QString debut = QStringLiteral("          ");
    // The export always writes the fixed file DocumentJournal::NomCsv in the program folder, and
    // each of the three outcomes has its own message.
    switch (m_document->exporterCsv()) {
    case AccesFichiers::Ecriture::OuvertureImpossible: {
        const QString pourquoi = m_contexte.fichiers.raisonEchec(m_document->chemin(DocumentJournal::NomCsv));
        m_contexte.dialogues.information(this, debut + QStringLiteral("Ouverture du fichier Sydicardo.csv impossible") +
                                                   (pourquoi.isEmpty() ? QString() : QStringLiteral(" : ") + pourquoi) +
                                                   QLatin1Char('.'));
        break;
    }
    case AccesFichiers::Ecriture::EcritureImpossible:
        m_contexte.dialogues.information(
            this, debut + MessageSauvegardeImpossible(
                              DocumentJournal::NomCsv,
                              m_contexte.fichiers.raisonEchec(m_document->chemin(DocumentJournal::NomCsv))));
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
    // Cancelling the file dialog gives an empty path and nothing happens.
    const QString chemin = m_contexte.dialogues.ouvrirFichier(this, Repertoire(), QStringLiteral("*.csv"), FiltreCsv);
    if (chemin.isEmpty())
        return;
    const DocumentJournal::ResultatImport import = m_document->importerCsv(chemin);
    // A quote left open is reported with its line number before the general failure check.
    if (import.ligneGuillemetOuvert > 0) {
        m_contexte.dialogues.information(this, QStringLiteral("Lecture du fichier \"") + NomSeul(chemin) +
                                                   QStringLiteral("\" impossible : le guillemet ouvert à la ligne ") +
                                                   QString::number(import.ligneGuillemetOuvert) +
                                                   QStringLiteral(" n'est jamais fermé."));
        return;
    }
    if (!import.reussi) {
        m_contexte.dialogues.information(this, MessageLectureImpossible(chemin));
        return;
    }
    // An imported table is no longer what the file holds, so the grid turns light red until the
    // next save.
    AfficherEtatFichier();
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
    const LectureConfig config = m_document->lireConfig();
    // With no settings file the defaults stay, without a word.
    if (config.etat == LectureConfig::Etat::Absent)
        return;
    if (config.etat == LectureConfig::Etat::Illisible) {
        m_contexte.dialogues.information(
            this,
            QStringLiteral("Lecture du fichier SyDiCardo.ini impossible : les réglages par défaut sont utilisés."));
        return;
    }
    // On a successful read the title is redrawn from the current file name.
    AfficherTitre();
}

void TWdMain::SauverConfig() { ecrireConfig(QString()); }

void TWdMain::ecrireConfig(const QString& apresEchec)
{
    // `apresEchec` is added to the failure message only; SauverConfig passes an empty one.
    if (m_document->sauverConfig() != AccesFichiers::Ecriture::Reussie)
        m_contexte.dialogues.information(
            this, MessageSauvegardeImpossible(
                      DocumentJournal::NomConfig,
                      m_contexte.fichiers.raisonEchec(m_document->chemin(DocumentJournal::NomConfig))) +
                      apresEchec);
}

OptionsRapport TWdMain::optionsRapport() const
{
    // Built afresh from the settings at each call, so reports and dialogs see the latest values.
    const ReglagesProgramme& reglages = m_document->reglages();
    OptionsRapport options;
    options.norme = NormeReglee(reglages.rapport);
    options.listeMesures = reglages.listeMesuresRapport;
    // The birth date is stored as text and parsed on each call.
    options.patient = {reglages.rapport.nom, DateNaissanceDepuisTexte(reglages.rapport.naissance)};
    options.horsTension = HorsTensionReglee(reglages.rapport);
    return options;
}

bool TWdMain::ProposerDeSauver()
{
    // An unchanged table lets the caller go on without any question.
    if (!m_tableau->estModifie())
        return true;
    // A backup read over the table: what each answer does to the journal on disk.
    const QString question =
        m_document->etatTableau() == DocumentJournal::EtatTableau::Sauvegarde
            ? QStringLiteral("Le tableau est la sauvegarde relue, pas encore enregistrée.\n\n"
                             "Oui : elle remplace le journal %1 sur le disque ; la version qu'elle remplace est "
                             "gardée dans les sauvegardes.\n"
                             "Non : le journal %1 reste tel qu'il est sur le disque ; la sauvegarde relue est "
                             "laissée de côté (elle reste dans les sauvegardes).\n"
                             "Annuler : revenir au tableau.")
                  .arg(Guillemets(NomFichier()))
            : QuestionNonSauvegarde;
    switch (m_contexte.dialogues.questionAnnulable(this, question)) {
    case Dialogues::Reponse::Oui:
        // The save's own result is returned, so a failed save stops the close or the read that
        // asked.
        return SauverFichier(NomFichier());
    case Dialogues::Reponse::Non:
        // "Non" goes on and leaves the file on disk as it is.
        return true;
    default:
        // "Annuler", or any other answer, stops the caller.
        return false;
    }
}

void TWdMain::LireProduits()
{
    // Returns how many product names were mis-encoded; the fields are refreshed whatever the
    // count.
    const int nomsMalCodes = m_document->lireProduits();
    AfficherProduits();
    if (nomsMalCodes > 0)
        m_contexte.dialogues.information(this, MessageTextesMalCodes(m_document->cheminProduits(), nomsMalCodes));
}

void TWdMain::ReinitProduits()
{
    // The product fields keep their texts, and the products window its counter,
    // until that window is left with "Sortie".
    if (!m_document->reinitialiserProduits())
        m_contexte.dialogues.information(
            this, MessageSauvegardeImpossible(m_document->cheminProduits(),
                                              m_contexte.fichiers.raisonEchec(m_document->cheminProduits())));
}

void TWdMain::AfficherProduits()
{
    const ListeProduits& produits = m_document->produits();
    // Products 1 and 2 are the ones shown under the pad.
    m_saisie->afficherProduits(produits.nom(1), produits.nom(2));
}

// Clock

void TWdMain::ConstruireCadran()
{
    // The dial is drawn into the image and shown at once, before any hand.
    m_imageHorloge->ConstruireCadran();
    m_img1->setPixmap(QPixmap::fromImage(m_imageHorloge->image()));
}

// No hand is drawn yet: the first tick overdraws these positions, then draws the hands.
void TWdMain::InitialiserAiguilles()
{
    const QTime maintenant = m_contexte.horloge.maintenant().time();
    // A 12-hour reading: 14 h becomes 2, while 0 to 11 stay as they are.
    const int heure = maintenant.hour() > 11 ? maintenant.hour() - 12 : maintenant.hour();
    m_imageHorloge->MemoriserHeure(heure, maintenant.minute(), maintenant.second());
}

void TWdMain::Timer1Timer()
{
    // The hands stored at the last tick (or by InitialiserAiguilles) are erased before the new
    // time is stored.
    m_imageHorloge->EffacerAiguilles();
    // One instant feeds the hands, the date and time fields and the digital text, so they never
    // differ by a tick.
    const QDateTime instant = m_contexte.horloge.maintenant();
    const QTime maintenant = instant.time();
    m_imageHorloge->MemoriserHeure(maintenant.hour(), maintenant.minute(), maintenant.second());
    RafraichirDateHeure(instant);
    m_paHr->setText(TexteHeure(maintenant));
    m_imageHorloge->DessinerAiguilles();
    // The picture is pushed to the label after every tick, since the label shows a copy of the
    // image.
    m_img1->setPixmap(QPixmap::fromImage(m_imageHorloge->image()));
}

void TWdMain::Timer2Timer()
{
    // Stopping first makes this run only once, whatever happens next.
    m_timer2->stop();
    // A setting can turn off the help's opening at start-up.
    if (m_document->reglages().aideFermee)
        return;
    // Already open from the menu: the start-up opening is dropped, not queued.
    TWdAide* aide = m_fenetres->WdAide();
    if (!aide->isVisible())
        m_contexte.dialogues.montrerModal(aide);
}

// Menu and toolbar

void TWdMain::MenuItem2Click() { SauverFichier(NomFichier()); }

void TWdMain::MenuItem3Click() { SauverCSV(); }

void TWdMain::MenuItem4Click()
{
    // Only files ending in .dat, in any letter case, are read; any other choice is dropped without
    // a word.
    const QString chemin = m_contexte.dialogues.ouvrirFichier(this, Repertoire(), QStringLiteral("*.dat"), FiltreData);
    if (chemin.isEmpty() || QFileInfo(chemin).suffix().toLower() != QStringLiteral("dat"))
        return;
    // The unsaved-changes question comes after the file is picked, so cancelling the file dialog
    // asks nothing.
    if (!ProposerDeSauver())
        return;
    // A file that cannot be read leaves the table and the current file as they were.
    const DocumentJournal::ResultatLecture lecture = m_document->lire(chemin);
    if (!lecture.lue()) {
        m_contexte.dialogues.information(this, MessageLectureImpossible(chemin));
        // The grid is recoloured because the question above may have saved the table.
        AfficherEtatFichier();
        return;
    }
    // The same display steps as restoring a backup: fields emptied, selection back on the first
    // row, the end of the data shown, fields reset.
    afficherJournalLu(lecture);
    AfficherTitre();
    // The newly read file may be held elsewhere, so its lock is checked again.
    signalerTenuAilleurs();
}

void TWdMain::afficherJournalLu(const DocumentJournal::ResultatLecture& lecture)
{
    ViderSaisie();
    m_grille->selectRow(0);
    afficherLecture(lecture);
    InitSaisie();
    AfficherNumLigne();
    AfficherEtatFichier();
}

void TWdMain::RestaurerSauvegarde()
{
    const QString nom = Guillemets(NomFichier());
    // The first listing only decides whether there is anything to offer at all.
    if (m_document->sauvegardes().isEmpty()) {
        m_contexte.dialogues.information(this, QStringLiteral("Aucune sauvegarde du fichier ") + nom +
                                                   QStringLiteral(" dans le dossier des sauvegardes."));
        return;
    }
    if (!ProposerDeSauver())
        return;
    // Listed after the question: saving may have added a backup and removed old ones.
    const QList<Sauvegardes::Sauvegarde> sauvegardes = m_document->sauvegardes();
    QList<SauvegardeProposee> proposees;
    for (const Sauvegardes::Sauvegarde& s : sauvegardes)
        proposees.append({s.instant, Sauvegardes::compterMesures(s.chemin, m_contexte.fichiers)});
    const std::optional<qsizetype> choix = m_choixSauvegarde->choisir(this, proposees);
    // The choice is checked against the list shown, so a cancelled dialog or an index outside it
    // does nothing.
    if (!choix || *choix < 0 || *choix >= sauvegardes.size())
        return;
    const Sauvegardes::Sauvegarde& choisie = sauvegardes[*choix];
    // The read backup stays in the table until the next save, which ProposerDeSauver then words
    // differently.
    const DocumentJournal::ResultatLecture lecture = m_document->restaurer(choisie.chemin);
    if (!lecture.lue()) {
        m_contexte.dialogues.information(this, MessageLectureImpossible(choisie.chemin));
        return;
    }
    afficherJournalLu(lecture);
    m_contexte.dialogues.information(
        this, QStringLiteral("Sauvegarde du ") + TexteDate(choisie.instant.date()) + QStringLiteral(" à ") +
                  TexteHeure(choisie.instant.time()) + QStringLiteral(" lue : ") + QString::number(lecture.mesures) +
                  QStringLiteral(" mesure(s). Elle remplacera le fichier ") + nom +
                  QStringLiteral(" à la prochaine sauvegarde, qui gardera la version actuelle parmi les sauvegardes."));
}

void TWdMain::MenuItem5Click() { LireCSV(); }

void TWdMain::ImporterAutreAppareil()
{
    // The follow-up runs only when at least one reading was added.
    if (ImporterMesures(this, *m_document, m_contexte.dialogues) > 0)
        apresImport();
}

void TWdMain::LireTensiometre()
{
    // The leading :: calls the free function of the same name, not this member, which would call
    // itself.
    if (::LireTensiometre(this, *m_document, m_contexte.dialogues, m_contexte.horloge) > 0)
        apresImport();
}

void TWdMain::apresImport()
{
    // Added readings mean the table no longer matches the file, so the colour changes.
    AfficherEtatFichier();
    if (!m_garde->autreMesureCourante())
        return;
    // The current row moves only when the guard reports autreMesureCourante and a free row after
    // the data exists; otherwise it stays where it is.
    if (const std::optional<int> libre = GardeEnregistrement::ligneApresDonnees(*m_tableau)) {
        m_tableau->setLigneCourante(*libre);
        AfficherNumLigne();
    }
}

// Goes through closeEvent, so the unsaved-changes question applies.
void TWdMain::MenuItem6Click() { close(); }

void TWdMain::MenuItem7Click() { SpeedButton2Click(); }

void TWdMain::MenuItem9Click() { SpeedButton4Click(); }

void TWdMain::MenuItem10Click() { m_contexte.dialogues.montrerModal(m_fenetres->WdProduits()); }

void TWdMain::MenuItem11Click()
{
    // Two confirmations come before the table is emptied: this one, then the unsaved-changes
    // question.
    if (m_contexte.dialogues.question(this, QStringLiteral("   Nouveau fichier de données Data (O/N) ?")) !=
        Dialogues::Reponse::Oui)
        return;
    if (!ProposerDeSauver())
        return;
    // Resets the column widths and empties the table, which also sets the grid back to cream.
    InitTableau();
    // The user has settled the fate of the previous readings above.
    m_tableau->marquerSauve();
    ViderImage();
    ViderSaisie();
    NouveauFichier();
    InitSaisie();
}

void TWdMain::EcrireRapport()
{
    // Seeded from the settings; the report may change these options, which are read back below.
    OptionsRapport options = optionsRapport();
    const QDate aujourdhui = m_contexte.horloge.maintenant().date();
    const ReglagesRappels rappels = LireReglagesRappels(m_document->reglages().rappels).reglages;
    // The week of readings to offer is worked out for today from the table and the reminder
    // settings.
    options.semaineMesures = SemaineAProposer(
        rappels, EtatDeLaSemaine(rappels, MesuresDeLaSemaine(*m_tableau, rappels, aujourdhui)), aujourdhui);
    EcrireRapportMedecin(this, *m_tableau, m_contexte, *m_questionPeriode, Repertoire(), NomFichier(), options);
    ReglagesProgramme& reglages = m_document->reglages();
    // The list setting is always taken back into the settings in memory, but on its own it is
    // written only at the next write, at closing for example.
    reglages.listeMesuresRapport = options.listeMesures;
    const bool memeNorme = options.norme == NormeReglee(reglages.rapport);
    // The same products set apart, whatever their order or spelling: the text stays as
    // written (one that cannot be read among them, until the user changes a tick).
    const bool memesProduits =
        EnsembleProduits(options.horsTension) == EnsembleProduits(HorsTensionReglee(reglages.rapport));
    // Nothing to write when neither the guideline nor the products changed.
    if (memeNorme && memesProduits)
        return;
    if (!memeNorme)
        reglages.rapport.norme = CleNorme(options.norme);
    if (!memesProduits)
        reglages.rapport.horsTension = TexteHorsTension(options.horsTension);
    // Written at once, not only at closing.
    ecrireConfig(MessageReglageGarde);
}

void TWdMain::EditerIdentite()
{
    // Opens with the current name and birth date; the dialog lives on the stack and is gone once
    // this returns.
    TWdIdentite fenetre(optionsRapport().patient, m_contexte.horloge.maintenant().date(), m_contexte.dialogues, this);
    m_contexte.dialogues.montrerModal(&fenetre);
    // Only an accepted dialog changes the settings.
    if (fenetre.result() != QDialog::Accepted)
        return;
    const IdentitePatient patient = fenetre.identite();
    ReglagesRapport& rapport = m_document->reglages().rapport;
    rapport.nom = patient.nom;
    rapport.naissance = TexteDateNaissance(patient.naissance);
    // Written at once, not only at closing.
    ecrireConfig(MessageReglageGarde);
}

void TWdMain::EditerRappels()
{
    ReglagesProgramme& reglages = m_document->reglages();
    ReglagesRappels actuels = LireReglagesRappels(reglages.rappels).reglages;
    // The entry in the autostart folder says whether the session starts the program.
    actuels.session =
        !m_servicesRappels.dossierDemarrage.isEmpty() && DemarrageSessionPresent(m_servicesRappels.dossierDemarrage);
    TWdRappels fenetre(actuels, m_contexte.horloge.maintenant().date(), m_contexte.dialogues, this);
    m_contexte.dialogues.montrerModal(&fenetre);
    if (fenetre.result() != QDialog::Accepted)
        return;
    ReglagesRappels nouveaux = fenetre.reglages();
    const QString entree = QDir(m_servicesRappels.dossierDemarrage).filePath(NomEntreeDemarrage);
    // A reason to refuse is looked for only when the option is being turned on.
    const QString refus = nouveaux.session && !actuels.session
                              ? RefusDemarrageSession(m_servicesRappels.dossierDemarrage, m_servicesRappels.executable)
                              : QString();
    // A refusal keeps the option off and says why; nothing is written.
    if (!refus.isEmpty()) {
        nouveaux.session = false;
        m_contexte.dialogues.information(
            this, QStringLiteral("Le démarrage avec la session n'a pas pu être enregistré : ") + refus +
                      QStringLiteral(". Le programme ne démarrera pas avec la session."));
    } else if (nouveaux.session && !actuels.session) {
        // An empty autostart folder counts as a failed write; either way the option stays off.
        if (m_servicesRappels.dossierDemarrage.isEmpty() ||
            EcrireDemarrageSession(m_servicesRappels.dossierDemarrage, m_servicesRappels.executable,
                                   m_contexte.fichiers) != AccesFichiers::Ecriture::Reussie) {
            nouveaux.session = false;
            const QString raison = m_contexte.fichiers.raisonEchec(entree);
            m_contexte.dialogues.information(
                this, QStringLiteral("Le démarrage avec la session n'a pas pu être enregistré : écriture de ") +
                          entree + QStringLiteral(" impossible") +
                          (raison.isEmpty() ? QString() : QStringLiteral(" (") + raison + QLatin1Char(')')) +
                          QStringLiteral(". Le programme ne démarrera pas avec la session."));
        }
    } else if (!nouveaux.session && actuels.session && !RetirerDemarrageSession(m_servicesRappels.dossierDemarrage)) {
        nouveaux.session = true;
        m_contexte.dialogues.information(this, QStringLiteral("Le fichier ") + entree +
                                                   QStringLiteral(" n'a pas pu être supprimé : le programme "
                                                                  "démarrera encore avec la session."));
    }
    // Values read as written keep their bytes in the file.
    reglages.rappels = TexteReglagesRappels(nouveaux);
    // Written at once, not only at closing.
    ecrireConfig(MessageReglageRappelsGarde);
    // An open week window and the reminders take up the new settings at once.
    if (m_protocole)
        m_protocole->actualiser();
    if (m_rappels)
        m_rappels->verifier();
}

void TWdMain::setRappels(const ServicesRappels& services)
{
    m_servicesRappels = services;
    // Services set earlier are deleted before the new ones are made.
    delete m_rappels;
    delete m_notifications;
    m_notifications = new NotificationsBureau(services.bus, this);
    m_rappels =
        new RappelsProtocole(*m_tableau, m_document->reglages().rappels, m_contexte.horloge, *m_notifications, this);
    connect(m_rappels, &RappelsProtocole::mesurerDemande, this, &TWdMain::MesurerMaintenant);
    connect(m_rappels, &RappelsProtocole::semaineDemandee, this, &TWdMain::AfficherProtocole);
    connect(m_notifications, &NotificationsBureau::indisponible, this, [this](const QString& raison) {
        // The notice is kept, so a week window opened later shows it too (AfficherProtocole passes
        // it).
        m_avisRappels = QStringLiteral("Aucun service de notification du bureau (") + raison +
                        QStringLiteral(") : les rappels ne peuvent pas s'afficher.");
        if (m_protocole)
            m_protocole->setAvis(m_avisRappels);
    });
}

void TWdMain::MesurerMaintenant(const QString& jeton)
{
    // The guided-measure window is made on first use and reused afterwards.
    if (!m_mesureGuidee)
        m_mesureGuidee = new TWdMesureGuidee(*m_tableau, m_document->reglages().rappels, m_contexte.horloge, this);
    // `jeton` is passed on to AmenerAuPremierPlan as it is.
    AmenerAuPremierPlan(this, jeton);
    // The week, when open, stays above this window (no window manager keeps it there).
    if (m_protocole && m_protocole->isVisible())
        m_protocole->raise();
    m_mesureGuidee->commencer();
    // Placed near the window, using the Pa1 and Pa3 panels, before it is shown.
    PlacerPres(m_mesureGuidee, this, m_pa1, m_pa3);
    m_mesureGuidee->show();
    activateWindow();
    setChampActif(1);
    CouleurPad();
    // The Maxima field is found by its object name among this window's children; if none is found,
    // focus stays where it was.
    if (auto* maxi = findChild<QWidget*>(QStringLiteral("EdMaxi")))
        maxi->setFocus(Qt::OtherFocusReason);
}

void TWdMain::AfficherProtocole()
{
    if (!m_protocole) {
        // Made once, then kept and refreshed at each call.
        m_protocole = new TWdProtocole(*m_tableau, m_document->reglages().rappels, m_contexte.horloge, this);
        // The products set apart are read from the settings at each call, so a later change shows
        // without rebuilding the window.
        m_protocole->setHorsTension([this] { return HorsTensionReglee(m_document->reglages().rapport); });
        m_protocole->setAvis(m_avisRappels);
        connect(m_protocole, &TWdProtocole::mesurerDemande, this, [this] { MesurerMaintenant(); });
        // What comes next follows the clock.
        if (m_rappels)
            connect(m_rappels->minuterie(), &QTimer::timeout, m_protocole, [this] {
                if (m_protocole->isVisible())
                    m_protocole->actualiser();
            });
    }
    m_protocole->actualiser();
    // Placed only when not already visible, so a window the user moved stays where it is.
    if (!m_protocole->isVisible())
        PlacerPres(m_protocole, this, m_pa1, m_pa3);
    m_protocole->show();
    m_protocole->raise();
    m_protocole->activateWindow();
}

void TWdMain::MenuItem12Click() { m_contexte.dialogues.montrerModal(m_fenetres->WdAide()); }

// Copies the screen and tells the user the result.
void TWdMain::SpeedButton1Click() { CopierEtInformer(this, m_contexte.dialogues); }

void TWdMain::SpeedButton2Click() { m_contexte.dialogues.montrerModal(m_fenetres->WdGraphe()); }

void TWdMain::SpeedButton3Click()
{
    // Jumps to the next incomplete row; only the row number is refreshed, and the entry fields are
    // not reloaded.
    m_tableau->setLigneCourante(LigneIncompleteSuivante());
    AfficherNumLigne();
}

void TWdMain::SpeedButton4Click() { m_contexte.dialogues.montrerModal(m_fenetres->WdGraphe3()); }

void TWdMain::SpdEffLigneClick()
{
    // Only "Oui" clears the row.
    if (m_contexte.dialogues.question(this, QuestionEffacerLigne) == Dialogues::Reponse::Oui)
        EffacerLigne();
}

void TWdMain::SpDebutClick()
{
    // Row 1, with the row loaded into the entry fields.
    m_tableau->setLigneCourante(1);
    AfficherLigne();
}

void TWdMain::SpHautClick()
{
    const int r = m_tableau->ligneCourante();
    // Already on the first row: nothing moves.
    if (r <= 1)
        return;
    m_tableau->setLigneCourante(r - 1);
    AfficherLigne();
}

void TWdMain::SpBasClick()
{
    const int r = m_tableau->ligneCourante();
    // Already on the last row (NbLignes): nothing moves.
    if (r >= TableauMesures::NbLignes)
        return;
    m_tableau->setLigneCourante(r + 1);
    AfficherLigne();
}

void TWdMain::SpFinClick()
{
    // Goes to the end of the data, then loads that row.
    AllerFinDonnees();
    AfficherLigne();
}

void TWdMain::SpSauveClick()
{
    // The save's own messages appear first.
    SauverFichier(NomFichier());
    // A short light-red flash says the table went to the file; then the grid shows
    // whether the file holds the table.
    setCouleurGrille(RougeClair);
    // Painted at once, since the event loop does not run again before the timer.
    m_grille->repaint();
    QTimer::singleShot(100, this, [this] { AfficherEtatFichier(); });
    // Focus goes back to Maxima, with the pad repainted for it.
    setChampActif(1);
    CouleurPad();
}

// Both product fields open the same products window.
void TWdMain::EdProduit1Click() { MenuItem10Click(); }

void TWdMain::EdProduit2Click() { MenuItem10Click(); }
