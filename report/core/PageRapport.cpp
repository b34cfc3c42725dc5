// The layout of the report's pages, in millimetres on an A4 page.

#include "report/core/RapportPdf.h"
#include "report/core/TextesRapport.h"

#include "graphs/core/Series.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {
// The page's colours. The three Fond… tints fill the verdict box by its outcome, and Rouge and
// Vert mark means at or above a threshold and under it.
const QColor Encre(0x1A, 0x1A, 0x1A);
const QColor Gris(0x5F, 0x5F, 0x5F);
const QColor BleuTitre(0x1F, 0x3A, 0x5F);
const QColor FondEntete(0xE6, 0xEC, 0xF4);
const QColor Filet(0xB0, 0xB8, 0xC4);
const QColor FondAuDessus(0xFB, 0xE1, 0xDE);
const QColor FondSous(0xE1, 0xF2, 0xE1);
const QColor FondInsuffisant(0xEE, 0xEE, 0xEE);
const QColor Vert(0x2E, 0x7D, 0x32);
const QColor Rouge(0xC6, 0x28, 0x28);

// From the lowest class to the highest, whatever their number.
QColor CouleurClasse(int k, int nb)
{
    // The first class always gets the first colour and the last class the last one. With four
    // classes each class keeps its own colour; with any other number every middle class takes the
    // third colour. For example, with three classes, k = 1 gets Couleurs[2].
    static const QColor Couleurs[] = {QColor(0x43, 0xA0, 0x47), QColor(0xFB, 0xC0, 0x2D), QColor(0xFB, 0x8C, 0x00),
                                      QColor(0xC6, 0x28, 0x28)};
    if (k == 0)
        return Couleurs[0];
    if (k == nb - 1)
        return Couleurs[3];
    return Couleurs[nb == 4 ? k : 2];
}

// A4 in millimetres; the usable width between the margins is 182 mm.
constexpr double LargeurPage = 210.0;
constexpr double HauteurPage = 297.0;
constexpr double Marge = 14.0;
constexpr double Largeur = LargeurPage - 2 * Marge;

QString Pluriel(int n, const char* singulier, const char* pluriel)
{
    // Converts the UTF-8 literals and hands them to the QString overload of Pluriel.
    return Pluriel(n, QString::fromUtf8(singulier), QString::fromUtf8(pluriel));
}

QString TexteDate(const std::optional<QDate>& date)
{
    // "?" stands for a missing date in every text built from it.
    return date ? date->toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("?");
}

// Drawing in millimetres on a device of any resolution.
class Page {
public:
    // m_parMm starts as device pixels per millimetre at the logical resolution, and m_echelle is
    // the device width over the width of an A4 page at that resolution. For example, an image 1000
    // px wide at 96 dpi gives 3.78 px/mm and an A4 width of 793.7 px, so the scale is 1.26 and 210
    // mm then spans the 1000 px.
    explicit Page(QPainter& peintre)
        : m_p(peintre), m_parMm(peintre.device()->logicalDpiX() / 25.4),
          m_echelle(peintre.device()->width() / (LargeurPage * m_parMm))
    {
        // A device narrower or wider than A4 at its resolution (an image) gets the page scaled to it.
        m_parMm *= m_echelle;
    }

    // Every coordinate the drawing functions take is in millimetres; only this and zone turn them
    // into device units.
    double mm(double v) const { return v * m_parMm; }
    QRectF zone(double x, double y, double l, double h) const { return {mm(x), mm(y), mm(l), mm(h)}; }

    // Sets the font and the pen colour together. cadre and trait replace the pen, so text drawn
    // after them needs a new call to police, or it takes the rule's colour.
    void police(double points, bool gras = false, const QColor& couleur = Encre, bool italique = false)
    {
        QFont f(QStringLiteral("Cambria"));
        // Point sizes follow the device's resolution; the scale keeps them in step with the page.
        f.setPointSizeF(points * m_echelle);
        f.setBold(gras);
        f.setItalic(italique);
        m_p.setFont(f);
        m_p.setPen(couleur);
    }

    // A silent page draws nothing: it lays the page out to learn what it cannot hold.
    void setMuette(bool muette) { m_muette = muette; }
    bool muette() const { return m_muette; }

    // Writes a text in a column; returns the height it took, in millimetres.
    double texte(double x, double y, double l, const QString& s, int drapeaux = Qt::AlignLeft)
    {
        // Text is always top-aligned and word-wrapped in a zone as tall as the page, so it is
        // never clipped; the height returned is what the text actually took.
        const int options = drapeaux | Qt::AlignTop | Qt::TextWordWrap;
        // The silent page measures with the same rectangle and options as the drawing, so the
        // heights laid out silently match the drawn ones.
        if (m_muette)
            return m_p.boundingRect(zone(x, y, l, HauteurPage), options, s).height() / m_parMm;
        QRectF occupe;
        m_p.drawText(zone(x, y, l, HauteurPage), options, s, &occupe);
        return occupe.height() / m_parMm;
    }
    // Height of one line of the current font, in millimetres.
    double hauteurLigne() const { return m_p.fontMetrics().lineSpacing() / m_parMm; }
    double hauteurTexte(double l, const QString& s) const
    {
        // Measures with the current font's metrics without drawing. It works the same on a silent
        // page and is what the layout uses to test whether a text fits.
        return m_p.fontMetrics().boundingRect(zone(0, 0, l, HauteurPage).toRect(), Qt::TextWordWrap, s).height() /
               m_parMm;
    }
    // One line in a cell. A text a little too long for it is written a little smaller
    // (down to 80 %: another font than the page's, wider, still fits); longer, it ends
    // with "…" inside the cell.
    void cellule(double x, double y, double l, double h, const QString& s, int drapeaux = Qt::AlignCenter)
    {
        if (m_muette)
            return;
        const QRectF r = zone(x, y, l, h);
        const QFont police = m_p.font();
        const qreal largeur = m_p.fontMetrics().horizontalAdvance(s);
        // A zero or negative point size means the font was not set in points, and then no
        // shrinking is tried. For example, a text 110 mm wide in a 100 mm cell is written at
        // max(0.8, 100/110 × 0.98) = 89 % of its size.
        if (largeur > r.width() && police.pointSizeF() > 0) {
            QFont reduite = police;
            reduite.setPointSizeF(police.pointSizeF() * std::max(0.8, r.width() / largeur * 0.98));
            m_p.setFont(reduite);
        }
        // The text is elided with the reduced font's metrics, so "…" is added only when even the
        // smaller text does not fit.
        m_p.drawText(r, drapeaux | Qt::AlignVCenter,
                     m_p.fontMetrics().elidedText(s, Qt::ElideRight, static_cast<int>(r.width())));
        // Restores the page's font, so the next cell starts from the size police set.
        m_p.setFont(police);
    }
    void fond(double x, double y, double l, double h, const QColor& couleur)
    {
        if (m_muette)
            return;
        m_p.fillRect(zone(x, y, l, h), couleur);
    }
    void cadre(double x, double y, double l, double h, const QColor& couleur)
    {
        if (m_muette)
            return;
        // Changes the pen and the brush, so any text after a frame needs police again.
        m_p.setPen(QPen(couleur, mm(0.25)));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawRect(zone(x, y, l, h));
    }
    void filet(double x1, double y, double x2, const QColor& couleur = Filet, double epaisseur = 0.25)
    {
        trait(x1, y, x2, y, couleur, epaisseur);
    }
    void trait(double x1, double y1, double x2, double y2, const QColor& couleur = Filet, double epaisseur = 0.25)
    {
        if (m_muette)
            return;
        m_p.setPen(QPen(couleur, mm(epaisseur)));
        m_p.drawLine(QPointF(mm(x1), mm(y1)), QPointF(mm(x2), mm(y2)));
    }
    QPainter& peintre() { return m_p; }
    double parMm() const { return m_parMm; }

private:
    QPainter& m_p;
    double m_parMm;
    double m_echelle;
    bool m_muette = false;
};

// Indexed by serie − 1 in the loops that run from SerieMaxi to SeriePulse.
const char* const NomsSeries[NbSeries] = {"Maxima", "Minima", "Pulsation"};

// A text wrapped in a column of width `l`, cut to `maxLignes` lines of the current
// font: what does not fit is replaced by "…", after the last whole word that fits.
QString CouperLignes(const Page& page, double l, const QString& texte, int maxLignes)
{
    // The limit allows maxLignes lines plus half a line, so rounding in the measured height does
    // not count as an extra line. For example, two lines of 3.5 mm give a limit of 8.75 mm.
    const double limite = (maxLignes + 0.5) * page.hauteurLigne();
    if (page.hauteurTexte(l, texte) <= limite)
        return texte;
    const QString fin = QStringLiteral("…");
    qsizetype bas = 0;
    qsizetype haut = texte.size();
    // Binary search over prefix lengths. bas is always a length whose text plus "…" fits, or 0,
    // and haut is an upper bound; the midpoint is rounded up so that bas always advances and the
    // loop ends.
    while (bas < haut) { // the longest prefix that fits with its mark
        const qsizetype milieu = (bas + haut + 1) / 2;
        if (page.hauteurTexte(l, texte.left(milieu) + fin) <= limite)
            bas = milieu;
        else
            haut = milieu - 1;
    }
    qsizetype coupe = bas;
    // Cuts back to the last space only when the cut would split a word and that space lies past
    // half the prefix. For example, with bas = 40 inside a word and a space at 33, the cut is at
    // 33; with the space at 15, the word is cut instead.
    const qsizetype blanc = texte.lastIndexOf(QLatin1Char(' '), bas);
    if (blanc > bas / 2 && bas < texte.size() && !texte.at(bas).isSpace())
        coupe = blanc;
    QString debut = texte.left(coupe);
    // Trailing blanks, commas and semicolons are removed so that "…" follows a word and not a
    // separator.
    while (!debut.isEmpty() &&
           (debut.back().isSpace() || debut.back() == QLatin1Char(',') || debut.back() == QLatin1Char(';')))
        debut.chop(1);
    return debut + fin;
}

