/*
 * Splits delimited text into records in two steps: DetecterSeparateur picks the separator from the
 * file's first decoded text. A LecteurEnregistrements built with that separator then gets each
 * decoded piece through ajouter, in order, and terminer once at the end. Finished records queue in
 * m_prets, drained with disponible and prendre. Fields, quotes and CR LF pairs may be cut between
 * pieces, so all parsing state lives in members.
 */
#include "importer/core/ImportEnregistrements.h"

#include <algorithm>
#include <array>
#include <map>

QChar DetecterSeparateur(QStringView debut)
{
    static constexpr std::array<char16_t, 3> Candidats = {u';', u',', u'\t'};
    std::array<std::map<int, int>, 3> comptes; // per candidate: occurrences on a line -> lines
    std::array<int, 3> surLaLigne{};
    bool guillemets = false;
    int lignes = 0;
    auto finLigne = [&] {
        for (size_t c = 0; c < Candidats.size(); ++c) {
            if (surLaLigne[c] > 0)
                ++comptes[c][surLaLigne[c]];
            surLaLigne[c] = 0;
        }
        ++lignes;
    };
    for (const QChar ch : debut) {
        if (lignes >= 200)
            break;
        // Every quote flips the state, so a doubled quote leaves it unchanged; a CR LF pair ends
        // two lines here, the second empty, which adds to no count but uses up the 200.
        if (ch == u'"')
            guillemets = !guillemets;
        else if (!guillemets && (ch == u'\n' || ch == u'\r'))
            finLigne();
        else if (!guillemets)
            for (size_t c = 0; c < Candidats.size(); ++c)
                surLaLigne[c] += ch == QChar(Candidats[c]);
    }
    // The last line may lack a line break; a line where a candidate is absent is never counted for
    // it.
    finLigne();
    size_t meilleur = 0;
    std::pair<int, int> score{-1, -1};
    for (size_t c = 0; c < Candidats.size(); ++c)
        for (const auto& [fois, nbLignes] : comptes[c])
            if (std::pair(nbLignes, fois) > score) {
                score = {nbLignes, fois};
                meilleur = c;
            }
    return QChar(Candidats[meilleur]);
}

LecteurEnregistrements::LecteurEnregistrements(QChar separateur) : m_separateur(separateur) { m_courant.ligne = 1; }

void LecteurEnregistrements::finirChamp()
{
    if (!m_courant.tropLong)
        m_courant.champs.append((m_champCite ? QStringView(m_champ) : QStringView(m_champ).trimmed()).toString());
    m_champ.truncate(0); // the buffer stays for the next field
    m_champCite = false;
}

void LecteurEnregistrements::finirEnregistrement()
{
    finirChamp();
    if (m_courant.tropLong)
        m_courant.champs.clear();
    const qsizetype largeur = m_courant.champs.size();
    m_prets.push_back(std::move(m_courant));
    m_courant = Enregistrement{};
    // m_ligne has already counted the line break just read, so the next record starts on the
    // following line; m_crVu is kept so the LF of a CR LF pair is still skipped.
    m_courant.ligne = m_ligne;
    m_courant.champs.reserve(largeur); // the next record is most likely as wide
    m_longueur = 0;
    m_guillemets = false;
    m_guillemetVu = false;
    m_vide = true;
}

void LecteurEnregistrements::ajouter(QStringView texte)
{
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        // The plain characters of a field go in at once: no quote, no line break and,
        // outside quotes, no separator.
        if (!m_crVu && !m_guillemetVu && !m_courant.tropLong) {
            qsizetype fin = i;
            // max stops the run where the record would pass the limit: at m_longueur 65530 six
            // characters go in here, and the next one reaches the count below, which marks the
            // record too long.
            const qsizetype max = std::min(n, i + (LimiteEnregistrement - m_longueur));
            while (fin < max) {
                const QChar c = texte[fin];
                if (c == u'"' || c == u'\n' || c == u'\r' || (!m_guillemets && c == m_separateur))
                    break;
                ++fin;
            }
            if (fin > i) {
                m_champ.append(texte.mid(i, fin - i));
                m_longueur += fin - i;
                m_vide = false;
                i = fin - 1;
                continue;
            }
        }
        const QChar ch = texte[i];
        const bool finLigne = ch == u'\n' || ch == u'\r';
        if (m_crVu) {
            m_crVu = false;
            if (ch == u'\n')
                continue;
        }
        if (finLigne) {
            ++m_ligne;
            m_crVu = ch == u'\r';
        }
        // After a quote inside quotes, a second quote is a literal one and the field stays quoted;
        // anything else closes the field and is then read as outside quotes, so "ab"c, gives abc.
        if (m_guillemetVu) {
            m_guillemetVu = false;
            if (ch == u'"') {
                if (!m_courant.tropLong)
                    m_champ.append(ch);
                continue;
            }
            m_guillemets = false;
        }
        if (++m_longueur > LimiteEnregistrement && !m_courant.tropLong) {
            m_courant.tropLong = true;
            m_courant.champs.clear();
            m_champ.clear();
            m_champ.squeeze();
        }
        if (m_guillemets) {
            if (ch == u'"')
                m_guillemetVu = true;
            else if (finLigne && m_courant.tropLong)
                finirEnregistrement();
            else if (!m_courant.tropLong)
                m_champ.append(ch);
            continue;
        }
        if (finLigne) {
            finirEnregistrement();
        } else if (ch == m_separateur) {
            finirChamp();
            m_vide = false;
        } else if (ch == u'"' && QStringView(m_champ).trimmed().isEmpty() && !m_champCite) {
            m_champ.clear();
            m_champCite = true;
            m_guillemets = true;
            m_vide = false;
        } else {
            if (!m_courant.tropLong)
                m_champ.append(ch);
            m_vide = false;
        }
    }
}

void LecteurEnregistrements::terminer()
{
    // A file ending with its line break leaves nothing here, so no empty record is added; trailing
    // text, an open quote or an overlong record is flushed.
    if (!m_vide || !m_champ.isEmpty() || m_guillemets || m_courant.tropLong)
        finirEnregistrement();
}

Enregistrement LecteurEnregistrements::prendre()
{
    // Call only when disponible() is true: front() of an empty deque is undefined.
    Enregistrement e = std::move(m_prets.front());
    m_prets.pop_front();
    return e;
}
