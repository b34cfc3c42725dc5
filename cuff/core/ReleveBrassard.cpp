/*
 * Turns what a cuff sent into an import the preview can show, shaped like a file import's result.
 * AnalyserReleveBrassard ranks already-decoded readings from 1. AnalyserPaquetsBrassard first
 * decodes each raw indication and keeps the decoder's reason for any it cannot read. Both hand the
 * ranked list to Analyser, which refuses each reading on the first check it fails, in a fixed
 * order, and keeps the rest along with the cuff's remarks. It then sorts the kept readings by date
 * and drops repeats, ending Reussie, or AucuneMesure with a message when nothing is kept.
 */
#include "cuff/core/ReleveBrassard.h"

#include "importer/core/ImportValeurs.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <variant>

namespace {
// Unless garderDatesImpossibles is set, a reading dated before this day is taken as coming from a
// cuff whose clock was never set.
const QDate PremierJourPossible(2010, 1, 1);

// An absent value passes, while a present one must lie from 1 to 999: 0 and 1000 are both refused.
bool Tenable(const std::optional<int>& v) { return !v || (*v >= 1 && *v <= 999); }

// A date the journal writes as "dd/MM/yyyy" and reads back the same: a year of four digits.
bool DateTenable(const QDate& date) { return date.year() >= 1000 && date.year() <= 9999; }

// "Maxima hors limites (20000 mmHg)", "Pulsation hors limites (1200/min)".
QString HorsLimites(const QString& nom, const QString& valeur)
{
    // Only "Pulsation" takes "/min"; every other name, Maxima and Minima included, gets " mmHg".
    return QStringLiteral("%1 hors limites (%2%3)")
        .arg(nom, valeur, nom == QStringLiteral("Pulsation") ? QStringLiteral("/min") : QStringLiteral(" mmHg"));
}

// The cuff's own remarks, then what no person's reading can be.
QString Remarques(const MesureBrassard& m)
{
    QStringList r;
    if (const QString signes = m.remarques(); !signes.isEmpty())
        r << signes;
    // Absent values reach RemarquesInvraisemblables as 0, and a part that comes back empty adds no
    // ", " separator.
    if (const QString invraisemblables =
            RemarquesInvraisemblables(m.maxima.value_or(0), m.minima.value_or(0), m.pulsation.value_or(0));
        !invraisemblables.isEmpty())
        r << invraisemblables;
    return r.join(QStringLiteral(", "));
}
} // namespace

