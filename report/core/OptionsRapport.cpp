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

const DescriptionNorme& Description(NormeTension norme) { return Normes[static_cast<size_t>(norme)]; }
} // namespace

QString NomNorme(NormeTension norme) { return QString::fromLatin1(Description(norme).nom); }

QString CleNorme(NormeTension norme) { return QString::fromLatin1(Description(norme).cle); }

std::optional<NormeTension> NormeDepuisCle(const QString& cle)
{
    for (const DescriptionNorme& d : Normes)
        if (cle.trimmed().compare(QLatin1String(d.cle), Qt::CaseInsensitive) == 0)
            return d.norme;
    return std::nullopt;
}
