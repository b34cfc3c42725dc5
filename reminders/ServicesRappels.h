#pragma once

#include <QDBusConnection>
#include <QString>

#include <functional>
#include <optional>

// What the reminders take from outside, injected so that tests control all of it.
struct ServicesRappels {
    QString dossierDemarrage = {}; // the user's autostart folder ($XDG_CONFIG_HOME/autostart)
    QString executable = {};       // the program the session starts
    // Opens the session bus, where the desktop's notification service is: called when a
    // reminder is first shown, never at start. None, or no bus: no reminder can be
    // shown, which the protocol window says.
    std::function<std::optional<QDBusConnection>()> bus = {};
};
