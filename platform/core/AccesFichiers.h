#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;
class QSaveFile;

// How the program's own files reach the disk. Every save replaces a whole file at
// once: the bytes go to a temporary file in the same folder, renamed over the old
// file only when all of them were written and the device has them, so a failure
// leaves the old file byte for byte. A new file is readable and writable by its
// owner only (the journal is a medical record); a file replaced keeps the mode its
// owner gave it, and its owner and group. A symbolic link at the file's name is
// written through only to a regular file of the user's own (or to a file it
// creates, with the private mode): a link planted there never turns a save into
// the replacement of some other file. Tests derive from it to make a read or a
// write fail at a chosen byte.
class AccesFichiers {
public:
    enum class Ecriture { Reussie, OuvertureImpossible, EcritureImpossible };

    virtual ~AccesFichiers() = default;

    // The instance used when none is injected: the real files.
    static const AccesFichiers& disque();

    // Opens a file for reading; null when it cannot be opened (missing, a folder,
    // no permission).
    virtual std::unique_ptr<QIODevice> ouvrirLecture(const QString& chemin) const;

    // Replaces the file at `chemin` with `contenu` (see the class comment).
    Ecriture remplacer(const QString& chemin, const QByteArray& contenu) const;

    // Why the last `remplacer` of `chemin` failed, as the system said it and as the
    // disk now tells it, in French words naming the file or folder at fault ("le
    // dossier … est en lecture seule"); empty when nothing explains it.
    QString raisonEchec(const QString& chemin) const;

    // Gives the file or folder at `chemin`, just made beside `modele`, the owner and
    // group of `modele` when they differ from this process's and it may (root):
    // what a save makes for a journal stays its owner's.
    static void donnerProprietaire(const QString& chemin, const QString& modele);

    // A symbolic link at `chemin` that a save may write through: to a regular file
    // of the user's own, or to nothing yet. True when `chemin` is no link.
    static bool lienAcceptable(const QString& chemin);

    // Gives the file at `existant` a second name, `nouveau`, without copying its
    // bytes (a hard link): both names then hold the same bytes until one of them is
    // replaced, which `remplacer` does without touching the other. False when the
    // file system cannot (another device, no hard links) or `nouveau` exists.
    virtual bool lier(const QString& existant, const QString& nouveau) const;

    // Size of the pieces `remplacer` writes one after the other.
    static constexpr qint64 TailleBloc = 64 * 1024;

protected:
    // Writes one piece into the temporary file; returns the bytes written, -1 on error.
    virtual qint64 ecrireBloc(QSaveFile& fichier, const char* octets, qint64 taille) const;
    // Asks the device to hold the temporary file's bytes; false when it reports trouble.
    virtual bool synchroniser(QSaveFile& fichier) const;
    // Renames the complete temporary file over the old one.
    virtual bool valider(QSaveFile& fichier) const;

private:
    // The system's error number of the last write that failed (a full disk...), 0 if none.
    mutable int m_erreurEcriture = 0;
};

// Reads up to `maximum` bytes from an open device, or all of them when `maximum`
// is negative; false on a read error.
bool LireTout(QIODevice& source, QByteArray& octets, qint64 maximum = -1);
