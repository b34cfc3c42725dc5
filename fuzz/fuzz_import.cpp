// The import of other devices' exports on any bytes, read whole or a few bytes at a
// time: never a crash, a clear message whenever there is no reading, and every
// reading in the journal's forms, in date order, once.
#include "Exiger.h"
#include "importer/core/ImportAppareil.h"
#include "journal/core/ImportAjout.h"
#include "support/LectureMemoire.h"

#include <QBuffer>

#include <cstdint>

namespace {
void Verifier(const AnalyseImport& a)
{
    EXIGER((a.etat == AnalyseImport::Etat::Reussie) == !a.mesures.empty());
    EXIGER(a.etat == AnalyseImport::Etat::Reussie || !a.message.isEmpty());
    EXIGER(a.nbRefus >= static_cast<int>(a.refus.size()));
    EXIGER(a.refus.size() <= static_cast<size_t>(AnalyseImport::RefusMax));
    EXIGER(a.pulsationsSeules >= 0 && a.doublesDansFichier >= 0);
    EXIGER(a.exemples.size() <= static_cast<size_t>(AnalyseImport::ExemplesMax));
    for (const RefusImport& r : a.refus)
        EXIGER(r.ligne >= 0 && !r.raison.isEmpty());
    for (size_t i = 0; i < a.mesures.size(); ++i) {
        const MesureImportee& m = a.mesures[i];
        EXIGER(m.date.isValid() && m.heure.isValid() && m.heure.msec() == 0);
        EXIGER(m.maxima >= 1 && m.maxima <= 999 && m.minima >= 1 && m.minima <= 999);
        EXIGER(m.pulsation >= 0 && m.pulsation <= 999);
        if (i > 0) {
            EXIGER(!m.avant(a.mesures[i - 1]));
            EXIGER(!m.memeMesure(a.mesures[i - 1]));
        }
        const TableauMesures::Ligne l = LigneDeMesure(m);
        EXIGER(l[0].size() == 10 && l[1].size() == 8);
        EXIGER(EstNombre(l[2]) && EstNombre(l[3]) && (l[4].isEmpty() || EstNombre(l[4])));
    }
}

std::vector<std::string> Textes(const AnalyseImport& a)
{
    std::vector<std::string> t;
    for (const MesureImportee& m : a.mesures)
        for (const QString& cellule : LigneDeMesure(m))
            t.push_back(cellule.toStdString());
    return t;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    static const ReglagesImport reglages = [] {
        ReglagesImport r;
        r.fuseau = QTimeZone(3600);
        return r;
    }();

    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    const AnalyseImport a = AnalyserImport(tampon, reglages);
    Verifier(a);

    // The same bytes a few at a time, from a device that cannot seek, give the same readings.
    const qint64 morceau = taille == 0 ? 1 : 1 + donnees[0] % 7;
    LectureMemoire morcele(octets, {.morceau = morceau});
    morcele.open(QIODevice::ReadOnly);
    const AnalyseImport b = AnalyserImport(morcele, reglages);
    EXIGER(b.etat == a.etat);
    EXIGER(Textes(b) == Textes(a));
    EXIGER(b.nbRefus == a.nbRefus);

    // Read as one of the known formats, chosen by the last byte: the same promises.
    ReglagesImport choisi = reglages;
    const std::vector<FormatImport>& formats = FormatsImport();
    choisi.format = formats[taille == 0 ? 0 : donnees[taille - 1] % formats.size()].nom;
    QBuffer tamponFormat;
    tamponFormat.setData(octets);
    tamponFormat.open(QIODevice::ReadOnly);
    Verifier(AnalyserImport(tamponFormat, choisi));

    // The readings go into an empty journal, all of them up to its 4000 rows. The
    // journal is kept from one run to the next, emptied where a run wrote.
    static std::vector<TableauMesures::Ligne> journal(TableauMesures::NbLignes);
    const AjoutMesures ajout = AjouterMesures(journal, a.mesures);
    EXIGER(ajout.ajoutees + ajout.laissees == static_cast<int>(a.mesures.size()));
    EXIGER(ajout.ajoutees == std::min<int>(static_cast<int>(a.mesures.size()), TableauMesures::NbLignes));
    EXIGER(ajout.ajoutees == 0 || ajout.premiereLigne == 1);
    // Those written are found there again, and only those.
    std::vector<MesureImportee> encore = a.mesures;
    EXIGER(RetirerDejaPresentes(encore, journal) == ajout.ajoutees);
    for (int r = 0; r < ajout.ajoutees; ++r)
        journal[static_cast<size_t>(r)] = {};
    return 0;
}
