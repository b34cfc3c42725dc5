#include "platform/CelluleTexte.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace {
// What Qt's item style would draw on its own terms: no check box, no icon, no
// focus frame, no editor, left to right, the text on one line.
bool TexteSimple(const QStyleOptionViewItem& option)
{
    constexpr auto autres =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    return !(option.features & autres) && !(option.state & (QStyle::State_HasFocus | QStyle::State_Editing)) &&
           option.decorationPosition == QStyleOptionViewItem::Left && option.direction == Qt::LeftToRight &&
           !option.text.isEmpty() && !option.text.contains(QChar::LineSeparator);
}

// Paints the cell as Qt's item style does when its text is laid out on one line
// that fits; false, having painted nothing, when it does not.
bool PeindreTexteSimple(QPainter* peintre, const QStyleOptionViewItem& opt, const QStyle* style)
{
    // The text's place and line as the style finds them: the whole cell less the
    // focus frame's margin, one line as wide as that, aligned in it.
    const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const QRect place = opt.rect.adjusted(marge, 0, -marge, 0);
    QTextOption disposition;
    disposition.setWrapMode(QTextOption::ManualWrap);
    disposition.setTextDirection(opt.direction);
    disposition.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    QTextLayout texte(opt.text, opt.font);
    texte.setTextOption(disposition);
    texte.beginLayout();
    QTextLine ligne = texte.createLine();
    if (ligne.isValid()) {
        ligne.setLineWidth(place.width());
        ligne.setPosition(QPointF(0, 0));
    }
    const bool uneLigne = ligne.isValid() && !texte.createLine().isValid();
    texte.endLayout();
    const QRectF etendue = texte.boundingRect();
    if (!uneLigne || ligne.naturalTextWidth() > place.width() || etendue.height() > place.height())
        return false;
    const QRect alignee =
        QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment, etendue.size().toSize(), place);

    peintre->save();
    peintre->setClipRegion(peintre->hasClipping() ? peintre->clipRegion() & opt.rect : QRegion(opt.rect));
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, peintre, opt.widget);
    QPalette::ColorGroup groupe = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (groupe == QPalette::Normal && !(opt.state & QStyle::State_Active))
        groupe = QPalette::Inactive;
    peintre->setPen(
        opt.palette.color(groupe, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    texte.draw(peintre, QPointF(place.x(), alignee.top()));
    peintre->restore();
    return true;
}
} // namespace

void CelluleTexte::paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // As QStyledItemDelegate::paint, but for the text drawn here when it can be.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    if (!TexteSimple(opt) || !PeindreTexteSimple(peintre, opt, style))
        style->drawControl(QStyle::CE_ItemViewItem, &opt, peintre, opt.widget);
}
