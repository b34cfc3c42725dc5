#pragma once

#include "journal/core/ImportMesure.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>

// One indication of the Blood Pressure Measurement characteristic (0x2A35) of the
// Bluetooth Blood Pressure profile (service 0x1810), as a cuff sends it:
//   flags (1 byte): bit 0 the unit (0 mmHg, 1 kPa), bit 1 a time stamp follows,
//     bit 2 a pulse rate follows, bit 3 a user ID follows, bit 4 a measurement
//     status follows; bits 5 to 7 reserved;
//   systolic, diastolic and mean arterial pressure: three IEEE-11073 16-bit SFLOATs;
//   time stamp (7 bytes): year (16 bits), month, day, hours, minutes, seconds, the
//     cuff's wall clock without a zone;
//   pulse rate (SFLOAT), user ID (1 byte), measurement status (16 bits);
// every field of more than one byte little-endian, the optional ones in that order.

// An IEEE-11073 SFLOAT: a 4-bit signed exponent over a 12-bit signed mantissa,
// value = mantissa x 10^exponent. NaN, NRes, +INF, -INF and the reserved value are
// no number.
struct Sfloat {
    int mantisse = 0;
    int exposant = 0;
    bool special = false;
};
Sfloat LireSfloat(std::uint16_t brut);

// The value rounded to a whole number, a half to even; with `kPa`, converted to mmHg
// first (1 kPa = 1000 / 133.322387415 mmHg). Nothing for a special value or one
// beyond 9,999.
std::optional<int> ValeurEntiere(Sfloat valeur, bool kPa);
// The value in mmHg (or as it is, without `kPa`), for what ValeurEntiere cannot give:
// nothing for a special value.
std::optional<double> ValeurApprochee(Sfloat valeur, bool kPa);

struct MesureBrassard {
    std::optional<int> maxima; // mmHg, whatever the cuff's unit
    std::optional<int> minima;
    std::optional<int> pulsation; // beats per minute
    // A value sent as a number that no whole number of the journal's can hold (beyond
    // 9,999): its name and approximate value, for the refusal ("Maxima", 20000).
    QString nomDepasse;
    double valeurDepassee = 0;
    bool enKPa = false; // the cuff sent its pressures in kPa
    bool horodatee = false;
    QDate date; // invalid when the cuff's clock gave an impossible or unknown day
    QTime heure;
    std::optional<int> utilisateur;
    // The measurement status, when sent.
    bool statutPresent = false;
    bool mouvement = false;          // body movement during the measurement
    bool brassardLache = false;      // cuff too loose
    bool poulsIrregulier = false;    // irregular pulse
    bool positionIncorrecte = false; // improper measurement position
    int plagePouls = 0;              // 0 within range, 1 above, 2 below, 3 reserved

    // The cuff's remarks, in French, for the preview ("pouls irrégulier, brassard
    // trop lâche"); empty without any.
    QString remarques() const;
};

// Decodes one indication. Nothing, with the reason in `raison`, for a packet
// shorter than its flags announce or longer than them.
std::optional<MesureBrassard> DecoderMesureBrassard(const QByteArray& paquet, QString* raison = nullptr);
