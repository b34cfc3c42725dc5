#pragma once

#include "app/TWdMain.h"
#include "journal/core/TableauMesures.h"
#include "support/Environnement.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>

// The program started on an empty table (no data file, creation declined), its
// main window active so that the keyboard focus is real.
struct Saisie {
    Programme p;
    TWdMain* m = nullptr;

    explicit Saisie(const QByteArray& fichierProduits = {});

    QLineEdit* champ(const char* nom) const;
    QLabel* panneau(const char* nom) const;
    QWidget* controle(const char* nom) const;
    // Clicks the pad keys of `touches`: digits, "V" and "D" for "Del".
    void pad(const QString& touches) const;
    // Sends a key to the widget that has the focus, as the keyboard would.
    void touche(Qt::Key cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) const;
    // Keypad digits, in the focused widget.
    void pave(const QString& chiffres) const;
    QWidget* focus() const;
    QColor couleurPad() const;
    QString cellule(int colonne, int ligne) const { return m->tableau().cellule(colonne, ligne); }
    // A complete reading in row `ligne`.
    void remplir(int ligne, const QString& pulse = QStringLiteral("71")) const;
    int ligneCourante() const { return m->tableau().ligneCourante(); }
    QString paY() const { return panneau("PaY")->text(); }
};