QString TexteLigneDate(const QString& date, int ligne)
{
    // "ligne 7, sans date" when the date cell is empty, else "ligne 7, 05/03/2024".
    return date.isEmpty() ? QStringLiteral("ligne %1, sans date").arg(ligne)
                          : QStringLiteral("ligne %1, %2").arg(ligne).arg(date);
}

// Like the period, verdict and table sections, it takes the top y and returns the y below what it
// drew; the two-column and later sections return their height instead.
double DessinerEntete(Page& page, const ContenuRapport& c, double y)
{
    page.police(16, true, BleuTitre);
    page.texte(Marge, y, Largeur, QStringLiteral("Relevé de pression artérielle à domicile"));
    page.police(9, false, Gris);
    // Written on the title's line, smaller and aligned right; its height is not added.
    page.texte(Marge, y + 1.5, Largeur, QStringLiteral("SyDiCardo"), Qt::AlignRight);
    // The title line takes a fixed 8 mm, whatever the height returned for it.
    y += 8;
    const IdentitePatient& patient = c.options.patient;
    if (!patient.estVide()) {
        QStringList parts;
        if (!patient.nom.trimmed().isEmpty())
            parts << patient.nom.trimmed();
        if (patient.naissance.isValid()) {
            QString naissance = QStringLiteral("né(e) le ") + patient.naissance.toString(QStringLiteral("dd/MM/yyyy"));
            // The age on the day the report is made.
            const QDate jour = c.etabli.date();
            // Years between the birth and the report's day, less one when the birthday has not yet
            // come that year. For example, born 15/06/1980 with a report on 10/03/2024 gives 44 −
            // 1 = 43.
            int age = jour.year() - patient.naissance.year();
            if (jour.month() < patient.naissance.month() ||
                (jour.month() == patient.naissance.month() && jour.day() < patient.naissance.day()))
                --age;
            // The age is left out when the report's date is invalid or the birth date is after it
            // (a negative age).
            if (jour.isValid() && age >= 0)
                naissance += QStringLiteral(" (") + Pluriel(age, "an", "ans") + QLatin1Char(')');
            parts << naissance;
        }
        page.police(11, true);
        y += page.texte(Marge, y, Largeur, QStringLiteral("Patient : ") + parts.join(QStringLiteral(", "))) + 0.5;
    }
    page.police(9, false, Gris);
    // The subtitle gives the report's date and time, then the journal's name when there is one,
    // then the guideline and its home threshold.
    QString sous = QStringLiteral("Rapport pour le médecin, établi le ") +
                   c.etabli.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm"));
    if (!c.journal.isEmpty())
        sous += QStringLiteral(", d'après le journal « ") + c.journal + QStringLiteral(" »");
    sous += QStringLiteral(". Classification : ") + NomNorme(c.options.norme) +
            QStringLiteral(", seuils des mesures à domicile (hypertension à partir de ") +
            TexteSeuil(Seuils(c.options.norme)) + QStringLiteral(").");
    y += page.texte(Marge, y, Largeur, sous) + 1;
    page.filet(Marge, y, Marge + Largeur, BleuTitre, 0.4);
    return y + 2;
}

double DessinerPeriode(Page& page, const ContenuRapport& c, double y)
{
    const StatistiquesRapport& s = c.statistiques;
    const PeriodeRapport& p = s.periode;
    const QString lignes = QStringLiteral("lignes %1 à %2 du journal").arg(p.lgDeb).arg(p.lgFin);
    const QString mesures = s.premiereDate ? QStringLiteral("du ") + TexteDate(s.premiereDate) +
                                                 QStringLiteral(" au ") + TexteDate(s.derniereDate)
                                           : QStringLiteral("sans date lisible");
    QString periode;
    // With both requested bounds known, the requested dates come first and then the dates of the
    // readings found; otherwise only the readings' dates and rows are given.
    if (p.du && p.au)
        periode = QStringLiteral("Période demandée du ") + TexteDate(p.du) + QStringLiteral(" au ") + TexteDate(p.au) +
                  QStringLiteral(" ; mesures ") + mesures + QStringLiteral(", ") + lignes + QLatin1Char('.');
    else
        periode = QStringLiteral("Mesures ") + mesures + QStringLiteral(", ") + lignes +
                  QStringLiteral(" (les 186 lignes jusqu'à la ligne courante).");

    QString nombres = Pluriel(s.nbMesures, "mesure", "mesures") + QStringLiteral(" : ") + QString::number(s.nbMatin) +
                      QStringLiteral(" le matin (4 h – 11 h 59), ") + QString::number(s.nbSoir) +
                      QStringLiteral(" le soir (18 h – 3 h 59), ") + QString::number(s.nbApresMidi) +
                      QStringLiteral(" l'après-midi");
    // The counts of readings without a moment, readings left out and doubtful dates are appended
    // only when they are not zero.
    if (s.nbNonDatees > 0)
        nombres += QStringLiteral(", ") + QString::number(s.nbNonDatees) +
                   QStringLiteral(" sans date ou heure lisible (hors matin et soir)");
    if (!s.implausibles.empty())
        nombres += QStringLiteral(", ") + QString::number(s.implausibles.size()) +
                   QStringLiteral(" écartée%1 (valeurs non plausibles)")
                       .arg(s.implausibles.size() > 1 ? QStringLiteral("s") : QString());
    if (!s.datesDouteuses.empty())
        nombres += QStringLiteral(", ") + QString::number(s.datesDouteuses.size()) +
                   QStringLiteral(" à date douteuse (hors du graphe, du protocole et des périodes de traitement)");
    // manquantes holds the missing Maxima, Minima and Pulsation counts in that order.
    nombres += QStringLiteral(". Valeurs manquantes : Maxima %1, Minima %2, Pulsation %3.")
                   .arg(s.manquantes[0])
                   .arg(s.manquantes[1])
                   .arg(s.manquantes[2]);

    page.police(10, true);
    y += page.texte(Marge, y, Largeur, periode);
    page.police(9);
    y += page.texte(Marge, y + 0.5, Largeur, nombres) + 0.5;
    // Shown in red only when readings dated after the report's day were kept, that is when most of
    // them were after it.
    if (s.nbApresRapport > 0) {
        page.police(9, true, Rouge);
        y += page.texte(Marge, y + 0.5, Largeur,
                        QStringLiteral("La date du rapport (horloge de l'ordinateur, %1) précède %2 : vérifiez "
                                       "l'horloge.")
                            .arg(c.etabli.date().toString(QStringLiteral("dd/MM/yyyy")),
                                 Pluriel(s.nbApresRapport, "mesure", "mesures"))) +
             0.5;
    }
    return y + 2.5;
}

double DessinerVerdict(Page& page, const ContenuRapport& c, double y)
{
    const StatistiquesRapport& s = c.statistiques;
    const Jugement& j = s.jugement;
    const QString verdict = TexteVerdict(s);
    const QString confiance = TexteReserves(s);
    // Too few readings to conclude: a neutral box, whatever the mean.
    const VerdictDomicile teinte = j.tropPeu() ? VerdictDomicile::Insuffisant : j.verdict;
    const QColor fond = teinte == VerdictDomicile::AuDessusSeuil ? FondAuDessus
                        : teinte == VerdictDomicile::SousSeuil   ? FondSous
                                                                 : FondInsuffisant;
    page.police(10, true);
    // The box's height is measured before anything is drawn, with each text's own font: the
    // verdict plus 3 mm of padding, and the reserves plus 0.8 mm when there are any. This lets the
    // fill go under the text.
    double h = page.hauteurTexte(Largeur - 6, verdict) + 3;
    page.police(9, false, Encre, true);
    if (!confiance.isEmpty())
        h += page.hauteurTexte(Largeur - 6, confiance) + 0.8;
    // The fill first, then a 1.2 mm stripe down the left edge in the strong colour of the same
    // tint.
    page.fond(Marge, y, Largeur, h, fond);
    page.fond(Marge, y, 1.2, h,
              teinte == VerdictDomicile::AuDessusSeuil ? Rouge
              : teinte == VerdictDomicile::SousSeuil   ? Vert
                                                       : Gris);
    page.police(10, true);
    // yt is the bottom of the verdict, where the reserves begin.
    double yt = y + 1.5 + page.texte(Marge + 4, y + 1.5, Largeur - 6, verdict);
    if (!confiance.isEmpty()) {
        page.police(9, false, Encre, true);
        page.texte(Marge + 4, yt + 0.8, Largeur - 6, confiance);
    }
    return y + h + 3;
}

