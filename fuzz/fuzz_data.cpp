// The data file reader on any bytes. The input is cut into records of 344 bytes (the
// last one completed with zeros) and each is decoded as the reader decodes the file's
// records; what was read is then saved and read again.
#include "Exiger.h"
#include "journal/core/FichierData.h"

#include <QBuffer>

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace FichierData;

namespace {
void VerifierEnregistrement(const char* enregistrement)
{
    TableauMesures::Ligne ligne;
    const int malCodes = LireEnregistrement(enregistrement, ligne);
    EXIGER(malCodes >= 0 && malCodes <= NbChamps);
    for (int champ = 0; champ < NbChamps; ++champ) {
        const QString& texte = ligne[static_cast<size_t>(champ)];
        // One UTF-16 unit at most per byte of the field, and never a half character.
        EXIGER(texte.size() <= TailleChamp(champ));
        EXIGER(QStringView(texte).isValidUtf16());
        const int longueur = static_cast<unsigned char>(enregistrement[PositionChamp(champ)]);
        EXIGER(longueur != 0 || texte.isEmpty());
    }

    // Saved: every length within its field and the texts in UTF-8.
    char resauve[TailleEnregistrement];
    std::memset(resauve, 0x5A, sizeof resauve);
    EcrireEnregistrement(ligne, resauve);
    for (int champ = 0; champ < NbChamps; ++champ) {
        const int longueur = static_cast<unsigned char>(resauve[PositionChamp(champ)]);
        EXIGER(longueur <= TailleChamp(champ));
        // The bytes after the text are zeros.
        for (int k = longueur; k < TailleChamp(champ); ++k)
            EXIGER(resauve[PositionChamp(champ) + 1 + k] == 0);
    }
    // Read again, nothing is badly coded, and saving once more gives the same bytes.
    TableauMesures::Ligne relue;
    EXIGER(LireEnregistrement(resauve, relue) == 0);
    char encore[TailleEnregistrement];
    EcrireEnregistrement(relue, encore);
    EXIGER(std::memcmp(resauve, encore, sizeof resauve) == 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const char* octets = reinterpret_cast<const char*>(donnees);
    for (std::size_t debut = 0; debut < taille; debut += TailleEnregistrement) {
        char enregistrement[TailleEnregistrement] = {};
        std::memcpy(enregistrement, octets + debut, std::min<std::size_t>(TailleEnregistrement, taille - debut));
        VerifierEnregistrement(enregistrement);
    }
    // A file shorter than 4000 records is refused.
    if (taille >= static_cast<std::size_t>(TailleFichier))
        return 0;
    QBuffer tampon;
    tampon.setData(QByteArray(octets, static_cast<qsizetype>(taille)));
    tampon.open(QIODevice::ReadOnly);
    static ImageFichier image;
    EXIGER(!image.charger(tampon));
    return 0;
}