namespace {
// `mesures`: each reading with its rank in what the cuff sent (from 1), or why it
// could not be decoded.
AnalyseImport Analyser(const std::vector<std::pair<int, std::variant<MesureBrassard, QString>>>& mesures,
                       const QDateTime& maintenant, bool garderDatesImpossibles)
{
    AnalyseImport res;
    res.format = FormatBrassard;
    res.titres = {QStringLiteral("Date"), QStringLiteral("Heure"), QStringLiteral("Maxima"), QStringLiteral("Minima"),
                  QStringLiteral("Pulsation")};
    res.roles = {RoleColonne::Date, RoleColonne::Heure, RoleColonne::Maxima, RoleColonne::Minima,
                 RoleColonne::Pulsation};
    // Every refusal is counted, but at most RefusMax are kept with their reason, so nbRefus can
    // exceed refus.size(). The rank goes where a file would give its line.
    auto refuser = [&res](int rang, const QString& raison) {
        ++res.nbRefus;
        if (res.refus.size() < AnalyseImport::RefusMax)
            res.refus.push_back({rang, raison, QStringLiteral("mesure")});
    };
    for (const auto& [rang, mesure] : mesures) {
        // A packet that could not be decoded keeps the decoder's reason, wrapped as "illisible
        // (...)".
        if (const auto* raison = std::get_if<QString>(&mesure)) {
            refuser(rang, QStringLiteral("illisible (%1)").arg(*raison));
            continue;
        }
        const MesureBrassard& m = std::get<MesureBrassard>(mesure);
        // Only the first failing check is reported, so an undated reading with a pressure out of
        // range is refused as undated. The decoder's own out-of-range value comes before the 1 to
        // 999 checks, and a maxima of 1000 gives "Maxima hors limites (1000 mmHg)".
        if (!m.horodatee || !m.date.isValid())
            refuser(rang, QStringLiteral("sans date : l'horloge du tensiomètre n'est pas réglée"));
        else if (!m.nomDepasse.isEmpty())
            refuser(rang, HorsLimites(m.nomDepasse, QLocale::c().toString(m.valeurDepassee, 'f', 0)));
        else if (!m.maxima && !m.minima)
            refuser(rang, QStringLiteral("aucune pression"));
        else if (!Tenable(m.maxima))
            refuser(rang, HorsLimites(QStringLiteral("Maxima"), QString::number(*m.maxima)));
        else if (!Tenable(m.minima))
            refuser(rang, HorsLimites(QStringLiteral("Minima"), QString::number(*m.minima)));
        else if (!Tenable(m.pulsation))
            refuser(rang, HorsLimites(QStringLiteral("Pulsation"), QString::number(*m.pulsation)));
        else if (!DateTenable(m.date))
            // Whatever the user chose: the journal's date field would cut it.
            refuser(rang, QStringLiteral("date que le journal ne peut pas écrire (année %1)").arg(m.date.year()));
        else if (!garderDatesImpossibles && (m.date < PremierJourPossible || QDateTime(m.date, m.heure) > maintenant))
            refuser(rang, QStringLiteral("date impossible (%1) : l'horloge du tensiomètre n'est pas réglée")
                              .arg(m.date.toString(QStringLiteral("dd/MM/yyyy"))));
        else
            res.mesures.push_back({m.date,
                                   m.heure,
                                   m.maxima.value_or(0),
                                   m.minima.value_or(0),
                                   m.pulsation.value_or(0),
                                   rang,
                                   {},
                                   Remarques(m)});
    }
    // In date order, each reading once (a cuff may send again what it sent before).
    std::stable_sort(res.mesures.begin(), res.mesures.end(),
                     [](const MesureImportee& a, const MesureImportee& b) { return a.avant(b); });
    // std::unique only removes neighbours, so it must come after the sort. Because the sort is
    // stable, equal dates keep the cuff's order, and the first of each run of repeats is the one
    // kept.
    const auto avant = res.mesures.size();
    res.mesures.erase(std::unique(res.mesures.begin(), res.mesures.end(),
                                  [](const MesureImportee& a, const MesureImportee& b) { return a.memeMesure(b); }),
                      res.mesures.end());
    // Every reading removed counts: 5 kept readings, 2 of which repeat the one before, leave 3, so
    // doublesDansFichier is 2.
    res.doublesDansFichier = static_cast<int>(avant - res.mesures.size());
    if (res.mesures.empty()) {
        res.etat = AnalyseImport::Etat::AucuneMesure;
        // The message tells a cuff that sent nothing apart from one whose every reading was
        // refused.
        res.message = mesures.empty() ? QStringLiteral("Le tensiomètre n'a envoyé aucune mesure.")
                                      : QStringLiteral("Aucune des mesures du tensiomètre ne peut être gardée.");
        return res;
    }
    res.etat = AnalyseImport::Etat::Reussie;
    return res;
}
} // namespace

// Ranks are positions from 1: the third reading in the vector is rank 3.
AnalyseImport AnalyserReleveBrassard(const std::vector<MesureBrassard>& mesures, const QDateTime& maintenant,
                                     bool garderDatesImpossibles)
{
    std::vector<std::pair<int, std::variant<MesureBrassard, QString>>> rangees;
    for (size_t i = 0; i < mesures.size(); ++i)
        rangees.emplace_back(static_cast<int>(i) + 1, mesures[i]);
    return Analyser(rangees, maintenant, garderDatesImpossibles);
}

AnalyseImport AnalyserPaquetsBrassard(const QList<QByteArray>& paquets, const QDateTime& maintenant,
                                      bool garderDatesImpossibles)
{
    std::vector<std::pair<int, std::variant<MesureBrassard, QString>>> rangees;
    for (qsizetype i = 0; i < paquets.size(); ++i) {
        QString raison;
        // A failed decode still takes its rank, so later readings keep their place in what the
        // cuff sent.
        std::optional<MesureBrassard> m = DecoderMesureBrassard(paquets[i], &raison);
        if (m)
            rangees.emplace_back(static_cast<int>(i) + 1, std::move(*m));
        else
            rangees.emplace_back(static_cast<int>(i) + 1, raison);
    }
    return Analyser(rangees, maintenant, garderDatesImpossibles);
}
