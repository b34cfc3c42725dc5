/*
 * Takes a file's snapshot (existence, size, modification time, and bytes when given) and tells
 * whether a later snapshot of it differs.
 */
#include "journal/core/EmpreinteFichier.h"

#include <QFileInfo>

EmpreinteFichier EmpreinteFichier::prendre(const QString& chemin, const QByteArray* octets)
{
    EmpreinteFichier empreinte;
    empreinte.chemin = chemin;
    const QFileInfo info(chemin);
    empreinte.existe = info.exists();
    if (!empreinte.existe)
        return empreinte;
    empreinte.taille = info.size();
    empreinte.modification = info.lastModified();
    // Bytes whose count differs from the size on disk are not kept, so the comparison falls back
    // to size and time.
    if (octets && octets->size() == empreinte.taille)
        empreinte.octets = *octets;
    return empreinte;
}

bool EmpreinteFichier::differe(const EmpreinteFichier& maintenant) const
{
    if (chemin != maintenant.chemin || existe != maintenant.existe)
        return true;
    // Two snapshots of a missing file are no change.
    if (!existe)
        return false;
    if (taille != maintenant.taille)
        return true;
    // The same bytes written again (a synchronised folder does that) are no change.
    if (octets && maintenant.octets)
        return *octets != *maintenant.octets;
    return modification != maintenant.modification;
}
