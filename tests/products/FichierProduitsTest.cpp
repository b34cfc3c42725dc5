// The products file, byte by byte.
#include "journal/core/FichierProduits.h"
#include "platform/core/AccesFichiers.h"
#include "support/AccesDefaillant.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Pads a list with empty names up to ten, the count every read in these tests returns; a list
// already holding ten or more is left as is.
QStringList Dix(QStringList noms)
{
    while (noms.size() < 10)
        noms << QString();
    return noms;
}

QByteArray LireOctets(const QString& chemin)
{
    QFile f(chemin);
    // A file that cannot be opened reads as a marker text, so a failing check shows a readable
    // value instead of empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}
} // namespace

TEST(FichierProduits, WhatIsReadFromTheBytes)
{
    const struct {
        const char* cas;
        QByteArray octets;
        QStringList noms;
    } cas[] = {
        {"CR LF", QByteArray("A\r\nB\r\n"), {"A", "B"}},
        {"LF", QByteArray("A\nB\n"), {"A", "B"}},
        {"CR", QByteArray("A\rB\r"), {"A", "B"}},
        {"mixed", QByteArray("A\r\nB\nC\rD"), {"A", "B", "C", "D"}},
        {"last line without end", QByteArray("A\r\nB"), {"A", "B"}},
        {"empty lines skipped", QByteArray("A\r\n\r\nC\r\n"), {"A", "C"}},
        {"LF CR makes an empty line", QByteArray("A\n\rB"), {"A", "B"}},
        {"CR CR", QByteArray("\r\rA\r\r"), {"A"}},
        {"blanks are a name", QByteArray("  \r\n A b \r\n"), {"  ", " A b "}},
        {"Ctrl-Z ends the file",
         QByteArray("A\r\nB\x1A"
                    "C\r\nD\r\n"),
         {"A", "B"}},
        {"Ctrl-Z at the start",
         QByteArray("\x1A"
                    "A\r\n"),
         {}},
        {"nothing", QByteArray(), {}},
        {"only line ends", QByteArray("\r\n\n\r\r\n"), {}},
        {"byte-order mark kept",
         QByteArray("\xEF\xBB\xBF"
                    "A\r\n"),
         {QString(QChar(0xFEFF)) + "A"}},
        {"byte-order mark on a later line",
         QByteArray("A\r\n\xEF\xBB\xBF"
                    "B"),
         {"A", QString(QChar(0xFEFF)) + "B"}},
        {"UTF-8", QByteArray("Bisoprolol \xC3\xA9t\xC3\xA9\r\n"), {QStringLiteral("Bisoprolol été")}},
        {"cut UTF-8 stays in its line", QByteArray("A\xC3\r\nB"), {QStringLiteral("A\uFFFD"), "B"}},
        {"semicolon", QByteArray("a;b\r\n"), {"a;b"}},
        {"NUL inside", QByteArray("A\0B\r\n", 5), {QString::fromUtf8("A\0B", 3)}},
    };
    // Dix pads each expectation because DecouperProduits returns ten entries in every case here.
    // Trace of "LF CR makes an empty line": A is ended by LF, CR ends an empty line that is
    // skipped, and then B follows.
    for (const auto& c : cas)
        EXPECT_EQ(DecouperProduits(c.octets), Dix(c.noms)) << c.cas;
}

