// Every action of the main window on a full journal, each with the frame it
// causes, beside the least Qt itself does for such a frame: a bare table view over
// the same 4000 rows moving its selection one row down. The clock tick, the
// products validation, the files and the report have baselines of their own.

#include "support/Banc.h"

#include "app/PanneauSaisie.h"
#include "app/TWdMain.h"
#include "journal/core/FichierProduits.h"
#include "products/TWdProduits.h"
#include "report/RapportMedecin.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

namespace {
void Base_GrilleNue(benchmark::State& etat)
{
    AssurerApplication();
    const std::vector<TableauMesures::Ligne> journal = JournalPlein();
    QStandardItemModel modele(TableauMesures::NbLignes, TableauMesures::NbColonnes - 1);
    for (int r = 0; r < TableauMesures::NbLignes; ++r)
        for (int c = 0; c < TableauMesures::NbColonnes - 1; ++c)
            modele.setItem(r, c, new QStandardItem(journal[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    QMainWindow fenetre;
    auto* vue = new QTableView(&fenetre);
    vue->setModel(&modele);
    vue->setSelectionBehavior(QAbstractItemView::SelectRows);
    fenetre.setCentralWidget(vue);
    fenetre.resize(772, 690);
    fenetre.show();
    if (!QTest::qWaitForWindowExposed(&fenetre))
        std::abort();
    int ligne = 0;
    for (auto _ : etat) {
        ligne = (ligne + 1) % TableauMesures::NbLignes;
        vue->selectRow(ligne);
        Afficher();
    }
}

// Moves the current row as a user would have before the action.
void Placer(BancProgramme& banc, int ligne)
{
    banc.tableau().setLigneCourante(ligne);
    banc.main().AfficherLigne();
    Afficher();
}

// The same inside the measuring loop, outside the timing.
void Placer(benchmark::State& etat, BancProgramme& banc, int ligne)
{
    etat.PauseTiming();
    Placer(banc, ligne);
    etat.ResumeTiming();
}

void Action_EnregistrerMesure(benchmark::State& etat)
{
    BancProgramme banc;
    TWdMain* main = &banc.main();
    Placer(banc, 3000);
    for (auto _ : etat) {
        etat.PauseTiming();
        if (banc.tableau().ligneCourante() >= 3990)
            banc.tableau().setLigneCourante(3000);
        // The journal is full: each row is loaded before it is typed over (a row not
        // loaded would be another reading, kept by a question).
        main->AfficherLigne();
        // The digits were typed in earlier frames; this one is the Enter that records them.
        banc.main().saisie().afficherValeurs(QStringLiteral("135"), QStringLiteral("82"), QStringLiteral("71"));
        main->setChampActif(3);
        banc.horloge().avancer(60);
        Afficher();
        etat.ResumeTiming();
        Taper(main, QStringLiteral("EdPulse"), Qt::Key_Return);
        Afficher();
    }
}

// A toolbar button clicked from row `depuis`, which it leaves again each time.
void ActionBouton(benchmark::State& etat, const char* bouton, int depuis)
{
    BancProgramme banc;
    for (auto _ : etat) {
        Placer(etat, banc, depuis);
        Cliquer(&banc.main(), QString::fromLatin1(bouton));
        Afficher();
    }
}

void Action_SpDebut(benchmark::State& etat) { ActionBouton(etat, "SpDebut", 3000); }
void Action_SpFin(benchmark::State& etat) { ActionBouton(etat, "SpFin", 300); }
// From row 3000, the only incomplete row lies after a wrap to the top: the longest search.
void Action_SpeedButton3(benchmark::State& etat) { ActionBouton(etat, "SpeedButton3", 3000); }

// One row up or down at a time, back to the start before an end is reached.
void ActionPas(benchmark::State& etat, const char* bouton, int depuis, int jusqua)
{
    BancProgramme banc;
    Placer(banc, depuis);
    for (auto _ : etat) {
        if (banc.tableau().ligneCourante() == jusqua)
            Placer(etat, banc, depuis);
        Cliquer(&banc.main(), QString::fromLatin1(bouton));
        Afficher();
    }
}

void Action_SpHaut(benchmark::State& etat) { ActionPas(etat, "SpHaut", 3900, 100); }
void Action_SpBas(benchmark::State& etat) { ActionPas(etat, "SpBas", 100, 3900); }

void Action_Molette(benchmark::State& etat)
{
    BancProgramme banc;
    QWidget* vue = banc.main().findChild<QTableView*>(QStringLiteral("StringGrid1"))->viewport();
    const QPointF centre = QRectF(vue->rect()).center();
    Placer(banc, 100);
    for (auto _ : etat) {
        if (banc.tableau().ligneCourante() >= 3900)
            Placer(etat, banc, 100);
        // One notch towards the user: one row down.
        QWheelEvent cran(centre, vue->mapToGlobal(centre), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vue, &cran);
        Afficher();
    }
}

void Action_ClicLigne(benchmark::State& etat)
{
    BancProgramme banc;
    auto* grille = banc.main().findChild<QTableView*>(QStringLiteral("StringGrid1"));
    Placer(banc, 2000);
    // Two rows in sight, clicked in turn so that every click changes the current row.
    const QPoint places[] = {grille->visualRect(banc.tableau().index(1995, 2)).center(),
                             grille->visualRect(banc.tableau().index(1997, 2)).center()};
    int n = 0;
    for (auto _ : etat) {
        QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, places[n++ % 2]);
        Afficher();
    }
}

void Action_EffacerLigne(benchmark::State& etat)
{
    BancProgramme banc;
    Placer(banc, 2000);
    const TableauMesures::Ligne ligne = banc.tableau().ligne(2000);
    for (auto _ : etat) {
        Cliquer(&banc.main(), QStringLiteral("SpdEffLigne"));
        Afficher();
        etat.PauseTiming();
        banc.tableau().setLigne(2000, ligne);
        Afficher();
        etat.ResumeTiming();
    }
}

void Base_HorlogeNue(benchmark::State& etat)
{
    AssurerApplication();
    QLabel etiquette;
    etiquette.resize(300, 300);
    etiquette.show();
    QImage image(300, 300, QImage::Format_RGB32);
    int teinte = 0;
    for (auto _ : etat) {
        image.fill(QColor::fromHsv(teinte++ % 360, 40, 250));
        etiquette.setPixmap(QPixmap::fromImage(image));
        Afficher();
    }
}

void Action_Timer1(benchmark::State& etat)
{
    BancProgramme banc;
    for (auto _ : etat) {
        banc.horloge().avancer(1);
        banc.main().Timer1Timer();
        Afficher();
    }
}

const QStringList Produits = {QStringLiteral("Amlodipine 5 mg"), QStringLiteral("Kardégic 75 mg"),
                              QStringLiteral("Ramipril 2,5 mg")};

void Base_EcrireProduitsBruts(benchmark::State& etat)
{
    QTemporaryDir dossier;
    const QByteArray octets = ComposerProduits(Produits);
    for (auto _ : etat) {
        QFile fichier(dossier.filePath(NomFichierProduits));
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) || fichier.write(octets) != octets.size())
            std::abort();
    }
}

// The products window open on its first line; each Enter writes the products file.
void Action_ValiderProduit(benchmark::State& etat)
{
    BancProgramme banc;
    TWdProduits* produits = banc.fenetres().WdProduits();
    banc.main().document().produits().remplacer(Produits + QStringList(NbProduits - Produits.size(), QString()));
    produits->show();
    Afficher();
    auto* edition = produits->findChild<QLineEdit*>(QStringLiteral("EdModif"));
    int n = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        produits->SelectionnerLigne(n % 3);
        edition->setText(Produits[n++ % 3]);
        Afficher();
        etat.ResumeTiming();
        QTest::keyClick(edition, Qt::Key_Return);
        Afficher();
    }
    produits->hide();
}

