#include "report/core/RapportPdf.h"

#include "journal/core/TableauMesures.h"
#include "platform/core/AccesFichiers.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {
// Fine enough for thin lines and small points.
constexpr int ResolutionPdf = 300;
} // namespace

ContenuRapport PreparerRapport(const TableauMesures& tableau, const PeriodeRapport& periode, const QDateTime& etabli,
                               const QString& journal, const OptionsRapport& options)
{
    ContenuRapport contenu;
    contenu.mesures = LireMesures(tableau, periode, etabli.date(), options.horsTension);
    contenu.statistiques = CalculerStatistiques(contenu.mesures, options.norme);
    contenu.graphe = PreparerGraphe(contenu.mesures.mesures, Seuils(options.norme));
    contenu.etabli = etabli;
    contenu.journal = journal;
    contenu.options = options;
    return contenu;
}

int NombrePagesListe(const ContenuRapport& contenu)
{
    if (!contenu.options.listeMesures)
        return 0;
    const int n = static_cast<int>(contenu.mesures.mesures.size());
    return (n + MesuresParPageListe - 1) / MesuresParPageListe;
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
        const int pages = NombrePagesListe(contenu);
        for (int k = 0; k < pages; ++k) {
            if (!pdf.newPage())
                return false;
            DessinerPageListe(peintre, contenu, k);
        }
        if (!peintre.end())
            return false;
    }
    return acces.remplacer(chemin, tampon.data()) == AccesFichiers::Ecriture::Reussie;
}
