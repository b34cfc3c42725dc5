#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
class DocumentJournal;
struct Contexte;

// The products window " Produits": shows the journal's ten product names in use,
// edits them one at a time and writes them to the products file at every validation.
class TWdProduits : public QDialog {
    Q_OBJECT
public:
    // Made when the names are known or not yet read: once read, it opens as after the
    // start, line 1 selected and counted.
    TWdProduits(DocumentJournal& document, const Contexte& contexte, QWidget* parent = nullptr);

    // Empties the edit field and resets the counter.
    void InitProduits();

    // The products list as shown, entries 1 to 10 in order.
    QStringList produits() const;
    // Entry `numero` (1 to 10); empty when there is none.
    QString produit(int numero) const;
    // Selects the line of list index `index` (-1: none).
    void SelectionnerLigne(int index);
    int ligneSelectionnee() const;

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
    // The journal's names replaced (read, reset): the list shows them, no line selected;
    // the counter keeps its text.
    void afficherNoms();

    DocumentJournal& m_document;
    const Contexte& m_contexte;
    QListWidget* m_listBox1 = nullptr;
    QLabel* m_paCount = nullptr;
    QLabel* m_laSauve = nullptr;
    QWidget* m_pa3 = nullptr;
    QLineEdit* m_edModif = nullptr;
    QTimer* m_timerSauve = nullptr;
};
