#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;
class QPushButton;

// The buttons at the foot of a dialog: the one that carries out what it asks,
// `texte`, named `nom` and pressed by Enter, then "Annuler", named "BtAnnuler",
// which rejects the dialog. The caller says what the first one does through the
// box's accepted() signal.
struct BoutonsDialogue {
    QDialogButtonBox* boite = nullptr;
    QPushButton* valider = nullptr;
};
BoutonsDialogue CreerBoutonsDialogue(QDialog* dialogue, const QString& texte, const QString& nom);
