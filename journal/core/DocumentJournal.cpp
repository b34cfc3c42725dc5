#include "journal/core/DocumentJournal.h"

#include "journal/core/FichierProduits.h"
#include "journal/core/MesuresJournal.h"
#include "platform/core/Horloge.h"
#include "platform/core/TextesDateHeure.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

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

bool LigneVide(const TableauMesures::Ligne& ligne)
{
    return std::all_of(ligne.begin(), ligne.end(), [](const QString& texte) { return texte.isEmpty(); });
}

// The rows (from 0) of `disque` that still hold the readings emptied here, each as it
// was: in its own row when it is still there, otherwise the first row holding it
// that no other one took.
std::vector<int> RetrouverEffacees(const std::vector<std::pair<int, TableauMesures::Ligne>>& effacees,
                                   const std::vector<TableauMesures::Ligne>& disque)
{
    std::vector<int> rangs;
    std::vector<bool> pris(disque.size(), false);
    std::vector<const TableauMesures::Ligne*> ailleurs;
    for (const auto& [r, ligne] : effacees) {
        const auto i = static_cast<size_t>(r);
        if (i < disque.size() && disque[i] == ligne) {
            pris[i] = true;
            rangs.push_back(r);
        } else {
            ailleurs.push_back(&ligne);
        }
    }
    for (const TableauMesures::Ligne* ligne : ailleurs)
        for (size_t i = 0; i < disque.size(); ++i)
            if (!pris[i] && disque[i] == *ligne) {
                pris[i] = true;
                rangs.push_back(static_cast<int>(i));
                break;
            }
    return rangs;
}
} // namespace

DocumentJournal::DocumentJournal(TableauMesures& tableau, const AccesFichiers& fichiers, const Horloge& horloge)
    : m_tableau(tableau), m_fichiers(fichiers), m_horloge(horloge)
{
}

bool DocumentJournal::fichierCourantExiste() const { return QFileInfo::exists(m_nomFichier); }

void DocumentJournal::devenirCourant(const QString& chemin, bool verrouEnFond)
{
    if (chemin == m_nomFichier && m_verrou.journal() == chemin)
        return;
    m_nomFichier = chemin;
    m_illisible = false;
    m_etatTableau = EtatTableau::SansFichier;
    m_sauveA = {};
    if (verrouEnFond)
        m_verrou.prendreEnFond(chemin);
    else
        m_verrou.prendre(chemin);
}

bool DocumentJournal::prendreVerrouAutreMachine() { return m_verrou.forcer() == VerrouJournal::Etat::Tenu; }

void DocumentJournal::noterEchecCourant(bool illisible)
{
    m_illisible = illisible;
    m_etatTableau = illisible ? EtatTableau::Illisible : EtatTableau::SansFichier;
    m_empreinte = EmpreinteFichier::prendre(m_nomFichier);
}

DocumentJournal::ResultatSauver DocumentJournal::sauver(const QString& chemin, const Confirmation& remplacerModifie)
{
    using Refus = ResultatSauver::Refus;
    ResultatSauver resultat;
    const bool courant = chemin == m_nomFichier;
    const auto refuser = [&](Refus refus) {
        resultat.refus = refus;
        if (courant)
            m_etatTableau = EtatTableau::SauvegardeRefusee;
        return resultat;
    };
    // Another copy may have closed the file since, or the lock's folder may do now:
    // the lock is asked again.
    if (courant && (tenuAilleurs() || m_verrou.etat() == VerrouJournal::Etat::Impossible)) {
        const VerrouJournal::Etat verrou = m_verrou.prendre(chemin);
        if (verrou == VerrouJournal::Etat::TenuAilleurs)
            return refuser(Refus::TenuAilleurs);
        if (verrou == VerrouJournal::Etat::TenuAutreMachine)
            return refuser(Refus::TenuAutreMachine);
    }

    // The version on disk, to compare and to keep. A folder in the file's place is
    // neither: the save fails on it.
    const bool existe = QFileInfo(chemin).isFile();
    QByteArray surDisque;
    bool lu = false;
    if (existe) {
        const std::unique_ptr<QIODevice> fichier = m_fichiers.ouvrirLecture(chemin);
        lu = fichier && LireTout(*fichier, surDisque);
    }
    if (existe && m_empreinte.chemin == chemin &&
        m_empreinte.differe(EmpreinteFichier::prendre(chemin, lu ? &surDisque : nullptr)) &&
        !(remplacerModifie && remplacerModifie()))
        return refuser(Refus::ModifieSurDisque);

    const QDateTime instant = m_horloge.maintenant();
    if (courant && m_illisible && existe) {
        if (lu)
            resultat.illisibleConserve = ConserverIllisible(chemin, surDisque, instant, m_fichiers);
        if (resultat.illisibleConserve.isEmpty())
            return refuser(Refus::IllisibleNonConserve);
        m_illisible = false;
    }

    const Sauvegardes sauvegardes(chemin);
    Sauvegardes::Copie copie;
    if (existe && lu)
        copie = sauvegardes.conserver(surDisque, instant, m_fichiers);
    resultat.sauvegardeEchouee = existe && !copie.reussie();
    if (resultat.sauvegardeEchouee)
        resultat.sauvegardeRefusee = copie.refus;

    // The image stays the file's version as last read or saved until this one is on
    // disk: a merge takes what was typed since from the difference.
    ImageFichier nouvelle = m_image;
    nouvelle.copierLignes(m_tableau.lignes());
    resultat.ecriture = m_fichiers.remplacer(chemin, nouvelle.octets());
    if (resultat.ecriture != AccesFichiers::Ecriture::Reussie) {
        sauvegardes.annuler(copie);
        resultat.sauvegardeEchouee = false;
        if (courant)
            m_etatTableau = EtatTableau::EchecEcriture;
        return resultat;
    }
    m_image = std::move(nouvelle);
    if (copie.reussie())
        resultat.sauvegarde = copie.chemin;
    sauvegardes.elaguer(instant, resultat.sauvegarde);
    m_tableau.marquerSauve();
    m_empreinte = EmpreinteFichier::prendre(chemin, &m_image.octets());
    if (courant) {
        m_etatTableau = EtatTableau::DuFichier;
        m_sauveA = instant;
    }
    return resultat;
}

