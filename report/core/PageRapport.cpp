// The layout of the one-page report, in millimetres on an A4 page.

#include "report/core/RapportPdf.h"
#include "report/core/TextesRapport.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace {
const QColor Encre(0x1A, 0x1A, 0x1A);
const QColor Gris(0x5F, 0x5F, 0x5F);
const QColor BleuTitre(0x1F, 0x3A, 0x5F);
const QColor FondEntete(0xE6, 0xEC, 0xF4);
const QColor Filet(0xB0, 0xB8, 0xC4);
const QColor FondAuDessus(0xFB, 0xE1, 0xDE);
const QColor FondSous(0xE1, 0xF2, 0xE1);
const QColor FondInsuffisant(0xEE, 0xEE, 0xEE);
const QColor CouleursClasses[NbClassesOms] = {QColor(0x43, 0xA0, 0x47), QColor(0x9C, 0xCC, 0x65),
                                              QColor(0xFB, 0xC0, 0x2D), QColor(0xFB, 0x8C, 0x00),
                                              QColor(0xE6, 0x4A, 0x19), QColor(0xB7, 0x1C, 0x1C)};

constexpr double LargeurPage = 210.0;
constexpr double HauteurPage = 297.0;
constexpr double Marge = 14.0;
constexpr double Largeur = LargeurPage - 2 * Marge;

QString Pluriel(int n, const char* singulier, const char* pluriel)
{
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n > 1 ? pluriel : singulier);
}

QString TexteDate(const std::optional<QDate>& date)
{
    return date ? date->toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("?");
}

// Drawing in millimetres on a device of any resolution.
class Page {
public:
    explicit Page(QPainter& peintre)
        : m_p(peintre), m_parMm(peintre.device()->logicalDpiX() / 25.4),
          m_echelle(peintre.device()->width() / (LargeurPage * m_parMm))
    {
        // A device narrower or wider than A4 at its resolution (an image) gets the page scaled to it.
        m_parMm *= m_echelle;
    }

    double mm(double v) const { return v * m_parMm; }
    QRectF zone(double x, double y, double l, double h) const { return {mm(x), mm(y), mm(l), mm(h)}; }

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

    // Writes a text in a column; returns the height it took, in millimetres.
    double texte(double x, double y, double l, const QString& s, int drapeaux = Qt::AlignLeft)
    {
        QRectF occupe;
        m_p.drawText(zone(x, y, l, HauteurPage), drapeaux | Qt::AlignTop | Qt::TextWordWrap, s, &occupe);
        return occupe.height() / m_parMm;
    }
    // Height of one line of the current font, in millimetres.
    double hauteurLigne() const { return m_p.fontMetrics().lineSpacing() / m_parMm; }
    double hauteurTexte(double l, const QString& s) const
    {
        return m_p.fontMetrics().boundingRect(zone(0, 0, l, HauteurPage).toRect(), Qt::TextWordWrap, s).height() /
               m_parMm;
    }
    void cellule(double x, double y, double l, double h, const QString& s, int drapeaux = Qt::AlignCenter)
    {
        m_p.drawText(zone(x, y, l, h), drapeaux | Qt::AlignVCenter, s);
    }
    void fond(double x, double y, double l, double h, const QColor& couleur)
    {
        m_p.fillRect(zone(x, y, l, h), couleur);
    }
    void cadre(double x, double y, double l, double h, const QColor& couleur)
    {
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
        m_p.setPen(QPen(couleur, mm(epaisseur)));
        m_p.drawLine(QPointF(mm(x1), mm(y1)), QPointF(mm(x2), mm(y2)));
    }
    void image(double x, double y, double l, double h, const QImage& img) { m_p.drawImage(zone(x, y, l, h), img); }

private:
    QPainter& m_p;
    double m_parMm;
    double m_echelle;
};

double DessinerEntete(Page& page, const ContenuRapport& c, double y)
{
    page.police(16, true, BleuTitre);
    page.texte(Marge, y, Largeur, QStringLiteral("Relevé de pression artérielle à domicile"));
    page.police(9, false, Gris);
    page.texte(Marge, y + 1.5, Largeur, QStringLiteral("SyDiCardo"), Qt::AlignRight);
    y += 8;
    QString sous = QStringLiteral("Rapport pour le médecin, établi le ") +
                   c.etabli.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm"));
    if (!c.journal.isEmpty())
        sous += QStringLiteral(", d'après le journal « ") + c.journal + QStringLiteral(" »");
    page.texte(Marge, y, Largeur, sous + QLatin1Char('.'));
    y += 5.5;
    page.filet(Marge, y, Marge + Largeur, BleuTitre, 0.4);
    return y + 2.5;
}

