#include "journal/core/FichierCsv.h"

#include "journal/core/TexteUtf8.h"

#include <QIODevice>

namespace {
constexpr int DerniereColonne = TableauMesures::NbColonnes - 1;
// A longer line is not a CSV line of a journal (a binary file, a device that never ends).
constexpr qsizetype LongueurMaxLigne = 16 * 1024 * 1024;

bool ACiter(const QByteArray& champ)
{
    for (char c : champ)
        if (c == ';' || c == '"' || c == '\r' || c == '\n' || c == FinFichier)
            return true;
    return false;
}

void AjouterChamp(QByteArray& sortie, const QString& texte)
{
    const QByteArray champ = texte.toUtf8();
    if (ACiter(champ)) {
        sortie += '"';
        for (char c : champ) {
            if (c == '"')
                sortie += '"';
            sortie += c;
        }
        sortie += '"';
    } else {
        sortie += champ;
    }
    sortie += ';';
}

// Splits the byte stream into lines and fields and writes them into the rows.
class Decoupeur {
public:
    explicit Decoupeur(std::vector<TableauMesures::Ligne>& lignes) : m_lignes(lignes) {}

    // Takes the next bytes; false once the file's end (Ctrl-Z or the last row) is reached.
    bool lire(const char* octets, qint64 taille);
    // The end of the data: finishes a last line without a line break.
    void terminer();
    int textesMalCodes() const { return m_malCodes; }
    // A line was longer than LongueurMaxLigne, or a quote never closed: the file was not read.
    bool refuse() const { return m_refuse; }
    // The line of the file (from 1) where a quote that never closes opened; 0 when none.
    int ligneGuillemetOuvert() const { return m_ligneGuillemetOuvert; }

private:
    void finirChamp();
    void finirLigne();
    QString texte();

    std::vector<TableauMesures::Ligne>& m_lignes;
    QByteArray m_champ;
    int m_ligne = 0; // line of the file, 0 = the ignored first line; also the row it goes to
    int m_colonne = 0;
    bool m_debutChamp = true;
    bool m_ligneEntamee = false;
    bool m_entreGuillemets = false;
    bool m_guillemetEnAttente = false; // a quote inside a quoted field: closing, or the first of ""
    bool m_apresCR = false;
    bool m_fini = false;
    bool m_refuse = false;
    qsizetype m_longueurLigne = 0;
    int m_malCodes = 0;
    int m_sautsLigne = 0; // line breaks read so far, those inside quotes included
    char m_precedent = 0;
    int m_ligneGuillemet = 0; // where the quoted field being read opened
    int m_ligneGuillemetOuvert = 0;
};

QString Decoupeur::texte()
{
    if (m_champ.isEmpty())
        return {};
    bool malCode = false;
    QString resultat = DecoderUtf8(m_champ.constData(), m_champ.size(), malCode);
    m_malCodes += malCode ? 1 : 0;
    return resultat;
}

void Decoupeur::finirChamp()
{
    ++m_colonne;
    if (m_ligne >= 1 && m_colonne <= DerniereColonne)
        m_lignes[static_cast<size_t>(m_ligne - 1)][static_cast<size_t>(m_colonne - 1)] = texte();
    m_champ.clear();
    m_debutChamp = true;
}

void Decoupeur::finirLigne()
{
    if (m_ligne >= 1 && m_colonne == TableauMesures::ColPulse - 1)
        m_lignes[static_cast<size_t>(m_ligne - 1)][TableauMesures::ColPulse - 1] = texte();
    m_champ.clear();
    m_colonne = 0;
    m_debutChamp = true;
    m_ligneEntamee = false;
    m_entreGuillemets = false;
    m_guillemetEnAttente = false;
    m_longueurLigne = 0;
    ++m_ligne;
    if (m_ligne > TableauMesures::NbLignes)
        m_fini = true;
}

bool Decoupeur::lire(const char* octets, qint64 taille)
{
    for (qint64 i = 0; i < taille && !m_fini; ++i) {
        const char c = octets[i];
        // CR LF, a lone CR and a lone LF each end one line of the file.
        if (c == '\r' || (c == '\n' && m_precedent != '\r'))
            ++m_sautsLigne;
        m_precedent = c;
        if (m_apresCR) {
            m_apresCR = false;
            if (c == '\n')
                continue;
        }
        const bool finLigne = (c == '\r' || c == '\n') && (!m_entreGuillemets || m_guillemetEnAttente);
        if (++m_longueurLigne > LongueurMaxLigne && !finLigne) {
            m_refuse = m_fini = true;
            break;
        }
        if (m_guillemetEnAttente) {
            m_guillemetEnAttente = false;
            if (c == '"') {
                m_champ += '"';
                continue;
            }
            m_entreGuillemets = false;
        } else if (m_entreGuillemets) {
            if (c == '"')
                m_guillemetEnAttente = true;
            else
                m_champ += c;
            continue;
        }
        if (c == FinFichier) {
            terminer();
            break;
        }
        if (c == '\r' || c == '\n') {
            m_apresCR = c == '\r';
            finirLigne();
            continue;
        }
        m_ligneEntamee = true;
        if (c == ';') {
            finirChamp();
        } else if (c == '"' && m_debutChamp) {
            m_entreGuillemets = true;
            m_debutChamp = false;
            m_ligneGuillemet = m_sautsLigne + 1;
        } else {
            m_champ += c;
            m_debutChamp = false;
        }
    }
    return !m_fini;
}

void Decoupeur::terminer()
{
    if (!m_fini && m_entreGuillemets && !m_guillemetEnAttente) {
        // The quoted field ran to the end: it took every line after its own.
        m_ligneGuillemetOuvert = m_ligneGuillemet;
        m_refuse = m_fini = true;
        return;
    }
    if (!m_fini && (m_ligneEntamee || m_entreGuillemets || m_guillemetEnAttente))
        finirLigne();
    m_fini = true;
}
} // namespace

QByteArray ExporterCsv(const std::vector<TableauMesures::Ligne>& lignes)
{
    QByteArray sortie;
    sortie.reserve(64 * 1024);
    for (int c = TableauMesures::ColDate; c <= TableauMesures::ColProduit1; ++c)
        AjouterChamp(sortie, TableauMesures::titre(c));
    sortie += "\r\n";
    for (int r = 0; r < TableauMesures::NbLignes; ++r) {
        for (int c = TableauMesures::ColDate; c <= TableauMesures::ColProduit1; ++c)
            AjouterChamp(sortie, r < static_cast<int>(lignes.size())
                                     ? lignes[static_cast<size_t>(r)][static_cast<size_t>(c - 1)]
                                     : QString());
        sortie += "\r\n";
    }
    return sortie;
}

ImportCsv ImporterCsv(QIODevice& source, std::vector<TableauMesures::Ligne> lignes)
{
    lignes.resize(TableauMesures::NbLignes);
    ImportCsv import;
    Decoupeur decoupeur(lignes);
    char bloc[64 * 1024];
    for (;;) {
        const qint64 n = source.read(bloc, sizeof bloc);
        if (n < 0)
            return import;
        if (n == 0) {
            decoupeur.terminer();
            break;
        }
        if (!decoupeur.lire(bloc, n))
            break;
    }
    import.reussi = !decoupeur.refuse();
    import.ligneGuillemetOuvert = decoupeur.ligneGuillemetOuvert();
    import.lignes = std::move(lignes);
    import.textesMalCodes = decoupeur.textesMalCodes();
    return import;
}