TEST(FichierProduits, OnlyTheFirstTenNonEmptyLinesCount)
{
    QByteArray octets;
    QStringList attendu;
    for (int i = 1; i <= 12; ++i) {
        octets += "P" + QByteArray::number(i) + "\r\n";
        // The two empty lines after P3 take no places, so P1 to P10 are the ten names and P11 and
        // P12 are dropped.
        if (i == 3)
            octets += "\r\n\r\n";
        if (i <= 10)
            attendu << QStringLiteral("P%1").arg(i);
    }
    EXPECT_EQ(DecouperProduits(octets), attendu);
    // The tenth line ending with CR alone: what follows is not an eleventh name.
    EXPECT_EQ(DecouperProduits("1\r2\r3\r4\r5\r6\r7\r8\r9\r10\r\n11"),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

TEST(FichierProduits, LongNamesAreReadWhole)
{
    // A name of 100000 bytes, far longer than anything typed in the window, comes back whole as
    // the first entry.
    const QByteArray nom(100000, 'x');
    EXPECT_EQ(DecouperProduits(nom + "\r\nB").at(0).size(), 100000);
}

TEST(FichierProduits, WrittenAsTenLinesEndingCRLF)
{
    // Every entry, empty or not, is written with its CR LF, so ten entries give ten line ends.
    // With no names that comes to 20 bytes.
    EXPECT_EQ(ComposerProduits(Dix({"A", "B"})), QByteArray("A\r\nB\r\n") + QByteArray("\r\n").repeated(8));
    EXPECT_EQ(ComposerProduits(Dix({})), QByteArray("\r\n").repeated(10));
    EXPECT_EQ(ComposerProduits(Dix({})).size(), 20);
    // The size is the names' byte lengths plus 20; UTF-8, no byte-order mark.
    const QStringList noms = Dix({QStringLiteral("été"), QString(), QStringLiteral("  "), QString(), QString(),
                                  QString(), QString(), QString(), QString(), QStringLiteral("Z")});
    const QByteArray octets = ComposerProduits(noms);
    EXPECT_EQ(octets, QByteArray("\xC3\xA9t\xC3\xA9\r\n\r\n  \r\n\r\n\r\n\r\n\r\n\r\n\r\nZ\r\n"));
    // The 5 bytes are the two two-byte characters and the t. Then come 2 for the two blanks, 1 for
    // Z and 20 for the line ends.
    EXPECT_EQ(octets.size(), 5 + 2 + 1 + 20);
    // A name read with a byte-order mark is written back with it.
    EXPECT_EQ(ComposerProduits(DecouperProduits("\xEF\xBB\xBF"
                                                "A"))
                  .left(6),
              QByteArray("\xEF\xBB\xBF"
                         "A\r\n"));
}

TEST(FichierProduits, LineBreaksInsideANameCannotAddLines)
{
    const QByteArray octets = ComposerProduits(Dix({QStringLiteral("a\r\nb"), QStringLiteral("c\x1A"
                                                                                             "d")}));
    // Each CR, LF and Ctrl-Z becomes one blank, so "a\r\nb" gives a, two blanks, b. The file keeps
    // exactly ten LF bytes and reads back to the same two names.
    EXPECT_EQ(octets.left(13), QByteArray("a  b\r\nc d\r\n\r\n"));
    EXPECT_EQ(octets.count('\n'), 10);
    EXPECT_EQ(DecouperProduits(octets), Dix({"a  b", "c d"}));
}

TEST(FichierProduits, ReadingAMissingFileGivesTenEmptyNames)
{
    QTemporaryDir dossier;
    EXPECT_EQ(LireFichierProduits(dossier.filePath(QStringLiteral("Sydicardo.prd")), AccesFichiers::disque()), Dix({}));
    // A missing path and a path that is a folder both give ten empty names, not an error.
    EXPECT_EQ(LireFichierProduits(dossier.path(), AccesFichiers::disque()), Dix({})); // a folder
}

TEST(FichierProduits, WriteThenReadBack)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Sydicardo.prd"));
    const QStringList noms = Dix({"A", "B", QString(), "D"});
    ASSERT_TRUE(EcrireFichierProduits(chemin, noms, AccesFichiers::disque()));
    // The empty third entry is still written as its own line end, so D stays on the fourth line of
    // the file.
    EXPECT_EQ(LireOctets(chemin), QByteArray("A\r\nB\r\n\r\nD\r\n") + QByteArray("\r\n").repeated(6));
    // The empty third entry takes no line on reading: D moves up.
    EXPECT_EQ(LireFichierProduits(chemin, AccesFichiers::disque()), Dix({"A", "B", "D"}));
    // A second write replaces the content whole, and leaves no temporary file.
    ASSERT_TRUE(EcrireFichierProduits(chemin, Dix({"Z"}), AccesFichiers::disque()));
    EXPECT_EQ(LireOctets(chemin), QByteArray("Z\r\n") + QByteArray("\r\n").repeated(9));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"Sydicardo.prd"});
}

TEST(FichierProduits, AFailedWriteSaysSoAndLeavesWhatWasThere)
{
    QTemporaryDir dossier;
    // The parent folder does not exist, so the write reports failure.
    EXPECT_FALSE(EcrireFichierProduits(dossier.filePath(QStringLiteral("absent/Sydicardo.prd")), Dix({"A"}),
                                       AccesFichiers::disque()));
    // The name taken by a folder: the final replacement fails, the folder stays.
    const QString chemin = dossier.filePath(QStringLiteral("Sydicardo.prd"));
    ASSERT_TRUE(QDir().mkdir(chemin));
    EXPECT_FALSE(EcrireFichierProduits(chemin, Dix({"A"}), AccesFichiers::disque()));
    EXPECT_TRUE(QFileInfo(chemin).isDir());
    // No file at all remains in the folder after the failed replacement.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{});
}

