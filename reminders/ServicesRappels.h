#pragma once

#include <QString>

class QDBusConnection;

// What the reminders take from outside, injected so that tests control all of it.
struct ServicesRappels {
    QString dossierDemarrage; // the user's autostart folder ($XDG_CONFIG_HOME/autostart)
    QString executable;       // the program the session starts
};
