#include "ui/windows/selection_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextBlock>
#include <algorithm>
#include <array>

#include "exercises/exercises.h"
#include "ui/look/look.h"
#include "ui/look/screen_fit.h"
#include "ui/store/record_text.h"
#include "ui/windows/window_names.h"

namespace drill {

namespace {

// Tasks 3 to 6 continue the column of tasks 1 and 2, so the window and its buttons sit lower;
// the practice record has a column of its own right of the task texts.
constexpr QSize kOuterSize{824, 532};
constexpr QPoint kPosition{231, 119};
constexpr int kChoiceX = 16;
constexpr int kTaskTextX = 40;
constexpr int kTaskTextWidth = 609;
constexpr int kTaskTextPixels = 11;
constexpr QSize kChoiceSize{17, 17};
constexpr QRect kBackPlace{232, 432, 129, 57};
constexpr QRect kOpenPlace{384, 432, 145, 57};

// The practice record: a status beside each task text, the command that clears it under
// them, the shuffle mode and any notice about the record's file left of the buttons.
constexpr int kStatusX = kTaskTextX + kTaskTextWidth + 15;
constexpr int kStatusWidth = 136;
constexpr TTextLook kStatusLook{kTaskTextPixels, false, kWhite};
constexpr QRect kClearPlace{kStatusX, 432, kStatusWidth, 33};
// The teacher's command, under the learner's record; the other buttons' bottom is its bottom.
constexpr QRect kClassSetPlace{kStatusX, 468, kStatusWidth, 21};
constexpr QRect kShufflePlace{16, 432, 200, 21};
constexpr QRect kNoticePlace{16, 456, 208, 34};
// "Nová čísla" and the variant number use the room between the buttons and "Smazat záznam".
constexpr QRect kNewNumbersPlace{545, 432, 113, 21};
constexpr QPoint kVariantCaptionPlace{545, 460};
constexpr QRect kVariantFieldPlace{618, 456, 42, 21};
constexpr TTextLook kVariantCaptionLook{kTaskTextPixels, false, kWhite};
constexpr TTextLook kNoticeLook{kTaskTextPixels, false, kYellow};

constexpr TTextLook kTitleLook{16, false, kYellow};
constexpr int kPromptPixels = 13;
constexpr QPoint kPromptPlace{24, 24};
constexpr QPoint kTitlePlace{552, 16};
// Above the list, under the prompt.
constexpr QPoint kSampleNumbersNotePlace{40, 41};
constexpr TTextLook kSampleNumbersNoteLook{kTaskTextPixels, false, kYellow};
constexpr const char* kSampleNumbersNote =
    "Čísla v zadáních jsou jen ukázková – otevřené zadání dostane nová.";

struct TTaskChoice {
    int ChoiceY;
    int TextY;
    int TextHeight;
};

constexpr std::array<TTaskChoice, kExerciseCount> kChoices{{
    {.ChoiceY = 56, .TextY = 56, .TextHeight = 49},
    {.ChoiceY = 120, .TextY = 112, .TextHeight = 73},
    {.ChoiceY = 192, .TextY = 192, .TextHeight = 49},
    {.ChoiceY = 248, .TextY = 248, .TextHeight = 49},
    {.ChoiceY = 304, .TextY = 304, .TextHeight = 49},
    {.ChoiceY = 360, .TextY = 360, .TextHeight = 49},
}};

// A further task's row follows the one above it at the six's gap, its text as high as its
// lines make it, as the six's are.
constexpr int kTaskGap = kChoices[1].TextY - (kChoices[0].TextY + kChoices[0].TextHeight);
constexpr int kTaskTextLinePitch = 12;
constexpr int kTaskTextPadding = kChoices[0].TextHeight - 3 * kTaskTextLinePitch;
// The tasks stay above the buttons; those that do not fit scroll in this band.
constexpr int kListTop = kChoices[0].TextY;
constexpr int kListBottom = kBackPlace.top() - kTaskGap;
// The status column's right edge; the list's scroll bar stands right of it.
constexpr int kListContentWidth = kStatusX + kStatusWidth;

// The notice of task files that could not be read, under the last task, across the text and
// status columns.
constexpr int kSkippedWidth = kListContentWidth - kTaskTextX;
constexpr TTextLook kSkippedLook{kTaskTextPixels, false, kYellow};

// The task's words as this window breaks them.
QString SelectionText(const std::vector<std::string>& selectionText) {
    QStringList lines;
    for (const std::string& line : selectionText) lines << QString::fromStdString(line);
    return lines.join(QChar('\n'));
}

// How many lines `text` takes in a task text's box of this window: its own lines, and a line
// too long for the box wrapped, as a teacher's text may be broken anywhere or not at all.
int WrappedLines(const QString& text) {
    QWidget scratch;
    const QPlainTextEdit* memo = MakeMemo(&scratch, {}, {}, kTaskTextPixels, {});
    QTextDocument document;
    document.setDefaultFont(memo->font());
    document.setDocumentMargin(kMemoTextMargin);
    document.setTextWidth(kTaskTextWidth - 2 * memo->frameWidth() - memo->cursorWidth());
    document.setPlainText(text);
    document.documentLayout()->documentSize();  // lays every block out
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout()->lineCount());
    return lines;
}

// Where each of `numbers`' rows stands (window coordinates): tasks 1 to 6 where the course
// has always had them, any other task under the row above it.
std::vector<TTaskChoice> TaskPlaces(const std::vector<int>& numbers,
                                    const std::vector<int>& lineCounts) {
    std::vector<TTaskChoice> places;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i < kChoices.size() && numbers[i] == static_cast<int>(i) + 1) {
            places.push_back(kChoices[i]);
            continue;
        }
        const int y = places.empty() ? kListTop
                                     : places.back().TextY + places.back().TextHeight + kTaskGap;
        places.push_back({.ChoiceY = y,
                          .TextY = y,
                          .TextHeight = lineCounts[i] * kTaskTextLinePitch + kTaskTextPadding});
    }
    return places;
}

}  // namespace

