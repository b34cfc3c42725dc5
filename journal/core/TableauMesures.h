#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// The journal while the program runs: 4000 rows of 15 text cells (date, time,
// Maxima, Minima, Pulsation, products 1 to 10) and the current row.
// Cells are addressed as in the grid: column 0 holds the row number, row 0 the
// titles, data in columns 1..15 and rows 1..4000. As a Qt model it exposes the
// data cells only (model row r-1, column c-1); the titles and row numbers are its
// header data.
// A journal read from its data file keeps the file's records and decodes a row's
// cells only when they are first asked for: a start shows its rows at once, the
// 4000 of them decoded only when some code wants them all.
class TableauMesures : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int NbLignes = 4000;
    static constexpr int NbColonnes = 16;
    static constexpr int ColDate = 1;
    static constexpr int ColHeure = 2;
    static constexpr int ColMaxi = 3;
    static constexpr int ColMini = 4;
    static constexpr int ColPulse = 5;
    static constexpr int ColProduit1 = 6;
    static constexpr int NbProduits = 10;

    using Ligne = std::array<QString, NbColonnes - 1>; // columns 1..15

    explicit TableauMesures(QObject* parent = nullptr);

    // Text at (column, row) as in the grid, titles and row numbers included.
    QString cellule(int colonne, int ligne) const;
    void setCellule(int colonne, int ligne, const QString& texte);
    // When a reading is named by its date and time: the Date cell of a row, a blank
    // and its Heure cell, with the white space at either end kept as the cells hold
    // it (a lone blank for an empty row) or taken off (nothing for an empty row).
    enum class Blancs { Gardes, Retires };
    QString dateHeure(int ligne, Blancs blancs) const;
    const Ligne& ligne(int ligne) const { return ligneDecodee(ligne); }
    void setLigne(int ligne, const Ligne& contenu);
    const std::vector<Ligne>& lignes() const;
    // Replaces every data row at once (one model reset).
    void remplacerTout(const std::vector<Ligne>& lignes);
    // Replaces every data row by the one its record of the data file's bytes holds
    // (FichierData::LireEnregistrement), in one model reset; `enregistrements` holds
    // the 4000 records and is kept, shared, until every row is decoded or replaced.
    // The table then counts as saved. Returns how many fields were not UTF-8.
    int remplacerParEnregistrements(const QByteArray& enregistrements);

    // True when a cell changed since the table was last saved, read or started
    // afresh. Every change of cell text sets it; marquerSauve() clears it.
    bool estModifie() const { return m_modifie; }
    void marquerSauve() { m_modifie = false; }

    int ligneCourante() const { return m_ligneCourante; }
    // Keeps the row within 1..4000.
    void setLigneCourante(int ligne);

    static QString titre(int colonne);
    static int largeurColonne(int colonne);

    // Empties columns 1..15 of every row and makes row 1 current.
    void vider();
    bool estLigneVide(int ligne) const;
    bool estLigneIncomplete(int ligne) const;
    // The row before the first empty row found from `debut` on; at least 1.
    int derniereLigneRemplie(int debut) const;
    // Where the end-of-data move leads from the current row (see AllerFinDonnees).
    int ligneFinDonnees() const;
    // The next incomplete row after the current row, cyclically; the current row if none.
    int ligneIncompleteSuivante() const;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void ligneCouranteChangee(int ligne);

private:
    // Where a row's text is: in its place (see below), set there (Texte) or decoded
    // from its record and unchanged since (Decodee), or still only in its record
    // (AuFichier, its place empty or not made).
    enum class Source : unsigned char { Texte, Decodee, AuFichier };
    const Ligne& ligneDecodee(int ligne) const;
    // The row's text, decoded if need be, about to be changed by the program.
    Ligne& ligneModifiee(int ligne);
    void decoder(size_t index) const;

    // The rows' texts, made as they are first needed: a start reads a journal and
    // shows a screenful of it, and 4000 rows made at once would have the system map
    // 1.4 MB for that. Until lignes() is first asked for, a row's text lies in its
    // block of LignesParBloc rows, a block being made when one of its rows is first
    // given a text (a row in no block is empty); from then on the 4000 rows lie in
    // m_toutes, the vector lignes() returns.
    static constexpr int LignesParBloc = 64;
    using Bloc = std::array<Ligne, LignesParBloc>;
    // The row's text as it lies; an empty row when it has no place yet.
    const Ligne& stockee(size_t index) const;
    // The row's place, made if need be.
    Ligne& emplacement(size_t index) const;

    mutable std::vector<std::unique_ptr<Bloc>> m_blocs;
    mutable std::vector<Ligne> m_toutes;
    mutable std::vector<Source> m_sources;
    mutable int m_aDecoder = 0;
    mutable QByteArray m_enregistrements;
    int m_ligneCourante = 1;
    bool m_modifie = false;
};

// True when the text is not empty and holds only the ASCII digits 0 to 9.
bool EstNombre(const QString& texte);
// The integer value of a value cell: digits only, else 0 (empty, signs, blanks...).
// Values beyond a 32-bit integer count as 0.
int ValeurNum(const QString& texte);
