#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class Horloge;
class QLabel;
class QTableWidget;
class TableauMesures;
struct ReglagesRappelsIni;

// The week of measurements, beside the main window and not modal: each day's morning
// and evening readings done and missing, as the journal holds them (a reading typed,
// imported or read from the cuff ticks its half-day as soon as it is in the table),
// what comes next and the week's mean so far by the report's rules.
class TWdProtocole : public QWidget {
    Q_OBJECT
public:
    // `rappels` are the settings as the file words them, read again at each update.
    TWdProtocole(const TableauMesures& tableau, const ReglagesRappelsIni& rappels, const Horloge& horloge,
                 QWidget* parent = nullptr);

    // Reads the week again from the journal, the settings and the clock.
    void actualiser();
    // The products that are not blood-pressure treatments, as the report's settings
    // say them at each update: they make no change of treatment in the week's mean.
    void setHorsTension(std::function<QStringList()> horsTension) { m_horsTension = std::move(horsTension); }
    // A line about the reminders themselves ("Aucun service de notification..."),
    // shown under the week until it is emptied.
    void setAvis(const QString& texte);

Q_SIGNALS:
    // "Mesurer maintenant": the guided measurement, from the week.
    void mesurerDemande();

private:
    void ajusterHauteur();

    const TableauMesures& m_tableau;
    const ReglagesRappelsIni& m_rappels;
    const Horloge& m_horloge;
    QLabel* m_lbTitre;
    QTableWidget* m_grille;
    QLabel* m_lbProchaine;
    QLabel* m_lbMoyenne;
    QLabel* m_lbAvis;
    bool m_aActualiser = false;
    std::function<QStringList()> m_horsTension;
};
