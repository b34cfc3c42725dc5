#pragma once

#include "journal/core/TableauMesures.h"
#include "platform/core/AccesFichiers.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The data file: one record of 344 bytes per table row, 4000 records, no header.
// A record holds the fifteen cells of its row, each as a length byte followed by
// a text field of fixed size (10, 10, 3, 3, 3, then 30 for each product), the
// text in UTF-8; only the leading bytes the length byte counts are meaningful.
namespace FichierData {
inline constexpr int NbChamps = TableauMesures::NbColonnes - 1;
inline constexpr int TailleEnregistrement = 344;
inline constexpr int TailleFichier = TableauMesures::NbLignes * TailleEnregistrement;

// Text bytes of field `champ` (0 Date, 1 Heure, 2..4 the values, 5..14 the products).
constexpr int TailleChamp(int champ) { return champ < 2 ? 10 : champ < 5 ? 3 : 30; }
// Offset of the length byte of field `champ` within its record.
constexpr int PositionChamp(int champ)
{
    return champ < 2 ? 11 * champ : champ < 5 ? 22 + 4 * (champ - 2) : 34 + 31 * (champ - 5);
}
static_assert(PositionChamp(NbChamps - 1) + 1 + TailleChamp(NbChamps - 1) == TailleEnregistrement);

// Stores a row into one record of TailleEnregistrement bytes, each text cut to its
// field; the text bytes after each length are zeroed.
void EcrireEnregistrement(const TableauMesures::Ligne& ligne, char* enregistrement);
// The row one record holds (see ImageFichier::lignes); returns how many of its
// fields were not UTF-8. Given the record above and its row, fields with the same
// bytes share that row's text.
int LireEnregistrement(const char* enregistrement, TableauMesures::Ligne& ligne, const char* precedent = nullptr,
                       const TableauMesures::Ligne* lignePrecedente = nullptr);
// How many bytes of field `champ` LireEnregistrement decodes; 0 for an empty cell.
int TailleTexte(const char* enregistrement, int champ);
// How many fields of `nombre` records in a row LireEnregistrement finds not UTF-8,
// without decoding the others.
int CompterMalCodes(const char* enregistrements, int nombre);
} // namespace FichierData

// The data file's image in memory, laid out byte for byte as the file.
class ImageFichier {
public:
    // All bytes zero: 4000 empty records.
    ImageFichier();

    const QByteArray& octets() const { return m_octets; }

    // Sets every length byte to 0; the text bytes stay as they are.
    void vider();
    // Stores the rows of the table (row 1 in record 1), each text cut to its field;
    // the text bytes after each length are zeroed.
    void copierLignes(const std::vector<TableauMesures::Ligne>& lignes);
    // The rows the image holds. A length byte beyond its field counts as the field's
    // size; a character cut at the end of a field is dropped; other bytes that are
    // not UTF-8 become U+FFFD and are counted in `textesMalCodes`.
    std::vector<TableauMesures::Ligne> lignes(int* textesMalCodes = nullptr) const;

    // Reads the first TailleFichier bytes of an open device; false when it holds fewer
    // or a read fails, the image then unchanged.
    bool charger(QIODevice& source);

private:
    QByteArray m_octets;
};

// Reading the data file at a path.
struct LectureData {
    // TropLong: the file holds more than a journal, bytes that are not all zeros and
    // that no table can hold; it is a damaged journal, not one to read as it is.
    enum class Etat { Reussie, OuvertureImpossible, LectureImpossible, TropLong };
    Etat etat = Etat::OuvertureImpossible;
    ImageFichier image; // the file's first 1,376,000 bytes when Reussie or TropLong
};
LectureData LireFichierData(const QString& chemin, const AccesFichiers& acces);
