#include "report/core/TextesRapport.h"

#include "platform/core/Arrondi.h"

QString TexteDixiemes(int dixiemes)
{
    const QString signe = dixiemes < 0 ? QStringLiteral("-") : QString();
    const int absolu = dixiemes < 0 ? -dixiemes : dixiemes;
    return signe + QString::number(absolu / 10) + QLatin1Char(',') + QString::number(absolu % 10);
}

QString TexteMoyenneEcart(const Resume& r)
{
    if (r.n == 0)
        return QStringLiteral("–");
    const std::optional<int> ecart = r.ecartTypeDixiemes();
    return TexteDixiemes(r.moyenneDixiemes()) + (ecart ? QStringLiteral(" ± ") + TexteDixiemes(*ecart) : QString());
}

QString TextePourcentage(int partie, int total)
{
    if (total <= 0)
        return QStringLiteral("–");
    return QString::number(Arrondir(100.0 * partie / total)) + QStringLiteral(" %");
}

QString TexteSeuil(const SeuilsNorme& seuils)
{
    return QStringLiteral("%1/%2 mmHg").arg(seuils.seuilMaxima()).arg(seuils.seuilMinima());
}

QString TexteVerdict(const Jugement& j, const SeuilsNorme& seuils, bool traite, const QString& depuis)
{
    const QString seuil = TexteSeuil(seuils);
    if (j.verdict == VerdictDomicile::Insuffisant)
        return QStringLiteral("Aucune mesure retenue ne porte à la fois Maxima et Minima : pas de moyenne à comparer "
                              "au seuil de ") +
               seuil + QLatin1Char('.');
    const QString moyenne =
        (j.surProtocole
             ? QStringLiteral("moyenne du protocole (premier jour écarté, %1 mesures)").arg(j.protocole.mesuresRetenues)
             : QStringLiteral("moyenne de %1 mesure%2 portant les deux pressions")
                   .arg(j.nbPaires)
                   .arg(j.nbPaires > 1 ? QStringLiteral("s") : QString())) +
        QStringLiteral(" : ") + TexteDixiemes(j.moyenneMaxima) + QStringLiteral(" / ") +
        TexteDixiemes(j.moyenneMinima) + QStringLiteral(" mmHg, ");
    const bool haut = j.verdict == VerdictDomicile::AuDessusSeuil;
    const QString position = haut ? QString(QStringLiteral("au seuil de ") + seuil + QStringLiteral(" ou au-dessus"))
                                  : QString(QStringLiteral("sous le seuil de ") + seuil);
    QString debut;
    if (!depuis.isEmpty())
        debut = QStringLiteral("Depuis le changement de traitement du ") + depuis + QStringLiteral(", ");
    else if (traite)
        debut = QStringLiteral("Sous traitement, ");
    if (traite || !depuis.isEmpty())
        return debut + moyenne + position +
               (haut ? QStringLiteral(" : pression artérielle non contrôlée à domicile d'après ces mesures ; l'avis "
                                      "revient au médecin.")
                     : QStringLiteral(" : pression artérielle contrôlée à domicile d'après ces mesures ; l'avis "
                                      "revient au médecin."));
    QString phrase = moyenne + position +
                     (haut ? QStringLiteral(" : ces mesures évoquent une hypertension à domicile, à confirmer par le "
                                            "médecin.")
                           : QStringLiteral(" : ces mesures n'évoquent pas d'hypertension à domicile ; l'avis revient "
                                            "au médecin."));
    phrase[0] = phrase[0].toUpper();
    return phrase;
}

QString TexteConfiance(const Jugement& j)
{
    if (!j.indicatif() || j.verdict == VerdictDomicile::Insuffisant)
        return {};
    QStringList raisons;
    if (j.peuDeMesures)
        raisons << QStringLiteral("%1 mesure%2 portant les deux pressions, moins que les %3 demandées")
                       .arg(j.nbPaires)
                       .arg(j.nbPaires > 1 ? QStringLiteral("s") : QString())
                       .arg(ProtocoleMesuresMin);
    if (j.protocoleNonRespecte)
        raisons << QStringLiteral("protocole de 7 jours non respecté (après le premier jour : %1 jour%2 et %3 "
                                  "mesure%4 ; il en faut %5 et %6)")
                       .arg(j.protocole.joursRetenus)
                       .arg(j.protocole.joursRetenus > 1 ? QStringLiteral("s") : QString())
                       .arg(j.protocole.mesuresRetenues)
                       .arg(j.protocole.mesuresRetenues > 1 ? QStringLiteral("s") : QString())
                       .arg(ProtocoleJoursMin)
                       .arg(ProtocoleMesuresMin);
    return QStringLiteral("Verdict indicatif seulement : ") + raisons.join(QStringLiteral(" ; ")) + QLatin1Char('.');
}

QString TexteProduits(const QStringList& produits)
{
    return produits.isEmpty() ? QStringLiteral("aucun produit") : produits.join(QStringLiteral(", "));
}

QString TextePente(double parSemaine, const QString& unite)
{
    const int dixiemes = Arrondir(parSemaine * 10.0);
    const QString signe = dixiemes > 0 ? QStringLiteral("+") : dixiemes < 0 ? QStringLiteral("−") : QString();
    return signe + TexteDixiemes(dixiemes < 0 ? -dixiemes : dixiemes) + QLatin1Char(' ') + unite +
           QStringLiteral(" par semaine");
}
