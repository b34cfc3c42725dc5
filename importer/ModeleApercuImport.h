#pragma once

#include "journal/core/ImportMesure.h"

#include <QAbstractTableModel>

#include <vector>

// The readings of an import as the journal will hold them (date, time, Maxima,
// Minima, Pulsation), in date order, and what the device flagged (remarks, a column
// the preview shows for a cuff only: a file has none). The first `laissees` ones, the oldest, do not
// fit into the table: they are shown greyed. Those marked in `memeMoment` share
// their date and time with another reading of the journal: shown in orange.
class ModeleApercuImport : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    static constexpr int ColonneRemarques = 5;

    void remplacer(std::vector<MesureImportee> mesures, int laissees, std::vector<bool> memeMoment = {});
    const std::vector<MesureImportee>& mesures() const { return m_mesures; }
    int laissees() const { return m_laissees; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<MesureImportee> m_mesures;
    int m_laissees = 0;
    std::vector<bool> m_memeMoment;
};