double DessinerPeriode(Page& page, const StatistiquesRapport& s, double y)
{
    const PeriodeRapport& p = s.periode;
    const QString lignes = QStringLiteral("lignes %1 à %2 du journal").arg(p.lgDeb).arg(p.lgFin);
    const QString mesures = s.premiereDate ? QStringLiteral("du ") + TexteDate(s.premiereDate) +
                                                 QStringLiteral(" au ") + TexteDate(s.derniereDate)
                                           : QStringLiteral("sans date lisible");
    QString periode;
    if (p.du && p.au)
        periode = QStringLiteral("Période demandée du ") + TexteDate(p.du) + QStringLiteral(" au ") + TexteDate(p.au) +
                  QStringLiteral(" ; mesures ") + mesures + QStringLiteral(", ") + lignes + QLatin1Char('.');
    else
        periode = QStringLiteral("Mesures ") + mesures + QStringLiteral(", ") + lignes +
                  QStringLiteral(" (la fenêtre du graphe, jusqu'à la ligne courante).");

    QString nombres = Pluriel(s.nbMesures, "mesure", "mesures") + QStringLiteral(" : ") + QString::number(s.nbMatin) +
                      QStringLiteral(" le matin (avant 12 h), ") + QString::number(s.nbSoir) +
                      QStringLiteral(" le soir (à partir de 18 h), ") + QString::number(s.nbApresMidi) +
                      QStringLiteral(" entre 12 h et 18 h");
    if (s.nbNonDatees > 0)
        nombres += QStringLiteral(", ") + QString::number(s.nbNonDatees) +
                   QStringLiteral(" sans date ou heure lisible (hors matin et soir)");
    nombres += QLatin1Char('.');

    QString manquantes = QStringLiteral("Valeurs manquantes (case vide ou illisible) : ") +
                         QString::number(s.nbManquantes()) +
                         QStringLiteral(" (Maxima %1, Minima %2, Pulsation %3).")
                             .arg(s.manquantes[0])
                             .arg(s.manquantes[1])
                             .arg(s.manquantes[2]);
    if (s.nbLignesVides > 0)
        manquantes +=
            QLatin1Char(' ') + Pluriel(s.nbLignesVides, "ligne", "lignes") +
            QString::fromUtf8(s.nbLignesVides > 1 ? " de la période, sans aucune valeur, ne sont pas comptées."
                                                  : " de la période, sans aucune valeur, n'est pas comptée.");

    page.police(10, true);
    y += page.texte(Marge, y, Largeur, periode);
    page.police(9.5);
    y += page.texte(Marge, y + 0.6, Largeur, nombres) + 0.6;
    y += page.texte(Marge, y, Largeur, manquantes);
    return y + 3;
}

QString TexteValeur(const Resume& r, int valeur) { return r.n > 0 ? QString::number(valeur) : QStringLiteral("–"); }

double DessinerTableauValeurs(Page& page, const StatistiquesRapport& s, double y)
{
    constexpr double LargeurTitre = 38.0;
    constexpr double LargeurGroupe = (Largeur - LargeurTitre) / NbGroupes;
    constexpr double LargeurCase = LargeurGroupe / 4;
    constexpr double HauteurLigne = 5.4;
    const char* const groupes[NbGroupes] = {"Toutes les mesures", "Matin (avant 12 h)", "Soir (à partir de 18 h)"};
    const char* const colonnes[4] = {"mesures", "moyenne", "min.", "max."};
    const char* const series[NbSeries] = {"Maxima (mmHg)", "Minima (mmHg)", "Pulsation (/min)"};

    page.fond(Marge, y, Largeur, 2 * HauteurLigne, FondEntete);
    page.police(9.5, true);
    for (int g = 0; g < NbGroupes; ++g) {
        const double x = Marge + LargeurTitre + g * LargeurGroupe;
        page.police(9.5, true);
        page.cellule(x, y, LargeurGroupe, HauteurLigne, QString::fromUtf8(groupes[g]));
        page.police(8, false, Gris);
        for (int k = 0; k < 4; ++k)
            page.cellule(x + k * LargeurCase, y + HauteurLigne, LargeurCase, HauteurLigne,
                         QString::fromUtf8(colonnes[k]));
    }
    y += 2 * HauteurLigne;
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        page.filet(Marge, y, Marge + Largeur);
        page.police(9.5, true);
        page.cellule(Marge + 1.5, y, LargeurTitre, HauteurLigne, QString::fromUtf8(series[serie - 1]), Qt::AlignLeft);
        for (int g = 0; g < NbGroupes; ++g) {
            const Resume& r = s.resume(static_cast<Groupe>(g), serie);
            const double x = Marge + LargeurTitre + g * LargeurGroupe;
            const QString textes[4] = {QString::number(r.n),
                                       r.n > 0 ? TexteDixiemes(r.moyenneDixiemes()) : QStringLiteral("–"),
                                       TexteValeur(r, r.min), TexteValeur(r, r.max)};
            for (int k = 0; k < 4; ++k) {
                page.police(9.5, k == 1, k == 0 ? Gris : Encre);
                page.cellule(x + k * LargeurCase, y, LargeurCase, HauteurLigne, textes[k]);
            }
        }
        y += HauteurLigne;
    }
    page.filet(Marge, y, Marge + Largeur);
    for (int g = 0; g < NbGroupes; ++g) {
        const double x = Marge + LargeurTitre + g * LargeurGroupe;
        page.trait(x, y - 5 * HauteurLigne, x, y);
    }
    return y + 4;
}

