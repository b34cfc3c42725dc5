#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// Types `texte` into `champ` key by key; letters beyond ASCII come as the text of a key press.
inline void Taper(QWidget* champ, const QString& texte)
{
    for (const QChar c : texte) {
        if (c.unicode() < 0x80)
            QTest::keyClick(champ, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
