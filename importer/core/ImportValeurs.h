#pragma once

#include <QString>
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

// What no person's reading can be, worded for the preview's remarks ("Maxima
// invraisemblable (300 mmHg)", "Maxima sous la Minima"); empty for a plausible
// reading. 0 is a value the reading does not give. A home cuff measures pressures up
// to 299 mmHg and pulses of 40 to 180 a minute (the measuring ranges of the OMRON and
// Beurer arm cuffs' instruction manuals); a pulse of 300 or more, or under 20, is
// beyond any heart, and a systolic pressure is above the diastolic one.
QString RemarquesInvraisemblables(int maxima, int minima, int pulsation);
