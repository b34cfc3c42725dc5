#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// What a journal on disk was when this program last read or wrote it, so that a
// change made meanwhile by anything else (a copy restored by hand, a synchronised
// folder, another program) shows before a save replaces it. Its bytes, when all of
// them were seen, are compared; otherwise its size and modification time.
struct EmpreinteFichier {
    QString chemin;
    bool existe = false;
    qint64 taille = -1;
    QDateTime modification;
    std::optional<QByteArray> octets; // all the file's bytes, shared with whoever read or wrote them

    // The file at `chemin` as it is now; `octets`, when given, are all its bytes
    // (kept, not copied).
    static EmpreinteFichier prendre(const QString& chemin, const QByteArray* octets = nullptr);
    // True when `maintenant`, the same file taken later, is not the file this one describes.
    bool differe(const EmpreinteFichier& maintenant) const;
};
