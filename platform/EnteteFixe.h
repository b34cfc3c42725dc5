#pragma once

#include <QHeaderView>

// A table header whose size the program sets (setFixedWidth, setFixedHeight): it
// never measures its sections' texts to suggest one. A plain header does at every
// change of the table, laying out up to 200 row numbers each time, which made up
// a large part of the main window's start.
class EnteteFixe : public QHeaderView {
public:
    EnteteFixe(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
    {
        // As the table view's own headers.
        setSectionsClickable(true);
        setHighlightSections(true);
    }

    QSize sizeHint() const override { return minimumSize(); }
};
