/*
 * Chooses which family name stands for Cambria. It asks the font database only inside a graphical
 * application, and keeps the first answer found there for the rest of the run.
 */
#include "platform/core/FamilleCambria.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

QString FamilleCambria()
{
    const QString cambria = QStringLiteral("Cambria");
    // Without a graphical application there is no font database to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return cambria;
    static const QString famille = [&cambria] {
        const QStringList familles = QFontDatabase::families();
        const QString caladea = QStringLiteral("Caladea");
        // Caladea is chosen only when Cambria is absent and Caladea is present; every other case
        // keeps Cambria.
        return !familles.contains(cambria, Qt::CaseInsensitive) && familles.contains(caladea, Qt::CaseInsensitive)
                   ? caladea
                   : cambria;
    }();
    return famille;
}
