#pragma once

#include "app/ChoixSauvegarde.h"

#include <QDialog>

class QTableWidget;

// Lists the backups of the journal, newest first, with their date, time and number
// of readings, and lets the user choose the one to read.
class DialogueSauvegardes : public QDialog {
    Q_OBJECT
public:
    explicit DialogueSauvegardes(const QList<SauvegardeProposee>& sauvegardes, QWidget* parent = nullptr);
    // The row chosen; -1 when none is.
    qsizetype choix() const;

private:
    QTableWidget* m_liste;
};
