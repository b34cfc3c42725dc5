#pragma once

#include <QStringView>

// A value cell of another program's export: "135", "078", "82,4", "104 mmHg",
// "72 bpm", or missing ("", "-", "–", "null").
struct ValeurLue {
    enum class Etat { Absente, Lue, Illisible };
    Etat etat = Etat::Absente;
    int valeur = 0; // rounded half to even when the cell holds decimals
};

// Reads a value cell: a number with a decimal point or comma, blanks around it, and
// after it a unit in letters ("mmHg", "bpm", "slag/min", "1/min") at most.
ValeurLue LireValeur(QStringView texte);
