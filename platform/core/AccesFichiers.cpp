#include "platform/core/AccesFichiers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <unistd.h>

const AccesFichiers& AccesFichiers::disque()
{
    static const AccesFichiers instance;
    return instance;
}

std::unique_ptr<QIODevice> AccesFichiers::ouvrirLecture(const QString& chemin) const
{
    // QFile opens a folder without complaint on Linux; reading it would then fail.
    if (QFileInfo(chemin).isDir())
        return nullptr;
    auto fichier = std::make_unique<QFile>(chemin);
    if (!fichier->open(QIODevice::ReadOnly))
        return nullptr;
    return fichier;
}

AccesFichiers::Ecriture AccesFichiers::remplacer(const QString& chemin, const QByteArray& contenu) const
{
    QSaveFile fichier(chemin);
    const bool nouveau = !QFileInfo::exists(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return Ecriture::OuvertureImpossible;
    // QSaveFile gives an existing file's mode to its replacement, and a new file the
    // usual mode, readable by everyone.
    if (nouveau && !fichier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        fichier.cancelWriting();
        return Ecriture::OuvertureImpossible;
    }
    qint64 ecrits = 0;
    while (ecrits < contenu.size()) {
        const qint64 taille = std::min(TailleBloc, contenu.size() - ecrits);
        const qint64 n = ecrireBloc(fichier, contenu.constData() + ecrits, taille);
        if (n <= 0) {
            fichier.cancelWriting();
            return Ecriture::EcritureImpossible;
        }
        ecrits += n;
    }
    // The last bytes may still wait in the device's buffer. Writing them can fail (a
    // full disk), and QSaveFile::commit would rename the short file all the same.
    if (!fichier.flush()) {
        fichier.cancelWriting();
        return Ecriture::EcritureImpossible;
    }
    // QSaveFile::commit asks the device for the bytes too, but does not look at
    // the answer: a disk that fails only then would pass for a successful save.
    if (!synchroniser(fichier)) {
        fichier.cancelWriting();
        return Ecriture::EcritureImpossible;
    }
    return valider(fichier) ? Ecriture::Reussie : Ecriture::EcritureImpossible;
}

bool AccesFichiers::lier(const QString& existant, const QString& nouveau) const
{
    std::error_code erreur;
    std::filesystem::create_hard_link(QFile::encodeName(existant).toStdString(),
                                      QFile::encodeName(nouveau).toStdString(), erreur);
    return !erreur;
}

qint64 AccesFichiers::ecrireBloc(QSaveFile& fichier, const char* octets, qint64 taille) const
{
    return fichier.write(octets, taille);
}

bool AccesFichiers::synchroniser(QSaveFile& fichier) const { return ::fsync(fichier.handle()) == 0; }

bool AccesFichiers::valider(QSaveFile& fichier) const { return fichier.commit(); }

bool LireTout(QIODevice& source, QByteArray& octets, qint64 maximum)
{
    octets.clear();
    if (maximum > 0)
        octets.reserve(maximum);
    char bloc[64 * 1024];
    while (maximum < 0 || octets.size() < maximum) {
        qint64 voulu = static_cast<qint64>(sizeof bloc);
        if (maximum >= 0)
            voulu = std::min(voulu, maximum - octets.size());
        const qint64 n = source.read(bloc, voulu);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        octets.append(bloc, n);
    }
    return true;
}
