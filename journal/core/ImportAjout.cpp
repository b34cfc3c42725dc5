#include "journal/core/ImportAjout.h"

#include "platform/core/TextesDateHeure.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {
using Cle = std::tuple<QString, QString, int, int, int>;

Cle CleDe(const TableauMesures::Ligne& l)
{
    return {l[0].trimmed(), l[1].trimmed(), ValeurNum(l[2].trimmed()), ValeurNum(l[3].trimmed()),
            ValeurNum(l[4].trimmed())};
}

bool EstVide(const TableauMesures::Ligne& l)
{
    return std::all_of(l.begin(), l.end(), [](const QString& t) { return t.isEmpty(); });
}

// The readings in date order, at most `places` of them, the most recent kept.
AjoutMesures Choisir(std::vector<MesureImportee>& mesures, int places)
{
    std::stable_sort(mesures.begin(), mesures.end(),
                     [](const MesureImportee& a, const MesureImportee& b) { return a.avant(b); });
    AjoutMesures ajout;
    const int total = static_cast<int>(mesures.size());
    ajout.ajoutees = std::min(total, std::max(places, 0));
    ajout.laissees = total - ajout.ajoutees;
    mesures.erase(mesures.begin(), mesures.begin() + ajout.laissees);
    return ajout;
}
} // namespace

namespace {
// "dd/MM/yyyy" and "HH:mm:ss" written digit by digit: the preview makes thousands.
QString Chiffres(int a, int b, int c, QChar separateur, bool annee)
{
    QString t(annee ? 10 : 8, u'0');
    QChar* d = t.data();
    auto deux = [&d](int v) {
        *d++ = QChar(u'0' + v / 10 % 10);
        *d++ = QChar(u'0' + v % 10);
    };
    deux(a);
    *d++ = separateur;
    deux(b);
    *d++ = separateur;
    if (annee)
        deux(c / 100);
    deux(c);
    return t;
}
} // namespace

TableauMesures::Ligne LigneDeMesure(const MesureImportee& mesure)
{
    TableauMesures::Ligne l;
    int annee = 0, mois = 0, jour = 0;
    mesure.date.getDate(&annee, &mois, &jour);
    l[0] = annee >= 1000 && annee <= 9999 ? Chiffres(jour, mois, annee, u'/', true) : TexteDate(mesure.date);
    l[1] = Chiffres(mesure.heure.hour(), mesure.heure.minute(), mesure.heure.second(), u':', false);
    if (mesure.maxima != 0)
        l[2] = QString::number(mesure.maxima);
    if (mesure.minima != 0)
        l[3] = QString::number(mesure.minima);
    if (mesure.pulsation > 0)
        l[4] = QString::number(mesure.pulsation);
    for (int i = 0; i < std::min<int>(static_cast<int>(mesure.produits.size()), TableauMesures::NbProduits); ++i)
        l[static_cast<size_t>(TableauMesures::ColProduit1 - 1 + i)] = mesure.produits[i];
    return l;
}

namespace {
// A reading compared by numbers: its day, second of the day and three values.
using CleNombres = std::tuple<qint64, int, int, int, int>;

int Chiffre(QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1; }

// Two digits at `i`, -1 when they are not.
int Deux(QStringView t, qsizetype i)
{
    const int a = Chiffre(t[i]), b = Chiffre(t[i + 1]);
    return a < 0 || b < 0 ? -1 : a * 10 + b;
}

// The day of a date written "dd/MM/yyyy" as LigneDeMesure writes it (years 1000 to
// 9999); invalid for any other text.
QDate DateEcrite(QStringView t)
{
    if (t.size() != 10 || t[2] != u'/' || t[5] != u'/')
        return {};
    const int jour = Deux(t, 0), mois = Deux(t, 3), siecle = Deux(t, 6), an = Deux(t, 8);
    if (jour < 0 || mois < 0 || siecle < 10 || an < 0)
        return {};
    return QDate(siecle * 100 + an, mois, jour);
}

// The second of the day of a time written "HH:mm:ss" as LigneDeMesure writes it; -1
// for any other text.
int SecondesEcrites(QStringView t)
{
    if (t.size() != 8 || t[2] != u':' || t[5] != u':')
        return -1;
    const int h = Deux(t, 0), m = Deux(t, 3), s = Deux(t, 6);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return -1;
    return h * 3600 + m * 60 + s;
}

bool DateEnChiffres(const MesureImportee& m)
{
    return m.date.isValid() && m.date.year() >= 1000 && m.date.year() <= 9999 && m.heure.isValid();
}
} // namespace