double DessinerTableauValeurs(Page& page, const StatistiquesRapport& s, double y)
{
    const SeuilsNorme& seuils = Seuils(s.norme);
    constexpr double LargeurTitre = 31.0;
    // The group columns share what the 31 mm title column leaves; with three groups each is about
    // 50.3 mm wide. The four fractions in Cases add up to 1.
    constexpr double LargeurGroupe = (Largeur - LargeurTitre) / NbGroupes;
    constexpr double Cases[4] = {0.14, 0.42, 0.22, 0.22};
    constexpr double HauteurLigne = 5.0;
    const char* const groupes[NbGroupes] = {"Toutes les mesures", "Matin (4 h – 11 h 59)", "Soir (18 h – 3 h 59)"};
    const char* const colonnes[4] = {"n", "moyenne ± é.-t.", "min.", "max."};
    const char* const unites[NbSeries] = {"Maxima (mmHg)", "Minima (mmHg)", "Pulsation (/min)"};
    // Pulsation's threshold of 0 turns its red and green colouring off below.
    const int seuilsSerie[NbSeries] = {seuils.seuilMaxima(), seuils.seuilMinima(), 0};

    // The left edge of cell k of group g, adding the fractions of the cells before it. For
    // example, g = 1 and k = 2 gives 14 + 31 + 50.3 + 0.56 × 50.3 ≈ 123.5 mm.
    const auto caseX = [&](int g, int k) {
        double x = Marge + LargeurTitre + g * LargeurGroupe;
        for (int i = 0; i < k; ++i)
            x += Cases[i] * LargeurGroupe;
        return x;
    };
    page.fond(Marge, y, Largeur, 2 * HauteurLigne, FondEntete);
    for (int g = 0; g < NbGroupes; ++g) {
        page.police(9, true);
        page.cellule(caseX(g, 0), y, LargeurGroupe, HauteurLigne, QString::fromUtf8(groupes[g]));
        page.police(7.5, false, Gris);
        for (int k = 0; k < 4; ++k)
            page.cellule(caseX(g, k), y + HauteurLigne, Cases[k] * LargeurGroupe, HauteurLigne,
                         QString::fromUtf8(colonnes[k]));
    }
    y += 2 * HauteurLigne;
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        page.filet(Marge, y, Marge + Largeur);
        page.police(9, true);
        page.cellule(Marge + 1.5, y, LargeurTitre - 2.5, HauteurLigne, QString::fromUtf8(unites[serie - 1]),
                     Qt::AlignLeft);
        for (int g = 0; g < NbGroupes; ++g) {
            // The pressures of the readings holding both, so that their means go together.
            const ResumeGroupe& groupe = s.groupe(static_cast<Groupe>(g));
            // Both pressures take the summaries of the readings holding both values; Pulsation
            // takes the summary of its whole series.
            const Resume& r = serie == SerieMaxi   ? groupe.maximaPaires
                              : serie == SerieMini ? groupe.minimaPaires
                                                   : groupe.serie(serie);
            const QString textes[4] = {QString::number(r.n), TexteMoyenneEcart(r),
                                       r.n > 0 ? QString::number(r.min) : QStringLiteral("–"),
                                       r.n > 0 ? QString::number(r.max) : QStringLiteral("–")};
            // A mean at or above the home threshold in red, under it in green.
            QColor couleur = Encre;
            // Means are held in tenths, hence the threshold × 10. A mean of 134.9 (1349) is green
            // against a threshold of 135 (1350), while 135.0 is red.
            if (r.n > 0 && seuilsSerie[serie - 1] > 0)
                couleur = r.moyenneDixiemes() >= seuilsSerie[serie - 1] * 10 ? Rouge : Vert;
            for (int k = 0; k < 4; ++k) {
                // The count in grey, the mean in bold in its threshold colour, and min and max in
                // ink.
                page.police(9, k == 1, k == 0 ? Gris : k == 1 ? couleur : Encre);
                page.cellule(caseX(g, k), y, Cases[k] * LargeurGroupe, HauteurLigne, textes[k]);
            }
        }
        y += HauteurLigne;
    }
    page.filet(Marge, y, Marge + Largeur);
    // Vertical rules at each group's left edge, five rows high: the two header rows and the three
    // series rows.
    for (int g = 0; g < NbGroupes; ++g)
        page.trait(caseX(g, 0), y - 5 * HauteurLigne, caseX(g, 0), y);

    const ResumeGroupe& e = s.groupe(Groupe::Ensemble);
    page.police(8, false, Gris);
    QString note = QStringLiteral("Moyenne en rouge : au seuil de %1 (Maxima) ou %2 (Minima) ou au-dessus ; en vert : "
                                  "en dessous. ")
                       .arg(seuils.seuilMaxima())
                       .arg(seuils.seuilMinima());
    // The paired means and the mean pulse pressure are noted only when at least one reading holds
    // both pressures.
    if (e.maximaPaires.n > 0)
        note +=
            QStringLiteral("Sur %1 portant les deux pressions : moyenne %2 / %3 mmHg, pression "
                           "pulsée moyenne %4 mmHg.")
                .arg(Pluriel(e.maximaPaires.n, "mesure", "mesures"))
                .arg(TexteDixiemes(e.maximaPaires.moyenneDixiemes()), TexteDixiemes(e.minimaPaires.moyenneDixiemes()),
                     TexteDixiemes(e.pressionPulsee.moyenneDixiemes()));
    const ResumeGroupe& matin = s.groupe(Groupe::Matin);
    const ResumeGroupe& soir = s.groupe(Groupe::Soir);
    if (matin.maximaPaires.n > 0 && soir.maximaPaires.n > 0) {
        const auto ecart = [](const Resume& a, const Resume& b) -> QString {
            // The signed difference in tenths, written as its sign and then its size. For example,
            // 1352 in the morning and 1298 in the evening give "+" and 54 tenths; equal means get
            // no sign.
            const int d = a.moyenneDixiemes() - b.moyenneDixiemes();
            return (d > 0   ? QStringLiteral("+")
                    : d < 0 ? QStringLiteral("−")
                            : QString()) +
                   TexteDixiemes(d < 0 ? -d : d);
        };
        note += QStringLiteral(" Écart des moyennes matin – soir : %1 / %2 mmHg.")
                    .arg(ecart(matin.maximaPaires, soir.maximaPaires), ecart(matin.minimaPaires, soir.minimaPaires));
    }
    // Readings holding one pressure only: their mean apart, marked as such.
    const auto seule = [&](int serie, const Resume& paires, const char* nom) {
        const Resume& tout = e.serie(serie);
        Resume r;
        r.n = tout.n - paires.n;
        r.somme = tout.somme - paires.somme;
        if (r.n > 0)
            note +=
                QStringLiteral(" %1 de %2 seule, hors du tableau : moyenne %3 mmHg.")
                    .arg(Pluriel(r.n, "mesure", "mesures"), QString::fromUtf8(nom), TexteDixiemes(r.moyenneDixiemes()));
    };
    seule(SerieMaxi, e.maximaPaires, "Maxima");
    seule(SerieMini, e.minimaPaires, "Minima");
    y += 0.8;
    y += page.texte(Marge, y, Largeur, note);
    return y + 3;
}

// Returns its height rather than a y, so that it and the protocol column can start at the same y,
// with the caller moving down by the taller of the two.
double DessinerClasses(Page& page, const StatistiquesRapport& s, double x, double y, double l)
{
    const SeuilsNorme& seuils = Seuils(s.norme);
    const ResumeGroupe& e = s.groupe(Groupe::Ensemble);
    // The total is the readings holding both pressures; every percentage of this column is taken
    // on it.
    const int total = e.maximaPaires.n;
    const double haut = y;
    constexpr double HauteurLigne = 4.6;
    page.police(10, true, BleuTitre);
    y += page.texte(x, y, l, QStringLiteral("Classes ") + NomNorme(s.norme) + QStringLiteral(" à domicile")) + 0.2;
    page.police(7.5, false, Gris);
    y += page.texte(x, y, l, QStringLiteral("mmHg ; la plus haute des classes des deux pressions l'emporte.")) + 0.8;
    const double lNom = 25, lLimites = 25, lNombre = 8, lPart = 10;
    // In an 88 mm column, the bar starts at x + 69 mm, after the name, limits, count and share,
    // and gets the remaining 19 mm, or at least 2 mm.
    const double xBarre = x + lNom + lLimites + lNombre + lPart + 1;
    const double lBarre = std::max(2.0, x + l - xBarre);
    for (int k = 0; k < seuils.nbClasses(); ++k) {
        const ClasseDomicile& classe = seuils.classes[static_cast<size_t>(k)];
        const int n = s.classes[static_cast<size_t>(k)];
        const QColor couleur = CouleurClasse(k, seuils.nbClasses());
        page.fond(x, y + 0.9, 1.6, HauteurLigne - 1.8, couleur);
        page.police(8.5, true);
        page.cellule(x + 2.5, y, lNom - 3, HauteurLigne, QString::fromUtf8(classe.nom), Qt::AlignLeft);
        page.police(8, false, Gris);
        page.cellule(x + lNom, y, lLimites, HauteurLigne, QString::fromUtf8(classe.limites), Qt::AlignLeft);
        page.police(8.5, true);
        page.cellule(x + lNom + lLimites, y, lNombre, HauteurLigne, QString::number(n), Qt::AlignRight);
        page.police(8, false, Gris);
        page.cellule(x + lNom + lLimites + lNombre, y, lPart, HauteurLigne, TextePourcentage(n, total), Qt::AlignRight);
        if (total > 0 && n > 0)
            page.fond(xBarre, y + 1.1, std::max(0.3, lBarre * n / total), HauteurLigne - 2.2, couleur);
        y += HauteurLigne;
        page.filet(x, y, x + l);
    }
    y += 1;
    page.police(8.5);
    const QString lignes[] = {
        QStringLiteral("À %1 ou plus : %2 sur %3, soit %4")
            .arg(TexteSeuil(seuils))
            .arg(e.nbAuSeuil)
            .arg(total)
            .arg(TextePourcentage(e.nbAuSeuil, total)),
        QStringLiteral("Hypertension systolique isolée (Maxima ≥ %1 et Minima < %2) : %3")
            .arg(seuils.seuilMaxima())
            .arg(seuils.seuilMinima())
            .arg(s.nbSystoliqueIsolee),
        QStringLiteral("Pression basse (Maxima < %1 ou Minima < %2) : %3")
            .arg(MaximaBasse)
            .arg(MinimaBasse)
            .arg(s.nbBasse),
        QStringLiteral("Pouls < %1 : %2 ; pouls > %3 : %4")
            .arg(PoulsLent)
            .arg(s.nbPoulsLent)
            .arg(PoulsRapide)
            .arg(s.nbPoulsRapide),
    };
    for (const QString& t : lignes)
        y += page.texte(x, y, l, t) + 0.2;
    return y - haut;
}