int DocumentJournal::enregistrerMesure(const QString& maxi, const QString& mini, const QString& pulsation)
{
    const int r = m_tableau.ligneCourante();
    // The moment of recording, whatever the date and time fields show.
    const QDateTime instant = m_horloge.maintenant();
    TableauMesures::Ligne ligne;
    ligne[TableauMesures::ColDate - 1] = TexteDate(instant.date());
    ligne[TableauMesures::ColHeure - 1] = TexteHeure(instant.time());
    ligne[TableauMesures::ColMaxi - 1] = maxi;
    ligne[TableauMesures::ColMini - 1] = mini;
    ligne[TableauMesures::ColPulse - 1] = pulsation;
    for (int i = 1; i <= TableauMesures::NbProduits; ++i)
        ligne[static_cast<size_t>(TableauMesures::ColProduit1 - 2 + i)] = m_produits.nom(i);
    m_tableau.setLigne(r, ligne);
    if (r < TableauMesures::NbLignes)
        m_tableau.setLigneCourante(r + 1);
    return r;
}

DocumentJournal::ResultatLecture DocumentJournal::remplacerTableau(const ImageFichier& image)
{
    ResultatLecture resultat;
    m_image = image;
    m_tableau.remplacerTout(m_image.lignes(&resultat.textesMalCodes));
    m_tableau.setLigneCourante(1);
    for (int r = 1; r <= TableauMesures::NbLignes; ++r)
        resultat.mesures += m_tableau.estLigneVide(r) ? 0 : 1;
    resultat.etat = Lecture::Lue;
    return resultat;
}

DocumentJournal::ResultatLecture DocumentJournal::lire(const QString& chemin)
{
    ResultatLecture resultat;
    const bool courant = chemin == m_nomFichier;
    if (!QFileInfo::exists(chemin)) {
        if (courant)
            noterEchecCourant(false);
        return resultat;
    }
    LectureData lecture = LireFichierData(chemin, m_fichiers);
    if (lecture.etat != LectureData::Etat::Reussie) {
        resultat.etat = Lecture::Illisible;
        const qint64 taille = QFileInfo(chemin).size();
        if (lecture.etat == LectureData::Etat::LectureImpossible && taille < FichierData::TailleFichier)
            resultat.enregistrementsEntiers = static_cast<int>(taille / FichierData::TailleEnregistrement);
        if (lecture.etat == LectureData::Etat::TropLong) {
            // Saved as it is, the bytes beyond the table would be lost: the file is
            // damaged, kept beside it before the next save, its first records recovered.
            resultat.enregistrementsEntiers = TableauMesures::NbLignes;
            resultat.taille = std::max(taille, qint64{FichierData::TailleFichier} + 1);
        }
        if (courant)
            noterEchecCourant(true);
        return resultat;
    }
    return adopter(chemin, lecture.image);
}

DocumentJournal::ResultatLecture DocumentJournal::adopter(const QString& chemin, const ImageFichier& image)
{
    ResultatLecture resultat;
    // The rows are decoded from the image's bytes when first asked for.
    m_image = image;
    resultat.textesMalCodes = m_tableau.remplacerParEnregistrements(m_image.octets());
    m_tableau.setLigneCourante(1);
    for (int r = 1; r <= TableauMesures::NbLignes; ++r)
        resultat.mesures += m_tableau.estLigneVide(r) ? 0 : 1;
    resultat.etat = Lecture::Lue;
    m_tableau.marquerSauve();
    devenirCourant(chemin);
    m_illisible = false;
    m_etatTableau = EtatTableau::DuFichier;
    m_sauveA = {};
    m_empreinte = EmpreinteFichier::prendre(chemin, &m_image.octets());
    return resultat;
}

