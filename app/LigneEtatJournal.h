#pragma once

#include "journal/core/DocumentJournal.h"

#include <QString>

class QAbstractScrollArea;
class QLabel;

// One line beside the grid's horizontal scroll bar that says why the grid is light
// red (the table is not what the journal on disk holds), and, once the table is
// saved, when it was: the grid's colour alone says nothing to someone who has not
// read the README.
class LigneEtatJournal {
public:
    explicit LigneEtatJournal(QAbstractScrollArea* grille);

    void afficher(const DocumentJournal& document);
    QString texte() const;

    // What the line says for the journal's state; empty when there is nothing to say.
    static QString Texte(const DocumentJournal& document);

private:
    QLabel* m_ligne;
};
