#pragma once

#include "journal/core/FichierConfig.h"
#include "journal/core/FichierCsv.h"
#include "journal/core/FichierData.h"
#include "journal/core/FichierProduits.h"
#include "journal/core/TableauMesures.h"
#include "platform/core/AccesFichiers.h"

#include <QString>
#include <QStringList>

class Horloge;

// The journal the program keeps: the table of readings, the data file's image, the
// program folder and the current data file, with every file of the program reached
// through one file layer. It decides nothing the user is asked about and shows
// nothing: each operation returns what happened, and the window speaks.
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

    // The data file the table is saved to.
    const QString& nomFichier() const { return m_nomFichier; }
    void setNomFichier(const QString& chemin) { m_nomFichier = chemin; }
    bool fichierCourantExiste() const;

    // The data file's image: emptied, or filled from the table.
    const ImageFichier& image() const { return m_image; }
    void viderImage() { m_image.vider(); }
    void tableauVersImage() { m_image.copierLignes(m_tableau.lignes()); }

    // Writes the table to `chemin` through the image; on success the table counts as saved.
    AccesFichiers::Ecriture sauver(const QString& chemin);

    // Reading a data file. Only a file read whole replaces anything: then the
    // table, the image and the current file are the file's, the table counts as
    // saved and the current row is 1. Otherwise all of them stay as they were.
    enum class Lecture { Lue, Absente, Illisible };
    struct ResultatLecture {
        Lecture etat = Lecture::Absente;
        int textesMalCodes = 0; // fields whose bytes were not UTF-8
        bool lue() const { return etat == Lecture::Lue; }
    };
    ResultatLecture lire(const QString& chemin);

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
    AccesFichiers::Ecriture creer(const NouveauFichier& nouveau);

    // The CSV export, "Sydicardo.csv" in the program folder.
    AccesFichiers::Ecriture exporterCsv() const;
    // Reads a CSV file over the table; nothing changes unless it is read whole.
    struct ResultatImport {
        bool reussi = false;
        int textesMalCodes = 0;
        int ligneGuillemetOuvert = 0; // not read: the line of a quote that never closes
    };
    ResultatImport importerCsv(const QString& chemin);

    // The settings file in the program folder. Reading sets the current data file
    // to the default one, then to the one the settings name.
    LectureConfig lireConfig();
    AccesFichiers::Ecriture sauverConfig(bool aideFermee) const;

    // Removes the temporary files that saves killed outright left behind: only the
    // temporaries of the program's own files (the current journal, dated journals,
    // settings, products, export, reports), named "<file>.XXXXXX", and untouched for
    // a minute. Returns how many were removed.
    int supprimerTemporairesPerimes(const QDateTime& maintenant) const;

    // The products file in the program folder.
    QString cheminProduits() const;
    ProduitsLus lireProduits() const;
    bool ecrireProduits(const QStringList& produits) const;

  private:
    TableauMesures& m_tableau;
    const AccesFichiers& m_fichiers;
    const Horloge& m_horloge;
    ImageFichier m_image;
    QString m_repertoire;
    QString m_nomFichier;
};
