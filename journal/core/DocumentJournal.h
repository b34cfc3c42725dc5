#pragma once

#include "journal/core/EmpreinteFichier.h"
#include "journal/core/FichierConfig.h"
#include "journal/core/FichierCsv.h"
#include "journal/core/FichierData.h"
#include "journal/core/FichierProduits.h"
#include "journal/core/ImportAjout.h"
#include "journal/core/ListeProduits.h"
#include "journal/core/ReglagesProgramme.h"
#include "journal/core/Sauvegardes.h"
#include "journal/core/TableauMesures.h"
#include "journal/core/VerrouJournal.h"
#include "platform/core/AccesFichiers.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class Horloge;

// The journal the program keeps: the table of readings, the data file's image, the
// program folder and the current data file, the product names in use and the
// settings, with every file of the program reached through one file layer. It
// decides nothing the user is asked about and shows nothing: each operation returns
// what happened, and the windows show its state and speak.
class DocumentJournal {
public:
    static inline const QString NomDataDefaut = QStringLiteral("SyDiCardo.dat");
    static inline const QString NomConfig = QStringLiteral("SyDiCardo.ini");
    static inline const QString NomCsv = QStringLiteral("Sydicardo.csv");

    DocumentJournal(TableauMesures& tableau, const AccesFichiers& fichiers, const Horloge& horloge);

    TableauMesures& tableau() { return m_tableau; }
    const TableauMesures& tableau() const { return m_tableau; }
    const AccesFichiers& fichiers() const { return m_fichiers; }

    // The program folder, ending with "/".
    const QString& repertoire() const { return m_repertoire; }
    void setRepertoire(const QString& repertoire) { m_repertoire = repertoire; }
    QString chemin(const QString& nom) const { return m_repertoire + nom; }

    // The data file the table is saved to. This copy of the program locks it for as
    // long as it is the current file.
    const QString& nomFichier() const { return m_nomFichier; }
    void setNomFichier(const QString& chemin) { devenirCourant(chemin); }
    bool fichierCourantExiste() const;
    // The current file is held by another running copy of the program, of this
    // machine or, as its lock says, of another one: it is never written.
    bool tenuAilleurs() const
    {
        return m_verrou.etat() == VerrouJournal::Etat::TenuAilleurs ||
               m_verrou.etat() == VerrouJournal::Etat::TenuAutreMachine;
    }
    // The lock of the current file was written on another machine: which, and when;
    // null otherwise.
    const VerrouJournal::Detenteur* tenuAutreMachine() const
    {
        return m_verrou.etat() == VerrouJournal::Etat::TenuAutreMachine ? &m_verrou.detenteur() : nullptr;
    }
    // The lock of the current file could not be made: why, a French sentence; empty
    // otherwise. The file may still be written, unprotected against a second copy (the
    // check of a file changed on disk still guards it).
    QString verrouImpossible() const
    {
        return m_verrou.etat() == VerrouJournal::Etat::Impossible ? m_verrou.raison() : QString();
    }
    // Takes over the lock another machine left on the current file, once the user
    // said the journal is not open there; true when this copy now holds it.
    bool prendreVerrouAutreMachine();
    // The table is what the current file held when it was last read or saved, the
    // user's edits since aside, and this copy may write that file. False when the
    // file could not be read or only in part, when the table came from elsewhere (a
    // backup, a CSV import) or readings were imported into it, when the last save did
    // not go through, and while another copy holds the file.
    bool tableauDuFichier() const { return m_etatTableau == EtatTableau::DuFichier && !tenuAilleurs(); }
    // Where the table stands against the current file, for the user to read.
    enum class EtatTableau {
        DuFichier,        // read from it, or saved to it
        SansFichier,      // the file does not exist (yet)
        Illisible,        // the file could not be read
        Recupere,         // the whole records of a short file, read
        Sauvegarde,       // a backup read
        Csv,              // a CSV file read over it
        Importees,        // readings imported into it
        EchecEcriture,    // the last save could not write the file
        SauvegardeRefusee // the last save was refused before writing (file kept as it is)
    };
    EtatTableau etatTableau() const { return m_etatTableau; }
    // When the table was last saved to the current file; invalid when it was only read.
    const QDateTime& sauveA() const { return m_sauveA; }
    // The current file exists but could not be read whole: before a save first
    // replaces it, its bytes are kept beside it (see ConserverIllisible).
    bool courantIllisible() const { return m_illisible; }

