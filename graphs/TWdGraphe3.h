#pragma once

#include "graphs/core/DessinGraphe3.h"
#include "graphs/core/PositionFenetre.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class ImageGraphe;
class TableauMesures;
struct Contexte;

// The separate graphs " Graphe 3": the window of 186 readings drawn as one strip
// per series (Maxima, Minima with the difference bars, Pulsation).
class TWdGraphe3 : public QDialog {
    Q_OBJECT
  public:
    TWdGraphe3(const TableauMesures& tableau, const Contexte& contexte, QWidget* parent = nullptr);

    // Runs each time the window is shown: opens on the window ending at the current row.
    void FormShow();
    // Draws the window of readings that ends at row P (at least 186).
    void Redessiner(int P);
    void DessinerFond();
    Lectures LireSeries();
    void DessinerCourbes(const Lectures& lectures);
    void DessinerEvaluation();

    const PositionFenetre& position() const { return m_position; }
    // The strip of a series (1 Maxima, 2 Minima, 3 Pulsation).
    const QImage& image(int serie) const { return m_dessin.image(serie); }
    int EvalDeb(int serie) const { return m_evalDeb[static_cast<size_t>(serie)]; }
    int EvalFin(int serie) const { return m_evalFin[static_cast<size_t>(serie)]; }

  public Q_SLOTS:
    void ImgMaxiMouseMove(int x, int y);
    void ImgMiniMouseMove(int x, int y);
    void ImgPulseMouseMove(int x, int y);
    void SpDebutClick();
    void SpM20Click();
    void SpM1Click();
    void SpP1Click();
    void SpP20Click();
    void SpFinClick();
    void CkL3Change();
    void SpeedButton2Click();
    void SpeedButton1Click();

  protected:
    void showEvent(QShowEvent* evenement) override;

  private:
    QFrame* construireBande(int serie, const QString& titre, const QString& nomPanneau, const QString& nomImage, int y);
    void construireEntete(QFrame* paMaxi);
    void construireEvaluations();
    void afficherSouris(int serie, int x, int y);

    const TableauMesures& m_tableau;
    const Contexte& m_contexte;
    DessinGraphe3 m_dessin;
    PositionFenetre m_position;
    int m_lgDeb = 1;
    int m_lgFin = 186;
    int m_nbZeros = 0;
    std::array<int, NbSeries + 1> m_evalDeb{};
    std::array<int, NbSeries + 1> m_evalFin{};

    QFrame* m_pa1 = nullptr;
    std::array<QFrame*, NbSeries + 1> m_panneaux{}; // PaMaxi, PaMini, PaPulse at 1..3
    std::array<ImageGraphe*, NbSeries + 1> m_images{};
    QLineEdit* m_edDeb = nullptr;
    QLineEdit* m_edFin = nullptr;
    QLabel* m_paLgDeb = nullptr;
    QLabel* m_paLgFin = nullptr;
    QLabel* m_paXY = nullptr;
    QLabel* m_paZ = nullptr;
    QLabel* m_paT = nullptr;
    QCheckBox* m_ckL3 = nullptr;
    std::array<QLabel*, NbSeries + 1> m_paEval{}; // PaEvMax, PaEvMin, PaEvPulse at 1..3
    QLabel* m_paPos = nullptr;
    QLabel* m_paCurseur = nullptr;
};
