#pragma once

#include <QString>

class AccesFichiers;
class Horloge;
class Dialogues;

// What the windows take from outside: injected so that tests control all of it.
struct Contexte {
    QString dossierExecutable;  // the folder of the program's executable
    QString dossierUtilisateur; // where files go when that folder is not writable
    const Horloge& horloge;
    Dialogues& dialogues;
    const AccesFichiers& fichiers; // every file of the program goes through it
};
