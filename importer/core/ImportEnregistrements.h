#pragma once

#include <QString>
#include <QStringList>

#include <deque>

// One record of a delimited text file: its fields and the line it begins on.
struct Enregistrement {
    int ligne = 0;         // 1 for the file's first line
    QStringList champs;    // unquoted fields trimmed of blanks; quoted ones as written
    bool tropLong = false; // longer than the limit: its fields are dropped
};

// The separator of a delimited file (",", ";" or a tab) from its first lines: the
// one found the same number of times, outside quotes, on the most lines, then the
// one found most often on them.
QChar DetecterSeparateur(QStringView debut);

// Cuts decoded text into records as it arrives. Lines end with LF, CR LF or CR. A
// field beginning with a double quote runs to the next lone double quote, "" standing
// for one quote, and may hold separators and line breaks. A record longer than
// `LimiteEnregistrement` characters is given back without its fields; a quote left
// open ends with the first line break once the limit is passed, so that neither a
// line of several megabytes nor a stray quote fills the memory.
class LecteurEnregistrements {
public:
    static constexpr qsizetype LimiteEnregistrement = 64 * 1024;

    explicit LecteurEnregistrements(QChar separateur);

    void ajouter(QStringView texte);
    // Hands over the last record when the file ends without a line break.
    void terminer();
    bool disponible() const { return !m_prets.empty(); }
    Enregistrement prendre();

private:
    void finirChamp();
    void finirEnregistrement();

    QChar m_separateur;
    std::deque<Enregistrement> m_prets;
    Enregistrement m_courant;
    QString m_champ;
    qsizetype m_longueur = 0;
    int m_ligne = 1;
    bool m_guillemets = false;  // inside a quoted field
    bool m_guillemetVu = false; // a quote inside a quoted field, not yet known as "" or the end
    bool m_champCite = false;   // the field began with a quote
    bool m_crVu = false;        // the last character was a CR ending a line
    bool m_vide = true;         // nothing yet in the record
};