TSelectionWindow::TSelectionWindow(const TTaskCatalogue& tasks, const QStringList& skipped,
                                   QWidget* parent)
    : TSecondaryWindow(parent) {
    DressWindow(*this, QStringLiteral("selectionWindow"), SelectionWindowTitle(), kOuterSize,
                kPosition);
    // The prompt is drawn in the desktop's colour for text-box backgrounds.
    const QRgb promptColour = QApplication::palette().color(QPalette::Base).rgb();
    MakeLabel(this, QStringLiteral("choicePrompt"),
              QStringLiteral("Vyberte zadání příkladu k řešení"),
              {kPromptPixels, false, promptColour}, kPromptPlace);
    MakeLabel(this, QStringLiteral("programTitle"), ProgramTitle(), kTitleLook, kTitlePlace);
    makeTaskList(tasks, skipped);

    auto* back = MakeButton(this, QStringLiteral("backToMainButton"),
                            QStringLiteral("Zpět na hlavní stránku"), kBackPlace);
    auto* open = MakeButton(this, QStringLiteral("openTaskButton"),
                            QStringLiteral("Řešení příkladu"), kOpenPlace);
    connect(back, &QPushButton::clicked, this, &TSelectionWindow::mainWindowRequested);
    connect(open, &QPushButton::clicked, this, &TSelectionWindow::openChosenTask);

    Shuffle = new QCheckBox(QStringLiteral("Zamíchat možnosti"), this);
    Shuffle->setObjectName(QStringLiteral("shuffleBox"));
    Shuffle->setAccessibleName(QStringLiteral("Zamíchat možnosti"));
    Shuffle->setAccessibleDescription(QStringLiteral(
        "Při každém otevření zadání se značky a vztahy v řádcích náhodně přeskupí."));
    SetColour(*Shuffle, QPalette::WindowText, kWhite);
    ShowFocusFrame(*Shuffle);
    Shuffle->setGeometry(kShufflePlace);
    connect(Shuffle, &QCheckBox::toggled, this, &TSelectionWindow::shuffleChanged);

    NewNumbers = new QCheckBox(QStringLiteral("Nová čísla"), this);
    NewNumbers->setObjectName(QStringLiteral("newNumbersBox"));
    NewNumbers->setAccessibleName(QStringLiteral("Nová čísla"));
    const QString newNumbersWhat =
        QStringLiteral("Při každém otevření zadání se vylosují nová čísla (nebo se použije zadané "
                       "číslo varianty) a výsledky počítáte sami.");
    NewNumbers->setAccessibleDescription(newNumbersWhat);
    NewNumbers->setToolTip(newNumbersWhat);
    SetColour(*NewNumbers, QPalette::WindowText, kWhite);
    ShowFocusFrame(*NewNumbers);
    NewNumbers->setGeometry(kNewNumbersPlace);
    connect(NewNumbers, &QCheckBox::toggled, this, [this](bool on) {
        mirrorNewNumbers();
        emit newNumbersChanged(on);
    });

    VariantCaption = MakeLabel(this, QStringLiteral("variantCaption"),
                               QStringLiteral("Číslo varianty"), kVariantCaptionLook,
                               kVariantCaptionPlace);
    VariantField = new QLineEdit(this);
    VariantField->setObjectName(QStringLiteral("variantField"));
    VariantField->setAccessibleName(QStringLiteral("Číslo varianty"));
    VariantField->setToolTip(
        QStringLiteral("Číslo od 1 do 9999; necháte-li pole prázdné, varianta se vylosuje."));
    VariantField->setGeometry(kVariantFieldPlace);
    VariantCaption->setBuddy(VariantField);
    // A problem found at opening stays until the number is changed.
    connect(VariantField, &QLineEdit::textEdited, this, [this] {
        VariantProblem.clear();
        mirrorNotice();
    });
    connect(VariantField, &QLineEdit::returnPressed, this, &TSelectionWindow::openChosenTask);
    // The texts keep the course's numbers, which the opened task will not have.
    SampleNumbersNote = MakeLabel(this, QStringLiteral("sampleNumbersNote"),
                                  QString::fromUtf8(kSampleNumbersNote), kSampleNumbersNoteLook,
                                  kSampleNumbersNotePlace);
    mirrorNewNumbers();

    auto* clear = MakeButton(this, QStringLiteral("clearRecordButton"),
                             QStringLiteral("Smazat záznam"), kClearPlace);
    clear->setAccessibleName(QStringLiteral("Smazat záznam procvičování"));
    connect(clear, &QPushButton::clicked, this, &TSelectionWindow::askToClearRecord);
    auto* classSet = MakeButton(this, QStringLiteral("classSetButton"),
                                QStringLiteral("Zadání pro třídu…"), kClassSetPlace);
    classSet->setAccessibleDescription(
        QStringLiteral("Vytvoří zadání s jinými čísly pro každého studenta a řešení k nim (PDF)."));
    classSet->setToolTip(classSet->accessibleDescription());
    connect(classSet, &QPushButton::clicked, this, &TSelectionWindow::classSetRequested);

    Notice = MakeLabel(this, QStringLiteral("notice"), {}, kNoticeLook, kNoticePlace.topLeft());
    Notice->setWordWrap(true);
    Notice->setGeometry(kNoticePlace);
    Notice->setAccessibleName(QStringLiteral("Upozornění"));
    Notice->hide();

    // The texts are read, not visited: Tab goes from the choices to the command that opens the
    // chosen task, then to the options and the other commands. A click on a text still
    // chooses its task (eventFilter).
    for (QWidget* viewport : TaskTexts) viewport->parentWidget()->setFocusPolicy(Qt::NoFocus);
    std::vector<QWidget*> order(Choices.begin(), Choices.end());
    order.insert(order.end(), {open, Shuffle, NewNumbers, VariantField, back, clear, classSet});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    // Enter on a chosen task opens it (keyPressEvent), as the default button of a dialog does.
    open->setDefault(true);
    Choices.front()->setFocus();
}

