#pragma once

#include "importer/core/ImportRefus.h"
#include "journal/core/ImportMesure.h"

#include <QByteArray>

#include <cstddef>

#include <vector>

class QIODevice;

// Apple Health's export.xml, read as a stream: its memory does not grow with the
// file. A reading is a blood-pressure correlation (its systolic and diastolic
// records, its start date's wall-clock time); the same records written again at the
// top level count once, and a systolic and a diastolic record of the same moment
// without a correlation make a reading too. The heart rate record nearest to it
// within two minutes gives its Pulsation.
struct LectureAppleSante {
    std::vector<MesureImportee> mesures; // in the file's order
    std::vector<RefusImport> refus;
    int nbRefus = 0;
    bool illisible = false; // no XML, or a read error before any reading
};

// Heart rates kept as they go by, 16 bytes each, before a file is rather read a
// second time for them: a watch's years of records fit, the memory stays bounded.
inline constexpr size_t PoulsGardesMax = size_t{1} << 20;

// Reads the XML from `debut`, the bytes already taken from `source`, then from the
// rest of `source`. The heart rates are kept as they go by; past `poulsGardesMax` of
// them, when `source` can seek, they are found in a second reading of the file
// instead (a device that cannot seek keeps them all).
LectureAppleSante LireAppleSante(QIODevice& source, const QByteArray& debut, size_t poulsGardesMax = PoulsGardesMax);
