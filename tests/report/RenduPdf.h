#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Poppler's command-line tools, to look at a written PDF as a reader would.
// Each returns nothing (a null image, an empty text) when the tool is missing.
bool OutilsPopplerPresents();
// The first page as an image at `dpi` dots per inch (pdftoppm).
QImage RendrePremierePage(const QString& pdf, int dpi);
// The text of the document, laid out (pdftotext -layout).
QString TextePdf(const QString& pdf);
// The text in the order it was drawn, each run of blanks and line ends made one space
// (pdftotext -raw): a sentence wrapped over lines or beside another column reads whole.
QString TexteSuiviPdf(const QString& pdf);
// The words of a page (1 for the first) with their box, in points from the top left (pdftotext -bbox).
struct MotPdf {
    QString texte;
    double haut;
    double bas;
    double gauche = 0;
    double droite = 0;
};
QList<MotPdf> MotsPage(const QString& pdf, int page);
inline QList<MotPdf> MotsPremierePage(const QString& pdf) { return MotsPage(pdf, 1); }
// The "Pages:" line of pdfinfo, e.g. 1.
int NombrePages(const QString& pdf);
// Share of the image's pixels that are not white.
double PartNonBlanche(const QImage& image);
