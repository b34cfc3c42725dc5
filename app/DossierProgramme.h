#pragma once

#include <QString>

struct Contexte;
class QWidget;

// The program folder of this start, made when needed. When the executable's folder
// holds the program's files but cannot be written, the user is told, with both
// folders named, before anything is created: "Oui" copies those files into the
// per-user folder, which becomes the program folder; "Non" (or a copy that fails,
// said as such) gives an empty text, and the program ends without having created
// or changed anything. Once the per-user folder has its settings, it is used
// without a question.
QString OuvrirRepertoireProgramme(QWidget* parent, const Contexte& contexte);
