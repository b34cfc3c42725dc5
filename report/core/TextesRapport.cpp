/*
 * Turns the report's figures and judgement into French text: numbers in tenths with a decimal
 * comma, mean ± standard deviation, percentages, thresholds, counted nouns, and the sentences of
 * the verdict and of its reservations. TexteVerdict for a StatistiquesRapport reads the last
 * treatment change, the stop and the products of the current period, then hands them to the
 * detailed TexteVerdict. TexteReserves puts TexteConfiance's reasons, a note on a recent change
 * and a warning on the morning mean into one paragraph. No function keeps state; each only reads a
 * Jugement or StatistiquesRapport built elsewhere.
 */
#include "report/core/TextesRapport.h"

#include "platform/core/Arrondi.h"

// The sign is written apart and the digits come from the absolute value: -5 gives "-0,5", where -5
// / 10 and -5 % 10 would give "0,-5"; 1324 gives "132,4".
QString TexteDixiemes(int dixiemes)
{
    const QString signe = dixiemes < 0 ? QStringLiteral("-") : QString();
    const int absolu = dixiemes < 0 ? -dixiemes : dixiemes;
    return signe + QString::number(absolu / 10) + QLatin1Char(',') + QString::number(absolu % 10);
}

// With a single value only the mean is printed, since ecartTypeDixiemes gives none under 2 values.
QString TexteMoyenneEcart(const Resume& r)
{
    if (r.n == 0)
        return QStringLiteral("–");
    const std::optional<int> ecart = r.ecartTypeDixiemes();
    return TexteDixiemes(r.moyenneDixiemes()) + (ecart ? QStringLiteral(" ± ") + TexteDixiemes(*ecart) : QString());
}

// A total of zero or less gives a dash and avoids a division by zero; 1 of 3 gives 33.3 before
// Arrondir.
QString TextePourcentage(int partie, int total)
{
    if (total <= 0)
        return QStringLiteral("–");
    return QString::number(Arrondir(100.0 * partie / total)) + QStringLiteral(" %");
}

// Whole mmHg from the guideline, the Maxima threshold first.
QString TexteSeuil(const SeuilsNorme& seuils)
{
    return QStringLiteral("%1/%2 mmHg").arg(seuils.seuilMaxima()).arg(seuils.seuilMinima());
}

// Only n above 1 takes the plural, so 0 and 1 take the singular, as in French.
QString Pluriel(int n, const QString& singulier, const QString& pluriel)
{
    return QString::number(n) + QLatin1Char(' ') + (n > 1 ? pluriel : singulier);
}

// The class name is lowered at its first letter so that it reads inside a sentence.
QString NomClasseMoyenne(const Jugement& j, const SeuilsNorme& seuils)
{
    QString nom = QString::fromUtf8(seuils.classes[static_cast<size_t>(j.classe)].nom);
    nom[0] = nom[0].toLower();
    return nom;
}

namespace {
// The readings of the last days of measurement, when an older protocol left the verdict to them.
QString Recentes(const Jugement& j)
{
    // Empty unless an older protocol left the verdict to the recent days, so callers may append it
    // every time.
    if (!j.protocoleAncien || !j.depuisJour)
        return {};
    return QStringLiteral(" des %1 derniers jours de mesure (depuis le %2)")
        .arg(JoursRecents)
        .arg(j.depuisJour->toString(QStringLiteral("dd/MM/yyyy")));
}
} // namespace

