// The products file reader on any bytes, read whole or a few bytes at a time: always
// ten names, none holding a line break, and the file written from them reads back
// as the same ten names.
#include "Exiger.h"
#include "journal/core/FichierProduits.h"
#include "support/LectureMemoire.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const QStringList noms = DecouperProduits(octets);
    EXIGER(noms.size() == NbProduits);
    bool videVu = false;
    for (const QString& nom : noms) {
        EXIGER(!nom.contains(QLatin1Char('\r')) && !nom.contains(QLatin1Char('\n')) && !nom.contains(QChar(26)));
        EXIGER(QStringView(nom).isValidUtf16());
        // Empty lines take no entry: the names found come first.
        EXIGER(!videVu || nom.isEmpty());
        videVu = videVu || nom.isEmpty();
    }

    const qint64 morceau = taille == 0 ? 1 : 1 + donnees[0] % 5;
    EXIGER(LireFichierProduits(NomFichierProduits, AccesMemoire(octets, morceau)) == noms);

    const QByteArray fichier = ComposerProduits(noms);
    EXIGER(fichier.count('\n') == NbProduits && fichier.endsWith("\r\n"));
    EXIGER(DecouperProduits(fichier) == noms);
    return 0;
}