double DessinerSeuil(Page& page, const StatistiquesRapport& s, double x, double y, double l)
{
    const double haut = y;
    page.police(10, true, BleuTitre);
    y += page.texte(x, y, l, QStringLiteral("Seuil des mesures à domicile : 135/85 mmHg")) + 1;
    page.police(9.5);
    y += page.texte(x, y, l,
                    QStringLiteral("Mesures à 135/85 ou plus : %1 sur %2, soit %3")
                        .arg(s.nbAuSeuil)
                        .arg(s.nbPressions)
                        .arg(TextePourcentage(s.nbAuSeuil, s.nbPressions)));
    page.police(8, false, Gris);
    y += page.texte(x, y, l,
                    QStringLiteral("(Maxima ≥ 135 ou Minima ≥ 85, sur les mesures qui portent les deux pressions)")) +
         1.5;

    const Resume& maxi = s.resume(Groupe::Ensemble, SerieMaxi);
    const Resume& mini = s.resume(Groupe::Ensemble, SerieMini);
    page.police(9.5);
    if (s.nbPressions > 0)
        y += page.texte(x, y, l,
                        QStringLiteral("Moyenne de toutes les mesures : ") + TexteDixiemes(maxi.moyenneDixiemes()) +
                            QStringLiteral(" / ") + TexteDixiemes(mini.moyenneDixiemes()) + QStringLiteral(" mmHg")) +
             1.5;

    const QColor fond = s.verdict == VerdictDomicile::AuDessusSeuil ? FondAuDessus
                        : s.verdict == VerdictDomicile::SousSeuil   ? FondSous
                                                                    : FondInsuffisant;
    page.police(9.5, true);
    const QString verdict = TexteVerdict(s.verdict);
    const double h = page.hauteurTexte(l - 4, verdict) + 3;
    page.fond(x, y, l, h, fond);
    page.texte(x + 2, y + 1.5, l - 4, verdict);
    y += h + 1.5;
    if (s.nbPressions < MesuresRegleDes3) {
        page.police(8, false, Gris, true);
        y += page.texte(x, y, l,
                        QStringLiteral("Peu de mesures : la règle des 3 (3 mesures le matin et 3 le soir, 3 jours de "
                                       "suite) en demande au moins 18."));
    }
    return y - haut;
}

double DessinerClasses(Page& page, const StatistiquesRapport& s, double x, double y, double l)
{
    const double haut = y;
    constexpr double HauteurLigne = 4.8;
    page.police(10, true, BleuTitre);
    y += page.texte(x, y, l, QStringLiteral("Classes OMS/ISH des mesures")) + 0.2;
    page.police(8, false, Gris);
    y += page.texte(x, y, l, QStringLiteral("Maxima / Minima en mmHg ; la plus haute des deux classes l'emporte.")) + 1;
    const double lNom = 26, lLimites = 29, lNombre = 9, lPart = 10;
    const double xBarre = x + lNom + lLimites + lNombre + lPart + 1;
    const double lBarre = x + l - xBarre;
    for (int k = 0; k < NbClassesOms; ++k) {
        const ClasseOms classe = static_cast<ClasseOms>(k);
        const int n = s.classes[static_cast<size_t>(k)];
        page.fond(x, y + 0.9, 1.6, HauteurLigne - 1.8, CouleursClasses[k]);
        page.police(9, true);
        page.cellule(x + 2.5, y, lNom, HauteurLigne, NomClasse(classe), Qt::AlignLeft);
        page.police(8.5, false, Gris);
        page.cellule(x + lNom, y, lLimites, HauteurLigne, LimitesClasse(classe), Qt::AlignLeft);
        page.police(9, true);
        page.cellule(x + lNom + lLimites, y, lNombre, HauteurLigne, QString::number(n), Qt::AlignRight);
        page.police(8.5, false, Gris);
        page.cellule(x + lNom + lLimites + lNombre, y, lPart, HauteurLigne, TextePourcentage(n, s.nbPressions),
                     Qt::AlignRight);
        if (s.nbPressions > 0 && n > 0)
            page.fond(xBarre, y + 1.1, std::max(0.3, lBarre * n / s.nbPressions), HauteurLigne - 2.2,
                      CouleursClasses[k]);
        y += HauteurLigne;
        page.filet(x, y, x + l);
    }
    return y - haut;
}

