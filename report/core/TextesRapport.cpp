#include "report/core/TextesRapport.h"

#include "platform/core/Arrondi.h"

QString TexteDixiemes(int dixiemes)
{
    const QString signe = dixiemes < 0 ? QStringLiteral("-") : QString();
    const int absolu = dixiemes < 0 ? -dixiemes : dixiemes;
    return signe + QString::number(absolu / 10) + QLatin1Char(',') + QString::number(absolu % 10);
}

QString TextePourcentage(int partie, int total)
{
    if (total <= 0)
        return QStringLiteral("–");
    return QString::number(Arrondir(100.0 * partie / total)) + QStringLiteral(" %");
}

QString TexteVerdict(VerdictDomicile verdict)
{
    switch (verdict) {
    case VerdictDomicile::AuDessusSeuil:
        return QStringLiteral("Moyenne à domicile au seuil de 135/85 mmHg ou au-dessus : ces mesures évoquent "
                              "une hypertension à domicile, à confirmer par le médecin.");
    case VerdictDomicile::SousSeuil:
        return QStringLiteral("Moyennes à domicile sous le seuil de 135/85 mmHg : ces mesures n'évoquent pas "
                              "d'hypertension à domicile ; l'avis revient au médecin.");
    case VerdictDomicile::Insuffisant:
        break;
    }
    return QStringLiteral("Aucune mesure de la période ne porte à la fois Maxima et Minima : pas de moyenne "
                          "à comparer au seuil de 135/85 mmHg.");
}

QString TexteProduits(const QStringList& produits)
{
    return produits.isEmpty() ? QStringLiteral("aucun produit") : produits.join(QStringLiteral(", "));
}
