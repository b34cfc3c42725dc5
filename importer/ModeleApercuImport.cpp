#include "importer/ModeleApercuImport.h"

#include "journal/core/ImportAjout.h"

#include <QBrush>
#include <QColor>

#include <array>

namespace {
const std::array<QString, 5> Titres = {QStringLiteral("Date"), QStringLiteral("Heure"), QStringLiteral("Maxima"),
                                       QStringLiteral("Minima"), QStringLiteral("Pulsation")};
}

void ModeleApercuImport::remplacer(std::vector<MesureImportee> mesures, int laissees)
{
    beginResetModel();
    m_mesures = std::move(mesures);
    m_laissees = laissees;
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
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const bool laissee = index.row() < m_laissees;
    switch (role) {
    case Qt::DisplayRole:
        // Made when shown: an Apple Health export may give tens of thousands.
        return LigneDeMesure(m_mesures[static_cast<size_t>(index.row())])[static_cast<size_t>(index.column())];
    case Qt::TextAlignmentRole:
        return index.column() < 2 ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return laissee ? QVariant(QBrush(QColor(0x99, 0x99, 0x99))) : QVariant();
    case Qt::ToolTipRole:
        return laissee ? QVariant(QStringLiteral("Laissée de côté : le tableau est plein.")) : QVariant();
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