QString TexteTendance(const Evaluation& e, const char* unite)
{
    if (e.dernier <= 0)
        return QStringLiteral("pas d'évaluation");
    return QStringLiteral("de %1 à %2 ").arg(e.premier).arg(e.dernier) + QString::fromUtf8(unite);
}

double DessinerGraphe(Page& page, const ContenuRapport& c, double y)
{
    const StatistiquesRapport& s = c.statistiques;
    const double haut = y;
    page.police(10, true, BleuTitre);
    y += page.texte(Marge, y, Largeur,
                    QStringLiteral("Graphe 1 : lignes %1 à %2").arg(s.lgDebGraphe).arg(s.lgFinGraphe) +
                        (c.debutGraphe.isEmpty()
                             ? QStringLiteral(", sans mesure")
                             : QStringLiteral(", mesures du %1 au %2").arg(c.debutGraphe, c.finGraphe))) +
         1;

    constexpr double LargeurImage = 124.0;
    const double hauteurImage = LargeurImage * c.graphe.height() / std::max(1, c.graphe.width());
    page.image(Marge, y, LargeurImage, hauteurImage, c.graphe);
    page.cadre(Marge, y, LargeurImage, hauteurImage, Filet);

    const double x = Marge + LargeurImage + 4;
    const double l = Largeur - LargeurImage - 4;
    double yc = y;
    page.police(9.5, true);
    yc += page.texte(x, yc, l, QStringLiteral("Tendance sur les 186 lignes du graphe")) + 0.2;
    page.police(8, false, Gris);
    yc += page.texte(x, yc, l, QStringLiteral("droite des moindres carrés, de la première à la dernière ligne")) + 1;
    const char* const series[NbSeries] = {"Maxima", "Minima", "Pulsation"};
    const char* const unites[NbSeries] = {"mmHg", "mmHg", "/min"};
    for (int k = 0; k < NbSeries; ++k) {
        page.police(9.5);
        page.cellule(x, yc, 20, 5, QString::fromUtf8(series[k]), Qt::AlignLeft);
        page.police(9.5, true);
        page.cellule(x + 20, yc, l - 20, 5, TexteTendance(s.tendances[static_cast<size_t>(k)], unites[k]),
                     Qt::AlignLeft);
        yc += 5;
    }
    yc += 3;
    page.police(9.5, true);
    yc += page.texte(x, yc, l, QStringLiteral("Lecture du graphe")) + 0.5;
    page.police(8.5, false, Encre);
    const QString legende =
        QStringLiteral("Une mesure tous les 4 pixels, de gauche à droite ; échelle commune de 0 à 160.\n"
                       "Courbes noires, de haut en bas : Maxima, Minima, Pulsation ; une valeur manquante est "
                       "dessinée à 120, 80 ou 60.\n"
                       "Traits fuchsia : droites de tendance.\n"
                       "Barres au-dessus de la ligne 100 : écart Maxima − Minima divisé par 5 ; bleu clair sous 40, "
                       "bleu de 40 à 50, orange au-delà de 50.\n"
                       "Lignes bleues : 60, 80 et 130.");
    yc += page.texte(x, yc, l, legende);
    return std::max(y + hauteurImage, yc) - haut + 3;
}

// "date (ligne n) : names", the list cut short with "… et k autres" when it would take more than maxLignes lines.
QString TexteMesureProduits(Page& page, double l, const QString& date, int numero, const QStringList& produits,
                            int maxLignes)
{
    const QString quand = date.trimmed().isEmpty() ? QStringLiteral("Sans date (ligne %1)").arg(numero)
                                                   : QStringLiteral("%1 (ligne %2)").arg(date.trimmed()).arg(numero);
    const double limite = maxLignes * page.hauteurLigne() + 0.1;
    QString texte = quand + QStringLiteral(" : ") + TexteProduits(produits);
    for (qsizetype k = produits.size() - 1; k >= 1 && page.hauteurTexte(l, texte) > limite; --k)
        texte = quand + QStringLiteral(" : ") + produits.mid(0, k).join(QStringLiteral(", ")) +
                QStringLiteral(" … et %1 autres").arg(produits.size() - k);
    return texte;
}

