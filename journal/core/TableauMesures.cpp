/*
 * Holds the journal's 4000 rows for the grid, filling them lazily in the three states m_sources
 * tracks. remplacerParEnregistrements() keeps the data file's bytes and marks every row AuFichier.
 * ligneDecodee() decodes a row when it is first read, and the bytes are released once every row
 * has been decoded or replaced. Rows live in 64-row blocks, made on first write, until lignes()
 * moves them into one vector that serves from then on. Every change goes through ligneModifiee(),
 * which decodes first and then marks the row Texte.
 */
#include "journal/core/TableauMesures.h"

#include "journal/core/FichierData.h"

#include <algorithm>

namespace {
// Indexed by grid column: column 0, the row numbers, has no title.
const char* const Titres[TableauMesures::NbColonnes] = {
    "",          "Date",      "Heure",     "Maxima",    "Minima",    "Pulsation", "Produit 1", "Produit 2",
    "Produit 3", "Produit 4", "Produit 5", "Produit 6", "Produit 7", "Produit 8", "Produit 9", "Produit 10"};
}

TableauMesures::TableauMesures(QObject* parent)
    : QAbstractTableModel(parent), m_blocs((NbLignes + LignesParBloc - 1) / LignesParBloc),
      m_sources(NbLignes, Source::Texte)
{
}

const TableauMesures::Ligne& TableauMesures::stockee(size_t index) const
{
    static const Ligne vide{};
    // Once filled, m_toutes holds all 4000 rows and is never emptied again, so the blocks are not
    // read after that.
    if (!m_toutes.empty())
        return m_toutes[index];
    const std::unique_ptr<Bloc>& bloc = m_blocs[index / LignesParBloc];
    // A row whose block is not made reads as the shared empty row.
    return bloc ? (*bloc)[index % LignesParBloc] : vide;
}

TableauMesures::Ligne& TableauMesures::emplacement(size_t index) const
{
    if (!m_toutes.empty())
        return m_toutes[index];
    std::unique_ptr<Bloc>& bloc = m_blocs[index / LignesParBloc];
    // This is const because it only fills mutable storage, so const readers such as decoder() can
    // make a block.
    if (!bloc)
        bloc = std::make_unique<Bloc>();
    return (*bloc)[index % LignesParBloc];
}

void TableauMesures::decoder(size_t index) const
{
    // Precondition: the row is AuFichier, so m_enregistrements still holds its bytes.
    const char* enregistrement = m_enregistrements.constData() + index * FichierData::TailleEnregistrement;
    // Decoded from the record above, unchanged since, the row shares its texts where
    // the bytes are the same.
    if (index > 0 && m_sources[index - 1] == Source::Decodee)
        FichierData::LireEnregistrement(enregistrement, emplacement(index),
                                        enregistrement - FichierData::TailleEnregistrement, &stockee(index - 1));
    else
        FichierData::LireEnregistrement(enregistrement, emplacement(index));
    m_sources[index] = Source::Decodee;
    // m_aDecoder counts the rows still AuFichier; the last one decoded releases the file's bytes.
    if (--m_aDecoder == 0)
        m_enregistrements = QByteArray();
}

const TableauMesures::Ligne& TableauMesures::ligneDecodee(int ligne) const
{
    const auto index = static_cast<size_t>(ligne - 1);
    // Rows are numbered from 1 and are not bounds-checked here; callers check them.
    if (m_sources[index] == Source::AuFichier)
        decoder(index);
    return stockee(index);
}

TableauMesures::Ligne& TableauMesures::ligneModifiee(int ligne)
{
    // Decoding first matters: a row still AuFichier, marked Texte over its empty place, would lose
    // its text, and m_aDecoder would never reach 0.
    ligneDecodee(ligne);
    const auto index = static_cast<size_t>(ligne - 1);
    m_sources[index] = Source::Texte;
    return emplacement(index);
}

