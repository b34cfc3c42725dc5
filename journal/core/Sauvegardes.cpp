/*
 * Names, lists, writes and prunes a journal's backups in a private folder beside it. The
 * constructor splits the journal's name into the prefix and extension that lister() matches and
 * nommer() reuses. conserver() prepares the folder with PreparerDossierSauvegardes, takes a free
 * name from nommer() and either links or writes the bytes; annuler() takes that back. elaguer()
 * lists the folder and removes what aGarder() does not keep. ConserverIllisible and compterMesures
 * stand apart and work on the paths they are given.
 */
#include "journal/core/Sauvegardes.h"

#include "journal/core/FichierData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString FormatInstant = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
// The length of a text in FormatInstant: 4 for the year plus two digits and a separator for each
// of the five other fields, 4 + 5 × 3 = 19.
constexpr int LongueurInstant = 19;

bool PlusRecente(const Sauvegardes::Sauvegarde& a, const Sauvegardes::Sauvegarde& b)
{
    // Newest instant first. Within one second the higher rank comes first, so "_3" comes before
    // "_2", and both come before the unranked name of rank 1.
    return a.instant != b.instant ? a.instant > b.instant : a.rang > b.rang;
}

bool QueDesChiffres(QStringView texte)
{
    return !texte.isEmpty() && std::all_of(texte.begin(), texte.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

Sauvegardes::Sauvegardes(const QString& journal) : m_journal(journal)
{
    const QFileInfo info(journal);
    m_dossier = info.dir().filePath(NomDossier);
    m_debut = info.completeBaseName() + QLatin1Char('_');
    // With no extension m_fin is empty, and every name ends with the empty text.
    m_fin = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
}

QList<Sauvegardes::Sauvegarde> Sauvegardes::lister() const
{
    QList<Sauvegarde> sauvegardes;
    const QDir dossier(m_dossier);
    for (const QString& nom : dossier.entryList(QDir::Files | QDir::Hidden)) {
        if (!nom.startsWith(m_debut) || !nom.endsWith(m_fin))
            continue;
        // The part between prefix and extension: the instant, then perhaps "_" and a rank.
        const QStringView milieu = QStringView(nom).mid(m_debut.size(), nom.size() - m_debut.size() - m_fin.size());
        if (milieu.size() < LongueurInstant)
            continue;
        Sauvegarde s;
        s.instant = QDateTime::fromString(milieu.left(LongueurInstant).toString(), FormatInstant);
        if (!s.instant.isValid())
            continue;
        const QStringView reste = milieu.mid(LongueurInstant);
        if (!reste.isEmpty()) {
            if (!reste.startsWith(u'_') || !QueDesChiffres(reste.mid(1)))
                continue;
            s.rang = reste.mid(1).toInt();
            // "_0" and "_1" are not names nommer() makes, since rank 1 has no suffix. Such files
            // are left out of the list, so elaguer() never removes them.
            if (s.rang < 2)
                continue;
        }
        s.chemin = dossier.filePath(nom);
        sauvegardes << s;
    }
    std::sort(sauvegardes.begin(), sauvegardes.end(), PlusRecente);
    return sauvegardes;
}

QString Sauvegardes::nommer(const QDateTime& instant) const
{
    // Within one second, each backup takes a rank above the others', so that the
    // order of the names stays the order of the saves.
    const QDateTime seconde = QDateTime::fromString(instant.toString(FormatInstant), FormatInstant);
    int rang = 1;
    for (const Sauvegarde& s : lister())
        if (s.instant == seconde)
            rang = std::max(rang, s.rang + 1);
    const QString base = m_debut + instant.toString(FormatInstant);
    const QDir dossier(m_dossier);
    for (;; ++rang) {
        const QString chemin = dossier.filePath(
            rang == 1 ? QString(base + m_fin) : QString(base + QLatin1Char('_') + QString::number(rang) + m_fin));
        const QFileInfo info(chemin);
        // A dangling symbolic link does not exist for QFileInfo but still takes the name, so it is
        // skipped too.
        if (!info.exists() && !info.isSymLink())
            return chemin;
    }
}

Sauvegardes::Copie Sauvegardes::conserver(const QByteArray& octets, const QDateTime& instant,
                                          const AccesFichiers& acces) const
{
    Copie copie;
    const DossierPrive dossier = PreparerDossierSauvegardes(m_dossier, m_journal);
    if (!dossier.pret) {
        copie.refus = dossier.refus;
        return copie;
    }
    copie.dossierCree = dossier.cree;
    copie.chemin = nommer(instant);
    // A symbolic link would be linked itself, not the journal it points to; a journal
    // others may read would give its mode to the backup, which is its owner's alone.
    const QFileInfo journal(m_journal);
    const auto autres = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The link is tried only for a regular file with no group or other permission. When lier
    // fails, the bytes are written instead, and etat is the result of that write.
    copie.lien = journal.isFile() && !journal.isSymLink() && !(journal.permissions() & autres) &&
                 acces.lier(m_journal, copie.chemin);
    copie.etat = copie.lien ? AccesFichiers::Ecriture::Reussie : acces.remplacer(copie.chemin, octets);
    // A linked backup is the journal's own file and already has its owner, so only a written copy
    // is given the journal's owner.
    if (copie.reussie() && !copie.lien)
        AccesFichiers::donnerProprietaire(copie.chemin, m_journal);
    if (!copie.reussie() && copie.dossierCree)
        QDir().rmdir(m_dossier);
    return copie;
}

void Sauvegardes::annuler(const Copie& copie) const
{
    if (!copie.reussie())
        return;
    QFile::remove(copie.chemin);
    if (copie.dossierCree)
        QDir().rmdir(m_dossier);
}

QList<Sauvegardes::Sauvegarde> Sauvegardes::aGarder(const QList<Sauvegarde>& toutes, const QDateTime& maintenant)
{
    QList<Sauvegarde> gardees;
    std::set<QDate> jours;
    const QDate aujourdhui = maintenant.date();
    // NbJours counts today: with 30, the window runs from 29 days ago through today.
    const QDate premierJour = aujourdhui.addDays(-(NbJours - 1));
    int recentes = 0;
    for (const Sauvegarde& s : toutes) {
        // Dated after now: the clock was put back since; such a backup is neither
        // old nor among the recent ones.
        if (s.instant > maintenant) {
            gardees << s;
            continue;
        }
        const QDate jour = s.instant.date();
        // The first met of a day is that day's last one: the list runs newest first.
        const bool derniereDuJour = jour >= premierJour && jours.insert(jour).second;
        // recentes counts every backup not dated after now, kept or not, so the first NbRecentes
        // are kept whatever their day. Example: 25 backups today and one on each of the 29 days
        // before gives 20 from today plus 29, so 49 are kept.
        if (recentes++ < NbRecentes || derniereDuJour)
            gardees << s;
    }
    return gardees;
}

QStringList Sauvegardes::elaguer(const QDateTime& maintenant, const QString& derniere) const
{
    const QList<Sauvegarde> toutes = lister();
    // `derniere` is kept even when aGarder drops it, as when the clock went back and older names
    // exist.
    std::set<QString> gardees{derniere};
    for (const Sauvegarde& s : aGarder(toutes, maintenant))
        gardees.insert(s.chemin);
    QStringList enlevees;
    for (const Sauvegarde& s : toutes)
        if (!gardees.count(s.chemin) && QFile::remove(s.chemin))
            enlevees << s.chemin;
    return enlevees;
}

int Sauvegardes::compterMesures(const QString& chemin, const AccesFichiers& acces)
{
    const std::unique_ptr<QIODevice> fichier = acces.ouvrirLecture(chemin);
    QByteArray octets;
    // -1 when no device opens or LireTout fails.
    if (!fichier || !LireTout(*fichier, octets, FichierData::TailleFichier))
        return -1;
    // Integer division leaves out a trailing partial record.
    const qsizetype entiers = octets.size() / FichierData::TailleEnregistrement;
    int mesures = 0;
    for (qsizetype r = 0; r < entiers; ++r) {
        const char* enregistrement = octets.constData() + r * FichierData::TailleEnregistrement;
        for (int champ = 0; champ < FichierData::NbChamps; ++champ)
            if (enregistrement[FichierData::PositionChamp(champ)] != 0) {
                ++mesures;
                break;
            }
    }
    return mesures;
}

DossierPrive PreparerDossierSauvegardes(const QString& dossier, const QString& modele)
{
    DossierPrive prepare;
    const QString nom = QDir::toNativeSeparators(dossier);
    const QByteArray encode = QFile::encodeName(dossier);
    struct stat etat {};
    // lstat does not follow a symbolic link, so a link here is seen as a link, not as its target.
    if (::lstat(encode.constData(), &etat) != 0) {
        // Any error other than absence, or a failed mkdir, returns with refus empty. A new folder
        // is created with the owner's read, write and search bits only.
        if (errno != ENOENT ||
            !QDir().mkdir(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return prepare;
        AccesFichiers::donnerProprietaire(dossier, modele);
        prepare.pret = prepare.cree = true;
        return prepare;
    }
    if (S_ISLNK(etat.st_mode)) {
        prepare.refus = QStringLiteral("Le dossier des sauvegardes ") + nom +
                        QStringLiteral(" est un lien symbolique vers ") +
                        QDir::toNativeSeparators(QFileInfo(dossier).symLinkTarget()) +
                        QStringLiteral(", où d'autres personnes pourraient lire vos mesures : rien n'y est mis.");
        return prepare;
    }
    if (!S_ISDIR(etat.st_mode)) {
        prepare.refus = nom + QStringLiteral(" n'est pas un dossier.");
        return prepare;
    }
    struct stat proprietaire {};
    const bool sien =
        etat.st_uid == ::geteuid() ||
        (::stat(QFile::encodeName(modele).constData(), &proprietaire) == 0 && etat.st_uid == proprietaire.st_uid);
    if (!sien) {
        prepare.refus = QStringLiteral("Le dossier des sauvegardes ") + nom +
                        QStringLiteral(" appartient à un autre utilisateur : rien n'y est mis.");
        return prepare;
    }
    // 077 is the group and other bits; 07700 keeps the owner's bits and the set-id and sticky
    // bits.
    if ((etat.st_mode & 077) != 0 && ::chmod(encode.constData(), etat.st_mode & 07700) != 0) {
        prepare.refus = QStringLiteral("D'autres utilisateurs peuvent ouvrir le dossier des sauvegardes ") + nom +
                        QStringLiteral(", qui n'a pas pu être rendu privé : rien n'y est mis.");
        return prepare;
    }
    prepare.pret = true;
    return prepare;
}

QString ConserverIllisible(const QString& journal, const QByteArray& octets, const QDateTime& instant,
                           const AccesFichiers& acces)
{
    const QString base = journal + QStringLiteral(".illisible-") + instant.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString chemin = base;
    // As in nommer(), an existing name or a dangling link is skipped, and ranks start at "-2".
    for (int rang = 2; QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink(); ++rang)
        chemin = base + QLatin1Char('-') + QString::number(rang);
    if (acces.remplacer(chemin, octets) != AccesFichiers::Ecriture::Reussie)
        return {};
    AccesFichiers::donnerProprietaire(chemin, journal);
    return chemin;
}
