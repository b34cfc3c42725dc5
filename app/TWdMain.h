#pragma once

#include "VersionProgramme.h"
#include "journal/core/DocumentJournal.h"
#include "reminders/ServicesRappels.h"
#include "report/core/OptionsRapport.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class QFrame;
class QLabel;
class QTableView;
class QTimer;
class QAction;
class QDateTime;
class PanneauSaisie;
class GardeEnregistrement;
class LigneEtatJournal;
class SuiviCopiesConflit;
class TableauMesures;
class Fenetres;
class ImageHorloge;
class QuestionPeriode;
class ChoixSauvegarde;
class TWdProtocole;
class TWdMesureGuidee;
class RappelsProtocole;
class NotificationsBureau;
struct Contexte;

// The main window: entry area, clock, toolbar and the measurement table.
class TWdMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int LargeurClient = 772;
    static constexpr int HauteurClient = 670;
    static inline const QString TitreProgramme = QStringLiteral(" SyDiCardo - v" SYDICARDO_VERSION " by Lorvanet");

    explicit TWdMain(const Contexte& contexte, QWidget* parent = nullptr);
    ~TWdMain() override;

    // The other windows, each made when first opened; all of them live as long as this one.
    void setFenetres(Fenetres& fenetres) { m_fenetres = &fenetres; }
    // The questions of the report and of the restore, which the contexte's dialogs do
    // not ask: given by whoever builds the program, before the window is shown.
    void setQuestions(QuestionPeriode& periode, ChoixSauvegarde& sauvegarde)
    {
        m_questionPeriode = &periode;
        m_choixSauvegarde = &sauvegarde;
    }

    // The autostart folder and the executable the reminders' settings use: given by
    // whoever builds the program, before the window is shown.
    void setRappels(const ServicesRappels& services);
    RappelsProtocole* rappels() const { return m_rappels; }

    TableauMesures& tableau() { return *m_tableau; }
    DocumentJournal& document() { return *m_document; }
    const QString& Repertoire() const { return m_document->repertoire(); }
    const QString& NomFichier() const { return m_document->nomFichier(); }

    // Start-up sequence, run when the window is first shown.
    void FormShow();
    // Started with the session: the start-up sequence runs without showing the
    // window, which shows when the program is asked for (a second start, a reminder).
    void DemarrerCache();
    // Closing sequence: writes the settings file.
    void FormClose();
    void AfficherTitre();

    // Measurement table.
    void InitTableau();
    void ViderTableau();
    void AfficherNumLigne();
    int DerniereLigneRemplie(int debut) const;
    void AllerFinDonnees();
    int LigneIncompleteSuivante() const;
    // The grid's colour: cream, or light red when the table is kept in no data file.
    void setCouleurGrille(const QColor& couleur);
    QColor couleurGrille() const;
    // Light red whenever the table is not what the current file holds (see
    // DocumentJournal::tableauDuFichier), cream otherwise; the line beside the grid's
    // scroll bar says why, or when the table was saved.
    void AfficherEtatFichier();
    QString ligneEtat() const;

    // Entry fields.
    void ViderSaisie();
    void InitSaisie();
    void AfficherLigne();
    // Paints the pad in the colour of the active field.
    void CouleurPad();
    // The active value field: 1 Maxima, 2 Minima, 3 Pulsation.
    int ChampActif() const;
    void setChampActif(int champ);
    void CalculerDelta();
    PanneauSaisie& saisie() { return *m_saisie; }

    // Recording and correcting readings.
    void EnregistrerMesure();
    void ValiderDateHeure();
    // The clock tick: in live mode the date and time fields show the clock's time.
    void RafraichirDateHeure();
    void RafraichirDateHeure(const QDateTime& instant);

    // Table navigation and deletion.
    void EffacerLigne();
    // One wheel notch moves the current row by one (down for a negative count).
    void StringGrid1MouseWheel(int crans);

    // Products: the journal's names 1 and 2 in EdProduit1 and EdProduit2.
    void AfficherProduits();

    // Files.
    void ViderImage();
    // Writes the table to the file at `chemin`; says so and returns false on failure.
    bool SauverFichier(const QString& chemin);
    bool LireFichier();
    void NouveauFichier();
    void SauverCSV();
    void LireCSV();
    void LireConfig();
    void SauverConfig();
    // The patient, the guideline and the list option the next report starts from,
    // from the journal's settings.
    OptionsRapport optionsRapport() const;
    // Before the table is discarded: offers to save unsaved readings; true when the
    // action may go on.
    bool ProposerDeSauver();
    void LireProduits();
    // Ten empty product names, written to the products file.
    void ReinitProduits();

    // Clock.
    void ConstruireCadran();
    void InitialiserAiguilles();
    const ImageHorloge& imageHorloge() const { return *m_imageHorloge; }

