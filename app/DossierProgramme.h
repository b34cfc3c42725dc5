#pragma once

#include <QString>
#include <QStringList>

struct Contexte;
class DocumentJournal;
class QWidget;

struct RepertoireOuvert {
    QString repertoire; // the program folder, ending with "/"; empty: the program stops
    // The journals of the executable's folder that were not copied, the per-user
    // folder holding other ones of those names already (full paths of the originals).
    QStringList journauxNonCopies;
};

// The program folder of this start, made when needed. When the executable's folder
// holds the program's files but cannot be written, the user is told, with both
// folders named, before anything is created: "Oui" copies those files into the
// per-user folder, which becomes the program folder; "Non" (or a copy that fails,
// said as such) gives an empty text, and the program ends without having created
// or changed anything. Once the per-user folder has its settings, it is used
// without a question.
RepertoireOuvert OuvrirRepertoireProgramme(QWidget* parent, const Contexte& contexte);

// Once the journal is read: says which journals of the executable's folder were not
// copied because the per-user folder kept its own of that name, and which one is open
// now; for the open one, offers its namesake's readings through the import preview.
// Returns how many readings went into the table.
int ProposerJournauxNonCopies(QWidget* parent, const Contexte& contexte, DocumentJournal& document,
                              const QStringList& journauxNonCopies);
