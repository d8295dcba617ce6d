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

qreal SubscriptDrop(const TFigureType& type) { return type.height() * kSubscriptDrop; }

// The screen's: the interface font as the windows have it.
class TScreenType : public TFigureType {
public:
    TScreenType() : Font(FigureFont()), Small(SubscriptFont(Font)) {}
    qreal advance(const QString& run, bool subscript) const override {
        return QFontMetricsF(subscript ? Small : Font).horizontalAdvance(run);
    }
    qreal ascent() const override { return QFontMetricsF(Font).ascent(); }
    qreal height() const override { return QFontMetricsF(Font).height(); }
    void draw(QPainter& painter, QPointF baseline, const QString& run,
              bool subscript) const override {
        painter.setFont(subscript ? Small : Font);
        painter.drawText(baseline, run);
    }

private:
    QFont Font;
    QFont Small;
};

}  // namespace

QFont FigureFont() { return InterfaceFont(kFigureTextPixels); }

const TFigureLook& ScreenFigureLook() {
    static const TScreenType type;
    static const TFigureLook look{kFigureInk, kFigurePoint, kWindowTeal, kFigureGrid,
                                  kFigureBlockFill, kWindowTeal, &type};
    return look;
}

void ExposeAsGraphic(QWidget& figure) {
    static const bool installed = [] {
        QAccessible::installFactory(FigureInterface);
        return true;
    }();
    Q_UNUSED(installed);
    figure.setProperty(kFigureProperty, true);
}

QSizeF NotationSize(const TFigureType& type, const QString& text) {
    qreal width = 0;
    bool subscript = false;
    for (const TRun& run : Runs(text)) {
        width += type.advance(run.Text, run.Subscript);
        subscript = subscript || run.Subscript;
    }
    return {width, type.height() + (subscript ? SubscriptDrop(type) : 0)};
}

void DrawNotation(QPainter& painter, const TFigureType& type, QPointF topLeft, const QString& text) {
    const QFont font = painter.font();
    const qreal baseline = topLeft.y() + type.ascent();
    qreal x = topLeft.x();
    for (const TRun& run : Runs(text)) {
        type.draw(painter, QPointF(x, run.Subscript ? baseline + SubscriptDrop(type) : baseline),
                  run.Text, run.Subscript);
        x += type.advance(run.Text, run.Subscript);
    }
    painter.setFont(font);
}

QRectF NotationRect(const TFigureType& type, const QString& text, QPointF at,
                    Qt::Alignment anchor) {
    const QSizeF size = NotationSize(type, text);
    QPointF topLeft = at;
    if (anchor & Qt::AlignRight) topLeft.rx() -= size.width();
    if (anchor & Qt::AlignHCenter) topLeft.rx() -= size.width() / 2;
    if (anchor & Qt::AlignBottom) topLeft.ry() -= size.height();
    if (anchor & Qt::AlignVCenter) topLeft.ry() -= size.height() / 2;
    return {topLeft, size};
}

}  // namespace drill
