#include "ui/look/look.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include "engine/numbers/typography.h"

namespace drill {

QString Typeset(const QString& text) {
    return QString::fromStdString(WithNonBreakingSpaces(text.toStdString()));
}

QString TypesetRich(const QString& text) {
    return QString::fromStdString(AsRichText(WithNonBreakingSpaces(text.toStdString())));
}

QString ToolTipText(const QString& richText) {
    const QFont font = QToolTip::font();
    const int width = QFontMetrics(font).averageCharWidth() * kToolTipCharacters;
    QTextDocument line;
    line.setDefaultFont(font);
    line.setHtml(richText);
    // Qt wraps a rich-text tooltip by a ratio of its own, which breaks short texts too: a short
    // one is kept on its line, a long one wrapped at the reading width.
    if (line.idealWidth() <= width)
        return QStringLiteral("<p style='white-space:pre'>") + richText + QStringLiteral("</p>");
    return QStringLiteral("<table width=\"%1\"><tr><td>").arg(width) + richText +
           QStringLiteral("</td></tr></table>");
}

void SetColour(QWidget& widget, QPalette::ColorRole role, QRgb colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(colour));
    widget.setPalette(palette);
}

std::span<const TFace> InterfaceFaces() {
    // The windows' room for text was measured in a face about 7 % narrower than Arial, and
    // 18 % narrower than DejaVu Sans. Narrowed by that much, each face keeps every line of
    // text within its room. Named in this order, Windows draws Arial, Linux its metric twin
    // Liberation Sans, and Wine, whose own dialog face comes out as a serif, one of these too.
    static constexpr TFace faces[] = {
        {"Arial", 93},
        {"Liberation Sans", 93},
        {"DejaVu Sans", 82},
    };
    return faces;
}

const TFace& InterfaceFace() {
    static const TFace& chosen = []() -> const TFace& {
        const QStringList installed = QFontDatabase::families();
        const auto faces = InterfaceFaces();
        for (const TFace& face : faces)
            if (installed.contains(QString::fromLatin1(face.Family), Qt::CaseInsensitive))
                return face;
        return faces.back();  // fontconfig finds the nearest sans-serif under that name
    }();
    return chosen;
}

QFont InterfaceFont(int pixelSize, bool bold) {
    const TFace& face = InterfaceFace();
    QFont font(QString::fromLatin1(face.Family));
    // Superscripts that the face lacks ("10⁻⁶ h⁻¹") come from one face with the minus sign
    // among them. Left to fontconfig, the digits would come from whatever else is installed
    // (the URW faces that printing brings), whose taller lines push a task text out of its box.
    font.setFamilies({font.family(), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setStretch(face.Stretch);
    font.setBold(bold);
    // Full hinting, a desktop setting, would round every letter's width up to whole pixels
    // and push lines past the room they were laid out in.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QRgb Dimmed(QRgb colour) {
    const auto half = [](int a, int b) { return (a + b) / 2; };
    return qRgb(half(qRed(colour), qRed(kWindowTeal)), half(qGreen(colour), qGreen(kWindowTeal)),
                half(qBlue(colour), qBlue(kWindowTeal)));
}

void PaintLabel(QLabel& label, QRgb text, std::optional<QRgb> badge, bool dimmed) {
    const auto shown = [dimmed](QRgb colour) { return dimmed ? Dimmed(colour) : colour; };
    QPalette palette = label.palette();
    // Mirrored after every click: a palette set anew would restyle the label each time.
    const bool same = palette.color(QPalette::WindowText).rgb() == shown(text) &&
                      label.autoFillBackground() == badge.has_value() &&
                      (!badge || palette.color(QPalette::Window).rgb() == shown(*badge));
    if (same) return;
    palette.setColor(QPalette::WindowText, QColor(shown(text)));
    if (badge) palette.setColor(QPalette::Window, QColor(shown(*badge)));
    label.setPalette(palette);
    label.setAutoFillBackground(badge.has_value());
}

namespace {

// Draws the focus frame over what the desktop's own style draws for a box, button or radio
// button: that style's focus mark is a thin line in the highlight colour, lost on teal.
class TFocusFrameStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        const bool framed =
            element == CE_CheckBox || element == CE_RadioButton || element == CE_PushButton;
        if (!framed || !(option->state & State_HasFocus)) return;
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(kFocusFrame));
        const QRect outer = widget ? widget->rect() : option->rect;
        const QRect inner = outer.adjusted(kFocusFrameWidth, kFocusFrameWidth, -kFocusFrameWidth,
                                           -kFocusFrameWidth);
        QPainterPath frame;
        frame.addRect(outer);
        frame.addRect(inner);
        painter->drawPath(frame);
        painter->restore();
    }
};

}  // namespace

void ShowFocusFrame(QWidget& control) {
    // One style for every framed control, owned by the application and gone with it.
    static QPointer<QStyle> style;
    if (!style) {
        style = new TFocusFrameStyle;
        style->setParent(QCoreApplication::instance());
    }
    control.setStyle(style);
}

void PaintWindow(QWidget& window) {
    window.setAutoFillBackground(true);
    SetColour(window, QPalette::Window, kWindowTeal);
    window.setFont(InterfaceFont(kWindowFontPixels));
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, TTextLook look,
                  QPoint place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(InterfaceFont(look.PixelSize, look.Bold));
    SetColour(*label, QPalette::WindowText, look.Colour);
    label->move(place);
    label->adjustSize();
    return label;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name, const QString& text, int pixelSize,
                         QRect place) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setFont(InterfaceFont(pixelSize));
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, QColor(kDeepTeal));
    palette.setColor(QPalette::Text, QColor(kLime));
    memo->setPalette(palette);
    memo->setTabChangesFocus(true);
    // The task is read, not written: what a learner could delete would stay lost until the
    // program ends. Selecting and copying still work, by mouse and by keyboard.
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(kMemoTextMargin);
    memo->setPlainText(text);
    memo->setGeometry(place);
    return memo;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, QRect place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Outside a dialog a push button ignores Enter unless it is an auto-default button.
    button->setAutoDefault(true);
    ShowFocusFrame(*button);
    button->setGeometry(place);
    return button;
}

}  // namespace drill
