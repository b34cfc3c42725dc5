/*
 * Tests the fixed journal file: 4000 records of 15 fields, each field stored as one length byte
 * followed by its UTF-8 bytes and zero padding up to the field size. The helpers build tables of
 * rows, turn them into file images through ImageFichier::copierLignes, and then inspect the raw
 * bytes by 1-based record number and byte offset within the record. The tests cover the layout
 * offsets, cutting texts at whole characters, decoding bad or overlong fields and counting the
 * ones that are not UTF-8, and clearing. They also cover reading from disk with size and
 * read-failure outcomes, and save-and-read round trips.
 */
#include "journal/core/FichierData.h"
#include "platform/core/AccesFichiers.h"
#include "support/AccesDefaillant.h"
#include "support/CouperUtf8.h"
#include "support/Impression.h"
#include "support/JournalExemple.h"
#include "support/LigneTest.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Ligne = TableauMesures::Ligne;
using namespace FichierData;

namespace {
// Fields 0 to 4 come before the products, so Produit(1) is field 5 and Produit(10) is field 14,
// the last of the 15.
constexpr int Produit(int i) { return 4 + i; } // field index of product i (1..10)

// One default row per table row, all texts empty, which is what an all-zero record decodes to.
std::vector<Ligne> TableVide() { return std::vector<Ligne>(TableauMesures::NbLignes); }

// Sets maxima, minima, pulsation and ten products, and leaves the other fields to LigneTest's
// defaults. The suffix makes the products of one complete row differ from another's.
Ligne LigneComplete(const QString& suffixe = {})
{
    LigneTest l{.maxima = QStringLiteral("135"), .minima = QStringLiteral("82"), .pulsation = QStringLiteral("7")};
    for (int i = 1; i <= 10; ++i)
        l.produits << QStringLiteral("Produit n°%1").arg(i) + suffixe;
    return l.ligne();
}

// Records are numbered from 1, so record r starts at (r - 1) * 344. The position is the offset
// within that record.
QByteArray Octets(const QByteArray& image, int enregistrement, int position, int taille)
{
    return image.mid((enregistrement - 1) * TailleEnregistrement + position, taille);
}

// Read as unsigned so that a length byte of 0xFF compares as 255 rather than as a negative char.
int Longueur(const QByteArray& image, int enregistrement, int position)
{
    return static_cast<unsigned char>(image[(enregistrement - 1) * TailleEnregistrement + position]);
}

QByteArray LireFichierBrut(const QString& chemin)
{
    QFile f(chemin);
    // An unreadable file gives an empty array, so the comparisons that follow fail instead of the
    // helper stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EcrireFichierBrut(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    // In a void helper a fatal assertion only leaves the helper, so the caller goes on running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

ImageFichier ImageDe(const std::vector<Ligne>& lignes)
{
    ImageFichier image;
    image.copierLignes(lignes);
    return image;
}

} // namespace

TEST(FichierData, RecordLayoutOffsetsAndSizes)
{
    // Each field is a length byte plus its size, so the next field starts at position + 1 + size.
    // For example 11 + 1 + 10 = 22, and 30 + 1 + 3 = 34 for the first product.
    const int positions[NbChamps] = {0, 11, 22, 26, 30, 34, 65, 96, 127, 158, 189, 220, 251, 282, 313};
    const int tailles[NbChamps] = {10, 10, 3, 3, 3, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
    for (int champ = 0; champ < NbChamps; ++champ) {
        EXPECT_EQ(PositionChamp(champ), positions[champ]) << champ;
        EXPECT_EQ(TailleChamp(champ), tailles[champ]) << champ;
    }
    // The last product starts at 313, so a record is 313 + 1 + 30 = 344 bytes, and 4000 records
    // make 1376000.
    EXPECT_EQ(TailleEnregistrement, 344);
    EXPECT_EQ(TailleFichier, 1376000);
    EXPECT_EQ(ImageFichier().octets(), QByteArray(1376000, '\0'));
}

TEST(FichierData, EveryFieldLandsAtItsOffsetWithItsLengthByteAndZerosAfter)
{
    std::vector<Ligne> lignes = TableVide();
    // The first and the last records are both filled, so an offset error at either end of the file
    // would show.
    lignes[0] = LigneComplete();
    lignes[3999] = LigneComplete(QStringLiteral("!"));
    const QByteArray image = ImageDe(lignes).octets();
    ASSERT_EQ(image.size(), 1376000);
    for (int enregistrement : {1, 4000}) {
        const Ligne& l = lignes[static_cast<size_t>(enregistrement - 1)];
        for (int champ = 0; champ < NbChamps; ++champ) {
            const QByteArray attendu = l[static_cast<size_t>(champ)].toUtf8();
            // Products follow one another every 31 bytes. For example field 14 sits at 34 + 31 * 9
            // = 313.
            const int position =
                champ < 5 ? std::vector<int>{0, 11, 22, 26, 30}[static_cast<size_t>(champ)] : 34 + 31 * (champ - 5);
            EXPECT_EQ(Longueur(image, enregistrement, position), attendu.size()) << enregistrement << " " << champ;
            EXPECT_EQ(Octets(image, enregistrement, position + 1, attendu.size()), attendu);
            // Whatever the text leaves of the field must be zeros.
            EXPECT_EQ(Octets(image, enregistrement, position + 1 + static_cast<int>(attendu.size()),
                             TailleChamp(champ) - static_cast<int>(attendu.size())),
                      QByteArray(TailleChamp(champ) - attendu.size(), '\0'));
        }
    }
    // "Produit n°1" holds a two-byte character: its length counts bytes.
    EXPECT_EQ(Longueur(image, 1, 34), 12);
    // Offset 22 is the length byte of field 2, so its text "135" starts at 23.
    EXPECT_EQ(Octets(image, 1, 23, 3), QByteArray("135"));
    // Pulsation "7" is one byte long, at field 4's length byte.
    EXPECT_EQ(Longueur(image, 1, 30), 1);
    // Records 2 to 3999 are empty: all their bytes are zero.
    EXPECT_EQ(image.mid(TailleEnregistrement, 3998 * TailleEnregistrement),
              QByteArray(3998 * TailleEnregistrement, '\0'));
}

// Each case gives the text kept once the byte limit cuts it, so no character is split. In a
// 30-byte field, 16 é are 32 bytes and 15 fit. "a" plus 15 é is 31 bytes, so one é goes. Ten €
// fill 30 exactly, while "x" plus ten € is 31 and keeps 9 €. A 4-byte character cannot fit a
// 3-byte field at all, which leaves it empty.
TEST(FichierData, TextsAreCutAtTheLastWholeCharacterThatFits)
{
    const QString e = QStringLiteral("é");                         // 2 bytes
    const QString euro = QStringLiteral("€");                      // 3 bytes
    const QString sourire = QString::fromUtf8("\xF0\x9F\x98\x80"); // 4 bytes
    const struct {
        int champ;
        QString texte;
        QString garde;
    } cas[] = {
        {Produit(1), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789"),
         QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234")},
        {Produit(2), e.repeated(16), e.repeated(15)},
        {Produit(3), QStringLiteral("a") + e.repeated(15), QStringLiteral("a") + e.repeated(14)},
        {Produit(4), euro.repeated(10), euro.repeated(10)},
        {Produit(10), QStringLiteral("x") + euro.repeated(10), QStringLiteral("x") + euro.repeated(9)},
        {0, QStringLiteral("05/03/2024"), QStringLiteral("05/03/2024")},
        {0, QStringLiteral("05/03/20245"), QStringLiteral("05/03/2024")},
        {1, QStringLiteral("07:04:09"), QStringLiteral("07:04:09")},
        {1, QStringLiteral("a") + e.repeated(5), QStringLiteral("a") + e.repeated(4)},
        {2, QStringLiteral("1234"), QStringLiteral("123")},
        {2, euro, euro},
        {3, QStringLiteral("1") + euro, QStringLiteral("1")},
        {4, sourire, QString()},
        {Produit(5), QStringLiteral("ab") + sourire.repeated(7), QStringLiteral("ab") + sourire.repeated(7)},
        {Produit(6), QStringLiteral("abc") + sourire.repeated(7), QStringLiteral("abc") + sourire.repeated(6)},
    };
    for (const auto& c : cas) {
        std::vector<Ligne> lignes = TableVide();
        // Row 42, index 41, is record 42 in the file.
        lignes[41][static_cast<size_t>(c.champ)] = c.texte;
        const QByteArray octets = ImageDe(lignes).octets();
        // Checks the same cut three ways: the stored length byte, the decoded row, and CouperUtf8
        // on its own.
        EXPECT_EQ(Longueur(octets, 42, PositionChamp(c.champ)), c.garde.toUtf8().size()) << c.texte.toStdString();
        EXPECT_EQ(LignesJournal(octets)[41][static_cast<size_t>(c.champ)], c.garde) << c.texte.toStdString();
        EXPECT_EQ(CouperUtf8(c.texte.toUtf8(), TailleChamp(c.champ)), c.garde.toUtf8());
    }
}

TEST(FichierData, ALengthByteBeyondItsFieldCountsAsTheFieldSize)
{
    // Every byte 255: each length says 255, each field is full of 0xFF, which is not UTF-8.
    int malCodes = 0;
    std::vector<Ligne> lignes = LignesJournal(QByteArray(TailleFichier, '\xFF'), &malCodes);
    // 4000 records times 15 fields: the count is one per bad field, not one per byte.
    EXPECT_EQ(malCodes, 4000 * 15);
    // A length of 255 is clamped to the field size, so every 0xFF byte of the field becomes one
    // replacement character.
    for (int champ = 0; champ < NbChamps; ++champ)
        EXPECT_EQ(lignes[0][static_cast<size_t>(champ)], QString(TailleChamp(champ), QChar(0xFFFD))) << champ;

    // Length bytes 255 over readable text: the field's bytes, no more, no less.
    QByteArray octets(TailleFichier, 'A');
    // Only the length bytes become 0xFF; the text bytes stay 'A', so the clamped fields read as
    // plain letters.
    for (int r = 0; r < 4000; ++r)
        for (int champ = 0; champ < NbChamps; ++champ)
            octets[r * TailleEnregistrement + PositionChamp(champ)] = '\xFF';
    lignes = LignesJournal(octets, &malCodes);
    EXPECT_EQ(malCodes, 0);
    for (int champ = 0; champ < NbChamps; ++champ) {
        EXPECT_EQ(lignes[0][static_cast<size_t>(champ)], QString(TailleChamp(champ), QLatin1Char('A')));
        EXPECT_EQ(lignes[3999][static_cast<size_t>(champ)], QString(TailleChamp(champ), QLatin1Char('A')));
    }
}

TEST(FichierData, BytesAfterTheLengthAreIgnoredAndFieldsAreNotUtf8AreReported)
{
    QByteArray octets(TailleFichier, '\0');
    // Fills the whole field with a padding byte before writing the text, so the bytes past the
    // length are junk that must be ignored.
    auto champ = [&](int enregistrement, int c, const QByteArray& texte, char remplissage = 'Z') {
        char* debut = octets.data() + (enregistrement - 1) * TailleEnregistrement + PositionChamp(c);
        debut[0] = static_cast<char>(texte.size());
        std::fill(debut + 1, debut + 1 + TailleChamp(c), remplissage);
        std::copy(texte.begin(), texte.end(), debut + 1);
    };
    champ(1, 0, "05/03");                    // junk after the text is not part of it
    champ(1, Produit(1), "Kard\xC3\xA9gic"); // valid UTF-8
    champ(2, Produit(1), "ab\xC3");          // a character cut by an older version: dropped
    champ(3, Produit(1), "Kard\xE9gic");     // Latin-1, not UTF-8
    champ(4, 2,
          "1\x80"
          "2");                            // a stray continuation byte
    champ(5, Produit(2), "\xEF\xBB\xBFx"); // a byte-order mark is text like any other
    int malCodes = -1;
    const std::vector<Ligne> lignes = LignesJournal(octets, &malCodes);
    EXPECT_EQ(lignes[0][0], QStringLiteral("05/03"));
    EXPECT_EQ(lignes[0][Produit(1)], QStringLiteral("Kardégic"));
    EXPECT_EQ(lignes[1][Produit(1)], QStringLiteral("ab"));
    EXPECT_EQ(lignes[2][Produit(1)], QStringLiteral("Kard\uFFFDgic"));
    EXPECT_EQ(lignes[3][2], QStringLiteral("1\uFFFD2"));
    EXPECT_EQ(lignes[4][Produit(2)], QStringLiteral("\uFEFFx"));
    // Only records 3 (Latin-1) and 4 (stray continuation byte) are counted. The cut character on
    // record 2 is dropped without counting, and the byte-order mark is valid UTF-8.
    EXPECT_EQ(malCodes, 2);
}

// Clearing zeroes each length byte but leaves the old text bytes in place. This is why the date
// still sits at offset 1, yet every row reads empty.
TEST(FichierData, ViderZeroesTheLengthBytesOnly)
{
    std::vector<Ligne> lignes = TableVide();
    lignes[0] = LigneComplete();
    ImageFichier image = ImageDe(lignes);
    image.vider();
    EXPECT_EQ(Longueur(image.octets(), 1, 0), 0);
    EXPECT_EQ(Longueur(image.octets(), 1, 313), 0);
    EXPECT_EQ(Octets(image.octets(), 1, 1, 10), QByteArray("05/03/2024"));
    EXPECT_TRUE(MemesLignes(image.lignes(), TableVide()));
}

// Any size below 1376000 cannot be read. A longer file reads as TropLong, its extra 0x07 bytes
// left out of the image.
TEST(FichierData, ReadsFilesOfTheRightSizeRefusesShorterOnesAndTellsLongerOnes)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("j.dat"));
    std::vector<Ligne> lignes = TableVide();
    lignes[0] = LigneComplete();
    const QByteArray plein = ImageDe(lignes).octets();
    const struct {
        qint64 taille;
        LectureData::Etat etat;
    } cas[] = {{0, LectureData::Etat::LectureImpossible},       {1, LectureData::Etat::LectureImpossible},
               {1000000, LectureData::Etat::LectureImpossible}, {1375999, LectureData::Etat::LectureImpossible},
               {1376000, LectureData::Etat::Reussie},           {1376001, LectureData::Etat::TropLong},
               {1500000, LectureData::Etat::TropLong}};
    for (const auto& c : cas) {
        QByteArray octets = plein.left(c.taille);
        if (c.taille > plein.size())
            octets += QByteArray(c.taille - plein.size(), '\x07');
        EcrireFichierBrut(chemin, octets);
        const LectureData lecture = LireFichierData(chemin, AccesFichiers::disque());
        EXPECT_EQ(lecture.etat, c.etat) << c.taille;
        // In both outcomes the image holds exactly the first 1376000 bytes.
        if (lecture.etat == LectureData::Etat::Reussie || lecture.etat == LectureData::Etat::TropLong) {
            EXPECT_EQ(lecture.image.octets(), plein) << c.taille;
            EXPECT_TRUE(MemesLignes(lecture.image.lignes(), lignes));
        }
    }
}

TEST(FichierData, MissingFileOrFolderInItsPlaceCannotBeOpened)
{
    QTemporaryDir dossier;
    EXPECT_EQ(LireFichierData(dossier.filePath(QStringLiteral("absent.dat")), AccesFichiers::disque()).etat,
              LectureData::Etat::OuvertureImpossible);
    // A folder at the file's path fails to open just as a missing file does.
    QDir(dossier.path()).mkdir(QStringLiteral("dossier.dat"));
    EXPECT_EQ(LireFichierData(dossier.filePath(QStringLiteral("dossier.dat")), AccesFichiers::disque()).etat,
              LectureData::Etat::OuvertureImpossible);
}

TEST(FichierData, AReadThatBreaksOffFails)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("j.dat"));
    EcrireFichierBrut(chemin, QByteArray(TailleFichier, '\0'));
    AccesDefaillant acces;
    // Breaking off at the table's end too: what follows cannot be known.
    for (qint64 a : {qint64(0), qint64(65536), qint64(TailleFichier - 1), qint64(TailleFichier)}) {
        // The read breaks off at this byte offset; -1 lets it run through.
        acces.echecLectureA = a;
        EXPECT_EQ(LireFichierData(chemin, acces).etat, LectureData::Etat::LectureImpossible) << a;
    }
    acces.echecLectureA = -1;
    EXPECT_EQ(LireFichierData(chemin, acces).etat, LectureData::Etat::Reussie);
}

