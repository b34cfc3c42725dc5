/*
 * Tracks the guided two-reading measurement from the number of readings the journal holds and the
 * wall time. Only the ends of the two countdowns are stored; etape derives the step on each call,
 * and restantes and texte build on it.
 */
#include "reminders/core/GuideMesure.h"

namespace {
// Gives minutes and two-digit seconds: 272 gives "4:32" and 65 gives "1:05".
QString Duree(int secondes)
{
    return QString::number(secondes / 60) + QLatin1Char(':') + QString::number(secondes % 60).rightJustified(2, u'0');
}
} // namespace

GuideMesure::GuideMesure(const QDateTime& debut, int faites) : m_faites(faites)
{
    // A reading already taken: the rest is behind, the second comes now.
    if (faites == 0)
        m_finRepos = debut.addSecs(ReposSecondes);
}

void GuideMesure::mesures(int faites, const QDateTime& maintenant)
{
    // An unchanged count is ignored, so a refresh against the same journal never restarts the
    // one-minute interval.
    if (faites == m_faites)
        return;
    // The interval starts only on the step from no reading to one; a jump from 0 to 2 goes
    // straight to Fini.
    if (m_faites == 0 && faites == 1)
        m_finIntervalle = maintenant.addSecs(IntervalleSecondes);
    m_faites = faites;
    // The first reading typed before the rest is over: the rest is over.
    m_finRepos = QDateTime();
}

void GuideMesure::passer()
{
    m_finRepos = QDateTime();
    m_finIntervalle = QDateTime();
}

GuideMesure::Etape GuideMesure::etape(const QDateTime& maintenant) const
{
    if (m_faites >= 2)
        return Etape::Fini;
    if (m_faites == 1)
        return m_finIntervalle.isValid() && maintenant < m_finIntervalle ? Etape::Intervalle : Etape::Seconde;
    return m_finRepos.isValid() && maintenant < m_finRepos ? Etape::Repos : Etape::Premiere;
}

int GuideMesure::restantes(const QDateTime& maintenant) const
{
    // The result is positive whenever a countdown is under way, since etape reports one only while
    // maintenant is before its end.
    switch (etape(maintenant)) {
    case Etape::Repos:
        return static_cast<int>(maintenant.secsTo(m_finRepos));
    case Etape::Intervalle:
        return static_cast<int>(maintenant.secsTo(m_finIntervalle));
    default:
        return 0;
    }
}

QString GuideMesure::texte(const QDateTime& maintenant) const
{
    switch (etape(maintenant)) {
    case Etape::Repos:
        return QStringLiteral("Repos : encore ") + Duree(restantes(maintenant));
    case Etape::Premiere:
        return QStringLiteral("Première mesure : maintenant");
    case Etape::Intervalle:
        return QStringLiteral("Deuxième mesure dans ") + Duree(restantes(maintenant));
    case Etape::Seconde:
        return QStringLiteral("Deuxième mesure : maintenant");
    case Etape::Fini:
        break;
    }
    return QStringLiteral("Les 2 mesures sont faites.");
}
