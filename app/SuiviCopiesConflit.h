#pragma once

#include "journal/core/CopiesImportees.h"

#include <QObject>
#include <QSet>
#include <QString>

class DocumentJournal;
class Dialogues;
class QFileSystemWatcher;
class QWidget;

// Watches the current journal's folder for the conflict copies a synchronisation
// tool leaves there, and offers each readable one for merging: its readings the
// journal lacks go through the import preview. When the user declines for good, the
// copy goes into the backups folder (never deleted, never offered again); after
// "Importer" it goes there only once a save has put its readings into the journal
// (journalSauve), and only if it is still what the preview showed: a copy replaced
// meanwhile is offered again. "Annuler" leaves it for the next start. A copy that
// brings nothing new is put away without a question.
class SuiviCopiesConflit : public QObject {
    Q_OBJECT
public:
    SuiviCopiesConflit(DocumentJournal& document, Dialogues& dialogues, QWidget* fenetre);

    // Follows the folder of the journal at `chemin` from now on.
    void suivre(const QString& chemin);
    // Looks for conflict copies now and offers those not yet dealt with.
    void proposer();
    // The journal at `chemin` was saved: the copies whose readings it now holds, all
    // of them, go into the backups folder, unless they changed since their preview.
    void journalSauve(const QString& chemin);

Q_SIGNALS:
    // Readings of a copy went into the table.
    void mesuresAjoutees();

private:
    // True when the copy changed while its preview was open: to be offered again now.
    bool traiter(const QString& copie);
    void ranger(const QString& copie, bool dire);

    DocumentJournal& m_document;
    Dialogues& m_dialogues;
    QWidget* m_fenetre;
    QFileSystemWatcher* m_surveillance;
    QString m_journal;
    QSet<QString> m_reportees;   // put off until the next start, or not readable as a journal
    CopiesImportees m_importees; // taken into the table, waiting for a save
    bool m_enCours = false;
};