TEST(FichierData, RandomBytesReadWithoutHarmAndSaveBackWithinTheLayout)
{
    // A fixed seed keeps the random file the same from run to run. 1376000 is divisible by 4, so
    // the quint32 fill covers every byte.
    QRandomGenerator aleatoire(4);
    QByteArray octets(TailleFichier, '\0');
    aleatoire.fillRange(reinterpret_cast<quint32*>(octets.data()), TailleFichier / 4);
    const std::vector<Ligne> lignes = LignesJournal(octets);
    ASSERT_EQ(lignes.size(), 4000u);
    const QByteArray resauve = ImageDe(lignes).octets();
    // Even where a random length byte exceeded its field, the resaved length never does.
    for (int r = 0; r < 4000; ++r)
        for (int champ = 0; champ < NbChamps; ++champ)
            ASSERT_LE(Longueur(resauve, r + 1, PositionChamp(champ)), TailleChamp(champ));
    // Once through the program, the texts are stable.
    EXPECT_EQ(ImageDe(LignesJournal(resauve)).octets(), resauve);
}

TEST(FichierData, SaveThenReadRestoresTheTable)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("j.dat"));
    std::vector<Ligne> lignes = TableVide();
    QRandomGenerator aleatoire(7);
    const QString alphabet = QStringLiteral("azAZ09 /:;\"'éèçàœ€-+%");
    // Rows advance by 1 to 5, so some rows stay empty. Each text grows one character at a time and
    // stops by chance (one in eight) or before its UTF-8 bytes would exceed the field. Nothing is
    // ever cut on saving, so reading back must give the exact texts.
    for (int r = 0; r < 4000; r += 1 + static_cast<int>(aleatoire.bounded(5))) {
        for (int champ = 0; champ < NbChamps; ++champ) {
            QString texte;
            while (true) {
                const QString suivant = texte + alphabet[aleatoire.bounded(alphabet.size())];
                if (suivant.toUtf8().size() > TailleChamp(champ) || aleatoire.bounded(8) == 0)
                    break;
                texte = suivant;
            }
            lignes[static_cast<size_t>(r)][static_cast<size_t>(champ)] = texte;
        }
    }
    // Filling the last row makes the final record hold text as well.
    lignes[3999] = LigneComplete();
    const ImageFichier image = ImageDe(lignes);
    ASSERT_EQ(AccesFichiers::disque().remplacer(chemin, image.octets()), AccesFichiers::Ecriture::Reussie);
    const LectureData lecture = LireFichierData(chemin, AccesFichiers::disque());
    ASSERT_EQ(lecture.etat, LectureData::Etat::Reussie);
    EXPECT_TRUE(MemesLignes(lecture.image.lignes(), lignes));
    // The file on disk is byte for byte the image that was saved.
    EXPECT_EQ(LireFichierBrut(chemin), image.octets());
    // Two saves in a row give identical files.
    ASSERT_EQ(AccesFichiers::disque().remplacer(chemin, ImageDe(lignes).octets()), AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(LireFichierBrut(chemin), image.octets());
}
