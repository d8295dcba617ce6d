#include "ui/look.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QWidget>

#include "ui/pictures/picture_catalogue.h"

namespace drill {

namespace {

void SetColour(QWidget& widget, QPalette::ColorRole role, QRgb colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(colour));
    widget.setPalette(palette);
}

}  // namespace

const QStringList& InterfaceFontFamilies() {
    // Liberation Sans shares Arial's widths, the closest of the free faces to MS Sans Serif;
    // DejaVu Sans runs wider, so it only stands in when Liberation is missing.
    static const QStringList families{QStringLiteral("MS Sans Serif"),
                                      QStringLiteral("Liberation Sans"),
                                      QStringLiteral("DejaVu Sans")};
    return families;
}

QString InterfaceFontFamily() {
    static const QString chosen = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& family : InterfaceFontFamilies())
            if (installed.contains(family, Qt::CaseInsensitive)) return family;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return chosen;
}

QFont InterfaceFont(int pixelSize, bool bold) {
    QFont font(InterfaceFontFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void DressWindow(QWidget& window, const QString& name, QSize outerSize, QPoint position) {
    window.setObjectName(name);
    window.setWindowTitle(name);
    window.setAutoFillBackground(true);
    SetColour(window, QPalette::Window, kWindowTeal);
    window.setFont(InterfaceFont(kWindowFontPixels));
    window.resize(outerSize - kClassicFrame);
    window.move(position);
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

QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name, const QString& text,
                         int pixelSize, QRect place) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setFont(InterfaceFont(pixelSize));
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, QColor(kWindowTeal));
    palette.setColor(QPalette::Text, QColor(kLime));
    memo->setPalette(palette);
    memo->setTabChangesFocus(true);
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
