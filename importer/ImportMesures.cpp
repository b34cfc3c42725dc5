/*
 * Runs an import from start to end: ImporterMesures asks for a file, ImporterFichierMesures
 * analyses it with default settings and builds the preview, and ImporterApercu shows that preview,
 * appends the accepted readings to the journal and reports the outcome through Bilan. Each step
 * stops at the first refusal: an empty path, a failed analysis or a cancelled preview. Nothing is
 * written to disk; the summary reminds the user to save.
 */
#include "importer/ImportMesures.h"

#include "importer/TWdImport.h"
#include "importer/core/ImportAppareil.h"
#include "journal/core/DocumentJournal.h"
#include "journal/core/ImportAjout.h"
#include "platform/Dialogues.h"
#include "platform/FenetreFixe.h"

#include <QFileInfo>

namespace {
// `derniereRemplie`: the journal's last filled row before the import.
QString Bilan(const AjoutMesures& ajout, int dejaPresentes, int refusees, int derniereRemplie)
{
    // Builds the summary shown after an accepted import from the counts of the append and of the
    // preview.
    QString texte = QStringLiteral("Importation terminée.\n\n");
    // The row range is inclusive: 12 readings starting at row 40 are reported as rows 40 to 51.
    if (ajout.ajoutees > 0)
        texte += QStringLiteral("Mesures importées : %1 (lignes %2 à %3)\n")
                     .arg(ajout.ajoutees)
                     .arg(ajout.premiereLigne)
                     .arg(ajout.premiereLigne + ajout.ajoutees - 1);
    else
        texte += QStringLiteral("Mesures importées : 0\n");
    texte += QStringLiteral("Déjà dans le journal, ignorées : %1\n").arg(dejaPresentes);
    texte += QStringLiteral("Lignes refusées : %1\n").arg(refusees);
    texte += QStringLiteral("Laissées de côté faute de place : %1\n").arg(ajout.laissees);
    // A last filled row equal to NbLignes means no row at all was free, so the text explains that
    // empty rows above it are not reused.
    if (ajout.laissees > 0 && derniereRemplie == TableauMesures::NbLignes)
        texte += QStringLiteral("\nLes mesures s'ajoutent après la dernière ligne remplie du tableau, et c'est sa "
                                "dernière, la ligne %1, même si des lignes sont vides au-dessus. Pour importer ces "
                                "mesures, effacez les lignes de la fin du tableau, ou commencez un nouveau fichier de "
                                "données.\n")
                     .arg(TableauMesures::NbLignes);
    else if (ajout.laissees > 0)
        texte += QStringLiteral("\nLes mesures s'ajoutent après la dernière ligne remplie du tableau (ligne %1), "
                                "jusqu'à la ligne %2.\n")
                     .arg(derniereRemplie)
                     .arg(TableauMesures::NbLignes);
    // The save reminder appears only when the table actually changed.
    if (ajout.ajoutees > 0)
        texte += QStringLiteral("\nLes données ne seront sauvées que lorsque vous aurez cliqué sur le bouton de "
                                "sauvegarde.");
    return texte;
}
} // namespace

int ImporterMesures(QWidget* parent, DocumentJournal& document, Dialogues& dialogues)
{
    // An empty path means the file dialog was cancelled.
    const QString chemin = dialogues.ouvrirFichier(parent, document.repertoire(), QString(), FiltreImport);
    if (chemin.isEmpty())
        return 0;
    // A failed analysis and a cancelled preview both become 0, so callers of this entry point
    // cannot tell them apart.
    return ImporterFichierMesures(parent, document, dialogues, chemin).value_or(0);
}

std::optional<int> ImporterFichierMesures(QWidget* parent, DocumentJournal& document, Dialogues& dialogues,
                                          const QString& chemin)
{
    // The same file layer is used for this first read and, through the preview, for every re-read
    // with new settings.
    const AccesFichiers& acces = document.fichiers();
    // Empty settings let the analysis detect the format, encoding, delimiter, date order and
    // column roles itself.
    AnalyseImport analyse = AnalyserFichierImport(chemin, {}, acces);
    // On failure the user gets the analysis's message and no preview is built.
    if (analyse.etat != AnalyseImport::Etat::Reussie) {
        dialogues.information(
            parent,
            QStringLiteral("Importation de %1 impossible.\n\n%2").arg(QFileInfo(chemin).fileName(), analyse.message));
        return std::nullopt;
    }
    // The preview is built on the journal's current rows, so it can leave out readings the journal
    // already holds and count the free rows.
    TWdImport apercu(chemin, std::move(analyse), document.tableau().lignes(), acces, parent);
    return ImporterApercu(parent, document, dialogues, apercu);
}

std::optional<int> ImporterApercu(QWidget* parent, DocumentJournal& document, Dialogues& dialogues, TWdImport& apercu)
{
    // The size is fixed before centring, so the window is centred on its final size.
    apercu.adjustSize();
    CentrerSur(&apercu, parent);
    dialogues.montrerModal(&apercu);
    // Any result other than acceptance leaves the journal unchanged.
    if (apercu.result() != QDialog::Accepted)
        return std::nullopt;
    // Taken before the append, which fills rows: with 3 free rows the last filled row is NbLignes
    // − 3.
    const int derniereRemplie = TableauMesures::NbLignes - LignesLibres(document.tableau().lignes());
    const AjoutMesures ajout = document.ajouterMesures(apercu.mesuresAImporter());
    dialogues.information(parent, Bilan(ajout, apercu.dejaPresentes(), apercu.analyse().nbRefus, derniereRemplie));
    return ajout.ajoutees;
}
