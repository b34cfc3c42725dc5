#pragma once

#include <QDateTime>
#include <QString>

// Measuring well, step by step: 5 minutes of rest, the first reading, one minute,
// the second. Each countdown can be skipped; the readings are those the journal
// holds for the half-day, however they were typed. Times are the wall clock's.
class GuideMesure {
public:
    static constexpr int ReposSecondes = 5 * 60;
    static constexpr int IntervalleSecondes = 60;
    enum class Etape { Repos, Premiere, Intervalle, Seconde, Fini };

    // Started at `debut`, the half-day holding `faites` readings already.
    GuideMesure(const QDateTime& debut, int faites);

    // The half-day now holds `faites` readings (the journal changed at `maintenant`).
    void mesures(int faites, const QDateTime& maintenant);
    // Skips the countdown under way.
    void passer();

    Etape etape(const QDateTime& maintenant) const;
    // Seconds left of the countdown under way; 0 without one.
    int restantes(const QDateTime& maintenant) const;
    // The step in one French line: "Repos : encore 4:32", "Première mesure : maintenant"...
    QString texte(const QDateTime& maintenant) const;

private:
    int m_faites = 0;
    QDateTime m_finRepos;      // invalid once skipped or not needed
    QDateTime m_finIntervalle; // set when the first reading comes
};

// The posture, in one line.
inline const QString ConseilsPosture =
    QStringLiteral("Assis, dos appuyé, pieds à plat, bras posé sur la table à hauteur du cœur, sans parler.");
