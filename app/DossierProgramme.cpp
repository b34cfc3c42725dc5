/*
 * Decides at start where the program keeps its files, and moves them into the per-user folder when
 * the executable's folder holds them but cannot be written. OuvrirRepertoireProgramme runs first.
 * It returns the folder, or an empty one that stops the program. With the folder it returns the
 * journals that were not copied because the per-user folder already had its own of that name. Once
 * the journal is read, ProposerJournauxNonCopies takes that list, tells the user about it, and
 * offers to import the readings of the journal of the same name as the one now open.
 */
#include "app/DossierProgramme.h"

#include "importer/ImportMesures.h"
#include "journal/core/CopieDossierProgramme.h"
#include "journal/core/DocumentJournal.h"
#include "platform/Contexte.h"
#include "platform/Dialogues.h"
#include "platform/core/RepertoireProgramme.h"

#include <QDir>
#include <QFileInfo>

namespace {
// At most this many file names are written out in the question; the rest are only counted.
constexpr int NomsMontres = 6;

QString Noms(const QStringList& noms)
{
    QStringList montres = noms.mid(0, NomsMontres);
    // With 9 names, the first 6 are listed, then "et 3 autres".
    if (noms.size() > NomsMontres)
        montres << QStringLiteral("et %1 autres").arg(noms.size() - NomsMontres);
    return montres.join(QStringLiteral(", "));
}

QString Dossier(const QString& chemin) { return QDir::toNativeSeparators(QDir::cleanPath(chemin)); }
} // namespace

RepertoireOuvert OuvrirRepertoireProgramme(QWidget* parent, const Contexte& contexte)
{
    const QString executable = contexte.dossierExecutable;
    const QString utilisateur = contexte.dossierUtilisateur;
    // No question when the executable's folder can be written, or when the per-user folder already
    // has the settings file from an earlier copy; the folder then comes from RepertoireProgramme
    // with both folders.
    if (!DossierExecutableFerme(executable) ||
        QFileInfo::exists(QDir(utilisateur).filePath(DocumentJournal::NomConfig)))
        return {RepertoireProgramme(executable, utilisateur), {}};
    const QStringList fichiers = FichiersDuProgramme(executable);
    // A closed folder holding none of the program's files needs no copy either.
    if (fichiers.isEmpty())
        return {RepertoireProgramme(executable, utilisateur), {}};

    const QString texte =
        QStringLiteral("Le dossier du programme\n« %1 »\nne peut pas être modifié : il est en lecture seule, ou vous "
                       "n'avez pas le droit d'y écrire. Il contient des fichiers de SyDiCardo (journal, réglages, "
                       "produits, sauvegardes) : %2.\n\n"
                       "SyDiCardo peut travailler dans votre dossier personnel\n« %3 »\n"
                       "en y copiant d'abord ces fichiers ; ceux du dossier du programme restent tels quels.\n\n"
                       "Copier ces fichiers et continuer ?\n"
                       "(Non ou Ignorer : SyDiCardo s'arrête sans rien créer ni modifier.)")
            .arg(Dossier(executable), Noms(fichiers), Dossier(utilisateur));
    // Only Oui goes on; any other answer returns an empty folder before anything is copied or
    // created.
    if (contexte.dialogues.question(parent, texte) != Dialogues::Reponse::Oui)
        return {};
    const QString repertoire = RepertoireProgramme(executable, utilisateur);
    const CopieDossier copie = CopierFichiersDuProgramme(executable, repertoire, contexte.fichiers);
    // A failed copy names the file that failed and, when one is given, the reason; the result
    // stays empty so the program stops, and copies already made are kept.
    if (!copie.reussie()) {
        QString message = QStringLiteral("Copie du fichier %1 dans le dossier « %2 » impossible")
                              .arg(copie.echec, Dossier(repertoire));
        if (!copie.raison.isEmpty())
            message += QStringLiteral(" : ") + copie.raison;
        message += QStringLiteral(".\n\nSyDiCardo s'arrête ; les fichiers du dossier du programme « %1 » restent tels "
                                  "quels, et les copies déjà faites seront gardées au prochain démarrage.")
                       .arg(Dossier(executable));
        contexte.dialogues.information(parent, message);
        return {};
    }
    RepertoireOuvert ouvert{repertoire, {}};
    // Journals listed as differing were kept out of the copy; their full paths in the executable's
    // folder are passed on for ProposerJournauxNonCopies.
    for (const QString& nom : copie.journauxDifferents)
        ouvert.journauxNonCopies << QDir(executable).filePath(nom);
    return ouvert;
}

int ProposerJournauxNonCopies(QWidget* parent, const Contexte& contexte, DocumentJournal& document,
                              const QStringList& journauxNonCopies)
{
    // Nothing to report: no readings added.
    if (journauxNonCopies.isEmpty())
        return 0;
    // All paths share the executable's folder, so the first one's folder names it in the message.
    const QString executable = QFileInfo(journauxNonCopies.first()).absolutePath();
    // The original of the journal open now, when it was not copied.
    QString autre;
    QStringList noms;
    for (const QString& chemin : journauxNonCopies) {
        const QString nom = QFileInfo(chemin).fileName();
        // Compares the per-user file of that name with the open journal's file as QFileInfo does,
        // not as raw strings, so two spellings of the same path still match.
        if (QFileInfo(document.chemin(nom)) == QFileInfo(document.nomFichier()))
            autre = chemin;
        noms << QStringLiteral("« %1 »").arg(nom);
    }
    // The wording follows the count: one journal in the singular, several in the plural.
    QString texte =
        journauxNonCopies.size() == 1
            ? QStringLiteral("Votre dossier personnel\n« %1 »\ncontenait déjà un journal %2 : il y est gardé tel quel. "
                             "Le journal du même nom du dossier du programme\n« %3 »\nn'a donc pas été copié ; il y "
                             "reste tel quel, avec ses mesures.")
            : QStringLiteral("Votre dossier personnel\n« %1 »\ncontenait déjà les journaux %2 : ils y sont gardés tels "
                             "quels. Les journaux des mêmes noms du dossier du programme\n« %3 »\nn'ont donc pas été "
                             "copiés ; ils y restent tels quels, avec leurs mesures.");
    texte = texte.arg(Dossier(document.repertoire()), noms.join(QStringLiteral(", ")), Dossier(executable));
    const QString plusTard = QStringLiteral("« Fichier > Importer des mesures d'un autre appareil... »");
    // None of them is the open journal: only say so and point to the import command; nothing is
    // added.
    if (autre.isEmpty()) {
        contexte.dialogues.information(parent,
                                       texte + QStringLiteral("\n\nPour en reprendre les mesures : %1.").arg(plusTard));
        return 0;
    }
    const QString nom = QFileInfo(autre).fileName();
    texte += QStringLiteral("\n\nLe journal ouvert maintenant est donc « %1 » de votre dossier personnel, et non "
                            "celui du dossier du programme.\n\n"
                            "Oui : voir les mesures de l'autre journal, et ajouter au journal ouvert celles qui lui "
                            "manquent.\n"
                            "Non : ne rien ajouter maintenant (vous pourrez le faire plus tard avec %2, en choisissant "
                            "le fichier\n« %3 »).")
                 .arg(nom, plusTard, QDir::toNativeSeparators(autre));
    // Any answer but Oui adds nothing now; the text has already named the file to import later.
    if (contexte.dialogues.question(parent, texte) != Dialogues::Reponse::Oui)
        return 0;
    // The import's own preview decides which readings go in; when it returns no value, 0 is
    // returned.
    return ImporterFichierMesures(parent, document, contexte.dialogues, autre).value_or(0);
}
