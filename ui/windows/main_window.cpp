#include "ui/windows/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "ui/look/look.h"
#include "ui/look/screen_fit.h"
#include "ui/pictures/logo_view.h"
#include "ui/windows/window_names.h"

namespace drill {

namespace {

constexpr QSize kOuterSize{696, 480};
constexpr QPoint kPosition{175, 144};
constexpr QRect kLogoPlace{56, 312, 177, 81};
constexpr QRect kPracticePlace{264, 152, 137, 65};
constexpr QRect kEndPlace{264, 232, 137, 57};

struct TLabelLine {
    const char* Name;
    const char* Text;
    TTextLook Look;
    QPoint Place;
};

}  // namespace

TMainWindow::TMainWindow(QWidget* parent) : QWidget(parent) {
    DressWindow(*this, QStringLiteral("mainWindow"), ProgramTitle(), kOuterSize, kPosition);

    // The version line is drawn in the desktop's highlighted-text colour, whatever that is.
    const QRgb versionColour = QApplication::palette().color(QPalette::HighlightedText).rgb();
    const TLabelLine labels[] = {
        {"courseTitle", "Spolehlivost a diagnostika – příklady", {32, false, kYellow}, {120, 40}},
        {"chapterTitle", "Kapitola: Sériové systémy", {19, false, kWhite}, {240, 112}},
        {"projectLine", "Určeno pro projekt", {15, false, kWhite}, {256, 312}},
        {"programmeLine", "Operační program Talvenor", {15, false, kWhite}, {256, 336}},
        {"projectNameLine", "Název: Brindel", {15, false, kWhite}, {256, 360}},
        {"projectNumberLine", "Číslo:\tMarlotik", {15, false, kWhite}, {256, 384}},
        {"versionLine", "Systém Kelvora, verze 1.0, 2009", {11, false, versionColour}, {248, 432}},
    };
    for (const TLabelLine& line : labels)
        MakeLabel(this, line.Name, QString::fromUtf8(line.Text), line.Look, line.Place);

    auto* logo = new TLogoView(this);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setGeometry(kLogoPlace);

    // The learner comes to practise: the first Enter opens the tasks and never ends the
    // program, which only a press of "Konec" chosen on purpose does.
    auto* practice = MakeButton(this, QStringLiteral("practiceButton"),
                                QStringLiteral("Příklady k procvičení"), kPracticePlace);
    auto* end = MakeButton(this, QStringLiteral("endButton"), QStringLiteral("Konec"), kEndPlace);
    practice->setDefault(true);
    setTabOrder(practice, end);
    practice->setFocus();
    connect(practice, &QPushButton::clicked, this, &TMainWindow::selectionRequested);
    connect(end, &QPushButton::clicked, this, &QWidget::close);
}

void TMainWindow::closeEvent(QCloseEvent* event) {
    // The learner cannot close a window that is not on screen; such a request comes from a
    // tool or a script, and ending the program under the window the learner works in would
    // lose that work. The program goes on.
    if (!isVisible()) return event->ignore();
    event->accept();
    emit endRequested();
}

}  // namespace drill