double DessinerProtocole(Page& page, const StatistiquesRapport& s, double x, double y, double l)
{
    const double haut = y;
    const Jugement& j = s.jugement;
    const Protocole& p = j.protocole;
    page.police(10, true, BleuTitre);
    y += page.texte(x, y, l, QStringLiteral("Protocole de mesure")) + 0.8;
    page.police(7.5, false, Gris);
    // After a change of treatment, the protocol is counted only on the readings since the last
    // change, whose date is given here.
    if (!s.changements.isEmpty()) {
        y += page.texte(x, y, l,
                        QStringLiteral("Sur les mesures depuis le dernier changement de traitement (") +
                            s.changements.back().date + QStringLiteral(").")) +
             0.5;
    }
    page.police(8.5);
    QStringList lignes;
    lignes << QStringLiteral("Jours de mesure : %1").arg(p.nbJours)
           << QStringLiteral("Jours avec au moins 2 mesures le matin et 2 le soir : %1").arg(p.nbJoursComplets);
    const QString serie = p.premierJour ? QStringLiteral("du ") + TexteDate(p.premierJour) + QStringLiteral(" au ") +
                                              TexteDate(p.dernierJour)
                                        : QString();
    // Four cases, in order: respected but too old, respected, not respected with a last series to
    // describe, and no day with both morning and evening readings.
    if (p.respecte() && j.protocoleAncien)
        lignes << QStringLiteral("Dernière série : protocole ancien ") + serie +
                      QStringLiteral(
                          " : respecté, mais plus de %1 jours avant la dernière mesure ; moyenne %2 / %3 mmHg")
                          .arg(ProtocoleRecentJours)
                          .arg(TexteDixiemes(p.maxima.moyenneDixiemes()), TexteDixiemes(p.minima.moyenneDixiemes()));
    else if (p.respecte())
        lignes << QStringLiteral("Protocole ") + serie +
                      QStringLiteral(" : respecté (premier jour écarté : %1, %2)")
                          .arg(Pluriel(p.joursRetenus, "jour", "jours"),
                               Pluriel(p.mesuresRetenues, "mesure", "mesures"))
               << QStringLiteral("Moyenne du protocole : %1 / %2 mmHg")
                      .arg(TexteDixiemes(p.maxima.moyenneDixiemes()), TexteDixiemes(p.minima.moyenneDixiemes()));
    else if (p.premierJour)
        lignes << QStringLiteral("Protocole de 7 jours : non respecté (dernière série ") + serie +
                      QStringLiteral(
                          ", premier jour écarté : %1 avec matin et soir, %2 ; il en faut au moins %3 et %4)")
                          .arg(Pluriel(p.joursMatinEtSoirRetenus, "jour", "jours"),
                               Pluriel(p.mesuresRetenues, "mesure", "mesures"))
                          .arg(ProtocoleJoursMin)
                          .arg(ProtocoleMesuresMin);
    else
        lignes << QStringLiteral(
            "Protocole de 7 jours : non respecté (aucun jour avec des mesures le matin et le soir)");
    for (const QString& t : lignes)
        y += page.texte(x, y, l, t) + 0.4;
    y += 1;
    page.police(7.5, false, Gris, true);
    y += page.texte(x, y, l,
                    QStringLiteral("Au domicile : 2 mesures le matin et 2 le soir pendant 7 jours ; le protocole est "
                                   "la dernière série de jours avec des mesures le matin et le soir (7 au plus ; deux "
                                   "jours sans mesure ne l'interrompent pas), sa moyenne écarte le premier jour. ") +
                        QString::fromUtf8(Seuils(s.norme).note));
    return y - haut;
}

double DessinerGraphe(Page& page, const ContenuRapport& c, double y, double hauteur, const QString& renvoiSemaines)
{
    const StatistiquesRapport& s = c.statistiques;
    const GrapheRapport& g = c.graphe;
    const double haut = y;
    page.police(10, true, BleuTitre);
    QString titre = QStringLiteral("Graphe de la période");
    // The graph's end is exclusive: the last day shown is the day before g.fin.
    if (!g.vide())
        titre += QStringLiteral(" : du ") +
                 QDate::fromJulianDay(static_cast<qint64>(g.debut)).toString(QStringLiteral("dd/MM/yyyy")) +
                 QStringLiteral(" au ") +
                 QDate::fromJulianDay(static_cast<qint64>(g.fin) - 1).toString(QStringLiteral("dd/MM/yyyy"));
    y += page.texte(Marge, y, Largeur, titre) + 0.8;

    constexpr double LargeurImage = 128.0;
    // An empty graph keeps its reserved height; only a grey sentence stands in its place.
    if (g.vide()) {
        page.police(9, false, Gris);
        page.texte(Marge, y, LargeurImage, QStringLiteral("Aucune mesure datée à placer sur le graphe."));
    } else {
        page.police(7);
        // The image is drawn only on a drawing page; on a silent page its area is still reserved
        // through `hauteur`.
        if (!page.muette())
            DessinerGrapheRapport(page.peintre(), page.zone(Marge, y, LargeurImage, hauteur), g, page.parMm());
    }

    // The right column starts at 146 mm and is 50 mm wide.
    const double x = Marge + LargeurImage + 4;
    const double l = Largeur - LargeurImage - 4;
    double yc = y;
    page.police(9, true);
    yc += page.texte(x, yc, l, QStringLiteral("Tendance")) + 0.2;
    page.police(7.5, false, Gris);
    // The trend's start, in fractional Julian days, is floored to the day it falls in.
    const QString base = g.debutTendance
                             ? QStringLiteral("moindres carrés sur les mesures du traitement actuel, depuis le ") +
                                   QDate::fromJulianDay(static_cast<qint64>(std::floor(*g.debutTendance)))
                                       .toString(QStringLiteral("dd/MM/yyyy"))
                             : QStringLiteral("moindres carrés sur les mesures, de la première à la dernière");
    yc += page.texte(x, yc, l, base) + 0.8;
    const char* const unites[NbSeries] = {"mmHg", "mmHg", "/min"};
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        const CourbeGraphe& courbe = g.courbes[static_cast<size_t>(serie - 1)];
        page.fond(x, yc + 1.3, 3, 1.4, CouleurSerie(serie));
        page.police(8.5, true);
        page.cellule(x + 4, yc, 15, 4, QString::fromUtf8(NomsSeries[serie - 1]), Qt::AlignLeft);
        page.police(8.5);
        // Each curve's slope per week, or "–" when that curve has no trend.
        page.cellule(x + 19.5, yc, l - 19.5, 4,
                     courbe.tendance ? TextePente(courbe.tendance->parSemaine(), QString::fromUtf8(unites[serie - 1]))
                                     : QStringLiteral("–"),
                     Qt::AlignLeft);
        yc += 4.2;
    }
    yc += 1.5;
    page.police(7.5, false, Encre);
    QString legende = QStringLiteral("Un point par mesure à sa date et son heure ; les mesures à plus de 2 jours "
                                     "d'écart ne sont pas reliées. Tirets : seuils ") +
                      NomNorme(s.norme) +
                      QStringLiteral(" à domicile (%1 Maxima, %2 Minima) ; pointillés : bases des autres classes. "
                                     "Trait plein foncé : tendance.")
                          .arg(g.seuilMaxima)
                          .arg(g.seuilMinima);
    if (!g.changementsTraitement.empty())
        legende += QStringLiteral(" Tirets violets verticaux : changement de traitement.");
    // The "–" is explained only when at least one curve lacks a trend.
    if (std::any_of(g.courbes.begin(), g.courbes.end(), [](const CourbeGraphe& c) { return !c.tendance; }))
        legende += QStringLiteral(" « – » : pas de tendance sur moins de %1 jours de mesures.")
                       .arg(static_cast<int>(JoursMinTendance));
    if (g.nbSansDate > 0)
        legende +=
            QStringLiteral(" %1 sans date lisible hors du graphe.").arg(Pluriel(g.nbSansDate, "mesure", "mesures"));
    if (g.nbDatesDouteuses > 0)
        legende +=
            QStringLiteral(" %1 à date douteuse hors du graphe.").arg(Pluriel(g.nbDatesDouteuses, "mesure", "mesures"));
    yc += page.texte(x, yc, l, legende);
    // When the weekly means are sent to another page, this bold line says so and gives their
    // number.
    if (!renvoiSemaines.isEmpty()) {
        page.police(7.5, true, Encre);
        yc += 0.8 + page.texte(x, yc + 0.8, l,
                               QStringLiteral("Moyennes de chaque semaine (%1) : ")
                                       .arg(Pluriel(static_cast<int>(s.semaines.size()), "semaine", "semaines")) +
                                   renvoiSemaines + QLatin1Char('.'));
    }
    // The section is at least as tall as the image, plus 3 mm, even when the right column is
    // shorter.
    return std::max(y + hauteur, yc) - haut + 3;
}

