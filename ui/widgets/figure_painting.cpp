#include "ui/widgets/figure_painting.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

namespace drill {

namespace {

// A subscript is set this much smaller and lowered by this share of the main font's height.
constexpr qreal kSubscriptScale = 0.75;
constexpr qreal kSubscriptDrop = 0.3;

struct TRun {
    QString Text;
    bool Subscript;
};

QList<TRun> Runs(const QString& text) {
    QList<TRun> runs;
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('_') && i + 1 < text.size()) {
            if (!plain.isEmpty()) runs.append({plain, false});
            plain.clear();
            runs.append({QString(text[++i]), true});
        } else {
            plain += text[i];
        }
    }
    if (!plain.isEmpty()) runs.append({plain, false});
    return runs;
}

// Widgets marked as figures get the graphic role; any other object is left to Qt.
constexpr const char* kFigureProperty = "drillFigure";

QAccessibleInterface* FigureInterface(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(kFigureProperty).toBool()) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Graphic);
}

QFont SubscriptFont(const QFont& font) {
    QFont small = font;
    small.setPixelSize(qRound(font.pixelSize() * kSubscriptScale));
    return small;
}

}  // namespace

QFont FigureFont() { return InterfaceFont(kFigureTextPixels); }

void ExposeAsGraphic(QWidget& figure) {
    static const bool installed = [] {
        QAccessible::installFactory(FigureInterface);
        return true;
    }();
    Q_UNUSED(installed);
    figure.setProperty(kFigureProperty, true);
}

QSizeF NotationSize(const QFont& font, const QString& text) {
    const QFontMetricsF main(font);
    const QFontMetricsF small(SubscriptFont(font));
    qreal width = 0;
    bool subscript = false;
    for (const TRun& run : Runs(text)) {
        width += (run.Subscript ? small : main).horizontalAdvance(run.Text);
        subscript = subscript || run.Subscript;
    }
    return {width, main.height() + (subscript ? main.height() * kSubscriptDrop : 0)};
}

void DrawNotation(QPainter& painter, QPointF topLeft, const QString& text) {
    const QFont font = painter.font();
    const QFont small = SubscriptFont(font);
    const QFontMetricsF main(font);
    const qreal baseline = topLeft.y() + main.ascent();
    qreal x = topLeft.x();
    for (const TRun& run : Runs(text)) {
        painter.setFont(run.Subscript ? small : font);
        const qreal y = run.Subscript ? baseline + main.height() * kSubscriptDrop : baseline;
        painter.drawText(QPointF(x, y), run.Text);
        x += QFontMetricsF(painter.font()).horizontalAdvance(run.Text);
    }
    painter.setFont(font);
}

QRectF NotationRect(const QFont& font, const QString& text, QPointF at, Qt::Alignment anchor) {
    const QSizeF size = NotationSize(font, text);
    QPointF topLeft = at;
    if (anchor & Qt::AlignRight) topLeft.rx() -= size.width();
    if (anchor & Qt::AlignHCenter) topLeft.rx() -= size.width() / 2;
    if (anchor & Qt::AlignBottom) topLeft.ry() -= size.height();
    if (anchor & Qt::AlignVCenter) topLeft.ry() -= size.height() / 2;
    return {topLeft, size};
}

}  // namespace drill