public Q_SLOTS:
    void MenuItem2Click();
    void MenuItem3Click();
    void MenuItem4Click();
    void MenuItem5Click();
    void MenuItem6Click();
    void MenuItem7Click();
    void MenuItem9Click();
    void MenuItem10Click();
    void MenuItem11Click();
    void MenuItem12Click();
    // Writes the report for the doctor (PDF) into the program folder (MenuItem13).
    void EcrireRapport();
    // Imports another device's or program's export after a preview (MenuItem14).
    void ImporterAutreAppareil();
    // "Lire le tensiomètre (Bluetooth)...": a cuff's readings, through the same preview.
    void LireTensiometre();
    // Reads one of the current file's backups into the table, for the next save (MenuItem15).
    void RestaurerSauvegarde();
    // The patient's name and date of birth, printed on the reports and kept in the
    // settings (MenuItem16).
    void EditerIdentite();
    // The reminders' times, the start with the session and the week of measurements,
    // kept in the settings (MenuItem18).
    void EditerRappels();
    // The week of measurements, beside this window or over its grid (MenuItem19).
    void AfficherProtocole();
    // A reminder's "Mesurer maintenant": this window forward, ready to type Maxima, and
    // beside it (or over its grid) the rest and the minute between the readings, counted down.
    // `jeton`: the desktop's activation token, when a notification asked.
    void MesurerMaintenant(const QString& jeton = {});
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpdEffLigneClick();
    void SpDebutClick();
    void SpHautClick();
    void SpBasClick();
    void SpFinClick();
    void SpSauveClick();
    void StringGrid1Click();
    void SpValClick();
    void EdProduit1Click();
    void EdProduit2Click();
    void Timer1Timer();
    void Timer2Timer();

protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void construireMenu();
    void construireBarre();
    void construireGrille();
    void construireHorloge();
    void suivreSelectionGrille();
    void relierSaisie();
    // Shows the journal just read: the current row goes after the data, and texts
    // that were not UTF-8 are reported.
    void afficherLecture(const DocumentJournal::ResultatLecture& lecture);
    // A journal read from the menu or a backup restored: the table from row 1 to the
    // data's end, the entry fields emptied, the grid's colour from the file's state.
    void afficherJournalLu(const DocumentJournal::ResultatLecture& lecture);
    // The current file could not be read: offers to recover the whole records of a
    // short file, otherwise says the file cannot be read.
    void traiterEchecLecture(const DocumentJournal::ResultatLecture& lecture);
    // Says what a save did beyond writing the file, and why it did not write it.
    void afficherResultatSauver(const DocumentJournal::ResultatSauver& resultat, const QString& chemin);
    // Writes the settings file, the reports' settings included; when it cannot, says
    // so, followed by `apresEchec`.
    void ecrireConfig(const QString& apresEchec);
    // Tells the user when another running copy holds the current file; when its lock
    // was written on another machine, offers to take the file over.
    void signalerTenuAilleurs();
    // The current file's lock names another machine: asks whether to take the file
    // over here; true when taken.
    bool proposerPrendreVerrou();
    // Readings were imported: the grid's colour, and the current row after them when
    // they filled it, so that the next reading typed goes after them.
    void apresImport();
    // The user chose to merge with the version changed on disk: reads it, adds the
    // readings typed here since the last save, and saves; says why when it cannot.
    bool fusionnerPuisSauver();

    const Contexte& m_contexte;
    QuestionPeriode* m_questionPeriode = nullptr;
    ChoixSauvegarde* m_choixSauvegarde = nullptr;
    TableauMesures* m_tableau;
    std::unique_ptr<DocumentJournal> m_document;
    bool m_montree = false;
    bool m_demarre = false; // the start-up sequence has run
    ServicesRappels m_servicesRappels;
    TWdProtocole* m_protocole = nullptr;       // made when first opened
    TWdMesureGuidee* m_mesureGuidee = nullptr; // made at the first "Mesurer maintenant"
    NotificationsBureau* m_notifications = nullptr;
    RappelsProtocole* m_rappels = nullptr;
    QString m_avisRappels;  // why no reminder can be shown, for the protocol window
    bool m_abandon = false; // the start was given up before the program folder was chosen
    PanneauSaisie* m_saisie = nullptr;
    std::unique_ptr<GardeEnregistrement> m_garde;
    std::unique_ptr<LigneEtatJournal> m_ligneEtat;
    SuiviCopiesConflit* m_copies = nullptr;
    Fenetres* m_fenetres = nullptr;

    QFrame* m_pa0 = nullptr;
    QFrame* m_pa1 = nullptr;
    QFrame* m_pa2 = nullptr;
    QFrame* m_pa3 = nullptr;
    QFrame* m_pa4 = nullptr;
    QLabel* m_paY = nullptr;
    QTableView* m_grille = nullptr;
    QLabel* m_img1 = nullptr;
    QLabel* m_paHr = nullptr;
    std::unique_ptr<ImageHorloge> m_imageHorloge;
    QTimer* m_timer1 = nullptr;
    QTimer* m_timer2 = nullptr;
};