void TSelectionWindow::makeTaskList(const TTaskCatalogue& tasks, const QStringList& skipped) {
    Numbers = tasks.Numbers();
    std::vector<QString> texts;
    std::vector<int> lineCounts;
    for (const int task : Numbers) {
        const std::vector<std::string> lines = tasks.Find(task)->Course().SelectionText;
        texts.push_back(SelectionText(lines));
        lineCounts.push_back(WrappedLines(texts.back()));
    }
    const std::vector<TTaskChoice> places = TaskPlaces(Numbers, lineCounts);
    int bottom = places.empty() ? kListTop : places.back().TextY + places.back().TextHeight;

    // The notice is made first, as its height decides whether the list fits.
    const QString skippedText =
        skipped.isEmpty()
            ? QString()
            : QStringLiteral("Některé soubory se zadáním se nepodařilo načíst:\n") +
                  skipped.join(QChar('\n'));
    if (!skipped.isEmpty()) {
        Skipped = MakeLabel(this, QStringLiteral("skippedTaskFiles"), skippedText, kSkippedLook,
                            {kTaskTextX, bottom + kTaskGap});
        Skipped->setWordWrap(true);
        Skipped->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Skipped->resize(kSkippedWidth, Skipped->heightForWidth(kSkippedWidth));
        Skipped->setAccessibleName(QStringLiteral("Nenačtené soubory se zadáním"));
        Skipped->setAccessibleDescription(skippedText);
        bottom = Skipped->geometry().bottom() + 1;
    }

    // Rows that fit stand in the window itself, as they always have; rows that do not, in a
    // list of their own that scrolls, its rows' places shifted by the list's top.
    QWidget* rows = this;
    int top = 0;
    if (bottom > kListBottom) {
        List = new QScrollArea(this);
        List->setObjectName(QStringLiteral("taskList"));
        List->setAccessibleName(QStringLiteral("Zadání"));
        List->setFrameShape(QFrame::NoFrame);
        // The choices take the keys; the list is moved by them, by its bar and by the wheel.
        List->setFocusPolicy(Qt::NoFocus);
        List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        List->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        rows = new QWidget;
        rows->setObjectName(QStringLiteral("taskRows"));
        rows->resize(kListContentWidth, bottom - kListTop);
        List->setWidget(rows);
        // Drawn on the window's own background.
        List->viewport()->setAutoFillBackground(false);
        rows->setAutoFillBackground(false);
        const int barWidth = List->verticalScrollBar()->sizeHint().width();
        List->setGeometry(0, kListTop, kListContentWidth + barWidth, kListBottom - kListTop);
        // The list lays out its viewport only when first shown: laid out now, its rows stand
        // where they will be seen from the start, for whoever asks before that.
        QResizeEvent laidOut(List->size(), List->size());
        QCoreApplication::sendEvent(List, &laidOut);
        top = kListTop;
        if (Skipped) {
            Skipped->setParent(rows);
            Skipped->move(Skipped->pos() - QPoint(0, top));
        }
    }

    for (std::size_t i = 0; i < Numbers.size(); ++i) {
        const int task = Numbers[i];
        const TTaskChoice& choice = places[i];
        auto* radio = new QRadioButton(rows);
        radio->setObjectName(IndexedName("taskChoice", task));
        radio->setAccessibleName(TaskHeading(task));
        radio->setGeometry(QRect({kChoiceX, choice.ChoiceY - top}, kChoiceSize));
        Choices.push_back(radio);
        ShowFocusFrame(*radio);
        QPlainTextEdit* text =
            MakeMemo(rows, IndexedName("taskText", task), texts[i], kTaskTextPixels,
                     {kTaskTextX, choice.TextY - top, kTaskTextWidth, choice.TextHeight});
        // The text stands for its task: a click chooses it, a double click opens it.
        text->viewport()->installEventFilter(this);
        TaskTexts.push_back(text->viewport());
        QLabel* status = MakeLabel(rows, IndexedName("taskStatus", task), {}, kStatusLook,
                                   {kStatusX, choice.TextY - top});
        status->setWordWrap(true);
        status->resize(kStatusWidth, choice.TextHeight);
        status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        status->setAccessibleName(QStringLiteral("Stav zadání %1").arg(task));
        Statuses.push_back(status);
        // However a choice is reached, by the arrow keys, Tab or a click, its row is shown.
        if (List) radio->installEventFilter(this);
    }
}

