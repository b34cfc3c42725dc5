/*
 * Turns one value cell of a foreign export into a ValeurLue, and words the implausible parts of a
 * reading. LireValeur accepts leading digits, an optional decimal part and a trailing unit made of
 * letters, slashes, spaces, brackets and dots. RemarquesInvraisemblables joins its remarks with
 * commas.
 */
#include "importer/core/ImportValeurs.h"

#include "platform/core/Arrondi.h"

#include <QString>
#include <QStringList>

namespace {
bool EstChiffre(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

ValeurLue LireValeur(QStringView texte)
{
    texte = texte.trimmed();
    // A blank cell, a hyphen, an en or em dash, or "null" in any case leaves the default Absente
    // state.
    if (texte.isEmpty() || texte == u"-" || texte == u"\u2013" || texte == u"\u2014" ||
        texte.compare(u"null", Qt::CaseInsensitive) == 0)
        return {};
    qsizetype i = 0;
    while (i < texte.size() && EstChiffre(texte[i]))
        ++i;
    // At most nine digits, so the whole part always fits an int: "1234567890" is Illisible.
    if (i == 0 || i > 9)
        return {ValeurLue::Etat::Illisible, 0};
    qsizetype fin = i;
    // A separator counts only when a digit follows it, and the decimal part then runs to at most
    // 11 digits. In "82," the comma stays in the unit, and the unit check rejects it.
    if (fin + 1 < texte.size() && (texte[fin] == u'.' || texte[fin] == u',') && EstChiffre(texte[fin + 1])) {
        fin += 2;
        while (fin < texte.size() && EstChiffre(texte[fin]) && fin - i < 12)
            ++fin;
    }
    if (fin == i && fin == texte.size()) // digits only, the usual case
        return {ValeurLue::Etat::Lue, texte.toInt()};
    // What follows the number: a unit, letters and "/" only ("1/min" allowed).
    QStringView unite = texte.mid(fin).trimmed();
    // Only the "1" is dropped, so "1/min" passes the letter check as "/min".
    if (unite.startsWith(u"1/"))
        unite = unite.mid(1);
    for (const QChar c : unite)
        if (!c.isLetter() && c != u'/' && c != u' ' && c != u'(' && c != u')' && c != u'.')
            return {ValeurLue::Etat::Illisible, 0};
    QString nombre = texte.left(fin).toString();
    nombre.replace(u',', u'.');
    bool ok = false;
    const double valeur = nombre.toDouble(&ok);
    if (!ok)
        return {ValeurLue::Etat::Illisible, 0};
    return {ValeurLue::Etat::Lue, Arrondir(valeur)};
}

QString RemarquesInvraisemblables(int maxima, int minima, int pulsation)
{
    constexpr int PressionMax = 300; // mmHg: beyond what a cuff measures
    constexpr int PoulsMax = 300;    // a minute
    constexpr int PoulsMin = 20;
    QStringList r;
    if (maxima >= PressionMax)
        r << QStringLiteral("Maxima invraisemblable (%1 mmHg)").arg(maxima);
    if (minima >= PressionMax)
        r << QStringLiteral("Minima invraisemblable (%1 mmHg)").arg(minima);
    // Order is compared only when both pressures are given (non-zero); 0 means absent.
    if (maxima > 0 && minima > 0 && maxima < minima)
        r << QStringLiteral("Maxima sous la Minima");
    else if (maxima > 0 && maxima == minima)
        r << QStringLiteral("Maxima égale à la Minima");
    if (pulsation >= PoulsMax || (pulsation > 0 && pulsation < PoulsMin))
        r << QStringLiteral("Pulsation invraisemblable (%1/min)").arg(pulsation);
    return r.join(QStringLiteral(", "));
}