const std::vector<TableauMesures::Ligne>& TableauMesures::lignes() const
{
    if (m_toutes.empty()) {
        std::vector<Ligne> toutes(NbLignes);
        for (size_t b = 0; b < m_blocs.size(); ++b)
            if (m_blocs[b])
                std::move(m_blocs[b]->begin(),
                          m_blocs[b]->begin() +
                              std::min<size_t>(LignesParBloc, static_cast<size_t>(NbLignes) - b * LignesParBloc),
                          toutes.begin() + static_cast<std::ptrdiff_t>(b * LignesParBloc));
        m_toutes = std::move(toutes);
        m_blocs.clear();
    }
    // Decodes every row still AuFichier so that the vector holds all rows; the loop stops once
    // m_aDecoder reaches 0.
    for (size_t index = 0; m_aDecoder > 0 && index < m_sources.size(); ++index)
        if (m_sources[index] == Source::AuFichier)
            decoder(index);
    return m_toutes;
}

int TableauMesures::remplacerParEnregistrements(const QByteArray& enregistrements)
{
    Q_ASSERT(enregistrements.size() == FichierData::TailleFichier);
    beginResetModel();
    m_enregistrements = enregistrements;
    m_aDecoder = NbLignes;
    for (size_t index = 0; index < static_cast<size_t>(NbLignes); ++index) {
        // Rows that hold text are emptied, keeping the rule that an AuFichier row's place is
        // empty. The source is tested first, so a row already AuFichier is not looked up in the
        // new bytes.
        if (m_sources[index] != Source::AuFichier && !estLigneVide(static_cast<int>(index) + 1))
            emplacement(index) = Ligne{};
        m_sources[index] = Source::AuFichier;
    }
    // Loading counts as saved, whatever changed before.
    m_modifie = false;
    endResetModel();
    return FichierData::CompterMalCodes(m_enregistrements.constData(), NbLignes);
}

QString TableauMesures::titre(int colonne) { return QString::fromLatin1(Titres[colonne]); }

int TableauMesures::largeurColonne(int colonne)
{
    // Row number column 30, Date 90, Heure through Pulsation 70, each product 260.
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
    // Row 0 is the titles, so the valid range is 0..4000.
    if (colonne < 0 || colonne >= NbColonnes || ligne < 0 || ligne > NbLignes)
        return {};
    if (ligne == 0)
        return titre(colonne);
    if (colonne == 0)
        return QString::number(ligne);
    return ligneDecodee(ligne)[static_cast<size_t>(colonne - 1)];
}

QString TableauMesures::dateHeure(int ligne, Blancs blancs) const
{
    const QString texte = cellule(ColDate, ligne) + QLatin1Char(' ') + cellule(ColHeure, ligne);
    // Example: an empty row gives " " with Gardes and "" with Retires.
    return blancs == Blancs::Retires ? texte.trimmed() : texte;
}

void TableauMesures::setCellule(int colonne, int ligne, const QString& texte)
{
    if (colonne < 1 || colonne >= NbColonnes || ligne < 1 || ligne > NbLignes)
        return;
    // The same text changes nothing: no change mark and no signal. Column and row 0 are refused
    // above.
    if (ligneDecodee(ligne)[static_cast<size_t>(colonne - 1)] == texte)
        return;
    ligneModifiee(ligne)[static_cast<size_t>(colonne - 1)] = texte;
    m_modifie = true;
    const QModelIndex i = index(ligne - 1, colonne - 1);
    // The model index is one row and one column less than the grid's.
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
}

void TableauMesures::setLigne(int ligne, const Ligne& contenu)
{
    if (ligne < 1 || ligne > NbLignes)
        return;
    if (ligneDecodee(ligne) == contenu)
        return;
    ligneModifiee(ligne) = contenu;
    m_modifie = true;
    // Model columns 0 to 14 are the row's 15 cells.
    Q_EMIT dataChanged(index(ligne - 1, 0), index(ligne - 1, NbColonnes - 2), {Qt::DisplayRole});
}

void TableauMesures::remplacerTout(const std::vector<Ligne>& lignes)
{
    static const Ligne vide{};
    beginResetModel();
    for (size_t i = 0; i < static_cast<size_t>(NbLignes); ++i) {
        const int ligne = static_cast<int>(i) + 1;
        // Rows past the end of `lignes` become empty. Only a row that differs counts as a change,
        // and each row is decoded to compare it.
        const Ligne& source = i < lignes.size() ? lignes[i] : vide;
        if (ligneDecodee(ligne) != source) {
            ligneModifiee(ligne) = source;
            m_modifie = true;
        }
    }
    endResetModel();
}

