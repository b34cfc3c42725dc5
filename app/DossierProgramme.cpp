#include "app/DossierProgramme.h"

#include "journal/core/CopieDossierProgramme.h"
#include "journal/core/DocumentJournal.h"
#include "platform/Contexte.h"
#include "platform/Dialogues.h"
#include "platform/core/RepertoireProgramme.h"

#include <QDir>
#include <QFileInfo>

namespace {
constexpr int NomsMontres = 6;

QString Noms(const QStringList& noms)
{
    QStringList montres = noms.mid(0, NomsMontres);
    if (noms.size() > NomsMontres)
        montres << QStringLiteral("et %1 autres").arg(noms.size() - NomsMontres);
    return montres.join(QStringLiteral(", "));
}

QString Dossier(const QString& chemin) { return QDir::toNativeSeparators(QDir::cleanPath(chemin)); }
} // namespace

QString OuvrirRepertoireProgramme(QWidget* parent, const Contexte& contexte)
{
    const QString executable = contexte.dossierExecutable;
    const QString utilisateur = contexte.dossierUtilisateur;
    if (!DossierExecutableFerme(executable) ||
        QFileInfo::exists(QDir(utilisateur).filePath(DocumentJournal::NomConfig)))
        return RepertoireProgramme(executable, utilisateur);
    const QStringList fichiers = FichiersDuProgramme(executable);
    if (fichiers.isEmpty())
        return RepertoireProgramme(executable, utilisateur);

    const QString texte =
        QStringLiteral("Le dossier du programme\n« %1 »\nne peut pas être modifié : il est en lecture seule, ou vous "
                       "n'avez pas le droit d'y écrire. Il contient des fichiers de SyDiCardo (journal, réglages, "
                       "produits, sauvegardes) : %2.\n\n"
                       "SyDiCardo peut travailler dans votre dossier personnel\n« %3 »\n"
                       "en y copiant d'abord ces fichiers ; ceux du dossier du programme restent tels quels.\n\n"
                       "Copier ces fichiers et continuer ?\n"
                       "(Non ou Ignorer : SyDiCardo s'arrête sans rien créer ni modifier.)")
            .arg(Dossier(executable), Noms(fichiers), Dossier(utilisateur));
    if (contexte.dialogues.question(parent, texte) != Dialogues::Reponse::Oui)
        return {};
    const QString repertoire = RepertoireProgramme(executable, utilisateur);
    const CopieDossier copie = CopierFichiersDuProgramme(executable, repertoire, contexte.fichiers);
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
    return repertoire;
}
