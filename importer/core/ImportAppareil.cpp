/*
 * Reads an export of blood pressure readings from another device or program and turns it into an
 * AnalyseImport, with the readings kept, the rows refused and what the reader found.
 * AnalyserImport reads a first 64 KiB block and picks one of three paths from it: another journal
 * of this program, an XML export, or a delimited text file. For text, AnalyserTexte decodes block
 * after block and hands each finished record to AnalyseTexte, which waits for a title row, gives
 * each column a role, parses rows and keeps them until the file's dates settle day against month.
 * Every path then goes through Ordonner and NoterInvraisemblables.
 */
#include "importer/core/ImportAppareil.h"

#include "importer/core/ImportAppleSante.h"
#include "importer/core/ImportEnregistrements.h"
#include "importer/core/ImportJournal.h"
#include "importer/core/ImportValeurs.h"
#include "journal/core/FichierData.h"
#include "journal/core/TexteUtf8.h"
#include "platform/core/AccesFichiers.h"

#include <QIODevice>

#include <algorithm>
#include <deque>

namespace {
// Size of each read. The first block also serves for detection: when it is shorter than this, the
// whole file fits in it, and AnalyserImport passes that fact to DetecterEncodage.
constexpr qint64 TailleBloc = 64 * 1024;
// Rows looked at for the title row before the file is taken as one without titles.
constexpr size_t AttenteMax = 2000;
// Second limit on the rows waiting for a title row, in characters joined across fields; whichever
// limit is reached first makes the file read as one without titles.
constexpr qsizetype AttenteCaracteresMax = 2 * 1024 * 1024;

// These messages go into res.message; the two XML ones take the chosen format's name through
// arg().
const QString MessageIllisible = QStringLiteral("Le fichier ne peut pas être lu.");
const QString MessageVide = QStringLiteral("Le fichier est vide.");
const QString MessageBinaire =
    QStringLiteral("Ce fichier n'est ni un fichier texte ni un export XML : il ne contient pas de mesures lisibles.");
const QString MessageAucune = QStringLiteral("Aucune mesure de tension n'a été reconnue dans ce fichier.");
const QString MessageXml = QStringLiteral("Ce fichier est un export XML : il ne se lit pas comme un fichier « %1 ».");
const QString MessagePasXml =
    QStringLiteral("Ce fichier n'est pas un export XML : il ne se lit pas comme un fichier « %1 ».");

// Reads up to `taille` bytes, as many reads as it takes; false on a read error.
bool LireBloc(QIODevice& source, QByteArray& bloc, qint64 taille)
{
    // Sized to the full request, then cut to what came in. A read of 0 is the end of the device,
    // so a 100-byte file gives a 100-byte bloc and true. On a read error the bloc is left partly
    // filled and the caller drops it.
    bloc.resize(taille);
    qint64 lus = 0;
    while (lus < taille) {
        const qint64 n = source.read(bloc.data() + lus, taille - lus);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        lus += n;
    }
    bloc.truncate(lus);
    return true;
}

bool EstXml(const QByteArray& debut)
{
    // Skips a leading byte-order mark and then whitespace; the first other byte must be '<'. An
    // empty or all-blank block is not XML.
    qsizetype i = debut.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < debut.size() && (debut[i] == ' ' || debut[i] == '\t' || debut[i] == '\r' || debut[i] == '\n'))
        ++i;
    return i < debut.size() && debut[i] == '<';
}

bool AMarqueOrdre(const QByteArray& debut)
{
    // Any of the three byte-order marks. AnalyserImport uses this so that a mark outweighs the
    // encoding a format declares.
    return debut.startsWith("\xEF\xBB\xBF") || debut.startsWith("\xFF\xFE") || debut.startsWith("\xFE\xFF");
}

// Control characters other than tab, line breaks and form feed: a few in a text
// file, many in anything else.
bool EstBinaire(const QByteArray& debut, QStringView texte, Encodage encodage)
{
    // Raw zero bytes mean binary, except in UTF-16, where every ASCII character carries a zero
    // byte.
    if (encodage != Encodage::Utf16LE && encodage != Encodage::Utf16BE && debut.contains('\0'))
        return true;
    qsizetype controles = 0;
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r' && u != u'\f' && u != FinFichier) || u == 0 ||
            (u >= 0x7F && u < 0xA0))
            ++controles;
    }
    // More than one control character per hundred means binary: out of 1000 characters, 11
    // controls give 1100 > 1000, but 10 give 1000, which is not more.
    return controles * 100 > texte.size();
}

