#pragma once

#include "journal/core/FichierConfig.h"

// What the program remembers besides the journal and its products: read from the
// settings file at start, changed by the windows, written back to the file.
struct ReglagesProgramme {
    // The help window's box "Ne plus afficher au démarrage": the help window stays
    // closed at start. Unchecked until the settings say otherwise.
    bool aideFermee = false;
    // The patient and the guideline of the reports, as the settings file words them:
    // a guideline word the program does not know stays there until another is chosen.
    ReglagesRapport rapport;
    // The reminders of the week of measurements, as the settings file words them: a
    // value the program cannot read stays there until the user sets another.
    ReglagesRappelsIni rappels;
    // The reports' list pages, as last chosen; for the session only, never written.
    bool listeMesuresRapport = false;
};
