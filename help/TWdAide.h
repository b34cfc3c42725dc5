#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

// The help page " Aide": fixed text about the fields, buttons, graphs and
// products, and the box that stops it opening at start-up.
class TWdAide : public QDialog {
    Q_OBJECT
public:
    static constexpr int LargeurClient = 536;
    static constexpr int HauteurClient = 667;

    explicit TWdAide(QWidget* parent = nullptr);

    QCheckBox* CkAide() const { return m_ckAide; }

protected:
    void showEvent(QShowEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void construireTextes(QWidget* pa1);

    QCheckBox* m_ckAide;
};