void Declencher(BancProgramme& banc, const char* action)
{
    auto* menu = banc.main().findChild<QAction*>(QString::fromLatin1(action));
    if (!menu)
        std::abort();
    menu->trigger();
}

// The save button: the 4000 rows to the data file, replaced through a temporary file.
void Action_Sauver(benchmark::State& etat)
{
    BancProgramme banc;
    for (auto _ : etat) {
        Cliquer(&banc.main(), QStringLiteral("SpSauve"));
        Afficher();
    }
}

// "Sauver, fichier Data": the version on disk kept among the backups (read, written
// through a temporary file, the folder pruned to what it keeps), then the 4000 rows
// written over the journal. The folder fills up to its twenty newest at the start
// of the run, so most saves also remove one.
void Action_SauverAvecSauvegarde(benchmark::State& etat)
{
    BancProgramme banc;
    for (auto _ : etat) {
        Declencher(banc, "MenuItem2");
        Afficher();
    }
}

// "Lire, fichier Data": the full journal chosen in the file dialog and read.
void Action_LireData(benchmark::State& etat)
{
    BancProgramme banc;
    banc.dialogues().fichier = banc.chemin(QStringLiteral("SyDiCardo.dat"));
    for (auto _ : etat) {
        Declencher(banc, "MenuItem4");
        Afficher();
    }
}