std::size_t TSelectionWindow::indexOf(int task) const {
    const auto it = std::find(Numbers.begin(), Numbers.end(), task);
    Q_ASSERT(it != Numbers.end());
    return static_cast<std::size_t>(it - Numbers.begin());
}

void TSelectionWindow::bringIntoView(std::size_t index) {
    // By the row's whole place: QScrollArea::ensureWidgetVisible would show only a text's
    // cursor line.
    const auto show = [this](const QRect& place) {
        QScrollBar* bar = List->verticalScrollBar();
        const int height = List->viewport()->height();
        if (place.top() < bar->value())
            bar->setValue(place.top());
        else if (place.bottom() >= bar->value() + height)
            bar->setValue(place.bottom() + 1 - height);
    };
    // The notice under the last task is reached with it, as nothing else there takes focus.
    if (Skipped && index + 1 == Choices.size()) show(Skipped->geometry());
    show(TaskTexts.at(index)->parentWidget()->geometry());
}

int TSelectionWindow::chosenTask() const {
    for (std::size_t i = 0; i < Choices.size(); ++i)
        if (Choices[i]->isChecked()) return Numbers[i];
    return 0;
}

void TSelectionWindow::showRecord(int task, const TTaskRecord& record) {
    const std::size_t index = indexOf(task);
    QLabel* status = Statuses.at(index);
    const QString text = RecordText(record);
    status->setText(Typeset(text));
    status->setVisible(!text.isEmpty());
    // Heard with the name "Stav zadání N", and when the task's choice is reached.
    status->setAccessibleDescription(text);
    Choices.at(index)->setAccessibleDescription(text);
}

