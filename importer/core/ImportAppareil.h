#pragma once

#include "importer/core/ImportColonnes.h"
#include "importer/core/ImportDates.h"
#include "importer/core/ImportEncodage.h"
#include "importer/core/ImportFormats.h"
#include "importer/core/ImportRefus.h"
#include "journal/core/ImportMesure.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <map>
#include <optional>
#include <vector>

class AccesFichiers;
class QIODevice;

// The import of another device's or program's export: what the reader guessed can
// be changed, the file is then read again with these settings.
struct ReglagesImport {
    QString format;                     // the name of a known format to read the file as; empty: recognised
    std::optional<Encodage> encodage;   // text files only: XML gives its own
    std::optional<QChar> separateur;    // ',', ';' or '\t'
    std::optional<OrdreDate> ordreDate; // for all-number dates such as 03/04/2025
    // The three above, when set, over what the format says.
    std::map<int, RoleColonne> roles;               // column (from 0) -> role; that role leaves the other columns
    QTimeZone fuseau = QTimeZone::systemTimeZone(); // where Unix times are shown
    // A file that marks the measurements of a session and the app's average of them
    // (OMRON's "TruRead"): the averages instead of the measurements.
    bool moyennesSeance = false;
    // A cuff's readings dated before its clock can have been set, or after now: kept.
    bool garderDatesImpossibles = false;
};

// What the reader made of a file, before anything goes into the journal.
struct AnalyseImport {
    enum class Etat { Reussie, Illisible, Vide, Binaire, AucuneMesure };
    Etat etat = Etat::Illisible;
    QString message; // in French, when the file gives no readings

    QString format; // "OMRON connect", "Withings", "Apple Health", "tableur"...: recognised or chosen
    bool xml = false;
    Encodage encodage = Encodage::Utf8;
    QChar separateur;                  // null for XML
    int ligneTitres = 0;               // the (first) title row, 0 without one
    QStringList titres;                // the columns' titles, "Colonne 1"... without titles
    std::vector<RoleColonne> roles;    // the roles used, one per column
    std::vector<QStringList> exemples; // the first data rows' cells, at most 5
    OrdreDate ordreDate = OrdreDate::JourMois;
    bool ordreAmbigu = false; // some dates read both ways and no row told

    std::vector<MesureImportee> mesures; // in date order, each once
    int pulsationsSeules = 0;            // rows with a pulse and no pressures: not readings
    int doublesDansFichier = 0;          // readings the file holds more than once
    // Sessions of several measurements with the app's average of them, as the file
    // marks them (OMRON's "TruRead" column: "TruRead" for a measurement, "Average",
    // "Gemiddeld", "Moyenne"... for the average): the measurements are imported and the
    // averages left out, or the reverse (ReglagesImport::moyennesSeance), so that a
    // session counts once.
    int moyennesSeance = 0; // readings the file marks as a session's average
    int mesuresSeance = 0;  // readings the file marks as one of a session's measurements
    int laisseesSeance = 0; // of these, left out: the averages, or the measurements
    int nbRefus = 0;
    std::vector<RefusImport> refus; // in line order, the first 1000

    static constexpr int ExemplesMax = 5;
    static constexpr int RefusMax = 1000;
};

// Reads an export from its first byte: Apple Health's XML, or a delimited text
// file. `source` must be open for reading.
AnalyseImport AnalyserImport(QIODevice& source, const ReglagesImport& reglages = {});

// Adds to each reading's remarks what no person's reading can be (see
// RemarquesInvraisemblables): the preview shows it before anything is imported.
void NoterInvraisemblables(std::vector<MesureImportee>& mesures);

// The same on a file, opened through `acces`.
AnalyseImport AnalyserFichierImport(const QString& chemin, const ReglagesImport& reglages = {});
AnalyseImport AnalyserFichierImport(const QString& chemin, const ReglagesImport& reglages, const AccesFichiers& acces);