    // Records a reading into the current row: the clock's date and time, the three
    // values as given and the ten product names in use. The current row then moves
    // down one, and stays on the last row. Returns the row written.
    int enregistrerMesure(const QString& maxi, const QString& mini, const QString& pulsation);

    // The data file's image: emptied, or filled from the table.
    const ImageFichier& image() const { return m_image; }
    void viderImage() { m_image.vider(); }
    void tableauVersImage() { m_image.copierLignes(m_tableau.lignes()); }

    // Writes the table to `chemin` through the image; on success the table counts as
    // saved. Before the file is replaced: a file another copy holds is refused; a
    // file changed on disk since it was read or saved is replaced only when
    // `remplacerModifie` says so; a current file that could not be read is kept
    // beside it first, and refused when that fails; the version replaced is kept
    // among the backups (a failed backup does not stop the save). A failed save
    // takes its backup back; a save that went through prunes the backups.
    struct ResultatSauver {
        enum class Refus { Aucun, TenuAilleurs, TenuAutreMachine, ModifieSurDisque, IllisibleNonConserve };
        Refus refus = Refus::Aucun;
        AccesFichiers::Ecriture ecriture = AccesFichiers::Ecriture::OuvertureImpossible; // when not refused
        QString illisibleConserve;      // where this save kept the bytes of the unreadable file
        QString sauvegarde;             // the backup of the version replaced
        bool sauvegardeEchouee = false; // there was a version to keep and it could not be kept
        QString sauvegardeRefusee;      // why the backups folder was not used (Sauvegardes::Copie::refus)
        bool reussie() const { return refus == Refus::Aucun && ecriture == AccesFichiers::Ecriture::Reussie; }
    };
    using Confirmation = std::function<bool()>;
    ResultatSauver sauver(const QString& chemin, const Confirmation& remplacerModifie = {});

    // The current file changed on disk since it was read or saved (another machine,
    // a synchronised folder): reads the version on disk and adds after its last filled
    // row, in date order, the readings typed here since, those it already holds
    // skipped; a reading deleted here (its row emptied) is deleted from it too, where
    // it still holds it unchanged. Nothing changes unless every one of them fits and
    // each changed row has a date, a time and values that read. The table is then
    // unsaved; the caller saves it.
    struct ResultatFusion {
        enum class Etat { Fusionnee, Illisible, PasDePlace, LignesNonReprises };
        Etat etat = Etat::Illisible;
        int saisies = 0;       // the readings typed here that the disk version lacks
        int dejaPresentes = 0; // typed here and already on disk
        int supprimees = 0;    // deleted here, and deleted from the disk version
        AjoutMesures ajout;
        std::vector<int> lignesNonReprises; // changed rows whose date, time or values cannot be read
    };
    ResultatFusion fusionnerAvecDisque();

    // Reading a data file. Only a file read whole replaces anything: then the
    // table, the image and the current file are the file's, the table counts as
    // saved and the current row is 1. Otherwise all of them stay as they were; a
    // failed read of the current file is remembered (see courantIllisible).
    enum class Lecture { Lue, Absente, Illisible };
    struct ResultatLecture {
        Lecture etat = Lecture::Absente;
        int textesMalCodes = 0; // fields whose bytes were not UTF-8
        // A file shorter than a journal, read without error: the whole records it
        // holds, which recuperer() reads. A file longer than a journal: its first
        // 4000 records, the table's whole, and `taille` its size.
        int enregistrementsEntiers = 0;
        qint64 taille = 0;
        bool tropLong() const { return taille > FichierData::TailleFichier; }
        int mesures = 0; // the readings read (recuperer, restaurer)
        bool lue() const { return etat == Lecture::Lue; }
    };
    ResultatLecture lire(const QString& chemin);
    // Reads the whole records of the current file, shorter than a journal, into the
    // table, the other rows empty (or its first 4000 records, when it is longer). The table then stays unsaved and is
    // not the file's.
    ResultatLecture recuperer();
    // Reads a backup into the table, which stays unsaved and is not the file's: the
    // current file stays, and the next save replaces it (keeping it as a backup).
    ResultatLecture restaurer(const QString& sauvegarde);
    // The backups of the current file, newest first.
    QList<Sauvegardes::Sauvegarde> sauvegardes() const;

