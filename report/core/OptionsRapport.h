#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The home-measurement guideline whose thresholds sort the readings of a report.
enum class NormeTension { Esc2024, Esh2023, AccAha2017 };
inline constexpr int NbNormes = 3;

// "ESC 2024", "ESH 2023", "ACC/AHA 2017": the name printed on the page and offered in the dialog.
QString NomNorme(NormeTension norme);
// "ESC2024", "ESH2023", "ACCAHA2017": the word kept in the settings file.
QString CleNorme(NormeTension norme);
// The guideline a settings word names; nothing for an unknown word.
std::optional<NormeTension> NormeDepuisCle(const QString& cle);

// The products set apart from the treatments, as the settings file keeps them: the
// names joined by ";" ("Vitamine D3;Magnésium"), a ";" or "\" inside a name written
// "\;" or "\\". Names without text are left out.
QString TexteHorsTension(const QStringList& noms);
// The names such a text holds (none for an empty text); nothing when it cannot be
// read: a "\" before anything but ";" or "\", or at the end of the text.
std::optional<QStringList> HorsTensionDepuisTexte(const QString& texte);

// Who the report is about; both parts are optional and a part left empty is not printed.
struct IdentitePatient {
    QString nom;
    QDate naissance; // invalid when not given

    bool estVide() const { return nom.trimmed().isEmpty() && !naissance.isValid(); }
};

// What the user chose for a report besides its period.
struct OptionsRapport {
    NormeTension norme = NormeTension::Esc2024;
    bool listeMesures = false; // pages listing every reading of the period follow the summary
    IdentitePatient patient;
    // The products that are not blood-pressure treatments (a vitamin...), as named in
    // the journal: they never make a change of treatment. Every other product is one.
    QStringList horsTension;
    // A week of home measurements to propose as the period (its first and last days),
    // once it is complete or the visit has come.
    std::optional<std::pair<QDate, QDate>> semaineMesures = {};
};
