/*
 * Tracks conflict copies whose readings were imported but not yet saved. It also checks whether a
 * copy's bytes changed since its preview.
 */
#include "journal/core/CopiesImportees.h"

#include "journal/core/ImportAjout.h"

#include <QIODevice>

#include <algorithm>
#include <memory>

bool CopiesImportees::contient(const QString& chemin) const
{
    return std::any_of(m_copies.begin(), m_copies.end(), [&](const Copie& c) { return c.chemin == chemin; });
}

std::vector<CopiesImportees::Copie> CopiesImportees::sauvees(const QString& journal,
                                                             const std::vector<TableauMesures::Ligne>& lignes)
{
    std::vector<Copie> sauvees;
    std::vector<Copie> restent;
    for (Copie& c : m_copies) {
        // RetirerDejaPresentes works on a copy of the readings. The conflict copy leaves the list
        // only when the count it returns equals all of its readings, so a single reading missing
        // from the save keeps it.
        std::vector<MesureImportee> absentes = c.mesures;
        const bool toutes =
            c.journal == journal && RetirerDejaPresentes(absentes, lignes) == static_cast<int>(c.mesures.size());
        (toutes ? sauvees : restent).push_back(std::move(c));
    }
    m_copies = std::move(restent);
    return sauvees;
}

bool CopieInchangee(const EmpreinteFichier& apercue, const AccesFichiers& acces)
{
    QByteArray octets;
    const std::unique_ptr<QIODevice> fichier = acces.ouvrirLecture(apercue.chemin);
    // A file that cannot be opened or read counts as changed.
    if (!fichier || !LireTout(*fichier, octets))
        return false;
    const EmpreinteFichier maintenant = EmpreinteFichier::prendre(apercue.chemin, &octets);
    // Without the bytes of both, their size and time of change would not tell a copy
    // rewritten within the same second.
    return apercue.octets && maintenant.octets && !apercue.differe(maintenant);
}
