#pragma once

#include <QWidget>

namespace drill {

// The course title, the way into the tasks and "Konec". Closing it on screen ends the
// program.
class TMainWindow : public QWidget {
    Q_OBJECT
public:
    explicit TMainWindow(QWidget* parent = nullptr);

signals:
    void selectionRequested();
    void endRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace drill