QString TexteValeurs(const MesureRapport& m)
{
    // A missing value shows as "–", so "80/–/70" keeps the three places.
    const auto v = [](const std::optional<int>& x) { return x ? QString::number(*x) : QStringLiteral("–"); };
    return TexteLigneDate(m.texteDate, m.ligne) + QStringLiteral(" : ") + v(m.maxima) + QLatin1Char('/') + v(m.minima) +
           QLatin1Char('/') + v(m.pulsation);
}

// "ligne 3, 05/03/2024 : 80/120/70 ; …", the first `montrees` of a list of readings;
// `renvoi` says where the others are ("page 2").
QString ListeMesures(const std::vector<MesureRapport>& mesures, size_t montrees, const QString& renvoi = {})
{
    QStringList liste;
    // The bound is the smaller of `montrees` and the list's size, so asking for more readings than
    // there are is harmless.
    for (size_t k = 0; k < std::min(montrees, mesures.size()); ++k)
        liste << TexteValeurs(mesures[k]);
    // The count of the readings not shown, with the reference in parentheses when one is given.
    if (mesures.size() > montrees)
        liste << QStringLiteral("… et %1").arg(
                     Pluriel(static_cast<int>(mesures.size() - montrees), "autre", "autres")) +
                     (renvoi.isEmpty() ? QString() : QStringLiteral(" (") + renvoi + QLatin1Char(')'));
    return liste.join(QStringLiteral(" ; ")) + QLatin1Char('.');
}

// The most readings of a list the first page tries to show.
constexpr size_t MesuresMontrees = 6;

QString TitreEcartees(const StatistiquesRapport& s)
{
    return Pluriel(static_cast<int>(s.implausibles.size()), "mesure écartée", "mesures écartées") +
           QStringLiteral(" de tous les chiffres (hors de : Maxima %1–%2, Minima %3–%4, Pulsation %5–%6, Maxima "
                          "au-dessus de la Minima) : ")
               .arg(MaximaPlausibleMin)
               .arg(MaximaPlausibleMax)
               .arg(MinimaPlausibleMin)
               .arg(MinimaPlausibleMax)
               .arg(PulsationPlausibleMin)
               .arg(PulsationPlausibleMax);
}

QString TitreDouteuses(const StatistiquesRapport& s)
{
    return Pluriel(static_cast<int>(s.datesDouteuses.size()), "mesure", "mesures") +
           QStringLiteral(" à date douteuse (loin des autres dates de la période, ou après le jour du rapport), "
                          "hors du graphe, du protocole, des tendances et des périodes de traitement : ");
}

// The readings left out, the first few of each list on two lines at most; what is cut
// is noted in `coupes` and said to be on `renvoi`.
double DessinerPlausibilite(Page& page, const StatistiquesRapport& s, double y, PagesRapport& coupes,
                            const QString& renvoiEcartees, const QString& renvoiDouteuses)
{
    const double haut = y;
    // When no reading was left out, a grey line says so; the doubtful dates may still follow.
    if (s.implausibles.empty()) {
        page.police(8.5, false, Gris);
        y += page.texte(Marge, y, Largeur,
                        QStringLiteral("Valeurs plausibles : toutes (Maxima %1–%2, Minima %3–%4, Pulsation %5–%6, "
                                       "Maxima au-dessus de la Minima).")
                            .arg(MaximaPlausibleMin)
                            .arg(MaximaPlausibleMax)
                            .arg(MinimaPlausibleMin)
                            .arg(MinimaPlausibleMax)
                            .arg(PulsationPlausibleMin)
                            .arg(PulsationPlausibleMax));
    }
    const auto liste = [&](const QString& titre, const std::vector<MesureRapport>& mesures, const QString& renvoi,
                           bool& coupe) {
        page.police(8.5, true, Rouge);
        // As many of the first readings as two lines hold with the count of the others.
        size_t montrees = std::min(MesuresMontrees, mesures.size());
        const auto tient = [&](size_t n) {
            return page.hauteurTexte(Largeur, titre + ListeMesures(mesures, n, renvoi)) <=
                   (2 + 0.5) * page.hauteurLigne();
        };
        while (montrees > 0 && !tient(montrees))
            --montrees;
        const QString entier = titre + ListeMesures(mesures, montrees, renvoi);
        // Cutting the lines is the last resort, for when even the title and the count take more
        // than two lines.
        const QString texte = CouperLignes(page, Largeur, entier, 2);
        // Any hidden reading or cut text marks the list as cut, which sends the whole list to the
        // next page.
        coupe = mesures.size() > montrees || texte != entier;
        return page.texte(Marge, y, Largeur, texte);
    };
    if (!s.implausibles.empty())
        y += liste(TitreEcartees(s), s.implausibles, renvoiEcartees, coupes.ecartees);
    if (!s.datesDouteuses.empty()) {
        y += 0.8;
        y += liste(TitreDouteuses(s), s.datesDouteuses, renvoiDouteuses, coupes.douteuses);
    }
    return y - haut + 2;
}

// "date (ligne n) : names", the list cut short with "… et k autres" when it would take more than maxLignes lines.
QString TexteMesureProduits(Page& page, double l, const QString& date, int numero, const QStringList& produits,
                            int maxLignes)
{
    const QString quand = date.trimmed().isEmpty() ? QStringLiteral("Sans date (ligne %1)").arg(numero)
                                                   : QStringLiteral("%1 (ligne %2)").arg(date.trimmed()).arg(numero);
    const double limite = (maxLignes + 0.5) * page.hauteurLigne();
    QString texte = quand + QStringLiteral(" : ") + TexteProduits(produits);
    // Drops products from the end, one at a time, while the text is too tall, but always keeps
    // one. For example, five products that do not fit become four and "… et 1 autre", then three
    // and "… et 2 autres".
    for (qsizetype k = produits.size() - 1; k >= 1 && page.hauteurTexte(l, texte) > limite; --k)
        texte = quand + QStringLiteral(" : ") + produits.mid(0, k).join(QStringLiteral(", ")) +
                QStringLiteral(" … et ") + Pluriel(static_cast<int>(produits.size() - k), "autre", "autres");
    return texte;
}

