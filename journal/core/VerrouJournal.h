#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The lock a running copy of the program holds on its current journal: a file
// "<name without extension>.verrou" beside it, holding the process number, the host
// and the program's name. Another copy finds it held and never writes that journal;
// a lock left by a copy that ended without releasing it is taken over.
class VerrouJournal {
public:
    enum class Etat {
        Aucun,        // no journal
        Tenu,         // held by this copy
        TenuAilleurs, // held by another running copy
        Impossible,   // could not be made (a folder without the right to write...)
    };

    VerrouJournal();
    ~VerrouJournal();
    VerrouJournal(const VerrouJournal&) = delete;
    VerrouJournal& operator=(const VerrouJournal&) = delete;

    // Releases the lock held, if any, then takes `journal`'s; unchanged when `journal`
    // is the one already held.
    Etat prendre(const QString& journal);
    void relacher();
    Etat etat() const { return m_etat; }
    const QString& journal() const { return m_journal; }

    static QString cheminVerrou(const QString& journal);

private:
    std::unique_ptr<QLockFile> m_verrou;
    QString m_journal;
    Etat m_etat = Etat::Aucun;
};
