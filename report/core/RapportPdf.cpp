#include "report/core/RapportPdf.h"

#include "journal/core/TableauMesures.h"
#include "platform/core/AccesFichiers.h"
#include "report/core/GrapheRapport.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {
// Fine enough for the 800-pixel graph to keep its single-pixel lines.
constexpr int ResolutionPdf = 300;

QString TexteDateHeure(const TableauMesures& tableau, int ligne)
{
    return QString(tableau.cellule(TableauMesures::ColDate, ligne) + QLatin1Char(' ') +
                   tableau.cellule(TableauMesures::ColHeure, ligne))
        .trimmed();
}

// Date and time of the first (pas 1) or last (pas -1) non-empty row between two rows.
QString TexteExtremite(const TableauMesures& tableau, int depuis, int jusqua, int pas)
{
    for (int ligne = depuis; ligne != jusqua + pas; ligne += pas)
        if (!tableau.estLigneVide(ligne))
            return TexteDateHeure(tableau, ligne);
    return QString();
}
} // namespace

ContenuRapport PreparerRapport(const TableauMesures& tableau, const PeriodeRapport& periode, const QDateTime& etabli,
                               const QString& journal)
{
    ContenuRapport contenu;
    contenu.statistiques = CalculerStatistiques(tableau, periode);
    const StatistiquesRapport& s = contenu.statistiques;
    contenu.graphe = DessinerGrapheRapport(tableau, s.lgDebGraphe, s.tendances);
    contenu.etabli = etabli;
    contenu.journal = journal;
    contenu.debutGraphe = TexteExtremite(tableau, s.lgDebGraphe, s.lgFinGraphe, 1);
    contenu.finGraphe = TexteExtremite(tableau, s.lgFinGraphe, s.lgDebGraphe, -1);
    return contenu;
}

QString NomFichierRapport(const QDateTime& instant)
{
    return QStringLiteral("SyDiCardo-rapport-") + instant.toString(QStringLiteral("yyyyMMdd-HHmmss")) +
           QStringLiteral(".pdf");
}

bool EcrireRapportPdf(const QString& chemin, const ContenuRapport& contenu, const AccesFichiers& acces)
{
    // Drawn in memory, then written by the program's file layer: a disk that fills
    // up on the way is then seen, even on the last bytes.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setResolution(ResolutionPdf);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(QStringLiteral("SyDiCardo : rapport pour le médecin"));
        pdf.setCreator(QStringLiteral("SyDiCardo"));
        QPainter peintre;
        if (!peintre.begin(&pdf))
            return false;
        DessinerPageRapport(peintre, contenu);
        if (!peintre.end())
            return false;
    }
    return acces.remplacer(chemin, tampon.data()) == AccesFichiers::Ecriture::Reussie;
}
