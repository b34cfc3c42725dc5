#pragma once

#include "clock/core/GeometrieHorloge.h"
#include "platform/core/Canevas.h"
#include "platform/core/Couleurs.h"

#include <QColor>
#include <QImage>
#include <QTime>

// The analog clock's kept 300 x 300 picture: the face is painted once, then each
// tick overdraws the previous hands in white and draws the current ones.
class ImageHorloge {
public:
    static constexpr int Taille = 300;
    static constexpr QColor Fond = CouleurCreme;
    static inline const QColor Bleu{0x00, 0x00, 0xFF};
    static inline const QColor Orange{0xFF, 0x80, 0x00};
    static inline const QColor Lavande{0xCA, 0xCA, 0xFF};
    static inline const QColor Rose{0xFF, 0xB0, 0xFF};
    static inline const QColor Violet{0xC9, 0x80, 0xF4};
    static inline const QColor Blanc{0xFF, 0xFF, 0xFF};

    ImageHorloge();

    const QImage& image() const { return m_image; }
    const GeometrieHorloge& geometrie() const { return m_geometrie; }

    // Paints the face: background, hub, the 60 dial points and the hour marks.
    void ConstruireCadran();
    void DessinerGraduations();
    void DessinerHeure(int heure, int minute, const QColor& couleur);
    void DessinerMinute(int minute, const QColor& couleur);
    void DessinerSeconde(int seconde, const QColor& couleur, const QColor& couleurPointe);

    // The hands drawn last (or to be overdrawn at the next tick).
    int HeurePrec() const { return m_heurePrec; }
    int MinutePrec() const { return m_minutePrec; }
    int SecondePrec() const { return m_secondePrec; }
    void MemoriserHeure(int heure, int minute, int seconde);

    // First half of a tick: the previous hands overdrawn in white.
    void EffacerAiguilles();
    // Second half: the hands at the remembered time.
    void DessinerAiguilles();

private:
    void carre(const QPoint& centre, int demiCote, const QColor& couleur);

    QImage m_image;
    Canevas m_canevas;
    GeometrieHorloge m_geometrie;
    int m_heurePrec = 0;
    int m_minutePrec = 0;
    int m_secondePrec = 0;
};
