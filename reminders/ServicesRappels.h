#pragma once

#include <QDBusConnection>
#include <QString>

#include <optional>

// What the reminders take from outside, injected so that tests control all of it.
struct ServicesRappels {
    QString dossierDemarrage = {}; // the user's autostart folder ($XDG_CONFIG_HOME/autostart)
    QString executable = {};       // the program the session starts
    // The session bus, where the desktop's notification service is; none: no reminder
    // can be shown, which the protocol window says.
    std::optional<QDBusConnection> bus = {};
};