// Builds the sentence from an opening set by the treatment situation, the mean and where it was
// taken, its place against the threshold, then an ending that differs for treated and untreated
// readings.
QString TexteVerdict(const Jugement& j, const SeuilsNorme& seuils, bool traite, const QString& depuis, bool arret,
                     bool autresProduits)
{
    const QString seuil = TexteSeuil(seuils);
    if (j.verdict == VerdictDomicile::Insuffisant)
        return QStringLiteral("Aucune mesure retenue ne porte à la fois Maxima et Minima : pas de moyenne à comparer "
                              "au seuil de ") +
               seuil + QLatin1Char('.');
    // Cases in order: stopped with only products that are not treatments, stopped with none, a
    // change of treatment, then treated with no change shown; an empty `depuis` means no change is
    // named.
    QString debut;
    if (arret && !depuis.isEmpty() && autresProduits)
        debut = QStringLiteral("Depuis le ") + depuis +
                QStringLiteral(", aucun traitement de la tension n'est noté (seulement des produits qui n'en sont "
                               "pas) ; ");
    else if (arret && !depuis.isEmpty())
        debut = QStringLiteral("Depuis le ") + depuis +
                QStringLiteral(", aucun produit n'est noté (traitement arrêté, ou produits non saisis, par exemple "
                               "des mesures importées d'un appareil) ; ");
    else if (!depuis.isEmpty())
        debut = QStringLiteral("Depuis le changement de traitement du ") + depuis + QStringLiteral(", ");
    else if (traite)
        debut = QStringLiteral("Sous traitement, ");
    const QString valeurs = TexteDixiemes(j.moyenneMaxima) + QStringLiteral(" / ") + TexteDixiemes(j.moyenneMinima) +
                            QStringLiteral(" mmHg");
    // A verdict below 12 readings or 3 days: the mean is given only as information, with "Pas de
    // verdict" when no opening was chosen.
    if (j.tropPeu()) {
        QString phrase = (debut.isEmpty() ? QStringLiteral("Pas de verdict, ") : debut) +
                         QStringLiteral("trop peu de mesures pour conclure : ") +
                         Pluriel(j.nbPaires, QStringLiteral("mesure"), QStringLiteral("mesures")) +
                         QStringLiteral(" portant les deux pressions") + Recentes(j) + QStringLiteral(" sur ") +
                         Pluriel(j.nbJoursPaires, QStringLiteral("jour"), QStringLiteral("jours")) +
                         QStringLiteral(", il en faut au moins %1 sur %2 jours ; leur moyenne, ")
                             .arg(ConclusionMesuresMin)
                             .arg(ConclusionJoursMin) +
                         valeurs + QStringLiteral(", est donnée à titre d'information.");
        return phrase;
    }
    // On the protocol, both of its days are read without a test, so `surProtocole` must only be
    // set with `premierJour` and `dernierJour` both holding a date.
    const QString moyenne =
        (j.surProtocole
             ? QString(QStringLiteral("moyenne du protocole du ") +
                       j.protocole.premierJour->toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" au ") +
                       j.protocole.dernierJour->toString(QStringLiteral("dd/MM/yyyy")) +
                       QStringLiteral(" (premier jour écarté, %1 mesures)").arg(j.protocole.mesuresRetenues))
             : QString(QStringLiteral("moyenne de ") +
                       Pluriel(j.nbPaires, QStringLiteral("mesure"), QStringLiteral("mesures")) +
                       QStringLiteral(" portant les deux pressions") + Recentes(j))) +
        QStringLiteral(" : ") + valeurs + QStringLiteral(", ");
    const bool haut = j.verdict == VerdictDomicile::AuDessusSeuil;
    const QString position = (haut ? QString(QStringLiteral("au seuil de ") + seuil + QStringLiteral(" ou au-dessus"))
                                   : QString(QStringLiteral("sous le seuil de ") + seuil)) +
                             QStringLiteral(" (classe ") + NomNorme(seuils.norme) + QStringLiteral(" : ") +
                             NomClasseMoyenne(j, seuils) + QLatin1Char(')');
    // Treated and not stopped: the opening is never empty here. Under the threshold after a recent
    // change the pressure only "seems" controlled.
    if (traite && !arret)
        return debut + moyenne + position +
               (haut ? QStringLiteral(" : pression artérielle non contrôlée à domicile d'après ces mesures ; l'avis "
                                      "revient au médecin.")
                : j.changementRecentJours
                    ? QStringLiteral(" : la pression artérielle semble contrôlée, à confirmer ; l'avis revient "
                                     "au médecin.")
                    : QStringLiteral(" : pression artérielle contrôlée à domicile d'après ces mesures ; l'avis "
                                     "revient au médecin."));
    // Untreated or stopped: with no opening the sentence begins with "moyenne", hence the capital
    // put on its first letter.
    QString phrase = debut + moyenne + position +
                     (haut ? QStringLiteral(" : ces mesures évoquent une hypertension à domicile, à confirmer par le "
                                            "médecin.")
                           : QStringLiteral(" : ces mesures n'évoquent pas d'hypertension à domicile ; l'avis revient "
                                            "au médecin."));
    phrase[0] = phrase[0].toUpper();
    return phrase;
}

// No change date when there is no change or when the judgement fell back on every reading, since
// the verdict is then not on the current period alone.
QString TexteVerdict(const StatistiquesRapport& s)
{
    const QString depuis = s.changements.isEmpty() || s.jugementSurToutes ? QString() : s.changements.back().date;
    const bool autres = !s.periodesTraitement.empty() && s.periodesTraitement.back().autresProduits;
    return TexteVerdict(s.jugement, Seuils(s.norme), s.traite, depuis, s.traitementArrete, autres);
}

