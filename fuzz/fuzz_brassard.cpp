// A cuff's measurement indication on any bytes: decoded exactly when its size is the
// one its flags announce, never a number for a special value, values within range,
// and the remarks made only of the status bits sent.
#include "Exiger.h"
#include "cuff/core/MesureBrassard.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const QByteArray paquet(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    QString raison;
    const std::optional<MesureBrassard> m = DecoderMesureBrassard(paquet, &raison);
    qsizetype attendue = -1;
    if (taille > 0) {
        const std::uint8_t drapeaux = donnees[0];
        attendue = 7 + ((drapeaux & 0x02) ? 7 : 0) + ((drapeaux & 0x04) ? 2 : 0) + ((drapeaux & 0x08) ? 1 : 0) +
                   ((drapeaux & 0x10) ? 2 : 0);
    }
    EXIGER(m.has_value() == (paquet.size() == attendue));
    EXIGER(m.has_value() == raison.isEmpty());
    if (!m)
        return 0;
    for (const std::optional<int>& v : {m->maxima, m->minima, m->pulsation})
        EXIGER(!v || (*v >= -9999 && *v <= 9999));
    EXIGER(m->pulsation.has_value() <= ((donnees[0] & 0x04) != 0));
    EXIGER(m->statutPresent == ((donnees[0] & 0x10) != 0));
    EXIGER(m->statutPresent || m->remarques().isEmpty());
    EXIGER(!m->date.isValid() || m->horodatee);
    return 0;
}
