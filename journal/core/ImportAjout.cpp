#include "journal/core/ImportAjout.h"

#include "platform/core/Horloge.h"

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
    l[2] = QString::number(mesure.maxima);
    l[3] = QString::number(mesure.minima);
    if (mesure.pulsation > 0)
        l[4] = QString::number(mesure.pulsation);
    return l;
}

int RetirerDejaPresentes(std::vector<MesureImportee>& mesures, const std::vector<TableauMesures::Ligne>& journal)
{
    std::set<Cle> presentes;
    for (const TableauMesures::Ligne& l : journal)
        if (!l[0].isEmpty())
            presentes.insert(CleDe(l));
    const auto avant = mesures.size();
    std::erase_if(mesures, [&](const MesureImportee& m) { return presentes.count(CleDe(LigneDeMesure(m))) > 0; });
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
