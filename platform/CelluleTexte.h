#pragma once

#include <QStyledItemDelegate>

// A view's cells of plain text, drawn as QStyledItemDelegate draws them, pixel for
// pixel, with their text laid out once. Qt's item style lays a cell's text out five
// times on its way to the screen (three times to place it, once to see whether it
// must be cut with "…", once to draw it): on the journal's first frame its cells were
// two fifths of the whole paint. A cell that is not plain text on one line that fits (a
// check box, an icon, the focus frame, an editor, a text cut or wrapped) is drawn
// by the style, as QStyledItemDelegate has it drawn.
class CelluleTexte : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
