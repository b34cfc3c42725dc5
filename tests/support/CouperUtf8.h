#pragma once

#include "journal/core/TexteUtf8.h"

#include <QByteArray>

// The leading bytes of `octets` that fit in `taille` bytes, cut before a UTF-8
// character that would not fit whole: what a field of that size keeps.
inline QByteArray CouperUtf8(const QByteArray& octets, int taille)
{
    return octets.left(LongueurEntiere(octets.constData(), octets.size(), taille));
}
