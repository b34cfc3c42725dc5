#include "journal/core/FichierData.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

// Reading shares the text of a field with the row above when the bytes are the
// same: the rows must still read exactly as decoded one by one, bad bytes counted
// on every row that holds them.
namespace {
void Champ(QByteArray& octets, int ligne, int champ, const QByteArray& texte)
{
    char* debut = octets.data() + (ligne - 1) * FichierData::TailleEnregistrement + FichierData::PositionChamp(champ);
    debut[0] = static_cast<char>(texte.size());
    std::memcpy(debut + 1, texte.constData(), static_cast<size_t>(texte.size()));
}

TEST(FichierDataPartage, RepeatedFieldsReadAsThemselvesAndShareTheirText)
{
    QByteArray octets(FichierData::TailleFichier, '\0');
    // Produit 1 down rows 1 to 6: A, A, B, A, (empty), A; Maxima a bad byte on rows 1 to 3.
    const QByteArray a = "Kard\xC3\xA9gic 75 mg";
    const QByteArray b = "Ramipril 5 mg";
    for (const auto& [ligne, texte] : {std::pair{1, a}, {2, a}, {3, b}, {4, a}, {6, a}})
        Champ(octets, ligne, 5, texte);
    for (int ligne = 1; ligne <= 3; ++ligne)
        Champ(octets, ligne, 2, "1\xFF");
    // The same bytes beyond the length byte's count do not make the texts equal.
    Champ(octets, 7, 5, a.left(4));
    ImageFichier image;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    ASSERT_TRUE(image.charger(tampon));

    int malCodes = -1;
    const std::vector<TableauMesures::Ligne> lignes = image.lignes(&malCodes);
    const QString texteA = QStringLiteral("Kardégic 75 mg");
    const QString attendus[] = {texteA,    texteA, QStringLiteral("Ramipril 5 mg"), texteA,
                                QString(), texteA, QStringLiteral("Kard")};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(lignes[static_cast<size_t>(r)][5], attendus[r]) << r + 1;
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(lignes[static_cast<size_t>(r)][2], QStringLiteral("1\uFFFD")) << r + 1;
    EXPECT_EQ(malCodes, 3);
    EXPECT_TRUE(lignes[1][5].isSharedWith(lignes[0][5]));
    EXPECT_FALSE(lignes[3][5].isSharedWith(lignes[0][5])); // B came between
}
} // namespace