// True when no field holds any digit, including for a row with no fields.
bool SansChiffre(const QStringList& champs)
{
    for (const QString& c : champs)
        for (const QChar ch : c)
            if (ch.isDigit())
                return false;
    return true;
}

// How many fields are titles the reader knows: a row of another section's titles has a few.
int TitresConnus(const QStringList& champs)
{
    // Counts the fields that RoleDuTitre maps to a role other than Ignoree.
    return static_cast<int>(std::count_if(champs.begin(), champs.end(),
                                          [](const QString& c) { return RoleDuTitre(c) != RoleColonne::Ignoree; }));
}

bool EstVide(const QStringList& champs)
{
    // True when every field is blank after trimming; a row with no fields counts as blank.
    return std::all_of(champs.begin(), champs.end(),
                       [](const QString& c) { return QStringView(c).trimmed().isEmpty(); });
}

// The column of a session's marks, as OMRON connect titles it in every language.
bool EstColonneSeance(const QString& titre) { return titre.trimmed().compare(u"TruRead", Qt::CaseInsensitive) == 0; }

// A session's average, in the languages the import knows.
bool EstMoyenneSeance(QStringView marque)
{
    // The whole trimmed mark must equal one of these words, ignoring case; a mark that merely
    // contains one does not count.
    static const char16_t* const mots[] = {u"average",    u"avg",        u"moyenne", u"durchschnitt",
                                           u"mittelwert", u"promedio",   u"media",   u"gemiddeld",
                                           u"gemiddelde", u"genomsnitt", u"medel",   u"medelvärde"};
    for (const char16_t* mot : mots)
        if (marque.compare(QStringView(mot), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A row kept until the file's dates tell day from month.
struct LigneLue {
    // The date keeps both possible day and month orders until finir chooses one. ligne is the
    // file's row number, used for refusals and carried into the reading.
    DateHeureLue date;
    int maxima = 0, minima = 0, pulsation = 0;
    int ligne = 0;
};

// The rows of a delimited file, one after the other: title rows, sections, readings.
class AnalyseTexte {
public:
    // Keeps references to the result and the settings, so both must outlive the analysis. format
    // is null when the format is recognised from the file.
    AnalyseTexte(AnalyseImport& resultat, const ReglagesImport& reglages, const FormatImport* format)
        : m_res(resultat), m_reglages(reglages), m_format(format)
    {
    }

    // Takes records in file order. Until a title row is found, rows are buffered. A row whose
    // titles give roles becomes the title row, and the rows buffered before it are dropped without
    // being refused.
    void enregistrement(Enregistrement&& e)
    {
        // A format without titles: its columns from the first row.
        if (m_phase == Phase::Attente && m_format && m_format->titres.empty() && !m_format->colonnes.empty()) {
            // The first row already triggers sansTitres, which enters a section, so every later
            // row goes straight to traiter.
            m_attente.push_back(std::move(e));
            return sansTitres();
        }
        if (m_phase == Phase::Attente) {
            if (!e.tropLong && !EstVide(e.champs)) {
                std::vector<RoleColonne> roles = rolesDesTitres(e.champs);
                if (!roles.empty()) {
                    m_attente.clear();
                    return titres(e, std::move(roles));
                }
            }
            // Counts the buffered text, so that a few huge rows end the wait as surely as many
            // small ones.
            m_attenteCaracteres += e.champs.join(QString()).size();
            m_attente.push_back(std::move(e));
            if (m_attente.size() >= AttenteMax || m_attenteCaracteres >= AttenteCaracteresMax)
                sansTitres();
            return;
        }
        traiter(e);
    }

    // Must be called once, after the last record. A file that ends before any title row, or before
    // either wait limit, is read as one without titles; finir then settles the dates.
    void terminer()
    {
        if (m_phase == Phase::Attente)
            sansTitres();
        finir();
    }

private:
    // Attente comes before any title row. Section means rows are readings. HorsSection follows a
    // section title or another section's titles and lasts until the next titles of readings.
    enum class Phase { Attente, Section, HorsSection };

    // The roles a row gives as a title row: the chosen format's titles, or any the
    // reader knows; empty when the row is no titles of readings.
    std::vector<RoleColonne> rolesDesTitres(const QStringList& champs) const
    {
        // With no format or a free one, any titles the reader knows count. Otherwise only the
        // format's titles count, or, for a format with translated titles, a row that
        // FormatDesTitres names as this format.
        if (!m_format || m_format->libre())
            return RolesEnTete(champs);
        std::vector<RoleColonne> roles = RolesDesTitresDuFormat(*m_format, champs);
        if (roles.empty() && m_format->titresTraduits && FormatDesTitres(champs) == m_format->nom)
            roles = RolesEnTete(champs);
        return roles;
    }

    void refuser(int ligne, const QString& raison)
    {
        // nbRefus counts every refusal; the list keeps only the first RefusMax of them.
        ++m_res.nbRefus;
        if (m_res.refus.size() < AnalyseImport::RefusMax)
            m_res.refus.push_back({ligne, raison});
    }

    // The roles of a section, the user's choices over the guessed ones.
    void appliquerReglages(std::vector<RoleColonne>& roles) const
    {
        // Two passes. The first widens roles to reach each chosen column (0 to 1000, others
        // skipped) and clears any other column holding a chosen role, so that a role stands in one
        // column. The second writes the choices. For example, guessed {Date, Maxima, Minima} with
        // {2: Maxima} chosen becomes {Date, Ignoree, Minima} and then {Date, Ignoree, Maxima}.
        for (const auto& [colonne, role] : m_reglages.roles) {
            if (colonne < 0 || colonne > 1000)
                continue;
            if (static_cast<size_t>(colonne) >= roles.size())
                roles.resize(static_cast<size_t>(colonne) + 1, RoleColonne::Ignoree);
            if (role != RoleColonne::Ignoree)
                std::replace(roles.begin(), roles.end(), role, RoleColonne::Ignoree);
        }
        for (const auto& [colonne, role] : m_reglages.roles)
            if (colonne >= 0 && colonne <= 1000)
                roles[static_cast<size_t>(colonne)] = role;
    }

    // Runs for every section. Only the first one sets res.roles and pads the titles to the number
    // of roles: with 3 titles and 5 roles it appends "Colonne 4" and "Colonne 5".
    void entrerSection(std::vector<RoleColonne> roles)
    {
        appliquerReglages(roles);
        m_roles = std::move(roles);
        m_phase = Phase::Section;
        m_precedentVide = false;
        if (m_premiereSection) {
            m_premiereSection = false;
            m_res.roles = m_roles;
            if (m_res.titres.size() < static_cast<qsizetype>(m_roles.size()))
                for (auto c = m_res.titres.size(); c < static_cast<qsizetype>(m_roles.size()); ++c)
                    m_res.titres.append(QStringLiteral("Colonne %1").arg(c + 1));
        }
    }

    void titres(const Enregistrement& e, std::vector<RoleColonne> roles)
    {
        // Reset at each title row, so a section without a session column has none; when several
        // columns qualify, the last one found is used.
        m_colonneSeance = -1;
        for (qsizetype c = 0; c < e.champs.size(); ++c)
            if (EstColonneSeance(e.champs[c]))
                m_colonneSeance = c;
        // Only the first section's title row is reported: the row number, the titles and the
        // format, which is the chosen one or the one the titles reveal.
        if (m_premiereSection) {
            m_res.ligneTitres = e.ligne;
            m_res.titres = e.champs;
            m_res.format = m_format ? m_format->nom : FormatDesTitres(e.champs);
        }
        entrerSection(std::move(roles));
    }

    void sansTitres()
    {
        // The chosen format's columns where they stand: each row is a reading or refused.
        if (m_format && !m_format->colonnes.empty()) {
            m_res.format = m_format->nom;
            m_positions = true;
            std::vector<RoleColonne> roles = m_format->colonnes;
            for (const Enregistrement& e : m_attente)
                if (static_cast<qsizetype>(roles.size()) < e.champs.size())
                    roles.resize(static_cast<size_t>(e.champs.size()), RoleColonne::Ignoree);
            entrerSection(std::move(roles));
            // The buffered rows are moved out, leaving m_attente empty, and replayed in file order
            // once the section is set.
            std::vector<Enregistrement> attente = std::move(m_attente);
            m_attente.clear();
            for (const Enregistrement& e : attente)
                traiter(e);
            return;
        }
        // Without format columns, the roles are guessed from the buffered values; a field
        // containing "mmHg" anywhere picks the second format name over "tableur".
        std::vector<QStringList> lignes;
        bool unites = false;
        for (const Enregistrement& e : m_attente) {
            lignes.push_back(e.champs);
            for (const QString& c : e.champs)
                unites = unites || c.contains(u"mmHg", Qt::CaseInsensitive);
        }
        std::vector<RoleColonne> roles = RolesDesValeurs(lignes);
        m_res.format = m_format ? m_format->nom
                       : unites ? QStringLiteral("Medisana VitaDock")
                                : QStringLiteral("tableur");
        entrerSection(std::move(roles));
        std::vector<Enregistrement> attente = std::move(m_attente);
        m_attente.clear();
        for (const Enregistrement& e : attente)
            traiter(e);
    }

    void traiter(const Enregistrement& e)
    {
        // The checks run in this order. A row that is too long is refused. A blank row is
        // remembered. A titles row opens a new section, even outside one. Outside a section, rows
        // are ignored. Positional rows are always data.
        if (e.tropLong) {
            m_precedentVide = false;
            return refuser(e.ligne, QStringLiteral("ligne trop longue"));
        }
        if (EstVide(e.champs)) {
            m_precedentVide = true;
            return;
        }
        if (std::vector<RoleColonne> roles = rolesDesTitres(e.champs); !roles.empty())
            return entrerSection(std::move(roles));
        if (m_phase == Phase::HorsSection)
            return;
        if (m_positions) {
            m_precedentVide = false;
            return donnees(e);
        }
        // A section's title ("WEIGHT") or the titles of another kind of section: its
        // rows are not readings, up to the next titles of readings.
        const auto remplis = std::count_if(e.champs.begin(), e.champs.end(),
                                           [](const QString& c) { return !QStringView(c).trimmed().isEmpty(); });
        // A digitless row ends the section when it follows a blank row, has one filled field, or
        // has two known titles. A digitless row with three unknown filled fields goes on to
        // donnees and is refused there.
        if (SansChiffre(e.champs) && (m_precedentVide || remplis == 1 || TitresConnus(e.champs) >= 2)) {
            m_phase = Phase::HorsSection;
            return;
        }
        m_precedentVide = false;
        donnees(e);
    }

    // Uses the first column with the role; a row too short to reach that column, or a missing
    // role, gives an empty string.
    QString cellule(const Enregistrement& e, RoleColonne role) const
    {
        for (size_t c = 0; c < m_roles.size(); ++c)
            if (m_roles[c] == role)
                return static_cast<qsizetype>(c) < e.champs.size() ? e.champs[static_cast<qsizetype>(c)] : QString();
        return {};
    }

    bool aRole(RoleColonne role) const { return std::find(m_roles.begin(), m_roles.end(), role) != m_roles.end(); }

    // Shows a date column that holds times too (or the reverse) as "date et heure".
    void affinerRoles(const DateHeureLue& date, const DateHeureLue& heure)
    {
        // Changes only the roles shown in res.roles, not m_roles used for reading, and leaves
        // alone the columns the user chose. It runs once, from the first data row.
        for (size_t c = 0; c < m_res.roles.size(); ++c) {
            if (m_reglages.roles.count(static_cast<int>(c)) > 0)
                continue;
            if (m_res.roles[c] == RoleColonne::Date && date.heure == DateHeureLue::Heure::Lue &&
                !aRole(RoleColonne::Heure))
                m_res.roles[c] = RoleColonne::DateHeure;
            else if (m_res.roles[c] == RoleColonne::Heure && heure.date == DateHeureLue::Date::Lue &&
                     !aRole(RoleColonne::Date) && !aRole(RoleColonne::DateHeure))
                m_res.roles[c] = RoleColonne::DateHeure;
        }
    }

    void donnees(const Enregistrement& e)
    {
        if (m_res.exemples.size() < AnalyseImport::ExemplesMax)
            m_res.exemples.push_back(e.champs);
        // A Date column is preferred over a DateHeure one. Both texts are parsed in the time zone
        // the settings give.
        const QString texteDate =
            aRole(RoleColonne::Date) ? cellule(e, RoleColonne::Date) : cellule(e, RoleColonne::DateHeure);
        const QString texteHeure = cellule(e, RoleColonne::Heure);
        const DateHeureLue date = LireDateHeure(texteDate, m_reglages.fuseau);
        const DateHeureLue heure = LireDateHeure(texteHeure, m_reglages.fuseau);
        if (!m_affine) {
            m_affine = true;
            affinerRoles(date, heure);
        }
        // The pressures first: a row without them is no reading, whatever its date.
        const ValeurLue maxi = LireValeur(cellule(e, RoleColonne::Maxima));
        const ValeurLue mini = LireValeur(cellule(e, RoleColonne::Minima));
        const ValeurLue pouls = LireValeur(cellule(e, RoleColonne::Pulsation));
        // A row with only a pulse adds to pulsationsSeules. A row with one pressure goes on, and
        // valeur refuses the missing one.
        if (maxi.etat == ValeurLue::Etat::Absente && mini.etat == ValeurLue::Etat::Absente) {
            if (pouls.etat == ValeurLue::Etat::Lue)
                ++m_res.pulsationsSeules;
            else
                refuser(e.ligne, QStringLiteral("aucune mesure"));
            return;
        }
        LigneLue l;
        l.ligne = e.ligne;
        // The date from the date column, else from a time column that holds one.
        l.date = date;
        // A date column with nothing in it takes the date a time column holds, for example a time
        // column holding a full timestamp.
        if (date.date == DateHeureLue::Date::Absente && heure.date != DateHeureLue::Date::Absente)
            l.date = heure;
        // An empty date text with no date from the time column is "missing"; any other text that
        // could not be parsed is "unreadable".
        if (texteDate.trimmed().isEmpty() && l.date.date == DateHeureLue::Date::Absente)
            return refuser(e.ligne, QStringLiteral("date manquante"));
        if (l.date.date == DateHeureLue::Date::Absente || l.date.date == DateHeureLue::Date::Illisible)
            return refuser(e.ligne, QStringLiteral("date illisible"));
        // The time from the time column, else from the date's.
        if (heure.heure != DateHeureLue::Heure::Absente) {
            l.date.heure = heure.heure;
            l.date.temps = heure.temps;
        } else if (date.heure != DateHeureLue::Heure::Absente) {
            l.date.heure = date.heure;
            l.date.temps = date.temps;
        }
        if (l.date.heure == DateHeureLue::Heure::Absente)
            return refuser(e.ligne, texteHeure.trimmed().isEmpty() ? QStringLiteral("heure manquante")
                                                                   : QStringLiteral("heure illisible"));
        if (l.date.heure == DateHeureLue::Heure::Illisible)
            return refuser(e.ligne, QStringLiteral("heure illisible"));
        // Short-circuits: a row with both pressures wrong is refused once, for Maxima.
        if (!valeur(e.ligne, maxi, u"Maxima", l.maxima) || !valeur(e.ligne, mini, u"Minima", l.minima))
            return;
        if (pouls.etat == ValeurLue::Etat::Illisible)
            return refuser(e.ligne, QStringLiteral("Pulsation illisible"));
        // The pulse is optional and stored as 0 when absent, but when present it must read and
        // stay at or below 999.
        if (pouls.etat == ValeurLue::Etat::Lue && pouls.valeur > 999)
            return refuser(e.ligne, QStringLiteral("Pulsation hors limites"));
        l.pulsation = pouls.etat == ValeurLue::Etat::Lue ? pouls.valeur : 0;
        // Filtered last, so that the session counters only count rows that passed every other
        // check.
        if (!garderSelonSeance(e))
            return;
        // A part above 12 can only be a day. 13/05 is a vote for day-month, 05/13 a vote for
        // month-day, and 05/06 is neither.
        if (l.date.date == DateHeureLue::Date::DeuxOrdres) {
            m_jourMois += l.date.premier > 12;
            m_moisJour += l.date.second > 12;
        }
        m_lignes.push_back(l);
    }

    // A reading of a session counts once: its measurements or its average, as chosen.
    bool garderSelonSeance(const Enregistrement& e)
    {
        // Rows without a session mark, or too short to reach its column, are kept uncounted. A
        // marked row is counted, then dropped when its kind differs from the setting:
        // moyennesSeance true keeps the averages and drops the measurements.
        if (m_colonneSeance < 0 || m_colonneSeance >= e.champs.size())
            return true;
        const QStringView marque = QStringView(e.champs[m_colonneSeance]).trimmed();
        const bool moyenne = EstMoyenneSeance(marque);
        const bool mesure = !moyenne && marque.compare(u"TruRead", Qt::CaseInsensitive) == 0;
        if (!moyenne && !mesure)
            return true;
        ++(moyenne ? m_res.moyennesSeance : m_res.mesuresSeance);
        if (moyenne != m_reglages.moyennesSeance) {
            ++m_res.laisseesSeance;
            return false;
        }
        return true;
    }

    // Refuses a value that is missing, unreadable or outside 1 to 999. The result relies on cible
    // starting at 0, as LigneLue sets it.
    bool valeur(int ligne, const ValeurLue& v, QStringView nom, int& cible)
    {
        if (v.etat == ValeurLue::Etat::Absente)
            refuser(ligne, nom.toString() + QStringLiteral(" manquante"));
        else if (v.etat == ValeurLue::Etat::Illisible)
            refuser(ligne, nom.toString() + QStringLiteral(" illisible"));
        else if (v.valeur < 1 || v.valeur > 999)
            refuser(ligne, nom.toString() + QStringLiteral(" hors limites"));
        else
            cible = v.valeur;
        return cible > 0;
    }

    void finir()
    {
        // The order comes from the user's setting, else the format's, else the votes; a tie,
        // including 0 to 0, gives JourMois.
        bool deuxOrdres = false;
        for (const LigneLue& l : m_lignes)
            deuxOrdres = deuxOrdres || l.date.date == DateHeureLue::Date::DeuxOrdres;
        const std::optional<OrdreDate> duFormat = m_format ? m_format->ordreDate : std::nullopt;
        if (m_reglages.ordreDate)
            m_res.ordreDate = *m_reglages.ordreDate;
        else if (duFormat)
            m_res.ordreDate = *duFormat;
        else
            m_res.ordreDate = m_moisJour > m_jourMois ? OrdreDate::MoisJour : OrdreDate::JourMois;
        // The format tells the order, unless the user chose one against it.
        m_res.ordreAmbigu = deuxOrdres && m_jourMois == 0 && m_moisJour == 0 && (!duFormat || m_reglages.ordreDate);
        m_res.mesures.reserve(m_res.mesures.size() + m_lignes.size());
        for (const LigneLue& l : m_lignes) {
            const QDate jour = l.date.dateSelon(m_res.ordreDate);
            // A date that dateSelon cannot make valid under the chosen order is refused here,
            // after the rows, which is why Ordonner sorts the refusals again.
            if (!jour.isValid()) {
                refuser(l.ligne, QStringLiteral("date illisible"));
                continue;
            }
            m_res.mesures.push_back({jour, l.date.temps, l.maxima, l.minima, l.pulsation, l.ligne});
        }
        // The results are appended to mesures, and m_lignes is emptied so that a second call adds
        // nothing.
        m_lignes.clear();
    }

    AnalyseImport& m_res;
    const ReglagesImport& m_reglages;
    const FormatImport* m_format; // the format chosen, nullptr when recognised
    Phase m_phase = Phase::Attente;
    bool m_positions = false; // the format's columns where they stand, no title row found
    std::vector<Enregistrement> m_attente;
    qsizetype m_attenteCaracteres = 0;
    std::vector<RoleColonne> m_roles;
    qsizetype m_colonneSeance = -1; // the column marking sessions' measurements and averages
    bool m_premiereSection = true;
    // Whether the last row was blank, one of the signs that a digitless row is a section title.
    bool m_precedentVide = false;
    // Roles are refined only from the first data row.
    bool m_affine = false;
    std::deque<LigneLue> m_lignes; // grows by pieces: tens of thousands are never moved
    // Votes from unambiguous dates: first part above 12 for day-month, second above 12 for
    // month-day.
    int m_jourMois = 0, m_moisJour = 0;
};

// False when the file is no text or cannot be read to its end.
bool AnalyserTexte(QIODevice& source, const QByteArray& debut, AnalyseImport& res, const ReglagesImport& reglages,
                   const FormatImport* format)
{
    // Only the decoded first block is tested for binary content.
    DecodeurImport decodeur(res.encodage);
    const QString premier = decodeur.decoder(debut);
    if (EstBinaire(debut, premier, res.encodage)) {
        res.etat = AnalyseImport::Etat::Binaire;
        res.message = MessageBinaire;
        return false;
    }
    // The separator comes from the user, else the format, else detection on the first block alone.
    if (reglages.separateur)
        res.separateur = *reglages.separateur;
    else if (format && format->separateur)
        res.separateur = *format->separateur;
    else
        res.separateur = DetecterSeparateur(premier);
    LecteurEnregistrements lecteur(res.separateur);
    AnalyseTexte analyse(res, reglages, format);
    // Hands every record the reader has completed to the analysis, in order.
    auto vider = [&] {
        while (lecteur.disponible())
            analyse.enregistrement(lecteur.prendre());
    };
    lecteur.ajouter(premier);
    vider();
    QByteArray bloc;
    for (;;) {
        // A read error halfway makes the file Illisible, and the caller clears the readings
        // already parsed.
        if (!LireBloc(source, bloc, TailleBloc)) {
            res.etat = AnalyseImport::Etat::Illisible;
            res.message = MessageIllisible;
            return false;
        }
        if (bloc.isEmpty())
            break;
        lecteur.ajouter(decodeur.decoder(bloc));
        vider();
    }
    // The reader's last, unterminated record is flushed before the analysis ends, or that row
    // would be lost.
    lecteur.terminer();
    vider();
    analyse.terminer();
    return true;
}

// Each reading once, in date order.
void Ordonner(AnalyseImport& res)
{
    // A stable sort keeps file order among equal times. Duplicates are looked for only among
    // readings of the same date and time, and the first one found stays.
    std::stable_sort(res.mesures.begin(), res.mesures.end(),
                     [](const MesureImportee& a, const MesureImportee& b) { return a.avant(b); });
    // Sorted, the same reading is among those of its date and time: the first one stays.
    std::vector<MesureImportee> uniques;
    uniques.reserve(res.mesures.size());
    size_t debutMoment = 0; // in `uniques`, the first of the current date and time
    for (const MesureImportee& m : res.mesures) {
        if (uniques.empty() || uniques.back().date != m.date || uniques.back().heure != m.heure)
            debutMoment = uniques.size();
        const auto memes = std::find_if(uniques.begin() + static_cast<std::ptrdiff_t>(debutMoment), uniques.end(),
                                        [&m](const MesureImportee& u) { return u.memeMesure(m); });
        if (memes == uniques.end())
            uniques.push_back(m);
    }
    // Three readings at one moment, two of them the same, leave two readings and
    // doublesDansFichier 1.
    res.doublesDansFichier = static_cast<int>(res.mesures.size() - uniques.size());
    res.mesures = std::move(uniques);
    // Refusals are added out of row order (finir refuses at the end), so they are sorted by row.
    std::stable_sort(res.refus.begin(), res.refus.end(),
                     [](const RefusImport& a, const RefusImport& b) { return a.ligne < b.ligne; });
}
} // namespace

// Appends the implausible-value remarks to any existing remarks, separated by a comma.
void NoterInvraisemblables(std::vector<MesureImportee>& mesures)
{
    for (MesureImportee& m : mesures) {
        const QString invraisemblables = RemarquesInvraisemblables(m.maxima, m.minima, m.pulsation);
        if (invraisemblables.isEmpty())
            continue;
        // For example, remarks "a" plus "b" become "a, b"; with no prior remarks, just "b".
        m.remarques = m.remarques.isEmpty() ? invraisemblables : m.remarques + QStringLiteral(", ") + invraisemblables;
    }
}

// Reads the start, picks the path, then orders the readings and reports. An unreadable device
// leaves etat at its default with the unreadable message.
AnalyseImport AnalyserImport(QIODevice& source, const ReglagesImport& reglages)
{
    AnalyseImport res;
    QByteArray debut;
    if (!source.isReadable() || !LireBloc(source, debut, TailleBloc)) {
        res.message = MessageIllisible;
        return res;
    }
    if (debut.isEmpty()) {
        res.etat = AnalyseImport::Etat::Vide;
        res.message = MessageVide;
        return res;
    }
    // An unknown name is no choice: the file is read as recognised.
    const FormatImport* format = FormatImportNomme(reglages.format);
    // Another journal of this program: its records, whatever was chosen.
    if (source.size() == FichierData::TailleFichier && EstJournal(debut)) {
        QByteArray reste;
        if (!LireBloc(source, reste, FichierData::TailleFichier - debut.size())) {
            res.message = MessageIllisible;
            return res;
        }
        if (!LireJournal(debut + reste, res))
            return res;
    } else if (EstXml(debut)) {
        // XML says its own encoding: the one chosen for text files does not apply.
        res.xml = true;
        res.format = QStringLiteral("Apple Health");
        // A chosen non-XML format against an XML file reads nothing and reports the mismatch under
        // the chosen name.
        if (format && !format->xml) {
            res.format = format->nom;
            res.etat = AnalyseImport::Etat::AucuneMesure;
            res.message = MessageXml.arg(format->nom);
            return res;
        }
        // The whole XML is read by its own reader, from the device and the bytes already taken;
        // when it fails, the first refusal gives the reason.
        LectureAppleSante lecture = LireAppleSante(source, debut);
        if (lecture.illisible) {
            res.etat = AnalyseImport::Etat::Illisible;
            res.message = QStringLiteral("Le fichier XML est illisible : %1.")
                              .arg(lecture.refus.empty() ? QString() : lecture.refus.front().texte());
            return res;
        }
        res.mesures = std::move(lecture.mesures);
        res.refus = std::move(lecture.refus);
        res.nbRefus = lecture.nbRefus;
    } else if (format && format->xml) {
        res.format = format->nom;
        res.etat = AnalyseImport::Etat::AucuneMesure;
        res.message = MessagePasXml.arg(format->nom);
        return res;
    } else {
        // A byte-order mark tells the encoding; without one, the format's, else the guess.
        if (reglages.encodage)
            res.encodage = *reglages.encodage;
        else if (format && format->encodage && !AMarqueOrdre(debut))
            res.encodage = *format->encodage;
        else
            res.encodage = DetecterEncodage(debut, debut.size() < TailleBloc);
        if (!AnalyserTexte(source, debut, res, reglages, format)) {
            // On failure, etat and message come from AnalyserTexte, and no partial reading is
            // returned.
            res.mesures.clear();
            return res;
        }
    }
    // Every successful path ends here: readings sorted and deduplicated, then annotated.
    Ordonner(res);
    NoterInvraisemblables(res.mesures);
    if (res.mesures.empty()) {
        res.etat = AnalyseImport::Etat::AucuneMesure;
        res.message = MessageAucune;
        // After the sort, the first refusal is the lowest row number refused.
        if (!res.refus.empty())
            res.message += QStringLiteral(" Première ligne refusée : %1.").arg(res.refus.front().texte());
        else if (res.pulsationsSeules > 0)
            res.message += QStringLiteral(" Le fichier ne donne que des pulsations.");
        return res;
    }
    res.etat = AnalyseImport::Etat::Reussie;
    return res;
}

// Reads from the disk through the default file access.
AnalyseImport AnalyserFichierImport(const QString& chemin, const ReglagesImport& reglages)
{
    return AnalyserFichierImport(chemin, reglages, AccesFichiers::disque());
}

AnalyseImport AnalyserFichierImport(const QString& chemin, const ReglagesImport& reglages, const AccesFichiers& acces)
{
    // Opening through acces; when no device comes back, the result carries only the unreadable
    // message.
    const std::unique_ptr<QIODevice> fichier = acces.ouvrirLecture(chemin);
    if (!fichier) {
        AnalyseImport res;
        res.message = MessageIllisible;
        return res;
    }
    return AnalyserImport(*fichier, reglages);
}
