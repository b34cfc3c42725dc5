#pragma once

#include "report/core/OptionsRapport.h"

#include <QDate>
#include <QDialog>

class Dialogues;
class QLineEdit;

// The patient the reports are about: a name and a date of birth, both optional.
// OK keeps them only when the date reads as dd/MM/yyyy and is not after today;
// otherwise it says why and the window stays open with what was typed.
class TWdIdentite : public QDialog {
    Q_OBJECT
public:
    // Longest name kept: a full name with its first names fits.
    static constexpr int LongueurNom = 80;

    TWdIdentite(const IdentitePatient& patient, const QDate& aujourdhui, Dialogues& dialogues,
                QWidget* parent = nullptr);

    // What the fields hold; meaningful once OK has accepted them.
    IdentitePatient identite() const;

    void BtOKClick();

private:
    QDate m_aujourdhui;
    Dialogues& m_dialogues;
    QLineEdit* m_edNom;
    QLineEdit* m_edNaissance;
};

// The date of birth in a text typed or kept in the settings, day/month/year with
// one or two digits for the day and the month; invalid when it reads as no date.
QDate DateNaissanceDepuisTexte(const QString& texte);
// "dd/MM/yyyy", or an empty text for a date not given.
QString TexteDateNaissance(const QDate& date);
