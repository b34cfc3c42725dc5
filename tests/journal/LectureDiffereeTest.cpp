#include "journal/core/FichierData.h"
#include "support/Impression.h"
#include "support/JournalExemple.h"

#include <QBuffer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

// A journal read from its records decodes a row only when asked: whatever is asked,
// and in whatever order, the table must be the one the records hold when all are
// decoded at once, with the same count of texts that are not UTF-8.
using Ligne = TableauMesures::Ligne;
using namespace FichierData;

namespace {
void Champ(QByteArray& octets, int ligne, int champ, const QByteArray& texte)
{
    char* debut = octets.data() + (ligne - 1) * TailleEnregistrement + PositionChamp(champ);
    debut[0] = static_cast<char>(texte.size());
    std::memcpy(debut + 1, texte.constData(), static_cast<size_t>(texte.size()));
}

// Random records on rows 1 to 100; on the rows after, fields of every kind: UTF-8,
// Latin-1, cut characters, byte-order marks, empty rows, and the same product
// bytes down several rows, good and bad.
QByteArray Enregistrements()
{
    QByteArray octets(TailleFichier, '\0');
    QRandomGenerator aleatoire(11);
    aleatoire.fillRange(reinterpret_cast<quint32*>(octets.data()), 100 * TailleEnregistrement / 4);
    const QByteArray bon = "Kard\xC3\xA9gic 75 mg";
    const QByteArray mauvais = "Kard\xE9gic";
    for (int ligne = 101; ligne <= 110; ++ligne) {
        Champ(octets, ligne, 0, "05/03/2024");
        Champ(octets, ligne, 1, "07:04:09");
        Champ(octets, ligne, 2, "135");
        Champ(octets, ligne, 4, "71"); // Minima left empty: incomplete rows
        Champ(octets, ligne, 5, ligne % 3 == 0 ? mauvais : bon);
        Champ(octets, ligne, 6, ligne < 105 ? mauvais : bon);
    }
    Champ(octets, 112, 3, "1\x80");  // a stray continuation byte in Minima only
    Champ(octets, 113, 1, "ab\xC3"); // a cut character, dropped
    Champ(octets, 114, 8, "\xEF\xBB\xBFx");
    Champ(octets, 115, 14, "\xC3"); // nothing left once the cut character is dropped: an empty row
    Champ(octets, 4000, 2, "120");
    return octets;
}

} // namespace

TEST(LectureDifferee, RowsAskedForInAnyOrderAreTheRowsTheRecordsHold)
{
    const QByteArray octets = Enregistrements();
    int attendus = -1;
    const std::vector<Ligne> attendues = LignesJournal(octets, &attendus);
    ASSERT_GT(attendus, 3);

    TableauMesures t;
    t.setCellule(TableauMesures::ColMaxi, 2000, QStringLiteral("999")); // a row the records empty
    EXPECT_EQ(t.remplacerParEnregistrements(octets), attendus);
    EXPECT_FALSE(t.estModifie());
    EXPECT_EQ(t.cellule(TableauMesures::ColMaxi, 2000), QString());
    // Emptiness and completeness are told from the records, before any row is decoded.
    for (int r = 1; r <= TableauMesures::NbLignes; ++r) {
        const Ligne& l = attendues[static_cast<size_t>(r - 1)];
        const bool vide = std::all_of(l.begin(), l.end(), [](const QString& s) { return s.isEmpty(); });
        const bool incomplete = l[TableauMesures::ColMaxi - 1].isEmpty() || l[TableauMesures::ColMini - 1].isEmpty() ||
                                l[TableauMesures::ColPulse - 1].isEmpty();
        ASSERT_EQ(t.estLigneVide(r), vide) << r;
        ASSERT_EQ(t.estLigneIncomplete(r), incomplete) << r;
    }
    EXPECT_TRUE(t.estLigneVide(115));
    EXPECT_FALSE(t.estLigneVide(4000));
    // Rows asked for from the bottom up, one cell through the model, some whole.
    for (int r = 120; r >= 95; --r)
        ASSERT_EQ(t.data(t.index(r - 1, TableauMesures::ColProduit1 - 1)).toString(),
                  attendues[static_cast<size_t>(r - 1)][TableauMesures::ColProduit1 - 1])
            << r;
    for (int r : {108, 1, 4000, 50})
        ASSERT_EQ(t.ligne(r), attendues[static_cast<size_t>(r - 1)]) << r;
    EXPECT_TRUE(MemesLignes(t.lignes(), attendues));
}

