/*
 * Table model for the import preview: one row per reading and six columns (date, time, Maxima,
 * Minima, Pulsation, remarks). remplacer swaps in all rows at once inside a model reset, together
 * with how many leading rows will not fit and a per-row flag for a clash with a journal reading.
 * data derives each cell's text, alignment, colour and tooltip from those three values when the
 * view asks for them.
 */
#include "importer/ModeleApercuImport.h"

#include "journal/core/ImportAjout.h"

#include <QBrush>
#include <QColor>

#include <array>

namespace {
// Column titles in display order; index 5 must stay the remarks column, matching ColonneRemarques.
const std::array<QString, 6> Titres = {QStringLiteral("Date"),      QStringLiteral("Heure"),
                                       QStringLiteral("Maxima"),    QStringLiteral("Minima"),
                                       QStringLiteral("Pulsation"), QStringLiteral("Remarques")};
}

void ModeleApercuImport::remplacer(std::vector<MesureImportee> mesures, int laissees, std::vector<bool> memeMoment)
{
    // The reset makes attached views drop and re-read every row, so the counts and flags never go
    // out of step with the readings.
    beginResetModel();
    m_mesures = std::move(mesures);
    m_laissees = laissees;
    m_memeMoment = std::move(memeMoment);
    endResetModel();
}

int ModeleApercuImport::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_mesures.size());
}

int ModeleApercuImport::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Titres.size());
}

QVariant ModeleApercuImport::data(const QModelIndex& index, int role) const
{
    // Guards against indexes left over from before a reset.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    // The left-out readings are always the first m_laissees rows.
    const bool laissee = index.row() < m_laissees;
    const auto rang = static_cast<size_t>(index.row());
    // A missing or shorter flag vector (its default is empty) counts as no clash.
    const bool memeMoment = rang < m_memeMoment.size() && m_memeMoment[rang];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == ColonneRemarques)
            return m_mesures[rang].remarques;
        // Made when shown: an Apple Health export may give tens of thousands.
        return LigneDeMesure(m_mesures[static_cast<size_t>(index.row())])[static_cast<size_t>(index.column())];
    case Qt::TextAlignmentRole:
        if (index.column() == ColonneRemarques)
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        // Date and time are centred; the numeric columns are right-aligned.
        return index.column() < 2 ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // Grey for a left-out reading takes precedence over orange, since such a reading will not
        // reach the journal.
        if (laissee)
            return QBrush(QColor(0x99, 0x99, 0x99));
        return memeMoment ? QVariant(QBrush(QColor(0xB0, 0x50, 0x00))) : QVariant();
    case Qt::ToolTipRole:
        // A reading's own remarks take over the remarks cell's tooltip from the grey or orange
        // explanation.
        if (index.column() == ColonneRemarques && !m_mesures[rang].remarques.isEmpty())
            return m_mesures[rang].remarques;
        if (laissee)
            return QStringLiteral("Laissée de côté : le tableau est plein.");
        return memeMoment ? QVariant(QStringLiteral("Le journal a une autre mesure à la même date et à la même heure : "
                                                    "les deux sont gardées."))
                          : QVariant();
    default:
        return {};
    }
}

QVariant ModeleApercuImport::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < columnCount() ? QVariant(Titres[static_cast<size_t>(section)]) : QVariant();
}
