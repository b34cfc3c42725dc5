#pragma once

#include "journal/core/EmpreinteFichier.h"
#include "journal/core/ImportMesure.h"
#include "journal/core/TableauMesures.h"
#include "platform/core/AccesFichiers.h"

#include <QString>

#include <vector>

// The conflict copies whose readings went into the table and are not yet in their
// journal on disk. A copy is put away only once a save has written all of them
// there; a table read again, restored or closed without saving never was, and the
// copy is offered again at the next start. Until then it is not offered again.
class CopiesImportees {
public:
    struct Copie {
        QString chemin;                      // the conflict copy
        QString journal;                     // the journal it is a copy of
        EmpreinteFichier apercue;            // the copy as read for its preview
        std::vector<MesureImportee> mesures; // the readings it gives the journal
    };

    void ajouter(Copie copie) { m_copies.push_back(std::move(copie)); }
    bool contient(const QString& chemin) const;
    // `journal` was just saved with `lignes`: the copies of that journal whose readings
    // the save holds, every one of them, leave the list and are returned.
    std::vector<Copie> sauvees(const QString& journal, const std::vector<TableauMesures::Ligne>& lignes);

private:
    std::vector<Copie> m_copies;
};

// True when the file `apercue` describes still holds the bytes it was read with
// (read again through `acces`): a copy the synchronisation tool replaced since
// brings other readings.
bool CopieInchangee(const EmpreinteFichier& apercue, const AccesFichiers& acces);
