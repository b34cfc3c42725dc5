#pragma once

#include "graphs/FenetreGraphe.h"
#include "graphs/core/DessinGraphe.h"

class QFrame;

// The combined graph " Graphe 1": the three series of a window of 186 readings
// on one scale, with the WHO reference table, trend lines and difference bars.
class TWdGraphe : public FenetreGraphe {
    Q_OBJECT
public:
    TWdGraphe(const TableauMesures& tableau, const Contexte& contexte, QWidget* parent = nullptr);

    // Unlike the separate graphs, this window sets its size again (it has it already)
    // and keeps the navigation buttons disabled while the first window of a showing
    // is drawn, so that no click can ask for another window in the middle of it.
    // Nothing handles events during the drawing, so neither shows; both are kept
    // as this window was designed.
    void FormShow() override;
    // Then hands the focus back to PaZ. The separate graphs leave it where the user
    // put it (a click in a date field keeps it there), a difference one can see.
    void Redessiner(int P) override;

    const QImage& image() const { return m_dessin.image(); }

public Q_SLOTS:
    void ImgMouseMove(int x, int y);
    // Navigation between SpDebutClick and SpFinClick; for the names, see the table of
    // the buttons in FenetreGraphe.cpp.
    void SpP20Click() { reculer(20); }
    void SpP1Click() { reculer(1); }
    void SpM1Click() { avancer(1); }
    void SpM20Click() { avancer(20); }
    void CkL1Change() { redessinerSurPlace(); }
    void SpeedButton8Click() { close(); }

private:
    DessinSeries& dessin() override { return m_dessin; }
    void construireEvaluation();
    void construireTableauOms();

    DessinGraphe m_dessin;
    QFrame* m_pa0 = nullptr;
};
