#pragma once

#include <QObject>
#include <QString>

class QCheckBox;
class QDateTime;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The entry panel Pa1: the three value fields with their difference and the pad,
// the date and time fields with their mode box, and the two product fields.
// It owns the active value field; what reaches the table goes through its signals.
class PanneauSaisie : public QObject {
    Q_OBJECT
public:
    enum Champ { Maxi = 1, Mini = 2, Pulse = 3 };

    // Builds the controls inside `pa1`.
    explicit PanneauSaisie(QWidget* pa1);

    int ChampActif() const { return m_champActif; }
    // Only 1, 2 or 3 are taken; the pad is not repainted.
    void setChampActif(int champ);

    // Value fields and pad.
    void CouleurPad();
    void SelectionnerChamp();
    void AjouterChiffre(const QString& chiffre);
    void EffacerChiffre();
    void ValiderChamp();
    void CalculerDelta();
    // The digit of a keypad key (codes 96 to 105); empty for any other code.
    static QString ToucheVersChiffre(int code);
    void ViderSaisie();
    void InitSaisie();
    // Key-down of the value field `champ`, by key code; every key ends here.
    void ToucheChamp(int champ, int code);
    QString maxi() const;
    QString mini() const;
    QString pulse() const;
    void afficherValeurs(const QString& maxi, const QString& mini, const QString& pulse);

    // Date and time fields. Manual mode: ChDTreel unchecked.
    bool modeManuel() const;
    void BasculerDateHeure();
    void RafraichirDateHeure(const QDateTime& instant);
    // A row's date and time in the fields; the time is split only when it has 8 characters.
    void afficherDateHeure(const QString& date, const QString& heure);
    // The date to store: EdDate when it has exactly 10 characters, else "00/00/0000".
    QString dateSaisie() const;
    // Brings the three time fields to two characters each and returns them joined by "/".
    QString completerHeure();

    // One line over the values' difference, saying why a key or a validation did
    // nothing; it goes at the next key typed in a value field, or after a few seconds.
    void avertir(const QString& texte);
    QString avis() const;

    // The first and second product names shown under the pad.
    void afficherProduits(const QString& premier, const QString& second);

Q_SIGNALS:
    // Pulsation validated: the reading is to be recorded.
    void pulsationValidee();
    // The "v" button: the date and time fields are to be written into the current row.
    void dateHeureValidee();
    // A product field was clicked (1 or 2).
    void produitClique(int numero);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construireValeurs(QWidget* pa1);
    void construirePad(QWidget* pa1);
    void construireDateHeure(QWidget* pa1);
    void construireProduits(QWidget* pa1);
    QLineEdit* champ(int numero) const;
    int numeroChamp(const QObject* objet) const;

    int m_champActif = Maxi;
    QLineEdit* m_edMaxi = nullptr;
    QLineEdit* m_edMini = nullptr;
    QLineEdit* m_edPulse = nullptr;
    QLineEdit* m_edDelta = nullptr;
    QLabel* m_paPad = nullptr;
    QLineEdit* m_edDate = nullptr;
    QLineEdit* m_edHeures = nullptr;
    QLineEdit* m_edMinutes = nullptr;
    QLineEdit* m_edSecondes = nullptr;
    QCheckBox* m_chDTreel = nullptr;
    QToolButton* m_spVal = nullptr;
    QLineEdit* m_edProduit1 = nullptr;
    QLineEdit* m_edProduit2 = nullptr;
    QLabel* m_lbAvis = nullptr; // made at the first notice
    int m_numeroAvis = 0;       // the notice the timer may take away
};
