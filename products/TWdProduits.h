#pragma once

#include <QDialog>

struct Contexte;

// The products window " Produits": the ten product names in use.
class TWdProduits : public QDialog {
    Q_OBJECT
public:
    explicit TWdProduits(const Contexte& contexte, QWidget* parent = nullptr);

    // Empties the edit field and resets the counter.
    void InitProduits();

private:
    const Contexte& m_contexte;
};
