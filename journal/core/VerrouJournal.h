#pragma once

#include <QDateTime>
#include <QString>

#include <future>
#include <memory>

class QLockFile;

// The lock a running copy of the program holds on its current journal: a file
// "<name without extension>.verrou" beside it, holding the process number, the
// program's name and the machine's. Another copy finds it held and never writes
// that journal. A lock that names no live copy is stale and taken over: a copy of
// this machine that ended without releasing it (killed, a power cut, a restart),
// and a lock that cannot be read (empty or garbled, as a power cut leaves it). A
// lock written on another machine (a folder shared over the network, or one a
// synchronisation tool carried here) cannot be checked from here: it holds until
// the user takes it over. In a synchronised folder the lock stays on this machine
// (see cheminVerrou).
class VerrouJournal {
public:
    enum class Etat {
        Aucun,            // no journal
        Tenu,             // held by this copy
        TenuAilleurs,     // held by another running copy of this machine
        TenuAutreMachine, // held, as its lock says, by a copy on another machine
        Impossible,       // could not be made (a folder without the right to write...): raison() says why
    };

    // Who holds a lock this copy could not take.
    struct Detenteur {
        QString machine;
        QDateTime depuis; // when the lock was written
    };

    VerrouJournal();
    ~VerrouJournal();
    VerrouJournal(const VerrouJournal&) = delete;
    VerrouJournal& operator=(const VerrouJournal&) = delete;

    // Releases the lock held, if any, then takes `journal`'s; unchanged when `journal`
    // is the one already held.
    Etat prendre(const QString& journal);
    // As prendre(), the lock written in the background: its file is synced to the
    // disk, which may take a while. Whatever asks about the lock next waits for it.
    void prendreEnFond(const QString& journal);
    // Takes over the lock of another machine, once the user said it is not in use there.
    Etat forcer();
    void relacher();
    Etat etat() const
    {
        attendre();
        return m_etat;
    }
    const QString& journal() const { return m_journal; }
    const Detenteur& detenteur() const
    {
        attendre();
        return m_detenteur;
    }
    // Why the lock could not be made (Impossible), a French sentence.
    const QString& raison() const
    {
        attendre();
        return m_raison;
    }

    // "<name without extension>.verrou" beside the journal; for a journal in a
    // synchronised folder (see OutilSynchronisation, asked about the folder where the
    // journal really lies, symbolic links resolved), a lock of this machine's in
    // DossierVerrousLocaux(), which no tool carries elsewhere. That lock is named after
    // the journal's folder as the file system numbers it (device and inode, the same
    // through a symbolic link or a bind mount, and through the rename of each save) and
    // the journal's name. Empty when there is no folder for it, `refus` then saying why.
    static QString cheminVerrou(const QString& journal, QString* refus = nullptr);
    // "sydicardo-verrous" in $XDG_RUNTIME_DIR, else in "sydicardo-<uid>" of the temporary
    // folder; each made private when missing. A folder found there is used only when it
    // is a folder, not a symbolic link, of this user's that nobody else may enter:
    // another user could otherwise read, remove or plant the locks. Empty when neither
    // place will do, `refus` then saying why.
    static QString DossierVerrousLocaux(QString* refus = nullptr);

private:
    Etat essayer();
    // Impossible, the lock file named in raison().
    Etat impossible();
    // Waits for the lock taken in the background, if any.
    void attendre() const;

    std::unique_ptr<QLockFile> m_verrou;
    QString m_journal;
    mutable Etat m_etat = Etat::Aucun;
    Detenteur m_detenteur;
    QString m_raison;
    mutable std::future<Etat> m_enFond;
};
