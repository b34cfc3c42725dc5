/*
 * Recognises and reads another journal of this program when it is offered as an import. EstJournal
 * checks the length byte of each field in every whole record. LireJournal loads the bytes into an
 * ImageFichier through an in-memory buffer and turns its rows into readings with MesuresDesLignes.
 * It then fills an AnalyseImport with five fixed titles and roles, a capped list of examples,
 * every reading and a capped list of refused rows.
 */
#include "importer/core/ImportJournal.h"

#include "importer/core/ImportAppareil.h"
#include "journal/core/FichierData.h"
#include "journal/core/ImportAjout.h"
#include "journal/core/MesuresJournal.h"

#include <QBuffer>

bool EstJournal(const QByteArray& debut)
{
    // Integer division leaves a trailing partial record unexamined, so bytes worth 2.5 records
    // check only 2.
    const qsizetype enregistrements = debut.size() / FichierData::TailleEnregistrement;
    if (enregistrements == 0)
        return false;
    for (qsizetype e = 0; e < enregistrements; ++e) {
        const char* enregistrement = debut.constData() + e * FichierData::TailleEnregistrement;
        // Any field whose first byte, read unsigned, is larger than that field's size rejects the
        // whole file.
        for (int champ = 0; champ < FichierData::NbChamps; ++champ)
            if (static_cast<unsigned char>(enregistrement[FichierData::PositionChamp(champ)]) >
                FichierData::TailleChamp(champ))
                return false;
    }
    return true;
}

bool LireJournal(const QByteArray& octets, AnalyseImport& res)
{
    res.format = FormatJournal;
    res.xml = false;
    res.encodage = Encodage::Utf8;
    res.separateur = QChar();
    res.ligneTitres = 0;
    res.titres = {QStringLiteral("Date"), QStringLiteral("Heure"), QStringLiteral("Maxima"), QStringLiteral("Minima"),
                  QStringLiteral("Pulsation")};
    res.roles = {RoleColonne::Date, RoleColonne::Heure, RoleColonne::Maxima, RoleColonne::Minima,
                 RoleColonne::Pulsation};
    ImageFichier image;
    // QBuffer needs a non-const QByteArray, hence the copy.
    QByteArray copie = octets;
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    if (!image.charger(tampon)) {
        res.etat = AnalyseImport::Etat::Illisible;
        res.message = QStringLiteral("Ce journal est incomplet : il ne peut pas être lu.");
        return false;
    }
    MesuresDeLignes lues = MesuresDesLignes(image.lignes());
    // Examples are read from lues.mesures before the readings are moved into res below.
    for (const MesureImportee& m : lues.mesures) {
        if (res.exemples.size() >= AnalyseImport::ExemplesMax)
            break;
        const TableauMesures::Ligne l = LigneDeMesure(m);
        res.exemples.push_back({l[0], l[1], l[2], l[3], l[4]});
    }
    res.mesures = std::move(lues.mesures);
    res.nbRefus = static_cast<int>(lues.nonReprises.size());
    for (const LigneNonReprise& r : lues.nonReprises) {
        if (res.refus.size() >= AnalyseImport::RefusMax)
            break;
        res.refus.push_back({r.ligne, r.raison});
    }
    return true;
}
