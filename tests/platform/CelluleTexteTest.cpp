/*
 * Checks that the CelluleTexte delegate paints cells pixel for pixel as QStyledItemDelegate does.
 * ComparerAvecQt paints the same view first with Qt's delegate and then with CelluleTexte, and
 * counts the differing pixels. The first test builds a model mixing texts and item roles. The
 * second compares the program's own journal grid. Both compare under several selection, focus and
 * enabled states.
 */
#include "platform/CelluleTexte.h"
#include "app/TWdMain.h"
#include "journal/core/TableauMesures.h"
#include "platform/Panneau.h"
#include "support/Environnement.h"
#include "support/JournalExemple.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <gtest/gtest.h>

namespace {
// The view's cells as they are painted, in one image format.
QImage Cellules(QTableView& vue)
{
    // repaint forces the viewport to paint at once with the delegate just set, so grab captures
    // that delegate's output.
    vue.viewport()->repaint();
    // Converting to RGB32 lets pixel values be compared whatever format grab returns.
    return vue.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The view painted by Qt's own delegate, then by ours: the same pixels are expected.
void ComparerAvecQt(QTableView& vue, const char* cas)
{
    QStyledItemDelegate qt;
    CelluleTexte notre;
    vue.setItemDelegate(&qt);
    const QImage attendue = Cellules(vue);
    vue.setItemDelegate(&notre);
    const QImage obtenue = Cellules(vue);
    // The view does not own its delegates, so it is given none before the two local delegates are
    // destroyed when the function returns.
    vue.setItemDelegate(nullptr);
    ASSERT_EQ(obtenue.size(), attendue.size()) << cas;
    int differents = 0;
    QPoint premier;
    for (int y = 0; y < attendue.height(); ++y)
        for (int x = 0; x < attendue.width(); ++x)
            if (obtenue.pixel(x, y) != attendue.pixel(x, y) && differents++ == 0)
                premier = QPoint(x, y);
    EXPECT_EQ(differents, 0) << cas << ": first different pixel at " << premier.x() << "," << premier.y();
}
} // namespace

TEST(CelluleTexte, EveryKindOfCellIsPaintedAsQtPaintsIt)
{
    // Plain texts of every width, and what the delegate leaves to Qt: a text cut with
    // "…", two lines, an icon, a check box, another font or colour, other alignments.
    QStandardItemModel modele(6, 5);
    // Eight texts are cycled over the 30 cells. The row-major cell index modulo 9 picks the style,
    // so texts and styles meet in changing pairs.
    const QString textes[] = {QStringLiteral("17/12/2026"),
                              QStringLiteral("08:15:00"),
                              QStringLiteral("142"),
                              QString(),
                              QStringLiteral("Ramipril 5 mg + Amlodipine 10 mg + Kardégic 75 mg"),
                              QStringLiteral("deux\nlignes"),
                              QStringLiteral("é à ç œ € …"),
                              QStringLiteral("  espaces  ")};
    int n = 0;
    for (int r = 0; r < modele.rowCount(); ++r)
        for (int c = 0; c < modele.columnCount(); ++c) {
            auto* item = new QStandardItem(textes[n++ % std::size(textes)]);
            switch ((r * 5 + c) % 9) {
            // Cases 1 to 8 each set one item role. Case 0 leaves the item plain.
            case 1:
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                break;
            case 2:
                item->setTextAlignment(Qt::AlignCenter);
                break;
            case 3:
                item->setForeground(QColor(0xC0, 0x00, 0x00));
                break;
            case 4:
                item->setBackground(QColor(0xFF, 0xD5, 0xBF));
                break;
            case 5:
                item->setFont(Cambria(16, true));
                break;
            case 6:
                item->setCheckable(true);
                item->setCheckState(Qt::Checked);
                break;
            case 7:
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
                break;
            case 8: {
                QPixmap icone(12, 12);
                icone.fill(QColor(0x20, 0x40, 0xC0));
                item->setIcon(QIcon(icone));
                break;
            }
            default:
                break;
            }
            modele.setItem(r, c, item);
        }
    QTableView vue;
    vue.setModel(&modele);
    vue.setWordWrap(false);
    // Low rows and the 60-pixel column 4 force long texts to be cut and keep the two-line text on
    // one row.
    vue.verticalHeader()->setDefaultSectionSize(19);
    vue.setColumnWidth(4, 60);
    vue.resize(600, 200);
    vue.show();
    ComparerAvecQt(vue, "no selection");
    vue.selectRow(2);
    ComparerAvecQt(vue, "a row selected");
    // Switching to item selection with a current index and focus exercises the focused-cell
    // drawing.
    vue.setSelectionBehavior(QAbstractItemView::SelectItems);
    vue.setCurrentIndex(modele.index(3, 1));
    vue.setFocus();
    ComparerAvecQt(vue, "a cell selected, the view focused");
    vue.setEnabled(false);
    ComparerAvecQt(vue, "the view disabled");
}

TEST(CelluleTexte, TheJournalsGridIsPaintedAsQtPaintsIt)
{
    Programme p;
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    RemplirJournal(m->tableau(), 480);
    RemplirProduits(m->tableau(), 480);
    // The grid is found by object name. The next check confirms it uses CelluleTexte, without
    // which the comparison would prove nothing.
    auto* grille = m->findChild<QTableView*>(QStringLiteral("StringGrid1"));
    ASSERT_NE(grille, nullptr);
    ASSERT_NE(dynamic_cast<CelluleTexte*>(grille->itemDelegate()), nullptr);
    // Each setLigneCourante call moves the grid to a different part of the 480 filled rows before
    // painting.
    m->tableau().setLigneCourante(470);
    ComparerAvecQt(*grille, "the last readings, the current row selected");
    m->tableau().setLigneCourante(3);
    grille->setFocus();
    ComparerAvecQt(*grille, "the first rows, the grid focused");
    m->tableau().setLigneCourante(479);
    ComparerAvecQt(*grille, "the emptied row and the empty rows below");
}
