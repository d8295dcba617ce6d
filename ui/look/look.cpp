#include "ui/look/look.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include "engine/typography.h"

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
    font.setPixelSize(pixelSize);
    font.setStretch(face.Stretch);
    font.setBold(bold);
    // Full hinting, a desktop setting, would round every letter's width up to whole pixels
    // and push lines past the room they were laid out in.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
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
    palette.setColor(QPalette::Base, QColor(kWindowTeal));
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
    button->setGeometry(place);
    return button;
}

}  // namespace drill