void TableauMesures::setLigneCourante(int ligne)
{
    // Example: 0 becomes 1 and 5000 becomes 4000; the signal is sent only on a real change.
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
        // Only rows that held text count as a change, so emptying an empty journal leaves it
        // unmodified.
        if (!estLigneVide(r)) {
            const auto index = static_cast<size_t>(r - 1);
            // A row still only in its record has an empty place, if any.
            if (m_sources[index] != Source::AuFichier)
                emplacement(index) = Ligne{};
            m_sources[index] = Source::Texte;
            m_modifie = true;
        }
    }
    // The empty rows still in their records are empty texts.
    std::fill(m_sources.begin(), m_sources.end(), Source::Texte);
    // No row is AuFichier any more, so the records are released now.
    m_aDecoder = 0;
    m_enregistrements = QByteArray();
    endResetModel();
    // Done after the reset, so views see row 1 made current on the emptied table.
    setLigneCourante(1);
}

bool TableauMesures::estLigneVide(int ligne) const
{
    const auto index = static_cast<size_t>(ligne - 1);
    // A row still in its record is judged from its bytes, by its fields' TailleTexte, without
    // decoding it.
    if (m_sources[index] == Source::AuFichier) {
        const char* enregistrement = m_enregistrements.constData() + index * FichierData::TailleEnregistrement;
        for (int champ = 0; champ < FichierData::NbChamps; ++champ)
            if (FichierData::TailleTexte(enregistrement, champ) > 0)
                return false;
        return true;
    }
    const Ligne& l = stockee(index);
    // Emptiness is exact: a cell holding a blank makes the row non-empty.
    return std::all_of(l.begin(), l.end(), [](const QString& s) { return s.isEmpty(); });
}

bool TableauMesures::estLigneIncomplete(int ligne) const
{
    const auto index = static_cast<size_t>(ligne - 1);
    if (m_sources[index] == Source::AuFichier) {
        const char* enregistrement = m_enregistrements.constData() + index * FichierData::TailleEnregistrement;
        // Field n of a record is grid column n + 1.
        return FichierData::TailleTexte(enregistrement, ColMaxi - 1) == 0 ||
               FichierData::TailleTexte(enregistrement, ColMini - 1) == 0 ||
               FichierData::TailleTexte(enregistrement, ColPulse - 1) == 0;
    }
    const Ligne& l = stockee(index);
    // An empty row counts as incomplete too, so ligneIncompleteSuivante() also stops at empty
    // rows.
    return l[ColMaxi - 1].isEmpty() || l[ColMini - 1].isEmpty() || l[ColPulse - 1].isEmpty();
}

int TableauMesures::derniereLigneRemplie(int debut) const
{
    // A start past the end wraps to row 1, and a start below 1 is raised to 1.
    if (debut > NbLignes)
        debut = 1;
    int r = std::max(debut, 1);
    while (r <= NbLignes && !estLigneVide(r))
        ++r;
    // Example: with rows 1 to 10 filled, debut 3 gives 10; debut at an empty row 12 gives 11; an
    // empty row 1 gives 1.
    return std::max(r - 1, 1);
}

int TableauMesures::ligneFinDonnees() const
{
    // derniereLigneRemplie returns at least 1, so t is at least 3, and the result is the row after
    // the last filled one, capped at 4000. Example: current row 5 with rows 1 to 10 filled gives t
    // = 12 and result 11.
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
    // The scan starts after the current row and wraps from 4000 to 1, ending after its second
    // wrap. The current row is returned when it is found incomplete or when no row is.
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
    // Only the display role is answered; any other role gets an empty value.
    return ligneDecodee(index.row() + 1)[static_cast<size_t>(index.column())];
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
    // Cells are not editable through the model; text changes only through setCellule(), setLigne()
    // and the replacing methods.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool EstNombre(const QString& texte)
{
    if (texte.isEmpty())
        return false;
    // Signs, blanks and non-ASCII digits all fail.
    return std::all_of(texte.begin(), texte.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

int ValeurNum(const QString& texte)
{
    if (!EstNombre(texte))
        return 0;
    bool ok = false;
    const int valeur = texte.toInt(&ok, 10);
    // toInt fails beyond the int range, so "2147483648" gives 0.
    return ok ? valeur : 0;
}
