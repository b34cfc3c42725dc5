#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QScrollArea;
struct ReglagesProgramme;

// The help page " Aide": fixed text about the fields, buttons, graphs and
// products, then about the later features, scrolled; under it the box that stops
// it opening at start-up.
class TWdAide : public QDialog {
    Q_OBJECT
public:
    static constexpr int LargeurClient = 536; // the page's width; the scroll bar is beside it
    static constexpr int HauteurClient = 667;
    // The page shows above this height; the box is below it.
    static constexpr int HauteurVue = 642;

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
    QScrollArea* m_defilement;
};
