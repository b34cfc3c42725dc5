#pragma once

#include "platform/core/AccesFichiers.h"

#include <QIODevice>

// A file layer that fails where a test says: a write that stops after a given
// number of bytes, a rename that does not happen, a read that breaks off. The
// program's files and the backups (files in a folder "sauvegardes") fail apart.
class AccesDefaillant final : public AccesFichiers {
public:
    qint64 echecEcritureA = -1;        // bytes of a file written before the write fails; -1: never
    int erreurEcriture = 0;            // the system's error number of that failure (ENOSPC: a full disk)
    bool echecSynchronisation = false; // the device reports trouble when asked to hold the bytes
    bool echecValidation = false;      // the complete temporary file is not renamed
    qint64 echecLectureA = -1;         // bytes of a file read before a read fails; -1: never
    // The same two for the backups; the two above leave them alone.
    qint64 echecSauvegardeA = -1;
    bool echecValidationSauvegarde = false;

    // The file system has no hard links: a backup is a copy. A backup made to fail
    // by one of the two above is a copy too, so that the failure is met.
    bool sansLiens = false;

    // True for a file the program writes among the backups.
    static bool estSauvegarde(const QString& chemin);

    std::unique_ptr<QIODevice> ouvrirLecture(const QString& chemin) const override;
    bool lier(const QString& existant, const QString& nouveau) const override;

protected:
    qint64 ecrireBloc(QSaveFile& fichier, const char* octets, qint64 taille) const override;
    bool synchroniser(QSaveFile& fichier) const override;
    bool valider(QSaveFile& fichier) const override;
};