// The treatment noted with the readings, above `bas`. On the first page (`coupes` given)
// what does not fit is cut, noted in `coupes` and said to be on `renvoi`; the section
// that does not fit at all is only named there. Without `coupes`, on the page after, whole.
double DessinerTraitement(Page& page, const StatistiquesRapport& s, double y, double bas, PagesRapport* coupes,
                          const QString& renvoi = {})
{
    constexpr double LargeurTitre = 34.0;
    constexpr double LargeurListe = Largeur - LargeurTitre;
    // Without `coupes`, this is the version for the page after, drawn whole.
    const bool entier = coupes == nullptr;
    const double haut = y;
    page.police(10, true, BleuTitre);
    const QString titreSection = QStringLiteral("Traitement noté avec les mesures");
    {
        const double hTitre = page.hauteurTexte(Largeur, titreSection) + 0.6;
        page.police(8.5);
        // On the first page, a section whose title and three lines do not fit above `bas` is left
        // out and marked cut. Only its title and the reference are written, when the title fits
        // and there is a reference. A period without readings (lignePremiere 0) always keeps its
        // one line.
        if (!entier && s.lignePremiere != 0 && y + hTitre + 3 * (page.hauteurLigne() + 0.2) > bas) {
            coupes->traitement = true;
            page.police(10, true, BleuTitre);
            if (y + hTitre <= bas && !renvoi.isEmpty())
                y += page.texte(Marge, y, Largeur, titreSection + QStringLiteral(" : ") + renvoi);
            return y - haut;
        }
        // The title's font comes back after hauteurLigne was read in the body font.
        page.police(10, true, BleuTitre);
    }
    y += page.texte(Marge, y, Largeur,
                    renvoi.isEmpty() ? titreSection
                                     : titreSection + QStringLiteral(" (suite : ") + renvoi + QLatin1Char(')')) +
         0.6;
    page.police(9);
    if (s.lignePremiere == 0)
        return y + page.texte(Marge, y, Largeur, QStringLiteral("Aucune mesure dans la période.")) - haut;

    // Writes a title in the left column and a text in the right; y moves down by the text's height
    // alone.
    const auto ligne = [&](const QString& titre, const QString& texte, bool discret = false) {
        page.police(8.5, true);
        page.texte(Marge, y, LargeurTitre, titre);
        page.police(8.5, false, discret ? Gris : Encre, discret);
        y += page.texte(Marge + LargeurTitre, y, LargeurListe, texte) + 0.2;
    };
    // Two lines for the first and last readings and the current treatment when the page
    // holds them, else one.
    page.police(8.5);
    const double hLigne = page.hauteurLigne() + 0.2;
    // Six lines on the page after. On the first page, two when six such lines, plus one for a list
    // of periods, fit above `bas`, else one. For example, y = 250 with 3.5 mm lines and several
    // periods gives 274.5 ≤ 275, so two.
    const int lignesMax = entier ? 6 : y + 6 * hLigne + (s.periodesTraitement.size() > 1 ? hLigne : 0.0) <= bas ? 2 : 1;
    // Only the first page notes cuts; the page after has no `coupes`.
    const auto noterCoupe = [&](bool coupe) {
        if (coupe && coupes != nullptr)
            coupes->traitement = true;
    };
    const auto mesure = [&](const QString& date, int numero, const QStringList& produits) {
        page.police(8.5);
        const QString t = CouperLignes(
            page, LargeurListe, TexteMesureProduits(page, LargeurListe, date, numero, produits, lignesMax), lignesMax);
        // Compared with the text allowed 1000 lines, that is uncut, so any shortening counts as a
        // cut.
        noterCoupe(t != TexteMesureProduits(page, LargeurListe, date, numero, produits, 1000));
        return t;
    };
    ligne(QStringLiteral("Première mesure"), mesure(s.datePremiere, s.lignePremiere, s.produitsPremiere));
    ligne(QStringLiteral("Dernière mesure"), mesure(s.dateDerniere, s.ligneDerniere, s.produitsDerniere));
    const std::vector<PeriodeTraitement>& periodes = s.periodesTraitement;
    // With fewer than two periods there is no list, only one grey sentence.
    if (periodes.size() < 2) {
        // Products that are no treatment may come and go while the treatment stays: the
        // first and last readings above then name different products.
        const bool autres = !periodes.empty() && periodes.front().autresProduits;
        ligne(QString(),
              !autres ? QStringLiteral("La liste des produits ne change pas dans la période.")
              : periodes.front().produits.isEmpty()
                  ? QStringLiteral("Aucun traitement de la tension n'est noté dans la période (seulement des "
                                   "produits qui n'en sont pas).")
                  : QStringLiteral("Le traitement de la tension ne change pas dans la période (les autres produits "
                                   "notés n'en sont pas)."),
              true);
        return y - haut;
    }
    // Each treatment period on its line, the current one in full: as many of the most
    // recent as the page holds, keeping a line to say how many older ones are left out.
    const SeuilsNorme& seuils = Seuils(s.norme);
    // The figures first, then the products: on a line too short it is the names that end in "…".
    const auto dates = [&](const PeriodeTraitement& p) -> QString {
        return QStringLiteral("du ") + TexteDate(p.debut) + QStringLiteral(" au ") + TexteDate(p.fin) +
               QStringLiteral(" : ");
    };
    // Figures on the readings holding both pressures: count, mean ± deviation of each, and the
    // share at or above the threshold. Without such readings, only the count.
    const auto mesures = [&](const PeriodeTraitement& p) -> QString {
        const ResumeGroupe& r = p.resume;
        QString t;
        if (r.maximaPaires.n == 0)
            t += Pluriel(p.nbMesures, "mesure", "mesures") + QStringLiteral(", aucune portant les deux pressions");
        else
            t += Pluriel(r.maximaPaires.n, "mesure", "mesures") + QStringLiteral(" ; ") +
                 TexteMoyenneEcart(r.maximaPaires) + QStringLiteral(" / ") + TexteMoyenneEcart(r.minimaPaires) +
                 QStringLiteral(" mmHg ; %1 à %2 ou plus")
                     .arg(TextePourcentage(r.nbAuSeuil, r.maximaPaires.n), TexteSeuil(seuils));
        return t;
    };
    const auto chiffres = [&](const PeriodeTraitement& p) -> QString {
        return dates(p) + mesures(p) + QStringLiteral(" ; ");
    };
    const auto complet = [&](const PeriodeTraitement& p) -> QString {
        return chiffres(p) + (p.produits.isEmpty() ? QStringLiteral("sans traitement") : TexteProduits(p.produits));
    };
    // When the whole list does not fit, a period's products as the change from the one
    // before ("+ Amlodipine 5 mg, − Indapamide 1,5 mg"), before its figures: two cut
    // lists could read the same.
    const auto ecart = [&](size_t k, bool changeDabord) -> QString {
        // The first period, or one without products, is always written in full.
        const PeriodeTraitement& p = periodes[k];
        if (k == 0 || p.produits.isEmpty())
            return complet(p);
        const QStringList& avant = periodes[k - 1].produits;
        // Compares names by the key of a one-name set, so that a difference of case or blanks is
        // not counted as a change.
        const auto cle = [](const QString& nom) -> QString { return EnsembleProduits({nom}).value(0); };
        const auto contient = [&](const QStringList& liste, const QString& nom) {
            return std::any_of(liste.begin(), liste.end(), [&](const QString& n) { return cle(n) == cle(nom); });
        };
        QStringList changes;
        for (const QString& nom : p.produits)
            if (!contient(avant, nom))
                changes << QString(QStringLiteral("+ ") + nom);
        for (const QString& nom : avant)
            if (!contient(p.produits, nom))
                changes << QString(QStringLiteral("− ") + nom);
        // On a line too short even so, the change first: it tells the period from the one before.
        if (changeDabord)
            return dates(p) + changes.join(QStringLiteral(", ")) + QStringLiteral(" ; ") + mesures(p);
        return chiffres(p) + changes.join(QStringLiteral(", "));
    };
    // The one-line form: in full when it fits or for the first period. Otherwise the line is
    // elided, and the product text that remains visible after the figures is checked against the
    // period before. When nothing of it shows, or the earlier period's products begin with it, the
    // two lines could read the same, so the change form is used, with the figures first if that
    // fits.
    const auto texteLigne = [&](size_t k) -> QString {
        const auto tient = [&](const QString& t) {
            return page.peintre().fontMetrics().horizontalAdvance(t) <= page.mm(LargeurListe);
        };
        const QString t = complet(periodes[k]);
        if (tient(t) || k == 0)
            return t;
        // The list cut short still tells the period from the one before: kept as it is.
        const QString coupe =
            page.peintre().fontMetrics().elidedText(t, Qt::ElideRight, static_cast<int>(page.mm(LargeurListe)));
        // The length of the figures' prefix; what follows it in the elided line is the visible
        // part of the products.
        const qsizetype debut = chiffres(periodes[k]).size();
        QString visible = coupe.size() > debut ? coupe.mid(debut) : QString();
        if (visible.endsWith(QStringLiteral("…")))
            visible.chop(1);
        visible = visible.trimmed();
        const QString avant = periodes[k - 1].produits.isEmpty() ? QStringLiteral("sans traitement")
                                                                 : TexteProduits(periodes[k - 1].produits);
        if (!visible.isEmpty() && !avant.startsWith(visible))
            return t;
        const QString e = ecart(k, false);
        return tient(e) ? e : ecart(k, true);
    };
    page.police(8.5, true);
    // The current period in full, or in change form when that is taller than the lines allowed; it
    // is then cut to those lines.
    QString entiere = complet(periodes.back());
    if (page.hauteurTexte(LargeurListe, entiere) > lignesMax * page.hauteurLigne() + 0.1)
        entiere = ecart(periodes.size() - 1, false);
    const QString actuelle = CouperLignes(page, LargeurListe, entiere, lignesMax);
    // Compared with the full text, so the change form also counts as a cut.
    noterCoupe(actuelle != complet(periodes.back()));
    const double hActuelle = page.hauteurTexte(LargeurListe, actuelle) + 0.2;
    page.police(8.5);
    const int anciennes = static_cast<int>(periodes.size()) - 1;
    // On the first page a line each, two when the page has room; whole, each period on as many lines as it takes.
    const auto deuxLignes = [&](const QString& t) {
        return page.hauteurTexte(LargeurListe, t) <= (2 + 0.5) * page.hauteurLigne();
    };
    // The text of an earlier period. On the page after, always in full; with one line, the
    // one-line form; with two lines, in full when two lines hold it or for the first period, else
    // the change form, with the figures first when two lines hold that.
    const auto textePeriode = [&](int k) -> QString {
        const size_t i = static_cast<size_t>(k);
        if (entier)
            return complet(periodes[i]);
        if (lignesMax < 2)
            return texteLigne(i);
        if (deuxLignes(complet(periodes[i])) || i == 0)
            return complet(periodes[i]);
        return deuxLignes(ecart(i, false)) ? ecart(i, false) : ecart(i, true);
    };
    // In the one-line form every period takes exactly one line; otherwise the height of the text
    // as it will be written.
    const auto hauteurPeriode = [&](int k) {
        if (!entier && lignesMax < 2)
            return hLigne;
        const QString t = textePeriode(k);
        return page.hauteurTexte(LargeurListe, entier ? t : CouperLignes(page, LargeurListe, t, lignesMax)) + 0.2;
    };
    int montrees = anciennes;
    // The height of the n most recent earlier periods, plus one line for "… et k" when some are
    // left out. For example, with five earlier periods and n = 3, periods 2, 3 and 4 plus that
    // line.
    const auto hauteurMontrees = [&](int n) {
        double h = n < anciennes ? hLigne : 0.0;
        for (int k = anciennes - n; k < anciennes; ++k)
            h += hauteurPeriode(k);
        return h;
    };
    // Drops the oldest periods until the current one and those shown fit above `bas`. It can drop
    // them all, leaving the count line and the current period.
    while (montrees > 0 && y + hActuelle + hauteurMontrees(montrees) > bas)
        --montrees;
    noterCoupe(montrees < anciennes);
    const QString titre = QStringLiteral("Périodes (%1)").arg(periodes.size());
    bool premiere = true;
    // Writes the "Périodes (n)" title only on the first line it draws. The count of older periods
    // is always one elided grey cell; other periods are wrapped and cut in the multi-line forms.
    const auto unique = [&](const QString& t, bool discret) {
        page.police(8.5, true);
        page.texte(Marge, y, LargeurTitre, premiere ? titre : QString());
        premiere = false;
        page.police(8.5, false, discret ? Gris : Encre, discret);
        if (!discret && (entier || lignesMax >= 2)) {
            const QString coupe = entier ? t : CouperLignes(page, LargeurListe, t, lignesMax);
            noterCoupe(coupe != t);
            y += page.texte(Marge + LargeurTitre, y, LargeurListe, coupe) + 0.2;
            return;
        }
        const QString coupe =
            page.peintre().fontMetrics().elidedText(t, Qt::ElideRight, static_cast<int>(page.mm(LargeurListe)));
        noterCoupe(!discret && coupe != t);
        page.cellule(Marge + LargeurTitre, y, LargeurListe, hLigne - 0.2, coupe, Qt::AlignLeft);
        y += hLigne;
    };
    if (montrees < anciennes)
        unique(QStringLiteral("… et %1").arg(
                   Pluriel(anciennes - montrees, "période plus ancienne", "périodes plus anciennes")) +
                   (renvoi.isEmpty() ? QStringLiteral(", à lire dans le journal") : QStringLiteral(" : ") + renvoi),
               true);
    for (int k = anciennes - montrees; k < anciennes; ++k) {
        page.police(8.5);
        unique(textePeriode(k), false);
    }
    page.police(8.5, true);
    // When no earlier line was drawn, the current line carries the whole title.
    page.texte(Marge, y, LargeurTitre, premiere ? titre + QStringLiteral(", actuelle") : QStringLiteral("Actuelle"));
    y += page.texte(Marge + LargeurTitre, y, LargeurListe, actuelle) + 0.2;
    return y - haut;
}

