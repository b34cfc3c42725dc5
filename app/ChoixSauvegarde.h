#pragma once

#include <QDateTime>
#include <QList>

#include <optional>

class QWidget;

// A backup offered for restoring: when it was made and the readings it holds
// (-1 when it cannot be read).
struct SauvegardeProposee {
    QDateTime instant;
    int mesures = -1;
};

// The question of the restore command: given to the main window, so that tests can
// script the answer instead of opening the backups dialog.
class ChoixSauvegarde {
public:
    virtual ~ChoixSauvegarde() = default;
    // Asks which backup to read, among `sauvegardes` listed newest first; the index
    // of the one chosen, nothing when cancelled.
    virtual std::optional<qsizetype> choisir(QWidget* parent, const QList<SauvegardeProposee>& sauvegardes) = 0;
};