DocumentJournal::ResultatLecture DocumentJournal::recuperer()
{
    ResultatLecture resultat;
    resultat.etat = Lecture::Illisible;
    const std::unique_ptr<QIODevice> fichier = m_fichiers.ouvrirLecture(m_nomFichier);
    QByteArray octets;
    if (!fichier || !LireTout(*fichier, octets, FichierData::TailleFichier) ||
        octets.size() < FichierData::TailleEnregistrement)
        return resultat;
    const int entiers = static_cast<int>(octets.size() / FichierData::TailleEnregistrement);
    // The whole records, then empty ones.
    octets.truncate(entiers * FichierData::TailleEnregistrement);
    octets.append(QByteArray(FichierData::TailleFichier - octets.size(), '\0'));
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    ImageFichier image;
    if (!image.charger(tampon))
        return resultat;
    resultat = remplacerTableau(image);
    resultat.enregistrementsEntiers = entiers;
    m_etatTableau = EtatTableau::Recupere;
    return resultat;
}

DocumentJournal::ResultatLecture DocumentJournal::restaurer(const QString& sauvegarde)
{
    ResultatLecture resultat;
    resultat.etat = Lecture::Illisible;
    // A backup longer than a journal gives its first records; the backup itself stays.
    LectureData lecture = LireFichierData(sauvegarde, m_fichiers);
    if (lecture.etat != LectureData::Etat::Reussie && lecture.etat != LectureData::Etat::TropLong)
        return resultat;
    resultat = remplacerTableau(lecture.image);
    m_etatTableau = EtatTableau::Sauvegarde;
    return resultat;
}

QList<Sauvegardes::Sauvegarde> DocumentJournal::sauvegardes() const { return Sauvegardes(m_nomFichier).lister(); }

DocumentJournal::ResultatLecture DocumentJournal::adopterFichierDefaut()
{
    devenirCourant(chemin(NomDataDefaut));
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

DocumentJournal::ResultatSauver DocumentJournal::creer(const NouveauFichier& nouveau)
{
    devenirCourant(nouveau.chemin);
    return sauver(nouveau.chemin);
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
    m_etatTableau = EtatTableau::Csv;
    resultat.reussi = true;
    resultat.textesMalCodes = import.textesMalCodes;
    return resultat;
}

AjoutMesures DocumentJournal::ajouterMesures(std::vector<MesureImportee> mesures)
{
    const AjoutMesures ajout = AjouterMesures(m_tableau, std::move(mesures));
    if (ajout.ajoutees > 0)
        m_etatTableau = EtatTableau::Importees;
    return ajout;
}

LectureConfig DocumentJournal::lireConfig()
{
    const LectureConfig config = LireFichierConfig(chemin(NomConfig), m_fichiers);
    const bool lu = config.etat == LectureConfig::Etat::Lu;
    // At start the journal is read while its lock is written.
    devenirCourant(lu && !config.nom.isEmpty() ? config.nom : chemin(NomDataDefaut), true);
    if (lu) {
        m_reglages.aideFermee = config.aideFermee;
        m_reglages.rapport = config.rapport;
        m_reglages.rappels = config.rappels;
    }
    return config;
}

AccesFichiers::Ecriture DocumentJournal::sauverConfig() const
{
    return SauverFichierConfig(chemin(NomConfig), m_nomFichier, m_reglages.aideFermee, m_fichiers, &m_reglages.rapport,
                               &m_reglages.rappels);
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
        QStringList debuts; // what the name before the temporary's ending starts with
        QRegularExpression noms;
    };
    const QFileInfo courant(m_nomFichier);
    const QString extension = courant.suffix().isEmpty() ? QString() : QLatin1Char('.') + courant.suffix();
    const Dossier dossiers[] = {
        {m_repertoire,
         {QStringLiteral("SyDiCardo."), QStringLiteral("Sydicardo."), QStringLiteral("SyDiCardo-")},
         QRegularExpression(propres + temporaire)},
        {courant.absolutePath(),
         {courant.fileName()},
         QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(courant.fileName()) + temporaire)},
        // The backups of the current journal: "<name>_yyyy-MM-dd_HH-mm-ss[_n].<extension>".
        {courant.dir().filePath(Sauvegardes::NomDossier),
         {courant.completeBaseName() + QLatin1Char('_')},
         QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(courant.completeBaseName()) +
                            QStringLiteral("_[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}(_[0-9]+)?") +
                            QRegularExpression::escape(extension) + temporaire)},
    };
    // A name that cannot match is told without its pattern, which would be compiled
    // at every start for the files every folder holds (the journal's lock among them).
    const auto peutEtre = [](const QString& nom, const QStringList& debuts) {
        constexpr int Fin = 7; // a dot and six letters or digits
        if (nom.size() <= Fin || nom.at(nom.size() - Fin) != QLatin1Char('.'))
            return false;
        for (qsizetype i = nom.size() - Fin + 1; i < nom.size(); ++i) {
            const char16_t c = nom.at(i).unicode();
            if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
                return false;
        }
        const QStringView avant = QStringView(nom).chopped(Fin);
        return std::any_of(debuts.begin(), debuts.end(), [avant](const QString& d) { return avant.startsWith(d); });
    };
    int supprimes = 0;
    for (const Dossier& d : dossiers) {
        const QFileInfoList fichiers = QDir(d.chemin).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QFileInfo& f : fichiers)
            if (peutEtre(f.fileName(), d.debuts) && d.noms.match(f.fileName()).hasMatch() &&
                f.lastModified().secsTo(maintenant) >= 60 && QFile::remove(f.absoluteFilePath()))
                ++supprimes;
    }
    return supprimes;
}

