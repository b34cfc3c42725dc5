#pragma once

#include "graphs/core/PositionFenetre.h"
#include "graphs/core/Series.h"

#include <QCheckBox>
#include <QDialog>
#include <QToolButton>

#include <array>
#include <vector>

class DessinSeries;
class ImageGraphe;
class QFrame;
class QLabel;
class QLineEdit;
class TableauMesures;
struct Contexte;

// What the combined graph and the separate graphs windows share: the window of
// readings and the buttons that move it, the heading of controls over the first
// picture (dates and numbers of the first and last rows, mouse read-out, count of
// missing values, navigation, copy, exit, smoothing), the evaluation panels, the
// position bar, and the steps of a redraw. Each window adds its pictures, what it
// draws into them and the controls of its own.
class FenetreGraphe : public QDialog {
    Q_OBJECT
public:
    // Runs each time the window is shown: opens on the window ending at the current row.
    virtual void FormShow();
    // Draws the window of readings that ends at row P (at least 186).
    virtual void Redessiner(int P);
    void DessinerFond();
    Lectures LireSeries();
    void DessinerCourbes(const Lectures& lectures);
    void DessinerEvaluation();

    const PositionFenetre& position() const { return m_position; }
    int EvalDeb(int serie) const { return m_evalDeb[static_cast<size_t>(serie)]; }
    int EvalFin(int serie) const { return m_evalFin[static_cast<size_t>(serie)]; }

public Q_SLOTS:
    // The buttons both windows name alike: first window, return, copy.
    void SpDebutClick();
    void SpFinClick();
    void SpeedButton1Click();

protected:
    // Which of the two windows: they lay out the shared controls each in its own way.
    enum class Modele { Combine, Separe };

    // A fixed window with its name, caption, client size and the 13-pixel Cambria
    // its layout was designed around.
    FenetreGraphe(Modele modele, const QString& nom, const QString& titre, QSize client, const TableauMesures& tableau,
                  const Contexte& contexte, QWidget* parent);

    // The pictures' drawing, owned by each window.
    virtual DessinSeries& dessin() = 0;
    void showEvent(QShowEvent* evenement) override;

    // The cream panel filling the client area, with a lowered bevel of the given width.
    QFrame* creerPanneauClient(const QString& nom, int biseau);
    // A picture of the drawing, placed before the controls that lie over it.
    ImageGraphe* creerImage(const QImage& image, const QString& nom, QWidget* parent, QPoint coin);
    // The heading's controls, in `parent` at this window's places.
    void construireEntete(QWidget* parent);
    // A series' evaluation: its label and its panel PaEvMax, PaEvMin or PaEvPulse.
    QLabel* creerEvaluation(QWidget* parent, int serie, const QString& nom, const QString& texte, QPoint place,
                            QPoint coin);
    // The position bar PaPos and its cursor.
    void construireBarrePosition(QWidget* parent, QPoint coin);
    QToolButton* boutonCopie() const { return m_copie; }

    // The designed handlers of a window, tied to the heading's buttons and box.
    template <class Fenetre> struct Gestionnaires {
        std::array<void (Fenetre::*)(), 6> navigation; // left to right
        void (Fenetre::*sortie)();
        void (Fenetre::*lissage)();
    };
    template <class Fenetre> void connecterEntete(Fenetre* fenetre, const Gestionnaires<Fenetre>& g)
    {
        for (size_t k = 0; k < m_navigation.size(); ++k)
            connect(m_navigation[k], &QToolButton::clicked, fenetre, g.navigation[k]);
        connect(m_copie, &QToolButton::clicked, fenetre, &FenetreGraphe::SpeedButton1Click);
        connect(m_sortie, &QToolButton::clicked, fenetre, g.sortie);
        connect(m_ckLissage, &QCheckBox::toggled, fenetre, g.lissage);
    }

    // Moves the window of readings and draws it.
    void reculer(int n);
    void avancer(int n);
    // Draws the same window again (smoothing switched).
    void redessinerSurPlace();
    // PaXY for the mouse at abscissa x over a picture, where the value under it is `valeur`.
    void afficherSouris(int x, int valeur);

    const TableauMesures& m_tableau;
    const Contexte& m_contexte;
    PositionFenetre m_position;
    int m_lgDeb = 1;
    int m_lgFin = 186;
    int m_nbZeros = 0;
    std::array<int, NbSeries + 1> m_evalDeb{};
    std::array<int, NbSeries + 1> m_evalFin{};

    QLabel* m_paZ = nullptr;
    QLabel* m_paT = nullptr;

private:
    const Modele m_modele;
    std::vector<ImageGraphe*> m_images;
    QLineEdit* m_edDeb = nullptr;
    QLineEdit* m_edFin = nullptr;
    QLabel* m_paLgDeb = nullptr;
    QLabel* m_paLgFin = nullptr;
    QLabel* m_paXY = nullptr;
    std::array<QToolButton*, 6> m_navigation{};
    QToolButton* m_copie = nullptr;
    QToolButton* m_sortie = nullptr;
    QCheckBox* m_ckLissage = nullptr;
    std::array<QLabel*, NbSeries + 1> m_paEval{}; // PaEvMax, PaEvMin, PaEvPulse at 1..3
    QLabel* m_paPos = nullptr;
    QLabel* m_paCurseur = nullptr;
};
