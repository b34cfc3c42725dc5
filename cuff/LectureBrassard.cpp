/*
 * Runs a cuff reading from start to finish. The cuff window is shown modally, preset to the device
 * last used, and the chosen device is saved back to the settings. An import preview is then built
 * from the packets received, and the import is applied through ImporterApercu.
 */
#include "cuff/LectureBrassard.h"

#include "cuff/LiaisonBrassard.h"
#include "cuff/TWdBrassard.h"
#include "cuff/core/ReleveBrassard.h"
#include "importer/ImportMesures.h"
#include "importer/TWdImport.h"
#include "journal/core/DocumentJournal.h"
#include "journal/core/FichierConfig.h"
#include "platform/Dialogues.h"
#include "platform/FenetreFixe.h"
#include "platform/core/Horloge.h"

namespace {
const char* const SectionTensiometre = "Tensiometre";
const char* const CleNom = "Nom";
const char* const CleAdresse = "Adresse";
} // namespace

int LireTensiometre(QWidget* parent, DocumentJournal& document, Dialogues& dialogues, const Horloge& horloge)
{
    const QString config = document.chemin(DocumentJournal::NomConfig);
    const AccesFichiers& acces = document.fichiers();
    // The last name and address read from the settings preset that cuff in the window.
    TWdBrassard fenetre(LireValeurConfig(config, acces, SectionTensiometre, CleNom),
                        LireValeurConfig(config, acces, SectionTensiometre, CleAdresse), parent);
    fenetre.adjustSize();
    CentrerSur(&fenetre, parent);
    dialogues.montrerModal(&fenetre);
    // Closed without acceptance: nothing is saved or imported, and 0 is returned.
    if (fenetre.result() != QDialog::Accepted)
        return 0;

    const QBluetoothDeviceInfo& appareil = fenetre.appareil();
    // Remembered for the next time; a settings file that cannot be written changes nothing here.
    SauverValeursConfig(config, acces, SectionTensiometre,
                        {{CleNom, appareil.name()}, {CleAdresse, appareil.address().toString()}});

    // The packets and the current time are captured by value, so when the preview analyses again
    // with other settings (impossible dates kept) it reads the same packets against the same
    // moment.
    const QList<QByteArray> paquets = fenetre.paquets();
    const QDateTime maintenant = horloge.maintenant();
    const QString nom = appareil.name().isEmpty() ? appareil.address().toString() : appareil.name();
    SourceImport source{QStringLiteral("Tensiomètre : <b>%1</b> (%2). %3")
                            .arg(nom.toHtmlEscaped(), appareil.address().toString(), fenetre.bilan().toHtmlEscaped()),
                        appareil.address().toString(),
                        [paquets, maintenant](const ReglagesImport& r) {
                            return AnalyserPaquetsBrassard(paquets, maintenant, r.garderDatesImpossibles);
                        },
                        false};
    TWdImport apercu(std::move(source), AnalyserPaquetsBrassard(paquets, maintenant), document.tableau().lignes(),
                     parent);
    // No value from ImporterApercu counts as 0 readings.
    return ImporterApercu(parent, document, dialogues, apercu).value_or(0);
}