QString DocumentJournal::cheminProduits() const { return chemin(NomFichierProduits); }

int DocumentJournal::lireProduits()
{
    const ProduitsLus lus = LireProduitsLus(cheminProduits(), m_fichiers);
    m_produits.remplacer(lus.noms, lus.octets);
    return lus.nomsMalCodes;
}

bool DocumentJournal::ecrireProduits() const
{
    return EcrireFichierProduits(cheminProduits(), m_produits.noms(), m_fichiers, m_produits.octetsLus());
}

bool DocumentJournal::reinitialiserProduits()
{
    m_produits.remplacer(QStringList(NbProduits, QString()));
    return ecrireProduits();
}

DocumentJournal::ResultatFusion DocumentJournal::fusionnerAvecDisque()
{
    ResultatFusion res;
    // What was done here since the file was last read or saved: the rows that differ
    // from its image. A row emptied here is a reading deleted, not one to carry over.
    const std::vector<TableauMesures::Ligne> avant = m_image.lignes();
    std::vector<TableauMesures::Ligne> changees;
    std::vector<int> numeros;
    std::vector<std::pair<int, TableauMesures::Ligne>> effacees;
    for (size_t r = 0; r < avant.size(); ++r)
        if (m_tableau.lignes()[r] != avant[r]) {
            if (LigneVide(m_tableau.lignes()[r])) {
                effacees.emplace_back(static_cast<int>(r), avant[r]);
                continue;
            }
            changees.push_back(m_tableau.lignes()[r]);
            numeros.push_back(static_cast<int>(r) + 1);
        }
    // A row stamped with its date and time and nothing typed yet goes over as it is.
    MesuresDeLignes saisies = MesuresDesLignes(changees, numeros, true);
    for (const LigneNonReprise& l : saisies.nonReprises)
        res.lignesNonReprises.push_back(l.ligne);
    if (!res.lignesNonReprises.empty()) {
        res.etat = ResultatFusion::Etat::LignesNonReprises;
        return res;
    }
    // The version on disk must hold them all before the table becomes it.
    const LectureData disque = LireFichierData(m_nomFichier, m_fichiers);
    if (disque.etat != LectureData::Etat::Reussie) {
        res.etat = ResultatFusion::Etat::Illisible;
        return res;
    }
    std::vector<TableauMesures::Ligne> lignesDisque = disque.image.lignes();
    // A reading deleted here goes from the disk version too, where it still is as it
    // was read here (a row the other side changed is its reading now, and stays).
    const std::vector<int> aEffacer = RetrouverEffacees(effacees, lignesDisque);
    for (const int r : aEffacer)
        lignesDisque[static_cast<size_t>(r)] = TableauMesures::Ligne{};
    res.dejaPresentes = RetirerDejaPresentes(saisies.mesures, lignesDisque);
    if (static_cast<int>(saisies.mesures.size()) > LignesLibres(lignesDisque)) {
        res.etat = ResultatFusion::Etat::PasDePlace;
        res.saisies = static_cast<int>(saisies.mesures.size());
        return res;
    }
    // The version just read becomes the table, read once.
    adopter(m_nomFichier, disque.image);
    for (const int r : aEffacer)
        m_tableau.setLigne(r + 1, TableauMesures::Ligne{});
    res.supprimees = static_cast<int>(aEffacer.size());
    res.saisies = static_cast<int>(saisies.mesures.size());
    res.ajout = ajouterMesures(std::move(saisies.mesures));
    res.etat = ResultatFusion::Etat::Fusionnee;
    return res;
}
