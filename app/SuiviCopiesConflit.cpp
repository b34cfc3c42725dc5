#include "app/SuiviCopiesConflit.h"

#include "importer/ImportMesures.h"
#include "importer/TWdImport.h"
#include "importer/core/ImportAppareil.h"
#include "importer/core/ImportJournal.h"
#include "journal/core/CopiesConflit.h"
#include "journal/core/DocumentJournal.h"
#include "journal/core/ImportAjout.h"
#include "platform/Dialogues.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QIODevice>
#include <QWidget>

#include <memory>

namespace {
QString Pluriel(int n, const QString& singulier, const QString& pluriel)
{
    return QString::number(n) + QLatin1Char(' ') + (n > 1 ? pluriel : singulier);
}
} // namespace

SuiviCopiesConflit::SuiviCopiesConflit(DocumentJournal& document, Dialogues& dialogues, QWidget* fenetre)
    : QObject(fenetre), m_document(document), m_dialogues(dialogues), m_fenetre(fenetre),
      m_surveillance(new QFileSystemWatcher(this))
{
    connect(m_surveillance, &QFileSystemWatcher::directoryChanged, this, &SuiviCopiesConflit::proposer);
}

void SuiviCopiesConflit::suivre(const QString& chemin)
{
    if (chemin == m_journal)
        return;
    m_journal = chemin;
    if (!m_surveillance->directories().isEmpty())
        m_surveillance->removePaths(m_surveillance->directories());
    const QString dossier = QFileInfo(chemin).absolutePath();
    if (QFileInfo(dossier).isDir())
        m_surveillance->addPath(dossier);
}

void SuiviCopiesConflit::proposer()
{
    // A question is open: the folder's next change, or the next start, comes back to it.
    // A journal held elsewhere, or one that could not be read, takes nothing in.
    if (m_enCours || m_journal.isEmpty() || m_document.tenuAilleurs() || m_document.courantIllisible())
        return;
    m_enCours = true;
    // A copy replaced while its preview was open is offered again at once, with what
    // it brings now.
    for (bool revoir = true; revoir;) {
        revoir = false;
        for (const QString& copie : CopiesConflit::Trouver(m_journal))
            if (!m_reportees.contains(copie) && !m_importees.contient(copie))
                revoir = traiter(copie) || revoir;
    }
    m_enCours = false;
}

void SuiviCopiesConflit::journalSauve(const QString& chemin)
{
    for (const CopiesImportees::Copie& copie : m_importees.sauvees(chemin, m_document.tableau().lignes()))
        // A copy replaced since is left where it is: the folder's next change, or the
        // next start, offers what it brings now.
        if (CopieInchangee(copie.apercue, m_document.fichiers()))
            ranger(copie.chemin, false);
}

bool SuiviCopiesConflit::traiter(const QString& copie)
{
    // Read once: the preview shows these bytes, and the copy is put away only while it
    // still holds them.
    QByteArray octets;
    if (const std::unique_ptr<QIODevice> fichier = m_document.fichiers().ouvrirLecture(copie);
        !fichier || !LireTout(*fichier, octets)) {
        m_reportees.insert(copie);
        return false;
    }
    const EmpreinteFichier apercue = EmpreinteFichier::prendre(copie, &octets);
    const SourceImport source = SourceOctets(copie, octets);
    AnalyseImport analyse = source.lire({});
    if (analyse.format != FormatJournal) {
        // Not a journal this program can read: left where it is, not asked about again.
        m_reportees.insert(copie);
        return false;
    }
    std::vector<MesureImportee> nouvelles = analyse.mesures;
    RetirerDejaPresentes(nouvelles, m_document.tableau().lignes());
    if (nouvelles.empty()) {
        // Its readings are all in the table; in the journal on disk too, unless the
        // table changed since it was read or saved.
        if (m_document.tableauDuFichier() && !m_document.tableau().estModifie())
            ranger(copie, false);
        else
            m_importees.ajouter({copie, m_journal, apercue, analyse.mesures});
        return false;
    }
    const QFileInfo info(copie);
    const QString texte =
        QStringLiteral(
            "Une copie en conflit du journal \"%1\" a été trouvée à côté de lui :\n%2\n(laissée par %3, "
            "modifiée le %4 à %5).\n\nElle contient %6 que le journal n'a pas : deux machines ont ajouté des "
            "mesures avant de se synchroniser.\n\n"
            "Oui : voir ces mesures et les ajouter au journal.\n"
            "Non : ne pas les ajouter ; la copie est rangée dans le dossier des sauvegardes et ne sera plus "
            "proposée.\n"
            "Annuler : décider plus tard (elle sera proposée au prochain démarrage).")
            .arg(QFileInfo(m_journal).fileName(), info.fileName(),
                 CopiesConflit::Outil(QFileInfo(m_journal).fileName(), info.fileName()),
                 info.lastModified().toString(QStringLiteral("dd/MM/yyyy")),
                 info.lastModified().toString(QStringLiteral("HH:mm:ss")),
                 Pluriel(static_cast<int>(nouvelles.size()), QStringLiteral("mesure"), QStringLiteral("mesures")));
    switch (m_dialogues.questionAnnulable(m_fenetre, texte)) {
    case Dialogues::Reponse::Oui: {
        TWdImport apercu(source, std::move(analyse), m_document.tableau().lignes(), m_fenetre);
        const std::optional<int> ajoutees = ImporterApercu(m_fenetre, m_document, m_dialogues, apercu);
        if (!ajoutees) {
            m_reportees.insert(copie);
            return false;
        }
        if (*ajoutees > 0)
            Q_EMIT mesuresAjoutees();
        if (!CopieInchangee(apercue, m_document.fichiers()))
            return true;
        m_importees.ajouter({copie, m_journal, apercue, apercu.mesuresAImporter()});
        return false;
    }
    case Dialogues::Reponse::Non:
        ranger(copie, true);
        return false;
    default:
        m_reportees.insert(copie);
        return false;
    }
}

void SuiviCopiesConflit::ranger(const QString& copie, bool dire)
{
    const CopiesConflit::Rangement rangement = CopiesConflit::Ranger(copie, m_document.fichiers());
    const QString& rangee = rangement.chemin;
    if (rangee.isEmpty()) {
        m_reportees.insert(copie);
        m_dialogues.information(m_fenetre,
                                QStringLiteral("La copie en conflit %1 n'a pas pu être rangée dans le "
                                               "dossier des sauvegardes : elle reste où elle est.")
                                        .arg(QDir::toNativeSeparators(copie)) +
                                    (rangement.refus.isEmpty() ? QString() : QLatin1Char('\n') + rangement.refus));
        return;
    }
    if (dire)
        m_dialogues.information(m_fenetre, QStringLiteral("La copie en conflit est rangée dans le dossier des "
                                                          "sauvegardes :\n%1")
                                               .arg(QDir::toNativeSeparators(rangee)));
}
