/*
 * Prepares and drives the program for the benchmarks. AssurerApplication creates one QApplication,
 * on the offscreen platform unless another is set, with a French locale and a message filter; it
 * must run before any widget is made. EcrireFichiersProgramme writes a full journal's files into a
 * folder. BancProgramme writes those files into its own folder, builds every window over them and
 * shows the main one. Afficher, Cliquer and Taper then drive windows by their controls' object
 * names.
 */
#include "Banc.h"

#include "app/TWdMain.h"
#include "journal/core/FichierConfig.h"
#include "journal/core/FichierCsv.h"
#include "journal/core/FichierData.h"
#include "journal/core/FichierProduits.h"
#include "platform/core/AccesFichiers.h"
#include "support/JournalExemple.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <QWidget>

#include <cstdlib>

namespace {
// Qt's previous handler, which FiltrerMessages passes every other message to. It is set only once,
// because AssurerApplication returns early when an application already exists.
QtMessageHandler MessagesQt = nullptr;

// The offscreen platform warns at every window shown that it cannot pass size
// hints on: thousands of lines that hide the results.
void FiltrerMessages(QtMsgType type, const QMessageLogContext& contexte, const QString& texte)
{
    if (!texte.contains(QLatin1String("propagateSizeHints")))
        MessagesQt(type, contexte, texte);
}
} // namespace

void AssurerApplication()
{
    if (QCoreApplication::instance())
        return;
    MessagesQt = qInstallMessageHandler(FiltrerMessages);
    // Offscreen is only a default, so a platform chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // These are static because QApplication keeps references to argc and argv for as long as it
    // lives.
    static int argc = 1;
    static char nom[] = "sydicardo_bench";
    static char* argv[] = {nom, nullptr};
    // Deleted by FermerApplication: a static one would outlive Qt's own statics.
    new QApplication(argc, argv);
}

void FermerApplication() { delete QCoreApplication::instance(); }

// Handles the pending events in one pass, so a window just shown or changed has painted before the
// timing goes on.
void Afficher() { QCoreApplication::processEvents(); }

// Instead of a blocking modal loop, the window is shown, painted once and hidden, so a benchmark
// never waits for an answer.
void DialoguesMuets::montrerModal(QWidget* fenetre)
{
    fenetre->show();
    Afficher();
    fenetre->hide();
}

std::vector<TableauMesures::Ligne> JournalPlein()
{
    TableauMesures tableau;
    RemplirJournal(tableau, TableauMesures::NbLignes);
    // The sample leaves row 250 empty: here the data runs unbroken to the last row.
    Ecrire(tableau, 250,
           {.date = tableau.cellule(TableauMesures::ColDate, 249),
            .heure = QStringLiteral("21:40:40"),
            .maxima = QStringLiteral("128"),
            .minima = QStringLiteral("79"),
            .pulsation = QStringLiteral("66")});
    RemplirProduits(tableau, TableauMesures::NbLignes);
    std::vector<TableauMesures::Ligne> lignes;
    lignes.reserve(TableauMesures::NbLignes);
    // Rows count from 1, so element i of the vector holds row i + 1.
    for (int ligne = 1; ligne <= TableauMesures::NbLignes; ++ligne)
        lignes.push_back(tableau.ligne(ligne));
    return lignes;
}

namespace {
void Ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) || fichier.write(octets) != octets.size())
        std::abort();
}
} // namespace

// Any write that fails aborts, so no benchmark runs on a partial set of files. The ini file names
// the data file written first.
void EcrireFichiersProgramme(const QString& dossier)
{
    const std::vector<TableauMesures::Ligne> journal = JournalPlein();
    ImageFichier image;
    image.copierLignes(journal);
    const QString donnees = dossier + QStringLiteral("/SyDiCardo.dat");
    // The journal as the program creates it: its owner's alone (a backup of it is then
    // the same file under a second name, not a copy).
    if (AccesFichiers::disque().remplacer(donnees, image.octets()) != AccesFichiers::Ecriture::Reussie)
        std::abort();
    Ecrire(dossier + QStringLiteral("/Journal.csv"), ExporterCsv(journal));
    Ecrire(dossier + QLatin1Char('/') + NomFichierProduits,
           ComposerProduits({QStringLiteral("Ramipril 5 mg"), QStringLiteral("Kardégic 75 mg")}));
    if (SauverFichierConfig(dossier + QStringLiteral("/SyDiCardo.ini"), donnees, true, AccesFichiers::disque()) !=
        AccesFichiers::Ecriture::Reussie)
        std::abort();
}

BancProgramme::BancProgramme()
    : m_contexte{m_dossier.path(), m_dossierUtilisateur.path(), m_horloge, m_dialogues, AccesFichiers::disque()}
{
    AssurerApplication();
    // The files are written before the windows are built over this folder. The check below, that
    // the last row holds data, confirms the journal was read.
    EcrireFichiersProgramme(m_dossier.path());
    m_fenetres = std::make_unique<Fenetres>(m_contexte);
    main().setQuestions(m_dialogues, m_dialogues);
    main().show();
    if (!QTest::qWaitForWindowExposed(&main()) || tableau().estLigneVide(TableauMesures::NbLignes))
        std::abort();
    Afficher();
}

// Hiding the main window means the next benchmark does not start with it still shown.
BancProgramme::~BancProgramme() { main().hide(); }

TWdMain& BancProgramme::main() const { return *m_fenetres->WdMain(); }

TableauMesures& BancProgramme::tableau() const { return main().tableau(); }

namespace {
QWidget* Controle(QWidget* fenetre, const QString& nom)
{
    auto* controle = fenetre->findChild<QWidget*>(nom);
    if (!controle)
        std::abort();
    return controle;
}
} // namespace

// Controle searches every descendant by object name. A name that matches nothing aborts the run
// rather than timing an empty click.
void Cliquer(QWidget* fenetre, const QString& nom) { QTest::mouseClick(Controle(fenetre, nom), Qt::LeftButton); }

void Taper(QWidget* fenetre, const QString& nom, Qt::Key touche) { QTest::keyClick(Controle(fenetre, nom), touche); }
