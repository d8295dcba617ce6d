#pragma once

// What the layout tests look for in a shown window: a control that leaves the window, a text
// too large for its control, or controls running into each other.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QWidget>

#include "ui/formulas/formula_view.h"
#include "ui/pictures/logo_view.h"

namespace drill::test {

// Where a label's letters are actually drawn; trailing blanks take no room here.
inline QRect InkRect(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    if (label.wordWrap())
        return metrics
            .boundingRect(label.contentsRect(), Qt::TextWordWrap | label.alignment(), label.text())
            .translated(label.pos());
    const int top = label.y() + (label.height() - metrics.height()) / 2;
    return metrics.tightBoundingRect(label.text()).translated(label.x(), top + metrics.ascent());
}

// What of a control may not be covered by anything else: a label's letters, a box's square
// (rows 16 px apart let the 17 px boxes' empty edges meet), any other control whole.
inline QRect Footprint(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return InkRect(*label);
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        return box->style()
            ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
            .translated(box->pos());
    }
    return control.geometry();
}

// A symbol or formula in the box its row gives it, or the logo: what stands in a box whose
// margins are see-through.
inline bool IsPicture(const QWidget& widget) {
    if (qobject_cast<const TLogoView*>(&widget)) return true;
    const auto* formula = qobject_cast<const TFormulaView*>(&widget);
    return formula && formula->place();
}

// Where a picture's drawing lands in the window; its box around it is see-through. Found in
// the drawn pixels, so that it holds wherever the recording came from.
inline QRect DrawingRect(QWidget& picture) {
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    picture.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
    return ink.translated(picture.pos());
}

inline QString Describe(const QWidget& control, QRect r) {
    return QStringLiteral("%1 [%2,%3 %4x%5]")
        .arg(control.objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}
inline QString Describe(const QWidget& control) { return Describe(control, Footprint(control)); }

// The first fault of the shown window `w`, or nothing.
inline QString LayoutFault(const QWidget& w) {
    QList<QWidget*> shown;
    for (QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible()) shown << c;
    for (QWidget* c : shown) {
        if (!w.rect().contains(Footprint(*c)) || !w.rect().contains(c->geometry()))
            return Describe(*c) + " leaves the window";
        if (auto* label = qobject_cast<QLabel*>(c)) {
            const QSize need = label->sizeHint();
            const bool fits =
                label->wordWrap()
                    ? label->heightForWidth(label->width()) <= label->height()
                    : need.width() <= label->width() && need.height() <= label->height();
            if (!fits) return Describe(*c) + " is too small for its text";
        }
        if (auto* button = qobject_cast<QPushButton*>(c)) {
            const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
            if (button->fontMetrics().horizontalAdvance(button->text()) + margins > button->width())
                return Describe(*c) + " is too narrow for its text";
        }
        if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) {
            for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
                if (b.text().trimmed().isEmpty()) continue;
                QTextCursor end(b);
                end.movePosition(QTextCursor::EndOfBlock);
                if (!memo->viewport()->rect().contains(memo->cursorRect(end)))
                    return Describe(*c) + " cuts off: " + b.text();
            }
        }
    }
    // Pictures may share their see-through margins with each other, not their drawings;
    // nothing else may touch.
    QList<QRect> footprints;
    QList<QRect> drawings;  // null for all but pictures
    for (QWidget* c : shown) {
        footprints << Footprint(*c);
        drawings << (IsPicture(*c) ? DrawingRect(*c) : QRect());
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const bool pictures = !drawings[i].isNull() && !drawings[j].isNull();
            const QRect a = pictures ? drawings[i] : footprints[i];
            const QRect b = pictures ? drawings[j] : footprints[j];
            if (a.intersects(b))
                return Describe(*shown[i], a) + " runs into " + Describe(*shown[j], b);
        }
    return {};
}

}  // namespace drill::test
