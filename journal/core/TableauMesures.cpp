#include "journal/core/TableauMesures.h"

#include <algorithm>

namespace {
const char* const Titres[TableauMesures::NbColonnes] = {
    "",          "Date",      "Heure",     "Maxima",    "Minima",    "Pulsation", "Produit 1", "Produit 2",
    "Produit 3", "Produit 4", "Produit 5", "Produit 6", "Produit 7", "Produit 8", "Produit 9", "Produit 10"};
}

TableauMesures::TableauMesures(QObject* parent) : QAbstractTableModel(parent), m_lignes(NbLignes) {}

QString TableauMesures::titre(int colonne) { return QString::fromLatin1(Titres[colonne]); }

int TableauMesures::largeurColonne(int colonne)
{
    if (colonne == 0)
        return 30;
    if (colonne == ColDate)
        return 90;
    if (colonne <= ColPulse)
        return 70;
    return 260;
}

QString TableauMesures::cellule(int colonne, int ligne) const
{
    if (colonne < 0 || colonne >= NbColonnes || ligne < 0 || ligne > NbLignes)
        return {};
    if (ligne == 0)
        return titre(colonne);
    if (colonne == 0)
        return QString::number(ligne);
    return m_lignes[static_cast<size_t>(ligne - 1)][static_cast<size_t>(colonne - 1)];
}

QString TableauMesures::dateHeure(int ligne, Blancs blancs) const
{
    const QString texte = cellule(ColDate, ligne) + QLatin1Char(' ') + cellule(ColHeure, ligne);
    return blancs == Blancs::Retires ? texte.trimmed() : texte;
}

void TableauMesures::setCellule(int colonne, int ligne, const QString& texte)
{
    if (colonne < 1 || colonne >= NbColonnes || ligne < 1 || ligne > NbLignes)
        return;
    QString& cible = m_lignes[static_cast<size_t>(ligne - 1)][static_cast<size_t>(colonne - 1)];
    if (cible == texte)
        return;
    cible = texte;
    m_modifie = true;
    const QModelIndex i = index(ligne - 1, colonne - 1);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
}

void TableauMesures::setLigne(int ligne, const Ligne& contenu)
{
    if (ligne < 1 || ligne > NbLignes)
        return;
    Ligne& cible = m_lignes[static_cast<size_t>(ligne - 1)];
    if (cible == contenu)
        return;
    cible = contenu;
    m_modifie = true;
    Q_EMIT dataChanged(index(ligne - 1, 0), index(ligne - 1, NbColonnes - 2), {Qt::DisplayRole});
}

void TableauMesures::remplacerTout(const std::vector<Ligne>& lignes)
{
    static const Ligne vide{};
    beginResetModel();
    for (size_t i = 0; i < m_lignes.size(); ++i) {
        Ligne& cible = m_lignes[i];
        const Ligne& source = i < lignes.size() ? lignes[i] : vide;
        if (cible != source) {
            cible = source;
            m_modifie = true;
        }
    }
    endResetModel();
}

void TableauMesures::setLigneCourante(int ligne)
{
    const int bornee = std::clamp(ligne, 1, static_cast<int>(NbLignes));
    if (bornee == m_ligneCourante)
        return;
    m_ligneCourante = bornee;
    Q_EMIT ligneCouranteChangee(m_ligneCourante);
}

void TableauMesures::vider()
{
    beginResetModel();
    for (int r = 1; r <= NbLignes; ++r) {
        if (!estLigneVide(r)) {
            m_lignes[static_cast<size_t>(r - 1)] = Ligne{};
            m_modifie = true;
        }
    }
    endResetModel();
    setLigneCourante(1);
}

bool TableauMesures::estLigneVide(int ligne) const
{
    const Ligne& l = m_lignes[static_cast<size_t>(ligne - 1)];
    return std::all_of(l.begin(), l.end(), [](const QString& s) { return s.isEmpty(); });
}

bool TableauMesures::estLigneIncomplete(int ligne) const
{
    const Ligne& l = m_lignes[static_cast<size_t>(ligne - 1)];
    return l[ColMaxi - 1].isEmpty() || l[ColMini - 1].isEmpty() || l[ColPulse - 1].isEmpty();
}

int TableauMesures::derniereLigneRemplie(int debut) const
{
    if (debut > NbLignes)
        debut = 1;
    int r = std::max(debut, 1);
    while (r <= NbLignes && !estLigneVide(r))
        ++r;
    return std::max(r - 1, 1);
}

int TableauMesures::ligneFinDonnees() const
{
    const int t = derniereLigneRemplie(m_ligneCourante + 1) + 2;
    if (t > NbLignes)
        return NbLignes;
    return t > 1 ? t - 1 : t;
}

int TableauMesures::ligneIncompleteSuivante() const
{
    int r = m_ligneCourante + 1;
    if (r > NbLignes)
        r = 1;
    int tours = 0;
    while (tours <= 1) {
        if (estLigneIncomplete(r))
            return r;
        ++r;
        if (r > NbLignes) {
            r = 1;
            ++tours;
        }
    }
    return m_ligneCourante;
}

int TableauMesures::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : NbLignes; }

int TableauMesures::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : NbColonnes - 1; }

QVariant TableauMesures::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return m_lignes[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())];
}

QVariant TableauMesures::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return titre(section + 1);
    return QString::number(section + 1);
}

Qt::ItemFlags TableauMesures::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool EstNombre(const QString& texte)
{
    if (texte.isEmpty())
        return false;
    return std::all_of(texte.begin(), texte.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

int ValeurNum(const QString& texte)
{
    if (!EstNombre(texte))
        return 0;
    bool ok = false;
    const int valeur = texte.toInt(&ok, 10);
    return ok ? valeur : 0;
}
