/*
 * Lists the program's files in a folder and copies them into another folder without replacing
 * anything that folder already holds. FichiersDuProgramme gives the copy order: journals, backups,
 * products, then settings. CopierFichiersDuProgramme reads each file through AccesFichiers and
 * rewrites the settings' journal path with ConfigCopiee. It writes each file with remplacer, fills
 * a CopieDossier and stops at the first failure.
 */
#include "journal/core/CopieDossierProgramme.h"

#include "journal/core/FichierConfig.h"
#include "journal/core/Sauvegardes.h"
#include "platform/core/RepertoireProgramme.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

namespace {
const QString NomConfig = QStringLiteral("SyDiCardo.ini");
const QString NomProduits = QStringLiteral("Sydicardo.prd");

// The settings as copied: the journal they name moves with them when it was in `source`.
QByteArray ConfigCopiee(const QByteArray& octets, const QString& source, const QString& cible)
{
    // Settings that cannot be parsed, or that name no journal, are copied byte for byte.
    const LectureConfig config = InterpreterConfig(octets);
    if (config.etat != LectureConfig::Etat::Lu || config.nom.isEmpty())
        return octets;
    const QString journal = QFileInfo(config.nom).absoluteFilePath();
    const QString dossierSource = AvecSeparateurFinal(QFileInfo(source).absoluteFilePath());
    // Only a journal lying under the source moves, keeping its path below it. For example, source
    // /p, journal /p/sub/j.dat and target /q give /q/sub/j.dat.
    if (!journal.startsWith(dossierSource))
        return octets;
    const QString nom = AvecSeparateurFinal(cible) + journal.mid(dossierSource.size());
    const QByteArray composee = ComposerConfig(&octets, nom, config.aideFermee, &config.rapport);
    // An empty composition keeps the original settings bytes.
    return composee.isEmpty() ? octets : composee;
}

// True when both files can be read and hold the same bytes.
bool MemesOctets(const QString& a, const QString& b, const AccesFichiers& acces)
{
    QByteArray octetsA;
    QByteArray octetsB;
    const auto lectureA = acces.ouvrirLecture(a);
    const auto lectureB = acces.ouvrirLecture(b);
    // A file that is missing or cannot be read on either side counts as different, so that journal
    // is reported in journauxDifferents.
    return lectureA && lectureB && LireTout(*lectureA, octetsA) && LireTout(*lectureB, octetsB) && octetsA == octetsB;
}
} // namespace

QStringList FichiersDuProgramme(const QString& dossier)
{
    // The settings come last: a folder holding them holds everything before them.
    const QDir d(dossier);
    const QStringList journaux = {QStringLiteral("*.dat")};
    QStringList noms = d.entryList(journaux, QDir::Files, QDir::Name);
    const QDir sauvegardes(d.filePath(Sauvegardes::NomDossier));
    // Backups are named with the subfolder and a forward slash. The slash later marks them as not
    // being journals of the folder itself.
    for (const QString& nom : sauvegardes.entryList(journaux, QDir::Files, QDir::Name))
        noms << Sauvegardes::NomDossier + QLatin1Char('/') + nom;
    for (const QString& nom : {NomProduits, NomConfig})
        if (QFileInfo(d.filePath(nom)).isFile())
            noms << nom;
    return noms;
}

CopieDossier CopierFichiersDuProgramme(const QString& source, const QString& cible, const AccesFichiers& acces)
{
    CopieDossier copie;
    const QDir depart(source);
    const QDir arrivee(cible);
    for (const QString& nom : FichiersDuProgramme(source)) {
        const QString destination = arrivee.filePath(nom);
        // A file the target already holds is kept, and only top-level journals are compared byte
        // for byte.
        if (QFileInfo::exists(destination)) {
            copie.gardees << nom;
            const bool journal =
                !nom.contains(QLatin1Char('/')) && nom.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive);
            if (journal && !MemesOctets(depart.filePath(nom), destination, acces))
                copie.journauxDifferents << nom;
            continue;
        }
        QByteArray octets;
        const auto lecture = acces.ouvrirLecture(depart.filePath(nom));
        // The copy stops here. Files already copied stay copied, and the settings, listed last,
        // are not written.
        if (!lecture || !LireTout(*lecture, octets)) {
            copie.echec = nom;
            copie.raison = QStringLiteral("le fichier %1 ne peut pas être lu").arg(depart.filePath(nom));
            return copie;
        }
        if (nom == NomConfig)
            octets = ConfigCopiee(octets, source, cible);
        const QString dossier = QFileInfo(destination).path();
        // The backups subfolder is created with owner-only permissions when the target lacks it.
        if (!QFileInfo(dossier).isDir())
            QDir().mkdir(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (acces.remplacer(destination, octets) != AccesFichiers::Ecriture::Reussie) {
            copie.echec = nom;
            copie.raison = acces.raisonEchec(destination);
            return copie;
        }
        copie.copies << nom;
    }
    return copie;
}