void Action_ExporterCsv(benchmark::State& etat)
{
    BancProgramme banc;
    for (auto _ : etat) {
        Declencher(banc, "MenuItem3");
        Afficher();
    }
}

// "Lire, fichier CSV": the question answered Oui, the full journal's CSV chosen.
void Action_ImporterCsv(benchmark::State& etat)
{
    BancProgramme banc;
    banc.dialogues().fichier = banc.chemin(QStringLiteral("Journal.csv"));
    for (auto _ : etat) {
        Declencher(banc, "MenuItem5");
        Afficher();
    }
}

void Base_PdfNu(benchmark::State& etat)
{
    AssurerApplication();
    QTemporaryDir dossier;
    for (auto _ : etat) {
        QPdfWriter pdf(dossier.filePath(QStringLiteral("nu.pdf")));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter peintre(&pdf);
        peintre.drawText(QPointF(100, 100), QStringLiteral("Rapport"));
    }
}

// The pages of a PDF as QPdfWriter writes them: one page object each.
qsizetype PagesPdf(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll().count("/Type /Page\n") : 0;
}

// "Rapport pour le médecin (PDF)" chosen, the period question answered by the
// dialogs' double. The run stops when the report says it could not write the PDF,
// and fails when the last PDF written has not the pages expected: without the list
// of readings the summary and at most the page after it, more with it: a report that
// left its list out would not be the one measured.
void ActionRapport(benchmark::State& etat, BancProgramme& banc, bool liste)
{
    const QString ecrit = QString::fromUtf8(MessageRapportEcrit);
    for (auto _ : etat) {
        Declencher(banc, "MenuItem13");
        Afficher();
        if (!banc.dialogues().derniereInformation.startsWith(ecrit)) {
            etat.SkipWithError("the report was not written");
            return;
        }
    }
    const qsizetype pages = PagesPdf(banc.dialogues().derniereInformation.mid(ecrit.size()));
    if (liste ? pages < 3 : pages < 1 || pages > 2)
        etat.SkipWithError("the report has not the pages expected");
}

// The report for the doctor on the proposed period, written as a PDF.
void Action_Rapport(benchmark::State& etat)
{
    BancProgramme banc;
    Placer(banc, 3000);
    ActionRapport(etat, banc, false);
}

// The report on the whole journal by dates with the list of readings, as the user
// asks for it in the period question: the summary over 4000 readings and the pages
// listing them (Rapport_Complet4000 makes such a report without the program around it).
void Action_RapportComplet4000(benchmark::State& etat)
{
    BancProgramme banc;
    Placer(banc, 3000);
    banc.dialogues().periode = [](DemandePeriode demande) {
        demande.parDates = true;
        demande.du = QDate(1900, 1, 1);
        demande.au = QDate(2100, 12, 31);
        demande.listeMesures = true;
        return demande;
    };
    ActionRapport(etat, banc, true);
}
} // namespace

BENCHMARK(Base_GrilleNue)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_EnregistrerMesure)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_SpDebut)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_SpHaut)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_SpBas)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_SpFin)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_SpeedButton3)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_Molette)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_ClicLigne)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_EffacerLigne)->Unit(benchmark::kMillisecond);
BENCHMARK(Base_HorlogeNue)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_Timer1)->Unit(benchmark::kMillisecond);
BENCHMARK(Base_EcrireProduitsBruts)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_ValiderProduit)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_Sauver)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_SauverAvecSauvegarde)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_LireData)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_ExporterCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_ImporterCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(Base_PdfNu)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_Rapport)->Unit(benchmark::kMillisecond);
BENCHMARK(Action_RapportComplet4000)->Unit(benchmark::kMillisecond);