void TSelectionWindow::showShuffle(bool on) {
    const QSignalBlocker quiet(Shuffle);
    Shuffle->setChecked(on);
}

void TSelectionWindow::showNewNumbers(bool on) {
    const QSignalBlocker quiet(NewNumbers);
    NewNumbers->setChecked(on);
    mirrorNewNumbers();
}

void TSelectionWindow::mirrorNewNumbers() {
    const bool on = NewNumbers->isChecked();
    VariantCaption->setVisible(on);
    VariantField->setVisible(on);
    SampleNumbersNote->setVisible(on);
    for (QWidget* viewport : TaskTexts)
        viewport->parentWidget()->setAccessibleDescription(
            on ? QString::fromUtf8(kSampleNumbersNote) : QString());
    if (!on && !VariantProblem.isEmpty()) {
        VariantProblem.clear();
        mirrorNotice();
    }
}

namespace {

// The number typed in "Číslo varianty": none for an empty field, -1 for anything that is not a
// variant number. Only digits are read; nothing is rounded or cut.
int TypedVariant(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) return 0;
    if (text.size() > 4) return -1;
    int number = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        number = number * 10 + (c.unicode() - '0');
    }
    return number >= kFirstVariant && number <= kLastVariant ? number : -1;
}

}  // namespace

std::optional<int> TSelectionWindow::variantNumber() const {
    const int number = NewNumbers->isChecked() ? TypedVariant(VariantField->text()) : 0;
    if (number <= 0) return std::nullopt;
    return number;
}

void TSelectionWindow::showNotice(const QString& text) {
    FileNotice = text;
    mirrorNotice();
}

