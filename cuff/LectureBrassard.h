#pragma once

class Dialogues;
class DocumentJournal;
class Horloge;
class QWidget;

// "Lire le tensiomètre (Bluetooth)": the window that reads a cuff, then the import's
// preview on what it sent (its remarks beside each reading, the readings already in
// the journal skipped, impossible dates refused unless kept), and, when the user
// accepts, the readings appended after the table's last filled row, unsaved. The
// cuff read is remembered in the settings (section "Tensiometre") and offered first
// next time. Returns how many readings went into the table.
int LireTensiometre(QWidget* parent, DocumentJournal& document, Dialogues& dialogues, const Horloge& horloge);