void DessinerPied(Page& page, double bas, const QString& droite = {})
{
    page.filet(Marge, bas, Marge + Largeur);
    page.police(7, false, Gris);
    // The text is 20 mm narrower when a page number is written on its right.
    page.texte(Marge, bas + 1, Largeur - (droite.isEmpty() ? 0 : 20),
               QStringLiteral("Mesures saisies par le patient dans SyDiCardo, jugées sur les seuils à domicile de la "
                              "classification choisie. Ce relevé aide le médecin ; il ne constitue pas un "
                              "diagnostic."));
    if (!droite.isEmpty())
        page.texte(Marge, bas + 1, Largeur, droite, Qt::AlignRight);
}

// The footer's rule at 276 mm; bodies stop 1 mm above it.
constexpr double Pied = HauteurPage - Marge - 7;

QString TexteNumeroPage(const PagesRapport& pages, int numero)
{
    // No number at all on a report of one page.
    return pages.total() > 1 ? QStringLiteral("page %1 / %2").arg(numero).arg(pages.total()) : QString();
}

// The first page laid out; a silent page only fills `coupes` with what it cut.
PagesRapport DisposerPageRapport(Page& page, const ContenuRapport& contenu, const PagesRapport& pages)
{
    const StatistiquesRapport& s = contenu.statistiques;
    const QString renvoi = QStringLiteral("page 2");
    PagesRapport coupes;
    // The weekly means never go on the first page: any week at all sends them to the next one.
    coupes.semaines = !s.semaines.empty();
    double y = Marge - 3;
    y = DessinerEntete(page, contenu, y);
    y = DessinerPeriode(page, contenu, y);
    y = DessinerVerdict(page, contenu, y);
    y = DessinerTableauValeurs(page, s, y);
    // Two columns of 88 mm with 6 mm between them; y moves down by the taller.
    constexpr double Colonne = (Largeur - 6) / 2;
    const double hClasses = DessinerClasses(page, s, Marge, y, Colonne);
    const double hProtocole = DessinerProtocole(page, s, Marge + Colonne + 6, y, Colonne);
    y += std::max(hClasses, hProtocole) + 3;
    // The graph is 70 mm high.
    y += DessinerGraphe(page, contenu, y, 70, coupes.semaines ? QStringLiteral("page 2") : QString());
    y += DessinerPlausibilite(page, s, y, coupes, pages.ecartees ? renvoi : QString(),
                              pages.douteuses ? renvoi : QString());
    // The treatment takes whatever is left down to 1 mm above the footer; it is the last section,
    // so its height is not needed.
    DessinerTraitement(page, s, y, Pied - 1, &coupes, pages.traitement ? renvoi : QString());
    DessinerPied(page, Pied, TexteNumeroPage(pages, 1));
    return coupes;
}

void PreparerPage(QPainter& peintre)
{
    // The whole device is filled white before drawing, whatever its size.
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::TextAntialiasing);
    peintre.fillRect(QRect(0, 0, peintre.device()->width(), peintre.device()->height()), Qt::white);
}

// The title of the pages after the first, with the patient's name when there is one.
double DessinerTitreSuite(Page& page, const ContenuRapport& c, const QString& titre)
{
    double y = Marge - 3;
    page.police(12, true, BleuTitre);
    QString t = titre;
    if (!c.options.patient.nom.trimmed().isEmpty())
        t += QStringLiteral(" – ") + c.options.patient.nom.trimmed();
    // A single elided line of 6 mm, so a long name never wraps onto the body.
    page.cellule(Marge, y, Largeur, 6, t, Qt::AlignLeft);
    return y + 6.5;
}

// The means of each week, in two columns when one does not hold them, the most recent
// ones when the page does not hold them all; above `bas`.
double DessinerSemaines(Page& page, const StatistiquesRapport& s, double y, double bas)
{
    const double haut = y;
    const SeuilsNorme& seuils = Seuils(s.norme);
    page.police(10, true, BleuTitre);
    y += page.texte(Marge, y, Largeur, QStringLiteral("Moyennes par semaine")) + 0.3;
    page.police(7.5, false, Gris);
    y += page.texte(Marge, y, Largeur,
                    QStringLiteral("Semaines du lundi au dimanche (une mesure avant 4 h compte pour la veille), "
                                   "mesures placées dans le temps ; pressions : moyennes des mesures portant les deux, "
                                   "n leur nombre ; ≥ %1 : part de ces mesures au seuil ou au-dessus ; "
                                   "en rouge, une moyenne au seuil ou au-dessus ; « ▶ » : changement de traitement "
                                   "dans la semaine.")
                        .arg(TexteSeuil(seuils))) +
         1;
    constexpr double HauteurLigne = 4.3;
    constexpr double Colonne = (Largeur - 6) / 2;
    const double largeurs[] = {4, 20, 9, 14, 14, 13, 14};
    const QString titres[] = {QString(),
                              QStringLiteral("Semaine du"),
                              QStringLiteral("n"),
                              QStringLiteral("Maxima"),
                              QStringLiteral("Minima"),
                              QStringLiteral("Pouls"),
                              QStringLiteral("≥ %1/%2").arg(seuils.seuilMaxima()).arg(seuils.seuilMinima())};
    // Rows per column from the space left, less the header row, and at least two. For example, 100
    // mm at 4.3 mm gives 23 − 1 = 22.
    const int parColonne = std::max(2, static_cast<int>((bas - y) / HauteurLigne) - 1);
    const int nb = static_cast<int>(s.semaines.size());
    // The most recent weeks the two columns hold, a line saying how many older ones are left out.
    const int montrees = nb <= 2 * parColonne ? nb : 2 * parColonne - 1;
    const int premiere = nb - montrees;
    const int elements = montrees + (premiere > 0 ? 1 : 0);
    const int colonnes = elements <= parColonne ? 1 : 2;
    // With two columns, the first takes the larger half.
    const int enPremiere = colonnes == 1 ? elements : (elements + 1) / 2;
    const auto rangee = [&](double x, double yr, const QStringList& cases, bool gras, const QColor& couleurMaxima,
                            const QColor& couleurMinima) {
        double xc = x;
        for (int k = 0; k < 7; ++k) {
            page.police(8, gras, k == 3 ? couleurMaxima : k == 4 ? couleurMinima : Encre);
            // Numeric cells are 1 mm narrower and aligned right, leaving a gap before the next
            // column.
            page.cellule(xc, yr, largeurs[k] - (k >= 2 ? 1 : 0), HauteurLigne, cases[k],
                         k >= 2 ? Qt::AlignRight : Qt::AlignLeft);
            xc += largeurs[k];
        }
    };
    const auto entete = [&](double x, double yr) {
        page.fond(x, yr, Colonne, HauteurLigne, FondEntete);
        rangee(x, yr, QStringList(std::begin(titres), std::end(titres)), true, Encre, Encre);
    };
    double yFin = y;
    for (int colonne = 0; colonne < colonnes; ++colonne) {
        const double x = Marge + colonne * (Colonne + 6);
        double yr = y;
        entete(x, yr);
        yr += HauteurLigne;
        const int debut = colonne == 0 ? 0 : enPremiere;
        const int fin = colonne == 0 ? enPremiere : elements;
        for (int i = debut; i < fin; ++i) {
            // The line for the older weeks is element 0, at the top of the first column.
            if (premiere > 0 && i == 0) {
                page.police(8, false, Gris, true);
                page.cellule(x + 1, yr, Colonne - 1, HauteurLigne,
                             QStringLiteral("… et %1").arg(
                                 Pluriel(premiere, "semaine plus ancienne", "semaines plus anciennes")),
                             Qt::AlignLeft);
                yr += HauteurLigne;
                continue;
            }
            // Element i is week premiere + i, less one when element 0 is the line for the older
            // weeks.
            const SemaineMesures& w = s.semaines[static_cast<size_t>(premiere + i - (premiere > 0 ? 1 : 0))];
            const ResumeGroupe& r = w.resume;
            // Shading alternates with the element's index, across both columns.
            if (i % 2 == 1)
                page.fond(x, yr, Colonne, HauteurLigne, QColor(0xF4, 0xF6, 0xF9));
            const bool paires = r.maximaPaires.n > 0;
            const Resume& pouls = r.serie(SeriePulse);
            // Means are in tenths, hence the threshold × 10.
            const bool maximaAuSeuil = paires && r.maximaPaires.moyenneDixiemes() >= 10 * seuils.seuilMaxima();
            const bool minimaAuSeuil = paires && r.minimaPaires.moyenneDixiemes() >= 10 * seuils.seuilMinima();
            rangee(x, yr,
                   {w.changementTraitement ? QStringLiteral("▶") : QString(),
                    w.lundi.toString(QStringLiteral("dd/MM/yyyy")), QString::number(r.maximaPaires.n),
                    paires ? TexteDixiemes(r.maximaPaires.moyenneDixiemes()) : QStringLiteral("–"),
                    paires ? TexteDixiemes(r.minimaPaires.moyenneDixiemes()) : QStringLiteral("–"),
                    pouls.n > 0 ? TexteDixiemes(pouls.moyenneDixiemes()) : QStringLiteral("–"),
                    paires ? TextePourcentage(r.nbAuSeuil, r.maximaPaires.n) : QStringLiteral("–")},
                   false, maximaAuSeuil ? Rouge : Encre, minimaAuSeuil ? Rouge : Encre);
            yr += HauteurLigne;
        }
        page.filet(x, yr, x + Colonne);
        yFin = std::max(yFin, yr);
    }
    return yFin - haut + 3;
}

