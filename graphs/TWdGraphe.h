#pragma once

#include "graphs/core/DessinGraphe.h"
#include "graphs/core/PositionFenetre.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class ImageGraphe;
class TableauMesures;
struct Contexte;

// The combined graph " Graphe 1": the three series of a window of 186 readings
// on one scale, with the WHO reference table, trend lines and difference bars.
class TWdGraphe : public QDialog {
    Q_OBJECT
  public:
    TWdGraphe(const TableauMesures& tableau, const Contexte& contexte, QWidget* parent = nullptr);

    // Runs each time the window is shown: opens on the window ending at the current row.
    void FormShow();
    // Draws the window of readings that ends at row P (at least 186).
    void Redessiner(int P);
    void DessinerFond();
    Lectures LireSeries();
    void DessinerCourbes(const Lectures& lectures);
    void DessinerEvaluation();

    const PositionFenetre& position() const { return m_position; }
    const QImage& image() const { return m_dessin.image(); }
    int EvalDeb(int serie) const { return m_evalDeb[static_cast<size_t>(serie)]; }
    int EvalFin(int serie) const { return m_evalFin[static_cast<size_t>(serie)]; }

  public Q_SLOTS:
    void ImgMouseMove(int x, int y);
    void SpDebutClick();
    void SpP20Click();
    void SpP1Click();
    void SpM1Click();
    void SpM20Click();
    void SpFinClick();
    void CkL1Change();
    void SpeedButton8Click();
    void SpeedButton1Click();

  protected:
    void showEvent(QShowEvent* evenement) override;

  private:
    void construireEntete();
    void construireEvaluation();
    void construireTableauOms();

    const TableauMesures& m_tableau;
    const Contexte& m_contexte;
    DessinGraphe m_dessin;
    PositionFenetre m_position;
    int m_lgDeb = 1;
    int m_lgFin = 186;
    int m_nbZeros = 0;
    std::array<int, NbSeries + 1> m_evalDeb{};
    std::array<int, NbSeries + 1> m_evalFin{};

    QFrame* m_pa0 = nullptr;
    ImageGraphe* m_img = nullptr;
    QLineEdit* m_edDeb = nullptr;
    QLineEdit* m_edFin = nullptr;
    QLabel* m_paLgDeb = nullptr;
    QLabel* m_paLgFin = nullptr;
    QLabel* m_paXY = nullptr;
    QLabel* m_paZ = nullptr;
    QLabel* m_paT = nullptr;
    QCheckBox* m_ckL1 = nullptr;
    std::array<QLabel*, NbSeries + 1> m_paEval{}; // PaEvMax, PaEvMin, PaEvPulse at 1..3
    QLabel* m_paPos = nullptr;
    QLabel* m_paCurseur = nullptr;
};
