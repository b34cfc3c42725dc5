// The CSV import on any bytes, read whole or a few bytes at a time: it fills at most
// the 4000 rows and 15 columns, the same way however the reads are cut (or refuses a
// quote that never closes, naming the same line), and a table exported then imported
// again comes back whole.
#include "Exiger.h"
#include "journal/core/FichierCsv.h"
#include "support/LectureMemoire.h"

#include <QBuffer>

#include <algorithm>
#include <cstdint>

namespace {
using Lignes = std::vector<TableauMesures::Ligne>;

// Tables kept from one run to the next: the import takes 4000 rows and gives them
// back, and only the rows an input can reach are emptied after it. Allocating and
// filling 60,000 cells three times a run would be most of the fuzzer's time.
struct Tables {
    Lignes lue = Lignes(TableauMesures::NbLignes);
    Lignes morcelee = Lignes(TableauMesures::NbLignes);
    Lignes retrouvee = Lignes(TableauMesures::NbLignes);
};

// At most one row per line of the input, after its first line.
int RangsAtteints(const QByteArray& octets)
{
    return static_cast<int>(std::min<qsizetype>(TableauMesures::NbLignes, octets.count('\r') + octets.count('\n') + 1));
}

void Rendre(Lignes& table, Lignes&& lignes, int rangs)
{
    table = std::move(lignes);
    table.resize(TableauMesures::NbLignes);
    for (int r = 0; r < rangs; ++r)
        table[static_cast<size_t>(r)] = {};
}

ImportCsv Importer(QIODevice& source, Lignes& table)
{
    ImportCsv import = ImporterCsv(source, std::move(table));
    // Refused only for a quote that never closes, and then naming a line of the input.
    EXIGER(import.reussi == (import.ligneGuillemetOuvert == 0));
    EXIGER(import.ligneGuillemetOuvert >= 0);
    EXIGER(import.lignes.size() == static_cast<size_t>(TableauMesures::NbLignes));
    EXIGER(import.textesMalCodes >= 0);
    return import;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    static Tables tables;
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const int rangs = RangsAtteints(octets);

    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    ImportCsv import = Importer(tampon, tables.lue);

    // The same bytes a few at a time give the same table.
    const qint64 morceau = taille == 0 ? 1 : 1 + donnees[0] % 7;
    const std::unique_ptr<QIODevice> morcele = AccesMemoire(octets, morceau).ouvrirLecture(QString());
    ImportCsv importMorcele = Importer(*morcele, tables.morcelee);
    EXIGER(importMorcele.ligneGuillemetOuvert == import.ligneGuillemetOuvert);
    EXIGER(import.ligneGuillemetOuvert <= octets.count('\r') + octets.count('\n') + 1);
    if (!import.reussi) {
        Rendre(tables.lue, std::move(import.lignes), rangs);
        Rendre(tables.morcelee, std::move(importMorcele.lignes), rangs);
        return 0;
    }
    EXIGER(importMorcele.textesMalCodes == import.textesMalCodes);
    for (int r = 0; r < rangs; ++r)
        EXIGER(importMorcele.lignes[static_cast<size_t>(r)] == import.lignes[static_cast<size_t>(r)]);

    // Exported and imported again: the six exported columns come back as they were,
    // in the same rows, whatever they hold (";", quotes, line breaks, Ctrl-Z).
    QByteArray exporte = ExporterCsv(import.lignes);
    // The rows below those reached are empty: their lines, all alike, need no reading.
    const qsizetype queue = qsizetype(TableauMesures::NbLignes - rangs) * 8;
    EXIGER(exporte.endsWith(QByteArray(";;;;;;\r\n").repeated(queue / 8)));
    exporte.chop(queue);
    QBuffer retour;
    retour.setData(exporte);
    retour.open(QIODevice::ReadOnly);
    ImportCsv reimport = Importer(retour, tables.retrouvee);
    EXIGER(reimport.textesMalCodes == 0);
    for (int r = 0; r < rangs; ++r)
        for (int c = 0; c < TableauMesures::NbColonnes - 1; ++c) {
            const QString& origine = import.lignes[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const QString& retrouve = reimport.lignes[static_cast<size_t>(r)][static_cast<size_t>(c)];
            EXIGER(c < TableauMesures::ColProduit1 ? retrouve == origine : retrouve.isEmpty());
        }
    // Below the rows the input reached, nothing was written.
    EXIGER(rangs == TableauMesures::NbLignes || import.lignes[static_cast<size_t>(rangs)][0].isEmpty());

    Rendre(tables.lue, std::move(import.lignes), rangs);
    Rendre(tables.morcelee, std::move(importMorcele.lignes), rangs);
    Rendre(tables.retrouvee, std::move(reimport.lignes), rangs);
    return 0;
}
