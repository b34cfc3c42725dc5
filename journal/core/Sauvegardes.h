#pragma once

#include "platform/core/AccesFichiers.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// The automatic backups of one journal. Before a save replaces the journal, the
// version on disk is kept in the folder "sauvegardes" beside it, under the journal's
// name followed by the date and time of the save: "SyDiCardo.dat" saved on
// 5 March 2024 at 07:04:09 keeps "sauvegardes/SyDiCardo_2024-03-05_07-04-09.dat",
// and a second save within that second "..._07-04-09_2.dat". The folder keeps the
// most recent NbRecentes backups and the last one of each of the last NbJours days,
// and every backup dated after now: made before the clock was put back, it is
// nobody's to judge old.
class Sauvegardes {
public:
    static inline const QString NomDossier = QStringLiteral("sauvegardes");
    static constexpr int NbRecentes = 20;
    static constexpr int NbJours = 30;

    struct Sauvegarde {
        QString chemin;
        QDateTime instant; // the save that replaced this version
        int rang = 1;      // 2, 3... for later backups within the same second
    };

    // The backups of the journal at `journal` (a full path).
    explicit Sauvegardes(const QString& journal);

    // The folder, without a final "/".
    QString dossier() const { return m_dossier; }
    // The backups found in the folder, newest first; other files are not listed.
    QList<Sauvegarde> lister() const;
    // A name for a backup made at `instant`, none of the folder's names.
    QString nommer(const QDateTime& instant) const;

    // Keeps `octets`, the version a save is about to replace, as a new backup made at
    // `instant`; the folder is created when needed. The journal's file itself gets
    // the backup's name as a second one when the file system allows it and the
    // journal is its owner's alone (as the program creates it): a save then
    // writes the journal's bytes once, not twice, and replacing the journal leaves
    // the backup's bytes alone. Otherwise `octets` are written as a new file.
    struct Copie {
        AccesFichiers::Ecriture etat = AccesFichiers::Ecriture::OuvertureImpossible;
        QString refus;            // why the folder was not used (see DossierPrive), in French
        QString chemin;           // the backup written
        bool dossierCree = false; // the folder did not exist before
        bool lien = false;        // the journal's file under a second name, not a copy
        bool reussie() const { return etat == AccesFichiers::Ecriture::Reussie; }
    };
    Copie conserver(const QByteArray& octets, const QDateTime& instant, const AccesFichiers& acces) const;
    // Takes back a backup whose save failed, so the folder is as it was before.
    void annuler(const Copie& copie) const;

    // The backups the rotation keeps, among `toutes` (newest first), at `maintenant`.
    static QList<Sauvegarde> aGarder(const QList<Sauvegarde>& toutes, const QDateTime& maintenant);
    // Removes the backups the rotation does not keep, and never `derniere`, the one
    // just made (the clock may have gone back: it may not be the newest by its name);
    // returns the paths removed.
    QStringList elaguer(const QDateTime& maintenant, const QString& derniere = {}) const;

    // The readings a data file holds: records with at least one field, among the
    // whole records it holds; -1 when it cannot be read.
    static int compterMesures(const QString& chemin, const AccesFichiers& acces);

private:
    QString m_journal;
    QString m_dossier;
    QString m_debut; // the journal's name without its extension, then "_"
    QString m_fin;   // the journal's extension with its dot, or nothing
};

// The backups folder is the program's own: it receives copies of a medical record.
// Prepares `dossier` for copies of the file `modele` (the journal, or a conflict copy
// beside it): created when missing, its owner's alone and given to the owner of
// `modele` (root saving another user's journal); an existing one must be a folder, not a
// symbolic link (which may lead anywhere, to a folder others can read), belonging to
// this user or to the owner of `modele`. A folder of the user's that others may enter
// (copied from elsewhere) is made private first; one that cannot be is not used.
struct DossierPrive {
    bool pret = false;
    bool cree = false; // made now
    QString refus;     // why it may not be used, a French sentence; empty when it could not be made
};
DossierPrive PreparerDossierSauvegardes(const QString& dossier, const QString& modele);

// Before a journal that could not be read is first replaced, its bytes are kept
// beside it as "<name>.illisible-<yyyyMMdd>-<HHmmss>" (then "-2", "-3"... when that
// name is taken); never over an existing file. Returns the path, or nothing when
// the copy could not be written.
QString ConserverIllisible(const QString& journal, const QByteArray& octets, const QDateTime& instant,
                           const AccesFichiers& acces);
