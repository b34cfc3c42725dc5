/*
 * Runs Poppler's command-line tools found on the PATH and turns their output into an image, plain
 * text, word boxes, a page count or a share of non-white pixels. Every reader goes through Lancer.
 * Lancer returns an empty byte array when the tool is absent, times out or fails, so each caller
 * then yields its empty value: a null image, an empty string, an empty list or 0. Tests can call
 * OutilsPopplerPresents first to skip when any of the three tools is missing.
 */
#include "RenduPdf.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
// Waits at most 60 seconds. A missing tool, a timeout and a non-zero exit code all give the same
// empty result, so callers cannot tell them apart; only standard output is kept.
QByteArray Lancer(const QString& outil, const QStringList& arguments)
{
    const QString programme = QStandardPaths::findExecutable(outil);
    if (programme.isEmpty())
        return {};
    QProcess processus;
    processus.start(programme, arguments);
    if (!processus.waitForFinished(60000) || processus.exitCode() != 0)
        return {};
    return processus.readAllStandardOutput();
}
} // namespace

bool OutilsPopplerPresents()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QImage RendrePremierePage(const QString& pdf, int dpi)
{
    // The directory is deleted when `dossier` is destroyed, which happens after the returned
    // QImage has already read the file.
    QTemporaryDir dossier;
    const QString base = QDir(dossier.path()).filePath(QStringLiteral("page"));
    // With -singlefile pdftoppm names its output `base` plus ".png" with no page suffix, which is
    // the name loaded below; if the tool failed, that file is absent and the image is null.
    Lancer(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                        QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

QString TextePdf(const QString& pdf)
{
    // The output file "-" sends the text to standard output, which is what Lancer returns.
    return QString::fromUtf8(
        Lancer(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

QString TexteSuiviPdf(const QString& pdf)
{
    return QString::fromUtf8(Lancer(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}))
        .simplified();
}

QList<MotPdf> MotsPage(const QString& pdf, int page)
{
    // Captures 1 to 4 are xMin, yMin, xMax, yMax in that attribute order, and capture 5 is the
    // word. The text is kept as written, with no entity decoding.
    static const QRegularExpression mot(
        QStringLiteral("<word xMin=\"([^\"]*)\" yMin=\"([^\"]*)\" xMax=\"([^\"]*)\" yMax=\"([^\"]*)\">([^<]*)</word>"));
    // Passing the same number to -f and -l limits the output to that one page.
    const QString numero = QString::number(page);
    const QString html = QString::fromUtf8(
        Lancer(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), numero,
                                             QStringLiteral("-l"), numero, pdf, QStringLiteral("-")}));
    QList<MotPdf> mots;
    for (auto it = mot.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Fields follow MotPdf's order: haut from yMin, bas from yMax, gauche from xMin, droite
        // from xMax. A value that does not parse becomes 0.0.
        mots.append({m.captured(5), m.captured(2).toDouble(), m.captured(4).toDouble(), m.captured(1).toDouble(),
                     m.captured(3).toDouble()});
    }
    return mots;
}

int NombrePages(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const QRegularExpressionMatch m = pages.match(QString::fromUtf8(Lancer(QStringLiteral("pdfinfo"), {pdf})));
    // No match, for example when pdfinfo is missing or fails, gives 0 pages.
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

double PartNonBlanche(const QImage& image)
{
    if (image.isNull())
        return 0.0;
    // In RGB32 every pixel is 0xffRRGGBB, so masking with 0xFFFFFF compares colour only.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    long long nonBlancs = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* ligne = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) != 0xFFFFFF)
                ++nonBlancs;
    }
    // A null image returned 0 above, so both sizes are positive here. For example, 250 non-white
    // pixels in a 100 × 100 image give 0.025.
    return static_cast<double>(nonBlancs) / (static_cast<double>(rgb.width()) * rgb.height());
}
