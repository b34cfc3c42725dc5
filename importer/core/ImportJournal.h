#pragma once

#include <QByteArray>
#include <QString>

struct AnalyseImport;

// Another journal of this program (a copy made on another machine, a synchronised
// folder's conflict copy, a backup) read as an export: its readings with their
// products, the rows that are not readings refused with their reason.

inline const QString FormatJournal = QStringLiteral("Journal SyDiCardo");

// True when `debut`, the first bytes of a file of exactly a journal's size, are
// records of a journal: every length byte within its field.
bool EstJournal(const QByteArray& debut);

// Fills `res` from the bytes of a whole journal: format, titles, roles, examples,
// readings (in row order) and refusals; the caller orders them and says whether any
// was found. False, `res` then Illisible with its message, when the bytes are fewer
// than a journal's.
bool LireJournal(const QByteArray& octets, AnalyseImport& res);