double DessinerTraitement(Page& page, const StatistiquesRapport& s, double y, double bas)
{
    constexpr double LargeurTitre = 38.0;
    constexpr double LargeurListe = Largeur - LargeurTitre;
    const double haut = y;
    page.police(10, true, BleuTitre);
    y += page.texte(Marge, y, Largeur, QStringLiteral("Traitement noté avec les mesures")) + 0.8;
    page.police(9.5);
    if (s.lignePremiere == 0)
        return y + page.texte(Marge, y, Largeur, QStringLiteral("Aucune mesure dans la période.")) - haut;

    const auto ligne = [&](const QString& titre, const QString& texte, bool discret = false) {
        page.police(9.5, true);
        page.texte(Marge, y, LargeurTitre, titre);
        page.police(9.5, false, discret ? Gris : Encre, discret);
        y += page.texte(Marge + LargeurTitre, y, LargeurListe, texte) + 0.3;
    };
    page.police(9.5);
    ligne(QStringLiteral("Première mesure"),
          TexteMesureProduits(page, LargeurListe, s.datePremiere, s.lignePremiere, s.produitsPremiere, 3));
    ligne(QStringLiteral("Dernière mesure"),
          TexteMesureProduits(page, LargeurListe, s.dateDerniere, s.ligneDerniere, s.produitsDerniere, 3));
    if (s.changements.isEmpty()) {
        ligne(QString(), QStringLiteral("La liste des produits ne change pas dans la période."), true);
        return y - haut;
    }
    // As many changes as the page holds, keeping a line to say how many are left out.
    const double hauteurLigne = page.hauteurLigne() + 0.3;
    for (qsizetype k = 0; k < s.changements.size(); ++k) {
        const QString titre = k == 0 ? QStringLiteral("Changements (%1)").arg(s.changements.size()) : QString();
        const ChangementProduits& ch = s.changements[k];
        page.police(9.5);
        const QString texte = TexteMesureProduits(page, LargeurListe, ch.date, ch.ligne, ch.produits, 2);
        const bool dernier = k == s.changements.size() - 1;
        if (y + page.hauteurTexte(LargeurListe, texte) + (dernier ? 0.0 : hauteurLigne) > bas) {
            const qsizetype restants = s.changements.size() - k;
            ligne(titre,
                  k == 0 ? QStringLiteral("trop nombreux pour cette page, à lire dans le journal.")
                         : QStringLiteral("… et %1 autres changements, à lire dans le journal.").arg(restants),
                  true);
            break;
        }
        ligne(titre, texte);
    }
    return y - haut;
}

void DessinerPied(Page& page, double bas)
{
    page.filet(Marge, bas, Marge + Largeur);
    page.police(7.5, false, Gris);
    page.texte(Marge, bas + 1, Largeur,
               QStringLiteral("Mesures saisies par le patient dans SyDiCardo. À domicile, l'hypertension se juge sur "
                              "la moyenne des mesures au seuil de 135/85 mmHg (règle des 3 : 3 mesures le matin et 3 "
                              "le soir, 3 jours de suite). Ce relevé aide le médecin ; il ne constitue pas un "
                              "diagnostic."));
}
} // namespace

void DessinerPageRapport(QPainter& peintre, const ContenuRapport& contenu)
{
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::TextAntialiasing);
    peintre.fillRect(QRect(0, 0, peintre.device()->width(), peintre.device()->height()), Qt::white);
    Page page(peintre);
    const StatistiquesRapport& s = contenu.statistiques;

    double y = Marge - 2;
    y = DessinerEntete(page, contenu, y);
    y = DessinerPeriode(page, s, y);
    y = DessinerTableauValeurs(page, s, y);
    constexpr double Colonne = (Largeur - 6) / 2;
    const double hSeuil = DessinerSeuil(page, s, Marge, y, Colonne);
    const double hClasses = DessinerClasses(page, s, Marge + Colonne + 6, y, Colonne);
    y += std::max(hSeuil, hClasses) + 4;
    y += DessinerGraphe(page, contenu, y);
    constexpr double Pied = HauteurPage - Marge - 9;
    DessinerTraitement(page, s, y, Pied - 1);
    DessinerPied(page, Pied);
    peintre.restore();
}
