#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class DocumentJournal;
class Dialogues;
class QFileSystemWatcher;
class QWidget;

// Watches the current journal's folder for the conflict copies a synchronisation
// tool leaves there, and offers each readable one for merging: its readings the
// journal lacks go through the import preview. After "Importer", or when the user
// declines for good, the copy goes into the backups folder (never deleted, never
// offered again); "Annuler" leaves it for the next start. A copy that brings nothing
// new is put away without a question.
class SuiviCopiesConflit : public QObject {
    Q_OBJECT
public:
    SuiviCopiesConflit(DocumentJournal& document, Dialogues& dialogues, QWidget* fenetre);

    // Follows the folder of the journal at `chemin` from now on.
    void suivre(const QString& chemin);
    // Looks for conflict copies now and offers those not yet dealt with.
    void proposer();

Q_SIGNALS:
    // Readings of a copy went into the table.
    void mesuresAjoutees();

private:
    void traiter(const QString& copie);
    void ranger(const QString& copie, bool dire);

    DocumentJournal& m_document;
    Dialogues& m_dialogues;
    QWidget* m_fenetre;
    QFileSystemWatcher* m_surveillance;
    QString m_journal;
    QSet<QString> m_reportees; // put off until the next start, or not readable as a journal
    bool m_enCours = false;
};
