#include "journal/core/DocumentJournal.h"

#include "journal/core/FichierProduits.h"
#include "platform/core/Horloge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QIODevice>

#include <memory>

namespace {
// The digits of a text, in their order.
QString Chiffres(const QString& texte)
{
    QString chiffres;
    for (QChar c : texte)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            chiffres += c;
    return chiffres;
}
} // namespace

DocumentJournal::DocumentJournal(TableauMesures& tableau, const AccesFichiers& fichiers, const Horloge& horloge)
    : m_tableau(tableau), m_fichiers(fichiers), m_horloge(horloge)
{
}

bool DocumentJournal::fichierCourantExiste() const { return QFileInfo::exists(m_nomFichier); }

AccesFichiers::Ecriture DocumentJournal::sauver(const QString& chemin)
{
    tableauVersImage();
    const AccesFichiers::Ecriture resultat = m_fichiers.remplacer(chemin, m_image.octets());
    if (resultat == AccesFichiers::Ecriture::Reussie)
        m_tableau.marquerSauve();
    return resultat;
}

DocumentJournal::ResultatLecture DocumentJournal::lire(const QString& chemin)
{
    ResultatLecture resultat;
    if (!QFileInfo::exists(chemin))
        return resultat;
    LectureData lecture = LireFichierData(chemin, m_fichiers);
    if (lecture.etat != LectureData::Etat::Reussie) {
        resultat.etat = Lecture::Illisible;
        return resultat;
    }
    m_image = std::move(lecture.image);
    m_tableau.remplacerTout(m_image.lignes(&resultat.textesMalCodes));
    m_tableau.marquerSauve();
    m_tableau.setLigneCourante(1);
    m_nomFichier = chemin;
    resultat.etat = Lecture::Lue;
    return resultat;
}

DocumentJournal::ResultatLecture DocumentJournal::adopterFichierDefaut()
{
    m_nomFichier = chemin(NomDataDefaut);
    return lire(m_nomFichier);
}

DocumentJournal::NouveauFichier DocumentJournal::nommerNouveauFichier() const
{
    const QDateTime instant = m_horloge.maintenant();
    NouveauFichier nouveau;
    nouveau.date = TexteDate(instant.date());
    nouveau.heure = TexteHeure(instant.time());
    const QString base =
        QStringLiteral("SyDiCardo-") + Chiffres(nouveau.date) + QLatin1Char('-') + Chiffres(nouveau.heure);
    nouveau.nom = base + QStringLiteral(".dat");
    for (int n = 2; QFileInfo::exists(chemin(nouveau.nom)) || QFileInfo(chemin(nouveau.nom)).isSymLink(); ++n)
        nouveau.nom = base + QLatin1Char('-') + QString::number(n) + QStringLiteral(".dat");
    nouveau.chemin = chemin(nouveau.nom);
    return nouveau;
}

AccesFichiers::Ecriture DocumentJournal::creer(const NouveauFichier& nouveau)
{
    const AccesFichiers::Ecriture resultat = sauver(nouveau.chemin);
    m_nomFichier = nouveau.chemin;
    return resultat;
}

AccesFichiers::Ecriture DocumentJournal::exporterCsv() const
{
    return m_fichiers.remplacer(chemin(NomCsv), ExporterCsv(m_tableau.lignes()));
}

DocumentJournal::ResultatImport DocumentJournal::importerCsv(const QString& chemin)
{
    ResultatImport resultat;
    const std::unique_ptr<QIODevice> fichier = m_fichiers.ouvrirLecture(chemin);
    if (!fichier)
        return resultat;
    ImportCsv import = ImporterCsv(*fichier, m_tableau.lignes());
    resultat.ligneGuillemetOuvert = import.ligneGuillemetOuvert;
    if (!import.reussi)
        return resultat;
    m_tableau.remplacerTout(import.lignes);
    resultat.reussi = true;
    resultat.textesMalCodes = import.textesMalCodes;
    return resultat;
}

LectureConfig DocumentJournal::lireConfig()
{
    m_nomFichier = chemin(NomDataDefaut);
    const LectureConfig config = LireFichierConfig(chemin(NomConfig), m_fichiers);
    if (config.etat == LectureConfig::Etat::Lu && !config.nom.isEmpty())
        m_nomFichier = config.nom;
    return config;
}

AccesFichiers::Ecriture DocumentJournal::sauverConfig(bool aideFermee) const
{
    return SauverFichierConfig(chemin(NomConfig), m_nomFichier, aideFermee, m_fichiers);
}

int DocumentJournal::supprimerTemporairesPerimes(const QDateTime& maintenant) const
{
    // QSaveFile's temporary: the final name, a dot and six letters or digits.
    const QString temporaire = QStringLiteral("\\.[A-Za-z0-9]{6}$");
    const QString propres = QStringLiteral("^(SyDiCardo\\.dat|SyDiCardo\\.ini|Sydicardo\\.prd|Sydicardo\\.csv|"
                                           "SyDiCardo-[0-9]{8}-[0-9]{6}(-[0-9]+)?\\.dat|"
                                           "SyDiCardo-rapport-[0-9]{8}-[0-9]{6}\\.pdf)");
    struct Dossier {
        QString chemin;
        QRegularExpression noms;
    };
    const QFileInfo courant(m_nomFichier);
    const Dossier dossiers[] = {
        {m_repertoire, QRegularExpression(propres + temporaire)},
        {courant.absolutePath(),
         QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(courant.fileName()) + temporaire)},
    };
    int supprimes = 0;
    for (const Dossier& d : dossiers) {
        const QFileInfoList fichiers = QDir(d.chemin).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QFileInfo& f : fichiers)
            if (d.noms.match(f.fileName()).hasMatch() && f.lastModified().secsTo(maintenant) >= 60 &&
                QFile::remove(f.absoluteFilePath()))
                ++supprimes;
    }
    return supprimes;
}

QString DocumentJournal::cheminProduits() const { return chemin(NomFichierProduits); }

ProduitsLus DocumentJournal::lireProduits() const { return LireProduitsLus(cheminProduits(), m_fichiers); }

bool DocumentJournal::ecrireProduits(const QStringList& produits) const
{
    return EcrireFichierProduits(cheminProduits(), produits, m_fichiers);
}