TEST(LectureDifferee, EditsAndClearingWorkOnRowsNotYetDecoded)
{
    const QByteArray octets = Enregistrements();
    std::vector<Ligne> attendues = LignesJournal(octets, nullptr);
    TableauMesures t;
    t.remplacerParEnregistrements(octets);
    int changements = 0;
    QObject::connect(&t, &QAbstractItemModel::dataChanged, [&changements] { ++changements; });

    // The same text again is no change; another one changes that cell only, and the
    // row below, decoded after it, still reads as its record.
    t.setCellule(TableauMesures::ColDate, 104, attendues[103][0]);
    EXPECT_FALSE(t.estModifie());
    EXPECT_EQ(changements, 0);
    t.setCellule(TableauMesures::ColProduit1, 104, QStringLiteral("Ramipril"));
    attendues[103][TableauMesures::ColProduit1 - 1] = QStringLiteral("Ramipril");
    EXPECT_TRUE(t.estModifie());
    EXPECT_EQ(changements, 1);
    EXPECT_EQ(t.ligne(105), attendues[104]);
    t.setLigne(106, Ligne{});
    attendues[105] = Ligne{};
    EXPECT_TRUE(t.estLigneVide(106));
    EXPECT_TRUE(MemesLignes(t.lignes(), attendues));

    TableauMesures relue;
    relue.remplacerParEnregistrements(octets);
    relue.vider();
    EXPECT_TRUE(relue.estModifie());
    EXPECT_TRUE(MemesLignes(relue.lignes(), std::vector<Ligne>(TableauMesures::NbLignes)));
    relue.remplacerTout(attendues);
    EXPECT_TRUE(MemesLignes(relue.lignes(), attendues));
}

// The rows' texts are kept in blocks of rows made as they are needed, then all
// together once the whole table is asked for: a row must read the same whichever
// way it is kept, at either end of a block and in the last, shorter one.
TEST(LectureDifferee, RowsReadTheSameBeforeAndAfterTheWholeTableIsAskedFor)
{
    const QByteArray octets = Enregistrements();
    std::vector<Ligne> attendues = LignesJournal(octets, nullptr);
    TableauMesures t;
    t.remplacerParEnregistrements(octets);
    // Decoded upwards across the end of a block: each row shares its texts with the
    // row above, kept in the block before.
    for (int r = 60; r <= 70; ++r)
        ASSERT_EQ(t.ligne(r), attendues[static_cast<size_t>(r - 1)]) << r;
    const std::vector<int> bords = {1, 64, 65, 128, 129, 3968, 3969, 3999, 4000};
    for (int r : bords) {
        t.setCellule(TableauMesures::ColPulse, r, QString::number(r));
        attendues[static_cast<size_t>(r - 1)][TableauMesures::ColPulse - 1] = QString::number(r);
    }
    for (int r : bords)
        ASSERT_EQ(t.ligne(r), attendues[static_cast<size_t>(r - 1)]) << r;
    EXPECT_TRUE(t.estLigneVide(2000));

    const std::vector<Ligne>& toutes = t.lignes();
    EXPECT_TRUE(MemesLignes(toutes, attendues));
    for (int r : bords)
        ASSERT_EQ(t.ligne(r), attendues[static_cast<size_t>(r - 1)]) << r;
    // Changed after: the vector given before shows it.
    t.setCellule(TableauMesures::ColMini, 3000, QStringLiteral("77"));
    attendues[2999][TableauMesures::ColMini - 1] = QStringLiteral("77");
    EXPECT_TRUE(MemesLignes(toutes, attendues));
    EXPECT_EQ(t.cellule(TableauMesures::ColMini, 3000), QStringLiteral("77"));
    t.vider();
    EXPECT_TRUE(MemesLignes(toutes, std::vector<Ligne>(TableauMesures::NbLignes)));

    // A table never read from records: rows given texts one by one, some cleared.
    TableauMesures saisi;
    for (int r : bords)
        saisi.setCellule(TableauMesures::ColDate, r, QStringLiteral("05/03/2024"));
    saisi.setLigne(65, Ligne{});
    for (int r = 1; r <= TableauMesures::NbLignes; ++r)
        ASSERT_EQ(saisi.estLigneVide(r), r == 65 || std::find(bords.begin(), bords.end(), r) == bords.end()) << r;
    EXPECT_EQ(saisi.derniereLigneRemplie(3968), 3969);
    saisi.vider();
    EXPECT_TRUE(saisi.estModifie());
    EXPECT_TRUE(saisi.estLigneVide(4000));
    EXPECT_TRUE(MemesLignes(saisi.lignes(), std::vector<Ligne>(TableauMesures::NbLignes)));
}
