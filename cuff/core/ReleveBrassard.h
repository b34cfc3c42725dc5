#pragma once

#include "cuff/core/MesureBrassard.h"
#include "importer/core/ImportAppareil.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <vector>

// What a cuff sent, as an import the preview shows: its readings as the journal will
// hold them (in date order, each once), and those refused with their reason, as for
// a file. A reading needs its date and time from the cuff, at least one pressure,
// and values the journal can hold; a date before 2010 or after `maintenant` is a
// cuff whose clock was never set, refused unless `garderDatesImpossibles`.
inline const QString FormatBrassard = QStringLiteral("Tensiomètre Bluetooth");

AnalyseImport AnalyserReleveBrassard(const std::vector<MesureBrassard>& mesures, const QDateTime& maintenant,
                                     bool garderDatesImpossibles = false);

// The same on the indications as the cuff sent them, each decoded; one that cannot
// be decoded is refused with the reason.
AnalyseImport AnalyserPaquetsBrassard(const QList<QByteArray>& paquets, const QDateTime& maintenant,
                                      bool garderDatesImpossibles = false);