    // At start, after the user declined a new data file: the default file in the
    // program folder becomes the current one and is read when it exists.
    ResultatLecture adopterFichierDefaut();

    // A new data file, named after the date and time of one reading of the clock;
    // when a file of that name exists (the clock went back, two new files in one
    // second), "-2", "-3"... is added before ".dat": an existing file is never replaced.
    struct NouveauFichier {
        QString date;  // "dd/MM/yyyy"
        QString heure; // "HH:mm:ss"
        QString nom;   // "SyDiCardo-<date digits>-<time digits>.dat"
        QString chemin;
    };
    NouveauFichier nommerNouveauFichier() const;
    // Saves the table as the new file, which becomes the current file even when it
    // could not be written: the previous journal is then never replaced by this table.
    ResultatSauver creer(const NouveauFichier& nouveau);

    // The CSV export, "Sydicardo.csv" in the program folder.
    AccesFichiers::Ecriture exporterCsv() const;
    // Reads a CSV file over the table; nothing changes unless it is read whole.
    struct ResultatImport {
        bool reussi = false;
        int textesMalCodes = 0;
        int ligneGuillemetOuvert = 0; // not read: the line of a quote that never closes
    };
    ResultatImport importerCsv(const QString& chemin);
    // Readings from another device's or program's export, appended after the table's
    // last filled row (see AjouterMesures), unsaved. When any was added, the table is
    // no longer the file's.
    AjoutMesures ajouterMesures(std::vector<MesureImportee> mesures);

    // What the settings file keeps besides the current data file; the windows change it.
    ReglagesProgramme& reglages() { return m_reglages; }
    const ReglagesProgramme& reglages() const { return m_reglages; }
    // The settings file in the program folder. Reading sets the current data file
    // to the default one, then to the one the settings name; a file read gives the
    // settings, otherwise they stay as they were.
    LectureConfig lireConfig();
    // Writes the current data file and the settings, the reports' keys included.
    AccesFichiers::Ecriture sauverConfig() const;

    // Removes the temporary files that saves killed outright left behind: only the
    // temporaries of the program's own files (the current journal, dated journals,
    // settings, products, export, reports, backups), named "<file>.XXXXXX", and untouched for
    // a minute. Returns how many were removed.
    int supprimerTemporairesPerimes(const QDateTime& maintenant) const;

    // The product names every new reading carries, kept in the products file of the
    // program folder.
    ListeProduits& produits() { return m_produits; }
    const ListeProduits& produits() const { return m_produits; }
    QString cheminProduits() const;
    // Reads the products file into the names (ten empty ones when it cannot be
    // opened); returns how many names were not UTF-8.
    int lireProduits();
    // Writes the names to the products file; false when it could not be written.
    bool ecrireProduits() const;
    // Ten empty names, written to the products file.
    bool reinitialiserProduits();

private:
    // `verrouEnFond`: the lock is taken in the background (VerrouJournal::prendreEnFond).
    void devenirCourant(const QString& chemin, bool verrouEnFond = false);
    // Remembers that the current file could not be read as it is on disk now.
    void noterEchecCourant(bool illisible);
    ResultatLecture remplacerTableau(const ImageFichier& image);
    // A data file read whole: its image and rows become the table's, saved, and the
    // file the current one, as read.
    ResultatLecture adopter(const QString& chemin, const ImageFichier& image);

    TableauMesures& m_tableau;
    const AccesFichiers& m_fichiers;
    const Horloge& m_horloge;
    ImageFichier m_image;
    QString m_repertoire;
    QString m_nomFichier;
    VerrouJournal m_verrou;
    EmpreinteFichier m_empreinte; // the file as last read or written
    EtatTableau m_etatTableau = EtatTableau::SansFichier;
    QDateTime m_sauveA;
    bool m_illisible = false;
    ListeProduits m_produits;
    ReglagesProgramme m_reglages;
};
