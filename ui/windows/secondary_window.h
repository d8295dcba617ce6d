#pragma once

#include <QWidget>

namespace drill {

// A window other than the main one. Closing it from the title bar would leave no window on
// screen, so it leads back to the main window instead.
class TSecondaryWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void mainWindowRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace drill
