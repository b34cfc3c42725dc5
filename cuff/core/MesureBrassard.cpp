/*
 * Decodes a Blood Pressure Measurement indication into a MesureBrassard, turning SFLOAT pressures
 * into whole mmHg. DecoderMesureBrassard walks the packet with a Lecteur in field order, reading
 * each optional field only when its flag bit is set, and refuses a packet that ends early or has
 * bytes left over. Each SFLOAT goes through LireSfloat, then through ValeurEntiere for exact
 * integer rounding. A number too big for the journal is kept apart through ValeurApprochee, so it
 * can be reported rather than read as missing.
 */
#include "cuff/core/MesureBrassard.h"

#include <QStringList>

#include <cstdlib>

namespace {
constexpr std::uint8_t UniteKPa = 0x01;
constexpr std::uint8_t AvecHorodatage = 0x02;
constexpr std::uint8_t AvecPouls = 0x04;
constexpr std::uint8_t AvecUtilisateur = 0x08;
constexpr std::uint8_t AvecStatut = 0x10;

// This is the largest magnitude ValeurEntiere returns; a rounded result beyond it, of either sign,
// gives nothing.
constexpr long long ValeurMax = 9999;

long long Puissance10(int n)
{
    long long p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// numerateur / denominateur (denominateur > 0), rounded to the nearest, a half to even.
long long DivisionArrondie(long long numerateur, long long denominateur)
{
    long long quotient = numerateur / denominateur;
    long long reste = numerateur % denominateur;
    // C++ division truncates toward zero, so a negative numerator gets a floor quotient and a
    // remainder in [0, denominateur). For example, -7/2 gives -3 remainder -1, corrected to -4
    // remainder 1.
    if (reste < 0) {
        reste += denominateur;
        --quotient;
    }
    // The quotient goes up past a half, or at exactly a half when the floor is odd. For example,
    // 5/2 stays 2, 7/2 becomes 4, and -7/2 stays -4.
    if (2 * reste > denominateur || (2 * reste == denominateur && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// Reads little-endian fields one after the other; false once past the end.
class Lecteur {
public:
    explicit Lecteur(const QByteArray& octets) : m_octets(octets) {}
    bool octet(std::uint8_t& valeur)
    {
        // The position does not advance on failure, so once one read fails, every later read fails
        // too.
        if (m_position + 1 > m_octets.size())
            return false;
        valeur = static_cast<std::uint8_t>(m_octets[m_position++]);
        return true;
    }
    bool mot(std::uint16_t& valeur)
    {
        std::uint8_t bas = 0, haut = 0;
        if (!octet(bas) || !octet(haut))
            return false;
        valeur = static_cast<std::uint16_t>(bas | (haut << 8));
        return true;
    }
    qsizetype restants() const { return m_octets.size() - m_position; }

private:
    const QByteArray& m_octets;
    qsizetype m_position = 0;
};
} // namespace

// The exponent and the mantissa are each sign-extended by two's complement. For example, 0xF4B0
// gives exponent -1 and mantissa 1200, which is 120.0.
Sfloat LireSfloat(std::uint16_t brut)
{
    Sfloat v;
    const int mantisse = brut & 0x0FFF;
    const int exposant = (brut >> 12) & 0x0F;
    // NaN 0x07FF, NRes 0x0800, +INF 0x07FE, -INF 0x0802, reserved 0x0801.
    if (exposant == 0 && mantisse >= 0x07FE && mantisse <= 0x0802) {
        v.special = true;
        return v;
    }
    v.mantisse = mantisse >= 0x0800 ? mantisse - 0x1000 : mantisse;
    v.exposant = exposant >= 0x08 ? exposant - 0x10 : exposant;
    return v;
}

std::optional<int> ValeurEntiere(Sfloat valeur, bool kPa)
{
    if (valeur.special)
        return std::nullopt;
    // Zero is exact whatever its exponent, so it is answered before a large exponent could refuse
    // it.
    if (valeur.mantisse == 0)
        return 0;
    // value (mmHg) = m x 10^e, or m x 10^e x 10^12 / 133322387415 from kPa: exact
    // integers in 64 bits for every exponent that can give a value within range.
    const long long m = valeur.mantisse;
    int e = valeur.exposant;
    long long numerateur = m;
    long long denominateur = 1;
    // 10^12 / 133322387415 is 1000 / 133.322387415 with the decimal point cleared. For example,
    // mantissa 160 with exponent -1 (16.0 kPa) gives 160×10^11 / 133322387415 ≈ 120.01, which
    // rounds to 120.
    if (kPa) {
        e += 12;
        denominateur = 133322387415LL;
    }
    if (e > 15)
        return std::nullopt; // |value| >= 10^(e-12) kPa or 10^e mmHg: far beyond range
    // Only one side grows, so 1200×10^-1 mmHg becomes 1200 / 10 = 120. With e ≤ 15, every product
    // stays within 64 bits.
    if (e >= 0)
        numerateur *= Puissance10(e);
    else
        denominateur *= Puissance10(-e);
    const long long resultat = DivisionArrondie(numerateur, denominateur);
    if (std::llabs(resultat) > ValeurMax)
        return std::nullopt;
    return static_cast<int>(resultat);
}

std::optional<double> ValeurApprochee(Sfloat valeur, bool kPa)
{
    if (valeur.special)
        return std::nullopt;
    double v = valeur.mantisse;
    for (int e = valeur.exposant; e > 0; --e)
        v *= 10;
    for (int e = valeur.exposant; e < 0; ++e)
        v /= 10;
    return kPa ? v * 1000.0 / 133.322387415 : v;
}

QString MesureBrassard::remarques() const
{
    QStringList r;
    if (poulsIrregulier)
        r << QStringLiteral("pouls irrégulier");
    if (mouvement)
        r << QStringLiteral("mouvement pendant la mesure");
    if (brassardLache)
        r << QStringLiteral("brassard trop lâche");
    if (positionIncorrecte)
        r << QStringLiteral("position incorrecte");
    if (plagePouls == 1)
        r << QStringLiteral("pouls au-dessus de la plage");
    else if (plagePouls == 2)
        r << QStringLiteral("pouls au-dessous de la plage");
    return r.join(QStringLiteral(", "));
}

std::optional<MesureBrassard> DecoderMesureBrassard(const QByteArray& paquet, QString* raison)
{
    auto refuser = [raison](const QString& pourquoi) -> std::optional<MesureBrassard> {
        if (raison)
            *raison = pourquoi;
        return std::nullopt;
    };
    const QString tropCourt = QStringLiteral("mesure tronquée (%1 octets)").arg(paquet.size());
    Lecteur lecteur(paquet);
    std::uint8_t drapeaux = 0;
    if (!lecteur.octet(drapeaux))
        return refuser(tropCourt);
    MesureBrassard m;
    m.enKPa = (drapeaux & UniteKPa) != 0;
    std::uint16_t systolique = 0, diastolique = 0, moyenne = 0;
    // All three pressures are required whatever the flags, so fewer than 7 bytes is refused.
    if (!lecteur.mot(systolique) || !lecteur.mot(diastolique) || !lecteur.mot(moyenne))
        return refuser(tropCourt);
    // A number beyond what the journal holds is noted, never taken for a missing value.
    auto lire = [&m](std::uint16_t brut, bool kPa, const QString& nom) {
        const Sfloat valeur = LireSfloat(brut);
        std::optional<int> entiere = ValeurEntiere(valeur, kPa);
        // Only the first such value is recorded: with Maxima and Minima both too big, nomDepasse
        // stays "Maxima". A special value is simply missing.
        if (!entiere && !valeur.special && m.nomDepasse.isEmpty()) {
            m.nomDepasse = nom;
            m.valeurDepassee = ValeurApprochee(valeur, kPa).value_or(0);
        }
        return entiere;
    };
    m.maxima = lire(systolique, m.enKPa, QStringLiteral("Maxima"));
    m.minima = lire(diastolique, m.enKPa, QStringLiteral("Minima"));
    // The mean arterial pressure is not kept.
    if (drapeaux & AvecHorodatage) {
        std::uint16_t annee = 0;
        std::uint8_t mois = 0, jour = 0, heures = 0, minutes = 0, secondes = 0;
        if (!lecteur.mot(annee) || !lecteur.octet(mois) || !lecteur.octet(jour) || !lecteur.octet(heures) ||
            !lecteur.octet(minutes) || !lecteur.octet(secondes))
            return refuser(tropCourt);
        m.horodatee = true;
        // A year, month or day of 0 is a clock that does not know.
        m.date = QDate(annee, mois, jour);
        m.heure = QTime(heures, minutes, secondes);
        // An invalid date or time drops both, while horodatee still records that a stamp was sent.
        if (!m.date.isValid() || !m.heure.isValid()) {
            m.date = QDate();
            m.heure = QTime();
        }
    }
    if (drapeaux & AvecPouls) {
        std::uint16_t pouls = 0;
        if (!lecteur.mot(pouls))
            return refuser(tropCourt);
        // A pulse rate has no unit to convert.
        m.pulsation = lire(pouls, false, QStringLiteral("Pulsation"));
    }
    if (drapeaux & AvecUtilisateur) {
        std::uint8_t utilisateur = 0;
        if (!lecteur.octet(utilisateur))
            return refuser(tropCourt);
        m.utilisateur = utilisateur;
    }
    if (drapeaux & AvecStatut) {
        std::uint16_t statut = 0;
        if (!lecteur.mot(statut))
            return refuser(tropCourt);
        m.statutPresent = true;
        m.mouvement = statut & 0x0001;
        m.brassardLache = statut & 0x0002;
        m.poulsIrregulier = statut & 0x0004;
        // Bits 3 and 4 together: 0x0008 gives 1 and 0x0010 gives 2.
        m.plagePouls = (statut >> 3) & 0x03;
        m.positionIncorrecte = statut & 0x0020;
    }
    // Leftover bytes mean the flags and the contents disagree. For example, flags 0x00 with 9
    // bytes leaves 2 bytes over.
    if (lecteur.restants() > 0)
        return refuser(
            QStringLiteral("mesure trop longue (%1 octets, %2 de trop)").arg(paquet.size()).arg(lecteur.restants()));
    return m;
}