// Nothing when the verdict is firm, missing, or already worded by TexteVerdict as too few
// readings.
QString TexteConfiance(const Jugement& j)
{
    if (!j.indicatif() || j.verdict == VerdictDomicile::Insuffisant || j.tropPeu())
        return {};
    QStringList raisons;
    if (j.peuDeMesures)
        raisons
            << Pluriel(j.nbPaires, QStringLiteral("mesure"), QStringLiteral("mesures")) +
                   QStringLiteral(" portant les deux pressions, moins que les %1 demandées").arg(ProtocoleMesuresMin);
    if (j.protocoleAncien)
        raisons << QStringLiteral("protocole ancien du ") +
                       j.protocole.premierJour->toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" au ") +
                       j.protocole.dernierJour->toString(QStringLiteral("dd/MM/yyyy")) +
                       QStringLiteral(", plus de %1 jours avant la dernière mesure ; verdict sur les mesures des %2 "
                                      "derniers jours de mesure")
                           .arg(ProtocoleRecentJours)
                           .arg(JoursRecents);
    // Without a first day no series was found; else the counts after the first day are set against
    // the 3 days and 12 readings required.
    if (j.protocoleNonRespecte) {
        QString raison = QStringLiteral("protocole de 7 jours non respecté (");
        if (!j.protocole.premierJour)
            raison += QStringLiteral("aucun jour avec des mesures le matin et le soir");
        else
            raison += QStringLiteral("après le premier jour : ") +
                      Pluriel(j.protocole.joursMatinEtSoirRetenus, QStringLiteral("jour"), QStringLiteral("jours")) +
                      QStringLiteral(" avec matin et soir et ") +
                      Pluriel(j.protocole.mesuresRetenues, QStringLiteral("mesure"), QStringLiteral("mesures")) +
                      QStringLiteral(" ; il en faut %1 et %2").arg(ProtocoleJoursMin).arg(ProtocoleMesuresMin);
        raisons << raison + QLatin1Char(')');
    }
    QString texte =
        QStringLiteral("Verdict indicatif seulement : ") + raisons.join(QStringLiteral(" ; ")) + QLatin1Char('.');
    // The first day left out is added after the reasons, as a separate sentence.
    if (j.premierJourEcarte)
        texte += QStringLiteral(" Premier jour de mesure (%1) écarté, comme le veut le protocole.")
                     .arg(j.premierJourEcarte->toString(QStringLiteral("dd/MM/yyyy")));
    return texte;
}

QString TexteProduits(const QStringList& produits)
{
    return produits.isEmpty() ? QStringLiteral("aucun produit") : produits.join(QStringLiteral(", "));
}

QString TextePente(double parSemaine, const QString& unite)
{
    // The slope is taken in tenths before rounding: -1.26 gives -12.6, and only its absolute value
    // reaches TexteDixiemes, so the sign, a minus sign or "+", is written once and zero has none.
    const int dixiemes = Arrondir(parSemaine * 10.0);
    const QString signe = dixiemes > 0 ? QStringLiteral("+") : dixiemes < 0 ? QStringLiteral("−") : QString();
    return signe + TexteDixiemes(dixiemes < 0 ? -dixiemes : dixiemes) + QLatin1Char(' ') + unite +
           QStringLiteral(" par semaine");
}

QString TexteReserves(const StatistiquesRapport& s)
{
    const Jugement& j = s.jugement;
    QStringList phrases;
    const QString confiance = TexteConfiance(j);
    if (!confiance.isEmpty())
        phrases << confiance;
    // With no verdict TexteConfiance is itself empty, so the result is an empty string.
    if (j.verdict == VerdictDomicile::Insuffisant)
        return phrases.join(QLatin1Char(' '));
    // The time a treatment takes to act says nothing of readings noted without products.
    if (j.changementRecentJours && !s.jugementSurToutes && !s.traitementArrete)
        phrases << QStringLiteral("Verdict sur un changement récent (il y a ") +
                       Pluriel(*j.changementRecentJours, QStringLiteral("jour"), QStringLiteral("jours")) +
                       QStringLiteral(") : l'effet d'un traitement se juge après 2 à 4 semaines.");
    const SeuilsNorme& seuils = Seuils(s.norme);
    // Compared in tenths, each threshold times 10: a morning Maxima of 135.2 against a threshold
    // of 135 is 1352 ≥ 1350. Either pressure alone is enough to raise the warning.
    if (j.verdict == VerdictDomicile::SousSeuil && j.maximaMatin.n > 0) {
        const int maxima = j.maximaMatin.moyenneDixiemes();
        const int minima = j.minimaMatin.moyenneDixiemes();
        if (maxima >= seuils.seuilMaxima() * 10 || minima >= seuils.seuilMinima() * 10)
            phrases << QStringLiteral("Moyenne sous le seuil, mais la moyenne du matin (") + TexteDixiemes(maxima) +
                           QLatin1Char('/') + TexteDixiemes(minima) + QStringLiteral(") atteint ") +
                           TexteSeuil(seuils) + QStringLiteral(" : hypertension du matin possible.");
    }
    return phrases.join(QLatin1Char(' '));
}
