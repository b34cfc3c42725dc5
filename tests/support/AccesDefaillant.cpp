/*
 * Wraps the real file layer and injects the failures set in the test's fields. Reads are replayed
 * from memory so that they can break off, and writes are cut at a byte count measured against the
 * file position. Sync, rename and hard-link steps can each be refused. Backups, recognised by the
 * name of their parent folder, use their own write and rename settings.
 */
#include "AccesDefaillant.h"

#include "LectureMemoire.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

std::unique_ptr<QIODevice> AccesDefaillant::ouvrirLecture(const QString& chemin) const
{
    std::unique_ptr<QIODevice> fichier = AccesFichiers::ouvrirLecture(chemin);
    // With no file or no read failure set, the real device is returned untouched; otherwise the
    // whole content is read now and served from memory with the failure point.
    if (!fichier || echecLectureA < 0)
        return fichier;
    auto interrompue =
        std::make_unique<LectureMemoire>(fichier->readAll(), LectureMemoire::Options{.echecA = echecLectureA});
    interrompue->open(QIODevice::ReadOnly);
    return interrompue;
}

bool AccesDefaillant::lier(const QString& existant, const QString& nouveau) const
{
    // Refusing the link makes a failing backup be written as a copy, so its write or rename
    // failure is actually reached.
    if (sansLiens || (estSauvegarde(nouveau) && (echecSauvegardeA >= 0 || echecValidationSauvegarde)))
        return false;
    return AccesFichiers::lier(existant, nouveau);
}

bool AccesDefaillant::estSauvegarde(const QString& chemin)
{
    return QFileInfo(chemin).dir().dirName() == QStringLiteral("sauvegardes");
}

qint64 AccesDefaillant::ecrireBloc(QSaveFile& fichier, const char* octets, qint64 taille) const
{
    const qint64 echecA = estSauvegarde(fichier.fileName()) ? echecSauvegardeA : echecEcritureA;
    if (echecA < 0)
        return AccesFichiers::ecrireBloc(fichier, octets, taille);
    // Bytes left before the failure, counted from the current position: with echecA 100, pos 60
    // and taille 80, only 40 bytes are written; the next call sees reste 0 and fails.
    const qint64 reste = echecA - fichier.pos();
    if (reste <= 0) {
        // errno carries the chosen error, so the caller reports it as it would a system failure.
        errno = erreurEcriture;
        return -1;
    }
    // The bytes before the failure do reach the temporary file.
    return AccesFichiers::ecrireBloc(fichier, octets, std::min(taille, reste));
}

bool AccesDefaillant::synchroniser(QSaveFile& fichier) const
{
    return !echecSynchronisation && AccesFichiers::synchroniser(fichier);
}

bool AccesDefaillant::valider(QSaveFile& fichier) const
{
    // Cancelling drops the temporary file, so the destination keeps its former content.
    if (estSauvegarde(fichier.fileName()) ? echecValidationSauvegarde : echecValidation) {
        fichier.cancelWriting();
        return false;
    }
    return AccesFichiers::valider(fichier);
}