TEST(FichierProduits, ReadAndWrittenThroughTheProgramsFileLayer)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Sydicardo.prd"));
    ASSERT_TRUE(EcrireFichierProduits(chemin, Dix({"A", "B", "C"}), AccesFichiers::disque()));
    // A read that breaks off ends the file there: the whole lines before it count,
    // not the one it cuts.
    AccesDefaillant acces;
    // As the expectations show, a read that breaks off after 4 bytes brings A CR LF and a cut B,
    // and B is dropped. After 6 bytes B's line end has arrived, so B counts. At 0 nothing is read.
    acces.echecLectureA = 4;
    EXPECT_EQ(LireFichierProduits(chemin, acces), Dix({"A"}));
    acces.echecLectureA = 6;
    EXPECT_EQ(LireFichierProduits(chemin, acces), Dix({"A", "B"}));
    acces.echecLectureA = 0;
    EXPECT_EQ(LireFichierProduits(chemin, acces), Dix({}));
    // A write that fails leaves the former file whole and no temporary file.
    acces.echecLectureA = -1;
    // The write breaks off at several points, from the very first byte onward. Each time the call
    // must return false and the earlier A, B, C content must stay.
    for (qint64 a : {0, 1, 5, 20}) {
        acces.echecEcritureA = a;
        EXPECT_FALSE(EcrireFichierProduits(chemin, Dix({"Z"}), acces)) << a;
        EXPECT_EQ(LireOctets(chemin), QByteArray("A\r\nB\r\nC\r\n") + QByteArray("\r\n").repeated(7)) << a;
    }
    // Hidden files are listed too, so a leftover temporary file with a dot name would show up
    // here.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Sydicardo.prd"});
}

// The bytes of each line come with its name; written back, a name still equal to the
// one read goes out as its bytes, a changed one as UTF-8.
TEST(FichierProduits, NamesNobodyChangedAreWrittenBackAsTheirBytes)
{
    // Two lines are not valid UTF-8 and one line is empty. The byte-order mark on the first line
    // is valid, so nomsMalCodes counts 2.
    const QByteArray contenu = "\xEF\xBB\xBFKard\xE9gic\r\n\r\nB\xFF\r\nC\r\n";
    const ProduitsLus lus = DecouperProduitsLus(contenu);
    EXPECT_EQ(lus.nomsMalCodes, 2);
    EXPECT_EQ(lus.noms.mid(0, 4), (QStringList{QStringLiteral("\uFEFFKard\uFFFDgic"), QStringLiteral("B\uFFFD"),
                                               QStringLiteral("C"), QString()}));
    // The raw bytes of each name are kept beside its decoded text. The empty line is skipped in
    // both lists, so index i matches in each.
    EXPECT_EQ(lus.octets.mid(0, 4), (QList<QByteArray>{"\xEF\xBB\xBFKard\xE9gic", "B\xFF", "C", ""}));
    // With the names unchanged, each line is written from its raw bytes, so the content goes out
    // as read, minus the empty line.
    EXPECT_EQ(ComposerProduits(lus.noms, lus.octets),
              QByteArray("\xEF\xBB\xBFKard\xE9gic\r\nB\xFF\r\nC\r\n") + QByteArray("\r\n").repeated(7));
    QStringList renommes = lus.noms;
    renommes[1] = QStringLiteral("B\u00E9");
    renommes[3] = QStringLiteral("Nouveau");
    // Only entries 1 and 3 differ from what was read: both go out as UTF-8, and entry 3 had no
    // bytes to begin with. The other entries keep their bytes.
    EXPECT_EQ(ComposerProduits(renommes, lus.octets),
              QByteArray("\xEF\xBB\xBFKard\xE9gic\r\nB\xC3\xA9\r\nC\r\nNouveau\r\n") + QByteArray("\r\n").repeated(6));
    EXPECT_EQ(ComposerProduits(lus.noms), ComposerProduits(lus.noms, {})) << "without the bytes: UTF-8";
}