int RetirerDejaPresentes(std::vector<MesureImportee>& mesures, const std::vector<TableauMesures::Ligne>& journal)
{
    // Compared as numbers, not as texts: an import may hold tens of thousands of
    // readings. A journal's row whose date or time is written otherwise is the same
    // as no imported reading, save one of a year the import does not write in four
    // digits: those few are compared as texts.
    std::vector<CleNombres> presentes;
    std::set<Cle> autres;
    for (const TableauMesures::Ligne& l : journal) {
        if (l[0].isEmpty())
            continue;
        const QDate date = DateEcrite(QStringView(l[0]).trimmed());
        if (!date.isValid()) {
            autres.insert(CleDe(l));
            continue;
        }
        const int seconde = SecondesEcrites(QStringView(l[1]).trimmed());
        if (seconde >= 0)
            presentes.emplace_back(date.toJulianDay(), seconde, ValeurNum(l[2].trimmed()), ValeurNum(l[3].trimmed()),
                                   ValeurNum(l[4].trimmed()));
    }
    std::sort(presentes.begin(), presentes.end());
    const auto avant = mesures.size();
    std::erase_if(mesures, [&](const MesureImportee& m) {
        if (!DateEnChiffres(m))
            return !autres.empty() && autres.count(CleDe(LigneDeMesure(m))) > 0;
        // A negative value is written "-5", which the journal reads as 0.
        const CleNombres cle{m.date.toJulianDay(), m.heure.msecsSinceStartOfDay() / 1000, std::max(m.maxima, 0),
                             std::max(m.minima, 0), std::max(m.pulsation, 0)};
        return std::binary_search(presentes.begin(), presentes.end(), cle);
    });
    return static_cast<int>(avant - mesures.size());
}

int LignesLibres(const std::vector<TableauMesures::Ligne>& journal)
{
    int derniere = static_cast<int>(journal.size());
    while (derniere > 0 && EstVide(journal[static_cast<size_t>(derniere - 1)]))
        --derniere;
    return static_cast<int>(journal.size()) - derniere;
}

AjoutMesures AjouterMesures(std::vector<TableauMesures::Ligne>& journal, std::vector<MesureImportee> mesures)
{
    const int libres = LignesLibres(journal);
    AjoutMesures ajout = Choisir(mesures, libres);
    const int debut = static_cast<int>(journal.size()) - libres;
    if (ajout.ajoutees > 0)
        ajout.premiereLigne = debut + 1;
    for (int i = 0; i < ajout.ajoutees; ++i)
        journal[static_cast<size_t>(debut + i)] = LigneDeMesure(mesures[static_cast<size_t>(i)]);
    return ajout;
}

AjoutMesures AjouterMesures(TableauMesures& tableau, std::vector<MesureImportee> mesures)
{
    const int libres = LignesLibres(tableau.lignes());
    AjoutMesures ajout = Choisir(mesures, libres);
    const int debut = TableauMesures::NbLignes - libres;
    if (ajout.ajoutees > 0)
        ajout.premiereLigne = debut + 1;
    for (int i = 0; i < ajout.ajoutees; ++i)
        tableau.setLigne(debut + 1 + i, LigneDeMesure(mesures[static_cast<size_t>(i)]));
    return ajout;
}

std::vector<bool> MemeMomentAutresValeurs(const std::vector<MesureImportee>& mesures,
                                          const std::vector<TableauMesures::Ligne>& journal)
{
    std::vector<std::pair<qint64, int>> moments;
    for (const TableauMesures::Ligne& l : journal) {
        const QDate date = DateEcrite(QStringView(l[0]).trimmed());
        const int seconde = date.isValid() ? SecondesEcrites(QStringView(l[1]).trimmed()) : -1;
        if (seconde >= 0)
            moments.emplace_back(date.toJulianDay(), seconde);
    }
    std::sort(moments.begin(), moments.end());
    std::vector<bool> marques(mesures.size(), false);
    for (size_t i = 0; i < mesures.size(); ++i) {
        const MesureImportee& m = mesures[i];
        if (DateEnChiffres(m))
            marques[i] =
                std::binary_search(moments.begin(), moments.end(),
                                   std::pair<qint64, int>(m.date.toJulianDay(), m.heure.msecsSinceStartOfDay() / 1000));
    }
    return marques;
}