void TSelectionWindow::mirrorNotice() {
    const QString text = VariantProblem.isEmpty() || FileNotice.isEmpty()
                             ? VariantProblem + FileNotice
                             : VariantProblem + QLatin1Char(' ') + FileNotice;
    Notice->setText(Typeset(text));
    Notice->setAccessibleDescription(text);
    Notice->setVisible(!text.isEmpty());
    VariantField->setAccessibleDescription(VariantProblem);
}

void TSelectionWindow::askToClearRecord() {
    // Window-modal and not waited for, so nothing else stops while the question is open.
    if (Question) return;
    auto* question = new QMessageBox(QMessageBox::Question, QStringLiteral("Smazat záznam"),
                                     Typeset(QStringLiteral("Opravdu smazat záznam procvičování "
                                                            "u všech zadání?")),
                                     QMessageBox::NoButton, this);
    question->setObjectName(QStringLiteral("clearRecordQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* yes = question->addButton(QStringLiteral("Smazat"), QMessageBox::AcceptRole);
    yes->setObjectName(QStringLiteral("clearRecordYes"));
    QPushButton* no = question->addButton(QStringLiteral("Ponechat"), QMessageBox::RejectRole);
    no->setObjectName(QStringLiteral("clearRecordNo"));
    question->setDefaultButton(no);
    question->setEscapeButton(no);
    connect(question, &QMessageBox::buttonClicked, this, [this, yes](QAbstractButton* clicked) {
        if (clicked == yes) emit clearRecordRequested();
    });
    Question = question;
    question->open();
}

void TSelectionWindow::showEvent(QShowEvent* event) {
    TSecondaryWindow::showEvent(event);
    emit shown();
}

void TSelectionWindow::hideEvent(QHideEvent* event) {
    // The question belongs to this window: leaving the window answers it "no".
    if (Question && !event->spontaneous()) Question->reject();
    TSecondaryWindow::hideEvent(event);
}

bool TSelectionWindow::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over a task's text moves the list, not the text in its box.
    if (List && event->type() == QEvent::Wheel &&
        std::find(TaskTexts.begin(), TaskTexts.end(), watched) != TaskTexts.end()) {
        QCoreApplication::sendEvent(List->verticalScrollBar(), event);
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        const auto choice = std::find(Choices.begin(), Choices.end(), watched);
        if (choice != Choices.end())
            bringIntoView(static_cast<std::size_t>(choice - Choices.begin()));
    }
    const auto text = std::find(TaskTexts.begin(), TaskTexts.end(), watched);
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (text != TaskTexts.end() && (press || doubleClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The text keeps the click too, so that selecting and copying work as before.
        QRadioButton* choice = Choices.at(static_cast<std::size_t>(text - TaskTexts.begin()));
        choice->setChecked(true);
        choice->setFocus(Qt::MouseFocusReason);
        if (doubleClick) openChosenTask();
    }
    return TSecondaryWindow::eventFilter(watched, event);
}

void TSelectionWindow::keyPressEvent(QKeyEvent* event) {
    // What no control takes itself (a choice, a check box) opens the chosen task.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // The number's field opens the task itself when Enter is pressed in it.
    if (enter && plain && focusWidget() != VariantField) {
        openChosenTask();
        return;
    }
    TSecondaryWindow::keyPressEvent(event);
}

void TSelectionWindow::openChosenTask() {
    // With no task chosen the learner stays here to choose one.
    const int task = chosenTask();
    if (!task) return;
    // A number that is no variant is said so, and left as typed to be corrected.
    if (NewNumbers->isChecked() && TypedVariant(VariantField->text()) < 0) {
        VariantProblem = QStringLiteral(
            "Číslo varianty musí být celé číslo od 1 do 9999, nebo pole nechte prázdné.");
        mirrorNotice();
        VariantField->setFocus();
        return;
    }
    emit taskRequested(task);
}

}  // namespace drill
