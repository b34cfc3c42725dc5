#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
struct Contexte;

// The products window " Produits": the ten product names in use, edited one at a
// time and written to the products file at every validation.
class TWdProduits : public QDialog {
    Q_OBJECT
public:
    explicit TWdProduits(const Contexte& contexte, QWidget* parent = nullptr);

    // Empties the edit field and resets the counter.
    void InitProduits();

    // The products list, entries 1 to 10 in order.
    QStringList produits() const;
    // Entry `numero` (1 to 10); empty when there is none.
    QString produit(int numero) const;
    // Replaces the whole list; no line is selected afterwards. `octetsLus`: the bytes
    // the names were read from, written back for the names nobody changes.
    void RemplacerProduits(const QStringList& noms, const QList<QByteArray>& octetsLus = {});
    // Selects the line of list index `index` (-1: none).
    void SelectionnerLigne(int index);
    int ligneSelectionnee() const;
    // The products file this window saves to.
    void setCheminFichier(const QString& chemin) { m_cheminFichier = chemin; }

    void AfficherCompteur();
    void EffacerModif();
    void SelectionnerProduit();
    void ValiderModif();
    // Writes the list to the products file; false, after saying so, when it failed.
    bool SauverProduits();
    void FormShow();

public Q_SLOTS:
    void ListBox1Click();
    void SpdModifClick();
    void SpdDebutClick();
    void SpdHautClick();
    void SpdBasClick();
    void SpdFinClick();
    void SpeedButton4Click();
    // Ends the red signal of a save that succeeded (200 ms after it).
    void RetablirSauve();

Q_SIGNALS:
    // "Sortie" was clicked: the main window shows entries 1 and 2 again.
    void sortie();

protected:
    void showEvent(QShowEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construireBas();
    void construireModification();
    void chargerSelection();

    const Contexte& m_contexte;
    QString m_cheminFichier;
    QList<QByteArray> m_octetsLus;
    QListWidget* m_listBox1 = nullptr;
    QLabel* m_paCount = nullptr;
    QLabel* m_laSauve = nullptr;
    QWidget* m_pa3 = nullptr;
    QLineEdit* m_edModif = nullptr;
    QTimer* m_timerSauve = nullptr;
};
