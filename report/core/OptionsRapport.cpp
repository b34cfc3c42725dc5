/*
 * Maps each guideline to its printed name and its settings word through one table, indexed by the
 * enum's value. It also turns the list of products that are not treatments into one settings text
 * and reads that text back. The writer escapes ";" and "\" inside names, and the parser undoes
 * that escaping, so a name that TexteHorsTension writes reads back the same once trimmed.
 */
#include "report/core/OptionsRapport.h"

#include <array>

namespace {
struct DescriptionNorme {
    NormeTension norme;
    const char* nom;
    const char* cle;
};

constexpr std::array<DescriptionNorme, NbNormes> Normes{{
    {NormeTension::Esc2024, "ESC 2024", "ESC2024"},
    {NormeTension::Esh2023, "ESH 2023", "ESH2023"},
    {NormeTension::AccAha2017, "ACC/AHA 2017", "ACCAHA2017"},
}};

// The table is indexed by the enum's value, so its entries must stay in the enum's order and there
// must be exactly NbNormes of them.
const DescriptionNorme& Description(NormeTension norme) { return Normes[static_cast<size_t>(norme)]; }
} // namespace

QString NomNorme(NormeTension norme) { return QString::fromLatin1(Description(norme).nom); }

QString CleNorme(NormeTension norme) { return QString::fromLatin1(Description(norme).cle); }

std::optional<NormeTension> NormeDepuisCle(const QString& cle)
{
    // The word is trimmed and compared without regard to case, so " esc2024 " gives Esc2024.
    for (const DescriptionNorme& d : Normes)
        if (cle.trimmed().compare(QLatin1String(d.cle), Qt::CaseInsensitive) == 0)
            return d.norme;
    return std::nullopt;
}

QString TexteHorsTension(const QStringList& noms)
{
    QStringList echappes;
    for (QString nom : noms) {
        nom = nom.trimmed();
        if (nom.isEmpty())
            continue;
        // Backslashes are doubled first, so the backslash that is then put before a ';' is not
        // doubled in turn: "a;b\c" becomes "a\;b\\c".
        nom.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        nom.replace(QLatin1Char(';'), QStringLiteral("\\;"));
        echappes << nom;
    }
    return echappes.join(QLatin1Char(';'));
}

std::optional<QStringList> HorsTensionDepuisTexte(const QString& texte)
{
    QStringList noms;
    QString nom;
    // Closes the name being read. A name made only of blanks, as in ";;" or after a trailing ";",
    // is dropped; any other name is trimmed.
    const auto clore = [&] {
        if (!nom.trimmed().isEmpty())
            noms << nom.trimmed();
        nom.clear();
    };
    for (qsizetype k = 0; k < texte.size(); ++k) {
        const QChar c = texte[k];
        if (c == QLatin1Char(';')) {
            clore();
        } else if (c == QLatin1Char('\\')) {
            // A backslash at the very end, or before any other character, makes the whole text
            // unreadable: "a\b" gives nothing rather than a partial list.
            if (k + 1 == texte.size() || (texte[k + 1] != QLatin1Char(';') && texte[k + 1] != QLatin1Char('\\')))
                return std::nullopt;
            nom += texte[++k];
        } else {
            nom += c;
        }
    }
    clore();
    return noms;
}
