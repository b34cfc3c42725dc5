#pragma once

#include "graphs/FenetreGraphe.h"
#include "graphs/core/DessinGraphe3.h"

class QFrame;

// The separate graphs " Graphe 3": the window of 186 readings drawn as one strip
// per series (Maxima, Minima with the difference bars, Pulsation). Shows and
// redraws with the shared steps as they are (see TWdGraphe for what the combined
// graph adds to them).
class TWdGraphe3 : public FenetreGraphe {
    Q_OBJECT
public:
    TWdGraphe3(const TableauMesures& tableau, const Contexte& contexte, QWidget* parent = nullptr);

    // The strip of a series (1 Maxima, 2 Minima, 3 Pulsation).
    const QImage& image(int serie) const { return m_dessin.image(serie); }

public Q_SLOTS:
    // One read-out PaXY for the three strips, each at its own scale.
    void ImgMaxiMouseMove(int x, int y) { afficherSouris(x, m_dessin.ValeurSouris(SerieMaxi, y)); }
    void ImgMiniMouseMove(int x, int y) { afficherSouris(x, m_dessin.ValeurSouris(SerieMini, y)); }
    void ImgPulseMouseMove(int x, int y) { afficherSouris(x, m_dessin.ValeurSouris(SeriePulse, y)); }
    // Navigation between SpDebutClick and SpFinClick: "M" goes back, "P" forward,
    // the other way round from the combined graph (see the table of the buttons in
    // FenetreGraphe.cpp).
    void SpM20Click() { reculer(20); }
    void SpM1Click() { reculer(1); }
    void SpP1Click() { avancer(1); }
    void SpP20Click() { avancer(20); }
    void CkL3Change() { redessinerSurPlace(); }
    void SpeedButton2Click() { close(); }

private:
    DessinSeries& dessin() override { return m_dessin; }
    QFrame* construireBande(int serie, const QString& titre, const QString& nom, int y);
    void construireEvaluations();

    DessinGraphe3 m_dessin;
    QFrame* m_pa1 = nullptr;
    std::array<QFrame*, NbSeries + 1> m_panneaux{}; // PaMaxi, PaMini, PaPulse at 1..3
};
