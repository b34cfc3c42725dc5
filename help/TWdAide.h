#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
struct ReglagesProgramme;

// The help page " Aide": fixed text about the fields, buttons, graphs and
// products, and the box that stops it opening at start-up.
class TWdAide : public QDialog {
    Q_OBJECT
public:
    static constexpr int LargeurClient = 536;
    static constexpr int HauteurClient = 667;

    // The box shows and changes `reglages`' help setting; without settings it only
    // keeps its own state.
    explicit TWdAide(ReglagesProgramme* reglages = nullptr, QWidget* parent = nullptr);

    QCheckBox* CkAide() const { return m_ckAide; }

protected:
    void showEvent(QShowEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void construireTextes(QWidget* pa1);

    ReglagesProgramme* m_reglages;
    QCheckBox* m_ckAide;
};
