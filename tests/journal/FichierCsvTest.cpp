/*
 * Tests how a table of TableauMesures::NbLignes rows, 4000 of them per the assertions here, is
 * exported to a semicolon CSV by ExporterCsv and read back by ImporterCsv. Export writes a title
 * line, then one line per row with its first six columns, each ended by ";" and the line by CR LF.
 * Import reads from any QIODevice into a table it is given and writes only the cells each file
 * line reaches. It reports reussi, textesMalCodes and ligneGuillemetOuvert. The helpers mark every
 * starting cell, so a test can tell kept cells from written ones.
 */
#include "journal/core/FichierCsv.h"
#include "support/Impression.h"
#include "support/LectureMemoire.h"
#include "support/LigneTest.h"

#include <QBuffer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using Ligne = TableauMesures::Ligne;

namespace {
// 47 bytes: 45 characters plus CR LF. The size assertion in the first export test depends on this
// count.
const QByteArray Titre = "Date;Heure;Maxima;Minima;Pulsation;Produit 1;\r\n";

std::vector<Ligne> TableVide() { return std::vector<Ligne>(TableauMesures::NbLignes); }

// Every cell "c<column>r<row>", so that a test sees which cells a line reached.
std::vector<Ligne> TableMarquee()
{
    // Fills all 15 columns, so columns 7 to 15, which export never writes, still carry a mark that
    // import must leave alone.
    std::vector<Ligne> lignes = TableVide();
    for (int r = 1; r <= TableauMesures::NbLignes; ++r)
        for (int c = 1; c <= 15; ++c)
            lignes[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = QStringLiteral("c%1r%2").arg(c).arg(r);
    return lignes;
}

// The buffer is opened read-only before the import reads it. The default starting table is empty,
// for tests that only check reussi.
ImportCsv Importer(const QByteArray& octets, std::vector<Ligne> depart = TableVide())
{
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    return ImporterCsv(tampon, std::move(depart));
}

// Splits on LF only, so each piece keeps its CR and expectations end in "\r". The empty piece
// after the final LF is dropped, leaving title plus 4000 rows, or 4001 pieces.
QList<QByteArray> Lignes(const QByteArray& csv)
{
    QList<QByteArray> lignes = csv.split('\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}
} // namespace

TEST(FichierCsv, ExportOfAnEmptyTableIsTheTitleLineThen4000LinesOfSixSemicolons)
{
    const QByteArray csv = ExporterCsv(TableVide());
    QByteArray attendu = Titre;
    for (int r = 0; r < 4000; ++r)
        attendu += ";;;;;;\r\n";
    EXPECT_EQ(csv, attendu);
    // 47 bytes of title, plus 4000 rows of ";;;;;;\r\n" at 8 bytes each.
    EXPECT_EQ(csv.size(), 47 + 32000);
}

TEST(FichierCsv, ExportWritesTheFirstSixColumnsOfEveryRowInOrder)
{
    std::vector<Ligne> lignes = TableVide();
    lignes[0] = LigneTest{.date = QStringLiteral("14/12/2017"),
                          .heure = QStringLiteral("08:41:32"),
                          .maxima = QStringLiteral("135"),
                          .minima = QStringLiteral("82"),
                          .pulsation = QStringLiteral("71"),
                          .produits = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}}
                    .ligne();
    lignes[2] = LigneTest{.date = {}, .heure = {}, .produits = {QStringLiteral("Kardégic 75")}}.ligne();
    lignes[3999] = LigneTest{.date = QStringLiteral("01/01/2025"),
                             .heure = QStringLiteral("00:00:00"),
                             .minima = QStringLiteral("90")}
                       .ligne();
    const QList<QByteArray> l = Lignes(ExporterCsv(lignes));
    ASSERT_EQ(l.size(), 4001);
    // Only X appears in the sixth field; Y and Z are beyond the six columns export writes.
    EXPECT_EQ(l[1], QByteArray("14/12/2017;08:41:32;135;82;71;X;\r"));
    EXPECT_EQ(l[2], QByteArray(";;;;;;\r"));
    // The é of the product name is written as UTF-8, C3 A9.
    EXPECT_EQ(l[3], QByteArray(";;;;;Kard\xC3\xA9gic 75;\r"));
    EXPECT_EQ(l[4000], QByteArray("01/01/2025;00:00:00;;90;;;\r"));
}

TEST(FichierCsv, TextsWithASeparatorOrAQuoteAreQuoted)
{
    // CR, LF and Ctrl-Z force quoting just as ";" and '"' do, and inner quotes are doubled. An
    // apostrophe or blanks at the ends leave the field bare.
    const struct {
        const char* texte;
        QByteArray champ;
    } cas[] = {
        {"a;b", "\"a;b\";"},
        {"dit \"oui\"", "\"dit \"\"oui\"\"\";"},
        {"\"", "\"\"\"\";"},
        {";", "\";\";"},
        {"deux\r\nlignes", "\"deux\r\nlignes\";"},
        {"a\nb", "\"a\nb\";"},
        {"fin\x1A", "\"fin\x1A\";"},
        {"l'autre", "l'autre;"},
        {" espace ", " espace ;"},
    };
    for (const auto& c : cas) {
        std::vector<Ligne> lignes = TableVide();
        lignes[0][5] = QString::fromUtf8(c.texte);
        const QByteArray csv = ExporterCsv(lignes);
        // Skips the title and takes row 1: five empty fields with their ";", then the quoted
        // field, then CR LF.
        EXPECT_EQ(csv.mid(Titre.size(), 5 + c.champ.size() + 2), QByteArray(";;;;;") + c.champ + "\r\n") << c.texte;
    }
}

TEST(FichierCsv, ExportThenImportPutsEveryRowBackWhereItWas)
{
    std::vector<Ligne> lignes = TableVide();
    QRandomGenerator aleatoire(11);
    const QString alphabet = QStringLiteral("aZ09 /:;\"'é€\r\n\x1A\t");
    // The fixed seed 11 makes the run repeatable. The step of 1 to 3 rows leaves some rows empty
    // between filled ones.
    for (int r = 0; r < 4000; r += 1 + static_cast<int>(aleatoire.bounded(3))) {
        for (int c = 0; c < 6; ++c) {
            QString texte;
            const int n = static_cast<int>(aleatoire.bounded(12));
            for (int i = 0; i < n; ++i)
                texte += alphabet[aleatoire.bounded(alphabet.size())];
            lignes[static_cast<size_t>(r)][static_cast<size_t>(c)] = texte;
        }
    }
    lignes[0] = LigneTest{.date = QStringLiteral("14/12/2017"),
                          .heure = QStringLiteral("08:41:32"),
                          .maxima = QStringLiteral("135"),
                          .minima = QStringLiteral("82"),
                          .pulsation = QStringLiteral("71"),
                          .produits = {QStringLiteral("X;Y")}}
                    .ligne();
    // The last row holds one special character per field, so each one goes through quoting and
    // back.
    lignes[3999] = LigneTest{.date = QStringLiteral("\""),
                             .heure = QStringLiteral(";"),
                             .maxima = QStringLiteral("\r"),
                             .minima = QStringLiteral("\n"),
                             .pulsation = QStringLiteral("\x1A"),
                             .produits = {QStringLiteral("\"\"")}}
                       .ligne();
    // Columns 7 to 15 are not exported: the import leaves those of the table it lands in.
    std::vector<Ligne> depart = TableMarquee();
    std::vector<Ligne> attendu = depart;
    for (size_t r = 0; r < 4000; ++r)
        for (size_t c = 0; c < 6; ++c)
            attendu[r][c] = lignes[r][c];
    const ImportCsv import = Importer(ExporterCsv(lignes), depart);
    ASSERT_TRUE(import.reussi);
    EXPECT_EQ(import.textesMalCodes, 0);
    for (size_t r = 0; r < 4000; ++r)
        ASSERT_EQ(import.lignes[r], attendu[r]) << "row " << r + 1;
    // Export of the imported table must give the same bytes again.
    EXPECT_EQ(ExporterCsv(import.lignes), ExporterCsv(lignes));
}

TEST(FichierCsv, ImportWritesTheCellsEachLineShapeReaches)
{
    // From these shapes: a last field without its closing ";" is written only when it falls in
    // column 5, as "a;b;c;d;e" shows, against "a;b;c;d;e;f" and "a;b;c;d". Text after a closing
    // quote is joined to the field, so '"a"b' gives "ab". Fields beyond column 15 are dropped.
    const struct {
        const char* ligne;
        std::vector<const char*> cellules; // columns 1.. of row 1; nullptr: kept
    } cas[] = {
        {"a;b;c;d;e;f;", {"a", "b", "c", "d", "e", "f", nullptr}},
        {"a;b;c;d;e", {"a", "b", "c", "d", "e", nullptr}},
        {"a;b;c;d;e;", {"a", "b", "c", "d", "e", nullptr}},
        {"a;b;c;d;e;f", {"a", "b", "c", "d", "e", nullptr}},
        {"a;b;c;d", {"a", "b", "c", nullptr}},
        {"a;b", {"a", nullptr}},
        {"a", {nullptr}},
        {";;;;", {"", "", "", "", "", nullptr}},
        {"a;\"b;c\";d;", {"a", "b;c", "d", nullptr}},
        {"\"a\"\"b\";x\"y;\"\";", {"a\"b", "x\"y", "", nullptr}},
        {"\"a\"b;", {"ab", nullptr}},
        {"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
    };
    for (const auto& c : cas) {
        const ImportCsv import = Importer(Titre + c.ligne + "\r\n", TableMarquee());
        ASSERT_TRUE(import.reussi);
        std::vector<Ligne> attendu = TableMarquee();
        for (size_t i = 0; i < c.cellules.size() && c.cellules[i]; ++i)
            attendu[0][i] = QString::fromUtf8(c.cellules[i]);
        EXPECT_TRUE(MemesLignes(import.lignes, attendu)) << c.ligne;
    }
}

TEST(FichierCsv, LineEndingsCrLfLfAndCrAllSeparateLines)
{
    // "T" stands for the title line. The empty fourth line still uses up a row.
    const QByteArray lignes[] = {"T", "a;b;c;d;e", "f;g;", "", "h;i;"};
    std::vector<Ligne> attendu = TableMarquee();
    attendu[0][0] = "a", attendu[0][1] = "b", attendu[0][2] = "c", attendu[0][3] = "d", attendu[0][4] = "e";
    attendu[1][0] = "f", attendu[1][1] = "g";
    attendu[3][0] = "h", attendu[3][1] = "i"; // the empty line takes row 3 and changes nothing
    for (const QByteArray& fin : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        for (bool finale : {true, false}) {
            QByteArray csv;
            for (const QByteArray& l : lignes)
                csv += l + fin;
            if (!finale)
                csv.chop(fin.size());
            const ImportCsv import = Importer(csv, TableMarquee());
            EXPECT_TRUE(MemesLignes(import.lignes, attendu)) << fin.toHex().toStdString() << finale;
        }
    }
    // Mixed endings, and a CR LF split across the line.
    EXPECT_TRUE(MemesLignes(Importer("T\ra;b;c;d;e\r\nf;g;\n\rh;i;", TableMarquee()).lignes, attendu));
}

// Outside quotes, Ctrl-Z ends the file, so "d;" and "e;" never land. Inside quotes it is kept as
// data.
TEST(FichierCsv, CtrlZEndsTheFileOutsideQuotes)
{
    std::vector<Ligne> attendu = TableMarquee();
    attendu[0][0] = "a";
    attendu[1][0] = "b\x1A";
    attendu[2][0] = "c";
    const ImportCsv import = Importer("T\r\na;\r\n\"b\x1A\";\r\nc;\x1A"
                                      "d;\r\ne;\r\n",
                                      TableMarquee());
    EXPECT_TRUE(MemesLignes(import.lignes, attendu));
}

TEST(FichierCsv, EmptyFileOrTitleOnlyChangesNothing)
{
    // A lone "a;b;c;d;e;f;" line is taken as the title, so no row changes.
    for (const QByteArray& csv : {QByteArray(), QByteArray("T"), QByteArray("a;b;c;d;e;f;\r\n"), QByteArray("\r\n")}) {
        const ImportCsv import = Importer(csv, TableMarquee());
        EXPECT_TRUE(import.reussi);
        EXPECT_TRUE(MemesLignes(import.lignes, TableMarquee())) << csv.toStdString();
    }
}

// 4005 data lines; only the first 4000 fill rows. Row 4000's second cell keeps its mark because
// the line "4000;" has one field.
TEST(FichierCsv, LinesAfterLine4001AreNotRead)
{
    QByteArray csv = Titre;
    for (int i = 1; i <= 4005; ++i)
        csv += QByteArray::number(i) + ";\r\n";
    const ImportCsv import = Importer(csv, TableMarquee());
    EXPECT_EQ(import.lignes.size(), 4000u);
    EXPECT_EQ(import.lignes[0][0], QStringLiteral("1"));
    EXPECT_EQ(import.lignes[3999][0], QStringLiteral("4000"));
    EXPECT_EQ(import.lignes[3999][1], QStringLiteral("c2r4000"));
}

TEST(FichierCsv, AMegabyteLineIsTakenWhole)
{
    const QByteArray long1(1 << 20, 'x');
    std::vector<Ligne> attendu = TableMarquee();
    // All-ASCII bytes, so Latin-1 and UTF-8 decoding give the same string.
    attendu[1][0] = QString::fromLatin1(long1);
    attendu[2][0] = "fin";
    // Row 1: a line of a megabyte without ";" writes nothing.
    const ImportCsv import = Importer(Titre + long1 + "\r\n" + long1 + ";\r\nfin;\r\n", TableMarquee());
    ASSERT_TRUE(import.reussi);
    EXPECT_TRUE(MemesLignes(import.lignes, attendu));
}

// 16 MiB is the largest line accepted: with "a;b;" before it, the line ends exactly at the limit
// and passes, while one byte more fails. Inside an open quote, 17 MiB of LF fails too.
TEST(FichierCsv, ALineBeyond16MebibytesIsNotAJournalLine)
{
    QByteArray csv = Titre + "a;b;\r\n";
    csv += QByteArray(16 * 1024 * 1024, 'x');
    EXPECT_TRUE(Importer(csv + "\r\n").reussi) << "16 MiB with the line break that ends it";
    EXPECT_FALSE(Importer(csv + "x\r\n").reussi);
    EXPECT_FALSE(Importer(Titre + "\"" + QByteArray(17 * 1024 * 1024, '\n')).reussi) << "within quotes too";
}

TEST(FichierCsv, QuotedFieldsMayHoldLineBreaks)
{
    std::vector<Ligne> attendu = TableMarquee();
    attendu[0][0] = "a\r\nb";
    attendu[0][1] = "x";
    attendu[1][0] = "y";
    attendu[2][0] = "z";
    attendu[2][1] = "ouvert;\r\nw;\r\n";
    // The last field opens its quote after "z;" and closes it just before the final ";", so its CR
    // LF pairs stay inside the cell.
    const ImportCsv import = Importer("T\r\n\"a\r\nb\";x;\r\ny;\r\nz;\"ouvert;\r\nw;\r\n\";", TableMarquee());
    EXPECT_TRUE(import.reussi);
    EXPECT_EQ(import.ligneGuillemetOuvert, 0);
    EXPECT_TRUE(MemesLignes(import.lignes, attendu));
}

// A quote that never closes would take every line after its own into one field:
// the file is refused, naming the line of the file where the quote opened (line
// breaks inside earlier quoted fields counted, whatever their form).
TEST(FichierCsv, AQuoteThatNeverClosesRefusesTheFileAndNamesItsLine)
{
    const struct {
        const char* cas;
        QByteArray csv;
        int ligne;
    } cas[] = {
        {"CR LF", "T\r\na;\r\nb;\"ouvert;\r\nc;\r\nd;\r\n", 3},
        {"LF", "T\na;\nb;\nc;\"ouvert\n", 4},
        {"lone CR", "T\ra;\r\"ouvert;\rx;\r", 3},
        {"a closed multi-line field before", "T\r\n\"a\r\nb\nc\";\r\nd;\"ouvert\r\n", 5},
        {"empty lines before", "T\r\n\r\n\n\r\"", 5},
        {"Ctrl-Z inside the quote", "T\r\n\"ouvert\x1A;\r\n", 2},
        {"the title line", "\"T\r\na;\r\n", 1},
    };
    for (const auto& c : cas) {
        const ImportCsv import = Importer(c.csv, TableMarquee());
        EXPECT_FALSE(import.reussi) << c.cas;
        EXPECT_EQ(import.ligneGuillemetOuvert, c.ligne) << c.cas;
    }
    // A doubled quote at the very end closes nothing: still open. A quote closed on
    // the last byte is fine.
    EXPECT_EQ(Importer("T\r\n\"a\"\"").ligneGuillemetOuvert, 2);
    EXPECT_TRUE(Importer("T\r\n\"a\"").reussi);
}

TEST(FichierCsv, TextsThatAreNotUtf8AreCountedAndReplaced)
{
    // The bad byte in the title is not counted; only the cell "Kard\xE9gic" is, giving 1, while C3
    // A9 decodes to é.
    const ImportCsv import = Importer("T\xE9\r\nKard\xE9"
                                      "gic;ok;\xC3\xA9;\r\n");
    EXPECT_EQ(import.lignes[0][0], QStringLiteral("Kard\uFFFDgic"));
    EXPECT_EQ(import.lignes[0][1], QStringLiteral("ok"));
    EXPECT_EQ(import.lignes[0][2], QStringLiteral("é"));
    EXPECT_EQ(import.textesMalCodes, 1);
}

TEST(FichierCsv, AReadErrorFailsTheWholeImport)
{
    QByteArray csv = Titre;
    for (int i = 0; i < 4000; ++i)
        csv += "a;b;c;d;e;f;\r\n";
    // The file is 47 + 4000 × 14 = 56047 bytes. The source is set with echecA at 30000, inside it,
    // and any read error refuses the whole import.
    LectureMemoire source(csv, {.echecA = 30000});
    source.open(QIODevice::ReadOnly);
    EXPECT_FALSE(ImporterCsv(source, TableMarquee()).reussi);
}
