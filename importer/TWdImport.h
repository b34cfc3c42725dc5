#pragma once

#include "importer/core/ImportAppareil.h"
#include "journal/core/TableauMesures.h"

#include <QDialog>

#include <functional>
#include <vector>

class AccesFichiers;
class ModeleApercuImport;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTableView;

// Where the readings of an import come from: a file, read again with each change of
// the settings, or readings a device sent (a cuff), with its remarks and nothing of
// a file's to choose.
struct SourceImport {
    QString libelle; // above the settings, rich text: "Fichier : <b>mesures.csv</b>"
    QString bulle;
    std::function<AnalyseImport(const ReglagesImport&)> lire;
    bool fichier = true;
};

// A file already read: its bytes, read again from memory with each change of the
// settings, whatever becomes of the file meanwhile (a conflict copy the
// synchronisation tool replaces while its preview is open).
SourceImport SourceOctets(const QString& chemin, const QByteArray& octets);

// The preview of an import from another device's or program's export, before
// anything changes: the format, encoding, delimiter and date order the reader
// found, another known format to read the file as, a role per column, the readings as the journal will hold them and
// what is left aside. Each change reads the file again with the new settings. "Importer" accepts the dialog, "Annuler"
// rejects it; the caller writes the readings.
class TWdImport : public QDialog {
    Q_OBJECT
public:
    // `analyse` is the first reading of `chemin` with default settings; `journal`
    // the table's rows, for the readings already there and the free rows.
    TWdImport(const QString& chemin, AnalyseImport analyse, const std::vector<TableauMesures::Ligne>& journal,
              const AccesFichiers& acces, QWidget* parent = nullptr);
    TWdImport(SourceImport source, AnalyseImport analyse, const std::vector<TableauMesures::Ligne>& journal,
              QWidget* parent = nullptr);
    ~TWdImport() override;

    const AnalyseImport& analyse() const { return m_analyse; }
    const ReglagesImport& reglages() const { return m_reglages; }
    // The readings to write, in date order, those already in the journal removed
    // (those that do not fit included: the table leaves them out).
    const std::vector<MesureImportee>& mesuresAImporter() const;
    int dejaPresentes() const { return m_dejaPresentes; }

private:
    static constexpr int LargeurRemarques = 230;
    // The preview's column of remarks, the grid as wide as its columns.
    void montrerRemarques(bool montrer);
    void construireReglages(QGridLayout* grille);
    void construireColonnes();
    // Reads the file again with m_reglages and shows the result.
    void analyser();
    void afficher();
    void afficherColonnes();
    void choisirRole(int colonne, int indexCombo);

    SourceImport m_source;
    const std::vector<TableauMesures::Ligne>& m_journal;
    ReglagesImport m_reglages;
    std::vector<std::pair<int, RoleColonne>> m_choix; // the roles chosen, column by column, the latest last
    AnalyseImport m_analyse;
    int m_dejaPresentes = 0;
    int m_libres = 0;

    QLabel* m_lbFormat;
    QComboBox* m_cbFormat;
    QComboBox* m_cbEncodage;
    QComboBox* m_cbSeparateur;
    QComboBox* m_cbOrdreDate;
    QLabel* m_lbOrdreDate;
    QScrollArea* m_colonnes;
    QWidget* m_grColonnes = nullptr;
    // What reads a text file another way (encoding, delimiter, format, date order) and
    // their captions: not shown for another journal, which is read as its records say.
    std::vector<QWidget*> m_lectureTexte;
    QWidget* m_grilleColonnes = nullptr;
    std::vector<QComboBox*> m_cbRoles;
    QLabel* m_lbMessage;
    ModeleApercuImport* m_modele;
    QTableView* m_grApercu;
    QLabel* m_lbAImporter;
    QLabel* m_lbDejaPresentes;
    QLabel* m_lbPulsations;
    QLabel* m_lbDoubles;
    QLabel* m_lbRefusees;
    QListWidget* m_lbRefus;
    QLabel* m_lbPlace;
    QLabel* m_lbSeance;
    QCheckBox* m_cbMoyennes;
    QCheckBox* m_cbDatesImpossibles;
    QPushButton* m_btImporter;
};