// A list of readings left out, whole when the space above `bas` holds it; else as many
// of the first ones as it holds, followed by the count of the others.
double DessinerListeEcartees(Page& page, const QString& titre, const std::vector<MesureRapport>& mesures, double y,
                             double bas)
{
    page.police(8.5, true, Rouge);
    // The lines that fit above `bas` in the list's font, at least one.
    const int lignes = std::max(1, static_cast<int>((bas - y) / page.hauteurLigne()));
    const double limite = (lignes + 0.5) * page.hauteurLigne();
    const auto tient = [&](size_t n) { return page.hauteurTexte(Largeur, titre + ListeMesures(mesures, n)) <= limite; };
    size_t montrees = mesures.size();
    // When the whole list does not fit, a binary search finds the most readings that fit with the
    // count of the others; the full count is already known not to fit, hence size − 1 as the upper
    // bound.
    if (!tient(montrees)) {
        size_t moins = 0; // the most readings shown with the count of the others
        size_t plus = montrees - 1;
        while (moins < plus) {
            const size_t milieu = (moins + plus + 1) / 2;
            if (tient(milieu))
                moins = milieu;
            else
                plus = milieu - 1;
        }
        montrees = moins;
    }
    // CouperLignes still cuts the text when even the title with no reading is too tall; the height
    // returned includes 1.5 mm below.
    return page.texte(Marge, y, Largeur, CouperLignes(page, Largeur, titre + ListeMesures(mesures, montrees), lignes)) +
           1.5;
}
} // namespace

PagesRapport CompterPages(QPainter& peintre, const ContenuRapport& contenu)
{
    // The silent layout runs between save and restore, so the painter's font and pen are left as
    // they were.
    peintre.save();
    Page page(peintre);
    page.setMuette(true);
    PagesRapport pages = DisposerPageRapport(page, contenu, PagesRapport());
    peintre.restore();
    // The list's lines and its number of pages are added to what the first page's layout found.
    pages.lignesListe = LignesListe(contenu);
    pages.liste = NombrePagesListe(pages.lignesListe.size());
    return pages;
}

void DessinerPageRapport(QPainter& peintre, const ContenuRapport& contenu, const PagesRapport& pages)
{
    peintre.save();
    PreparerPage(peintre);
    Page page(peintre);
    // Drawn with the counted pages, so references and page numbers match what the count found.
    DisposerPageRapport(page, contenu, pages);
    peintre.restore();
}

void DessinerPageSuite(QPainter& peintre, const ContenuRapport& contenu, const PagesRapport& pages)
{
    peintre.save();
    PreparerPage(peintre);
    Page page(peintre);
    const StatistiquesRapport& s = contenu.statistiques;
    const double debut = DessinerTitreSuite(page, contenu, QStringLiteral("Rapport pour le médecin (suite)"));
    // The treatment and the lists first, measured, so that the weekly means take what is left above them.
    const auto autres = [&](double y, double bas) {
        const double haut = y;
        if (pages.traitement)
            y += DessinerTraitement(page, s, y, bas, nullptr) + 3;
        if (pages.ecartees)
            y += DessinerListeEcartees(page, TitreEcartees(s), s.implausibles, y, bas);
        if (pages.douteuses)
            y += DessinerListeEcartees(page, TitreDouteuses(s), s.datesDouteuses, y, bas);
        return y - haut;
    };
    const double bas = Pied - 1;
    double y = debut;
    if (pages.semaines) {
        page.setMuette(true);
        // The cap keeps the weekly means on at least half the page; the treatment and the lists
        // are then cut by their own `bas` when they are taller.
        const double hAutres = std::min(autres(debut, bas), (bas - debut) / 2);
        page.setMuette(false);
        y += DessinerSemaines(page, s, y, bas - hAutres);
    }
    // Drawn below the weekly means, or from the top when there are none.
    autres(y, bas);
    DessinerPied(page, Pied, TexteNumeroPage(pages, 2));
    peintre.restore();
}

void DessinerPageListe(QPainter& peintre, const ContenuRapport& contenu, int numero, const PagesRapport& pages)
{
    peintre.save();
    PreparerPage(peintre);
    Page page(peintre);
    double y = DessinerTitreSuite(page, contenu, QStringLiteral("Liste des mesures de la période"));
    page.police(8, false, Gris);
    const QString sous =
        QStringLiteral("Les lignes de la période qui portent une valeur, dans l'ordre du journal. Les produits sont "
                       "nommés avant la première mesure, puis après « ▶ » au début de chaque période de traitement. "
                       "« écartée » : valeur non plausible, hors des chiffres ; « douteuse » : date douteuse, hors "
                       "du graphe, du protocole et des périodes de traitement.");
    page.texte(Marge, y, Largeur, CouperLignes(page, Largeur, sous, 3));
    y += 3 * page.hauteurLigne() + 1.5;

    constexpr double HauteurLigne = 4.3;
    constexpr double Colonne = (Largeur - 6) / 2;
    const double largeurs[] = {10, 17, 13.5, 12.5, 12.5, 10, 12.5};
    const char* const titres[] = {"Ligne", "Date", "Heure", "Maxima", "Minima", "Pouls", "Remarque"};
    const auto rangee = [&](double x, double yr, const QStringList& cases, bool gras, const QColor& couleur) {
        double xc = x;
        for (int k = 0; k < 7; ++k) {
            page.police(k == 6 ? 7.5 : 8, gras, k == 0 ? Gris : couleur);
            page.cellule(xc, yr, largeurs[k] - (k >= 3 && k <= 5 ? 0.8 : 0), HauteurLigne, cases[k],
                         k >= 3 && k <= 5 ? Qt::AlignRight : Qt::AlignLeft);
            xc += largeurs[k];
        }
    };
    const std::vector<MesureRapport>& mesures = contenu.mesures.mesures;
    const std::vector<LigneListe>& lignes = pages.lignesListe;
    // Each list page holds two columns of LignesParColonneListe lines; `numero` counts list pages
    // from 0.
    const size_t parPage = 2 * static_cast<size_t>(LignesParColonneListe);
    const size_t debut = static_cast<size_t>(numero) * parPage;
    for (int colonne = 0; colonne < 2; ++colonne) {
        const size_t premiere = debut + static_cast<size_t>(colonne) * LignesParColonneListe;
        // A column without lines is not drawn, not even its header.
        if (premiere >= lignes.size())
            break;
        const double x = Marge + colonne * (Colonne + 6);
        double yr = y;
        page.fond(x, yr, Colonne, HauteurLigne, FondEntete);
        QStringList entete;
        for (const char* t : titres)
            entete << QString::fromUtf8(t);
        rangee(x, yr, entete, true, Encre);
        yr += HauteurLigne;
        const size_t fin = std::min(lignes.size(), premiere + LignesParColonneListe);
        int paire = 0;
        for (size_t i = premiere; i < fin; ++i) {
            const LigneListe& l = lignes[i];
            const MesureRapport& m = mesures[l.mesure];
            if (l.sorte == LigneListe::Sorte::Produits) {
                // A product line is marked "▶" when it is not at the first reading or its row is
                // one of the changes; otherwise it reads "Produits : ".
                const bool change =
                    l.mesure != 0 ||
                    std::any_of(contenu.statistiques.changements.begin(), contenu.statistiques.changements.end(),
                                [&](const ChangementProduits& ch) { return ch.ligne == m.ligne; });
                page.police(8, true, BleuTitre, true);
                page.cellule(x + 1, yr, Colonne - 1, HauteurLigne,
                             (change ? QStringLiteral("▶ ") : QStringLiteral("Produits : ")) +
                                 TexteProduits(l.produits),
                             Qt::AlignLeft);
            } else if (l.sorte == LigneListe::Sorte::Mesure) {
                // Shading alternates over the readings alone; product lines do not count.
                if (paire++ % 2 == 1)
                    page.fond(x, yr, Colonne, HauteurLigne, QColor(0xF4, 0xF6, 0xF9));
                const auto v = [](const std::optional<int>& n) { return n ? QString::number(*n) : QString(); };
                // "écartée" wins over "douteuse"; a reading with either remark is written in red.
                const QString remarque = !m.plausible()   ? QStringLiteral("écartée")
                                         : m.dateDouteuse ? QStringLiteral("douteuse")
                                                          : QString();
                rangee(x, yr,
                       {QString::number(m.ligne), m.texteDate, m.texteHeure, v(m.maxima), v(m.minima), v(m.pulsation),
                        remarque},
                       false, m.plausible() && !m.dateDouteuse ? Encre : Rouge);
            }
            yr += HauteurLigne;
        }
    }
    // List pages follow page 1, and page 2 when there is one, so list page 0 is page 2 or page 3.
    DessinerPied(page, Pied, TexteNumeroPage(pages, numero + 2 + (pages.suite() ? 1 : 0)));
    peintre.restore();
}
