/*
 * Lets the teacher choose tasks, a range of variants and what to create, then has the PDF files
 * written and opened. The constructor fills the form from the last choice, and changes to the
 * tasks or the range run mirrorProblem(), which enables the create button only for a usable
 * choice. create() then asks for paths, announces the choice, writes and shows the result. Asking,
 * writing and showing go through `Actions`, so they can be replaced. During the writing, `Writing`
 * and `StopWriting` carry a request to close from reject() to the progress callback.
 */
#include "ui/windows/class_set_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/tasks/variant_order.h"
#include "ui/look/look.h"
#include "ui/windows/window_names.h"

namespace drill {

namespace {

const QString kTitle = QStringLiteral("Zadání pro třídu");

// One radio button of the form. A new kind of contents needs a row in the table below and a case
// in askPaths().
struct TContentsChoice {
    TClassSetContents Contents;
    const char* Name;  // the radio button's object name
    const char* Text;
};
constexpr TContentsChoice kContentsChoices[] = {
    {TClassSetContents::Sheets, "sheetsChoice", "Zadání pro studenty"},
    {TClassSetContents::Key, "keyChoice", "Řešení pro učitele"},
    {TClassSetContents::Both, "bothChoice", "Zadání i řešení, každé zvlášť"},
    {TClassSetContents::BothInOneFile, "oneFileChoice", "Zadání i řešení v jednom souboru"},
};

// "seriove-systemy-varianty-1-30", or "…-varianta-17" for one: the files of one class set
// sort together and say what they hold.
QString BaseName(const TClassSetChoice& choice) {
    if (choice.FirstVariant == choice.LastVariant)
        return QStringLiteral("seriove-systemy-varianta-%1").arg(choice.FirstVariant);
    return QStringLiteral("seriove-systemy-varianty-%1-%2")
        .arg(choice.FirstVariant)
        .arg(choice.LastVariant);
}

// The task boxes' grid: three to a line, as the course's six have always stood, and more
// to a line once the lines would make the dialog too tall for a small screen.
constexpr int kTasksPerLine = 3;
constexpr int kMostTaskLines = 4;

// Divides rounding up, so that the boxes fill at most kMostTaskLines lines: 6 tasks give max(3, 2)
// = 3 to a line, 12 still give 3, and 13 give 16 / 4 = 4.
int TasksPerLine(std::size_t tasks) {
    const int count = static_cast<int>(tasks);
    return std::max(kTasksPerLine, (count + kMostTaskLines - 1) / kMostTaskLines);
}

// Returns an empty string when the teacher cancels, which askPaths() takes as giving up the whole
// request.
QString AskPdfPath(QWidget* parent, const QString& caption, const QString& suggested) {
    const QFileInfo file(suggested);
    QFileDialog dialog(parent, caption, file.absolutePath(),
                       QStringLiteral("Dokumenty PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without ".pdf" gets it, and the question about overwriting is asked of
    // the name with it.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(file.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace

// The three actions stand in the order ask, write, show.
TClassSetActions DesktopClassSetActions() {
    return {AskPdfPath,
            [](const TTaskCatalogue& tasks, const TClassSetRequest& request,
               const TClassSetProgress& progress) { return WriteClassSet(tasks, request, progress); },
            [](const QString& path) {
                // A desktop without a PDF viewer still learns where the file went.
                if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                    QMessageBox::information(
                        QApplication::activeWindow(), kTitle,
                        QStringLiteral("Soubor je uložen: %1\nProgram pro PDF se nepodařilo "
                                       "otevřít.")
                            .arg(QDir::toNativeSeparators(path)));
            }};
}

// The connected widgets get their values before their signals are connected: mirrorProblem() uses
// the spin boxes, labels and button, and must not run until all of them exist.
TClassSetDialog::TClassSetDialog(const TTaskCatalogue& tasks, const TClassSetChoice& last,
                                 TClassSetActions actions, QWidget* parent)
    : QDialog(parent), Catalogue(tasks), Actions(std::move(actions)), Folder(last.Folder) {
    setObjectName(QStringLiteral("classSetDialog"));
    setWindowTitle(kTitle);

    auto* taskGroup = new QGroupBox(QStringLiteral("Zadání"), this);
    auto* taskGrid = new QGridLayout(taskGroup);
    const std::vector<int> numbers = Catalogue.Numbers();
    const int perLine = TasksPerLine(numbers.size());
    // Made in number order, line by line, so that the keyboard goes as the eye reads.
    for (const int task : numbers) {
        auto* box = new QCheckBox(QStringLiteral("Zadání %1").arg(task), taskGroup);
        box->setObjectName(IndexedName("taskBox", static_cast<std::size_t>(task)));
        box->setChecked(std::find(last.Tasks.begin(), last.Tasks.end(), task) != last.Tasks.end());
        connect(box, &QCheckBox::toggled, this, &TClassSetDialog::mirrorProblem);
        const int place = static_cast<int>(Tasks.size());
        taskGrid->addWidget(box, place / perLine, place % perLine);
        // The pool size is kept beside the box for distinctVariants(). Find() is given a number
        // that the catalogue itself has just listed.
        Tasks.push_back({task, Catalogue.Find(task)->PoolSize(), box});
    }

    auto* variants = new QGroupBox(QStringLiteral("Varianty"), this);
    auto* variantLine = new QHBoxLayout(variants);
    const auto makeSpin = [&](const char* name, int value) {
        auto* spin = new QSpinBox(variants);
        spin->setObjectName(QString::fromLatin1(name));
        // The range comes before the value, because setValue cuts the value to the range in force,
        // and a new spin box has 0 to 99.
        spin->setRange(kFirstVariant, kLastVariant);
        spin->setValue(value);
        connect(spin, &QSpinBox::valueChanged, this, &TClassSetDialog::mirrorProblem);
        return spin;
    };
    First = makeSpin("firstVariant", last.FirstVariant);
    Last = makeSpin("lastVariant", last.LastVariant);
    auto* from = new QLabel(QStringLiteral("&od"), variants);
    from->setBuddy(First);
    auto* to = new QLabel(QStringLiteral("&do"), variants);
    to->setBuddy(Last);
    // The visible labels are single short words, so a screen reader gets fuller names.
    First->setAccessibleName(QStringLiteral("První varianta"));
    Last->setAccessibleName(QStringLiteral("Poslední varianta"));
    variantLine->addWidget(from);
    variantLine->addWidget(First);
    variantLine->addWidget(to);
    variantLine->addWidget(Last);
    variantLine->addStretch();
    VariantsNote = new QLabel(this);
    VariantsNote->setObjectName(QStringLiteral("variantsNote"));
    VariantsNote->setWordWrap(true);

    auto* contents = new QGroupBox(QStringLiteral("Vytvořit"), this);
    auto* contentsColumn = new QVBoxLayout(contents);
    // The group keeps one choice at a time across the buttons and tells choice() which one is
    // checked.
    Contents = new QButtonGroup(this);
    for (const TContentsChoice& c : kContentsChoices) {
        auto* radio = new QRadioButton(QString::fromUtf8(c.Text), contents);
        radio->setObjectName(QString::fromLatin1(c.Name));
        radio->setChecked(c.Contents == last.Contents);
        // The enum value serves as the button's id, so choice() can cast the id straight back. No
        // change signal is connected here, since the contents play no part in problem().
        Contents->addButton(radio, static_cast<int>(c.Contents));
        contentsColumn->addWidget(radio);
    }

    Problem = new QLabel(this);
    Problem->setObjectName(QStringLiteral("classSetProblem"));
    Problem->setWordWrap(true);
    Problem->setAccessibleName(QStringLiteral("Upozornění"));

    auto* buttons = new QDialogButtonBox(this);
    Create = buttons->addButton(QStringLiteral("Vytvořit…"), QDialogButtonBox::AcceptRole);
    Create->setObjectName(QStringLiteral("createButton"));
    Create->setDefault(true);
    QPushButton* close = buttons->addButton(QStringLiteral("Zavřít"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    // The click goes to create(), not to accept(): the dialog must stay open if the teacher
    // cancels a file question or the writing fails.
    connect(Create, &QPushButton::clicked, this, &TClassSetDialog::create);
    // reject is virtual, so this reaches the override below, with its check for writing in
    // progress.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(taskGroup);
    column->addWidget(variants);
    column->addWidget(VariantsNote);
    column->addWidget(contents);
    column->addWidget(Problem);
    column->addWidget(buttons);
    // Sets the first note, warning and button state, now that all the widgets exist.
    mirrorProblem();
    // The dialog follows its parent: eventFilter() closes it when the parent is hidden.
    if (parent) parent->installEventFilter(this);
}

bool TClassSetDialog::eventFilter(QObject* watched, QEvent* event) {
    // The event is only watched, not consumed. If the parent hides during the writing, reject()
    // asks the writing to stop first.
    if (watched == parent() && event->type() == QEvent::Hide) reject();
    return QDialog::eventFilter(watched, event);
}

// Closes the dialog at once when idle. During the writing it only sets a flag, because create() is
// still on the stack and using this object; create() closes the dialog itself once Write returns.
void TClassSetDialog::reject() {
    // The writing runs beneath this call: it stops at its next page, and the dialog then.
    if (Writing) {
        StopWriting = true;
        return;
    }
    QDialog::reject();
}

// Reads the form as it stands, without judging it: the tasks may be empty or the range reversed,
// which problem() reports. The folder has no widget and comes from the last successful askPaths().
TClassSetChoice TClassSetDialog::choice() const {
    TClassSetChoice choice;
    choice.Tasks.clear();
    for (const TTaskBox& task : Tasks)
        if (task.Box->isChecked()) choice.Tasks.push_back(task.Number);
    choice.FirstVariant = First->value();
    choice.LastVariant = Last->value();
    choice.Contents = static_cast<TClassSetContents>(Contents->checkedId());
    choice.Folder = Folder;
    return choice;
}

// The smallest pool among the checked tasks, capped at kLastVariant: up to that number no chosen
// task repeats its numbers. Pools of 40 and 25 give 25, unless the cap is lower. With nothing
// checked all tasks count, so the note still has a number to show.
int TClassSetDialog::distinctVariants() const {
    const bool none = std::none_of(Tasks.begin(), Tasks.end(),
                                   [](const TTaskBox& task) { return task.Box->isChecked(); });
    int distinct = kLastVariant;
    for (const TTaskBox& task : Tasks)
        if (none || task.Box->isChecked()) distinct = std::min(distinct, task.PoolSize);
    return distinct;
}

// An empty string means the choice can be used. Equal first and last variants are allowed and make
// a set of one.
QString TClassSetDialog::problem() const {
    const TClassSetChoice now = choice();
    if (now.Tasks.empty()) return QStringLiteral("Zaškrtněte aspoň jedno zadání.");
    if (now.FirstVariant > now.LastVariant)
        return QStringLiteral("První varianta nesmí mít větší číslo než poslední.");
    return {};
}

void TClassSetDialog::mirrorProblem() {
    VariantsNote->setText(
        Typeset(QStringLiteral("Varianty 1 až %1 mají u každého zvoleného zadání jiná čísla. "
                               "Stejná čísla má varianta i v programu (pole „Číslo varianty“).")
                    .arg(distinctVariants())));
    // One text drives the warning, the button and its tooltip, so they cannot disagree. The label
    // is hidden when there is nothing to say.
    const QString why = problem();
    Problem->setText(why);
    Problem->setVisible(!why.isEmpty());
    Create->setEnabled(why.isEmpty());
    Create->setToolTip(why);
}

// Asks for one or two paths, as the contents need. Any cancelled question gives no request at all,
// and `choice.Folder` is changed only on success. A path left empty in the request means that file
// is not wanted.
std::optional<TClassSetRequest> TClassSetDialog::askPaths(TClassSetChoice& choice) {
    // The last class set's folder, else the documents; one that is gone, the home folder.
    QDir folder(Folder.isEmpty()
                    ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                    : Folder);
    if (!folder.exists()) folder = QDir::home();
    const QString base = BaseName(choice);
    TClassSetRequest request;
    request.Tasks = choice.Tasks;
    request.FirstVariant = choice.FirstVariant;
    request.LastVariant = choice.LastVariant;
    const auto ask = [&](const QString& caption, const QString& suffix) {
        // For the solutions of variants 1 to 30 this suggests
        // "seriove-systemy-varianty-1-30-reseni.pdf".
        return Actions.AskPath(this, caption, folder.filePath(base + suffix + ".pdf"));
    };
    QString sheets;
    QString key;
    switch (choice.Contents) {
        case TClassSetContents::Sheets:
            sheets = ask(QStringLiteral("Uložit zadání pro studenty"), {});
            if (sheets.isEmpty()) return std::nullopt;
            break;
        case TClassSetContents::Key:
            key = ask(QStringLiteral("Uložit řešení pro učitele"), QStringLiteral("-reseni"));
            if (key.isEmpty()) return std::nullopt;
            break;
        case TClassSetContents::Both:
            sheets = ask(QStringLiteral("Uložit zadání pro studenty"), {});
            if (sheets.isEmpty()) return std::nullopt;
            key = ask(QStringLiteral("Uložit řešení pro učitele"), QStringLiteral("-reseni"));
            // Giving up the second question drops the first answer too; nothing has been written
            // yet.
            if (key.isEmpty()) return std::nullopt;
            break;
        case TClassSetContents::BothInOneFile:
            sheets =
                ask(QStringLiteral("Uložit zadání i řešení"), QStringLiteral("-zadani-a-reseni"));
            if (sheets.isEmpty()) return std::nullopt;
            // Equal paths stand for a single file; create() compares them so as not to show it
            // twice.
            key = sheets;
            break;
    }
    request.SheetsPath = sheets.toStdString();
    request.KeyPath = key.toStdString();
    // When two files go to different folders, the folder of the sheets is the one remembered.
    choice.Folder = QFileInfo(sheets.isEmpty() ? key : sheets).absolutePath();
    return request;
}

void TClassSetDialog::create() {
    // Checked here as well, so that create() does not depend on the button being disabled.
    if (!problem().isEmpty()) return;
    TClassSetChoice now = choice();
    const auto request = askPaths(now);
    if (!request) return;
    // The folder and choice are passed on before the writing, so they are remembered even if it is
    // cancelled or fails.
    Folder = now.Folder;
    emit chosen(now);

    // Minimum and maximum both 0 show a busy bar until the first progress call brings the total.
    QProgressDialog progress(QStringLiteral("Vytváří se PDF, varianty %1–%2…")
                                 .arg(now.FirstVariant)
                                 .arg(now.LastVariant),
                             QStringLiteral("Zrušit"), 0, 0, this);
    progress.setObjectName(QStringLiteral("classSetProgress"));
    progress.setWindowTitle(kTitle);
    progress.setWindowModality(Qt::WindowModal);
    // Otherwise the progress window would reset and hide itself on reaching its maximum; here it
    // is closed by hand after Write returns.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Milliseconds: a set expected to be written faster than this shows no progress window.
    progress.setMinimumDuration(300);
    Writing = true;
    StopWriting = false;
    // Write runs on this thread and calls back with its progress. Returning false asks it to stop,
    // either for the progress window's cancel button or for a close of the dialog.
    const TClassSetOutcome outcome =
        Actions.Write(Catalogue, *request, [this, &progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            // Lets clicks and window events through while Write holds the thread; without it
            // neither way of stopping would be noticed in time.
            QCoreApplication::processEvents();
            return !progress.wasCanceled() && !StopWriting;
        });
    // Cleared as soon as Write returns, so that a later reject() closes the dialog instead of
    // asking for a stop.
    Writing = false;
    progress.close();
    // Comes before the outcome: a dialog asked to close does so without opening files or showing a
    // warning. The progress window's own cancel does not set this flag, so it leaves the dialog
    // open.
    if (StopWriting) {
        QDialog::reject();
        return;
    }
    switch (outcome.Kind) {
        case TClassSetOutcome::TKind::Written: {
            const QString sheets = QString::fromStdString(request->SheetsPath);
            const QString key = QString::fromStdString(request->KeyPath);
            if (!sheets.isEmpty()) Actions.Show(sheets);
            // An empty path was not asked for, and a key equal to the sheets has just been shown.
            if (!key.isEmpty() && key != sheets) Actions.Show(key);
            accept();
            return;
        }
        case TClassSetOutcome::TKind::Cancelled:
            return;  // nothing written; the teacher may change the choice and try again
        case TClassSetOutcome::TKind::Failed:
            // The dialog stays open after the warning, with the choice as it was, for another try.
            QMessageBox::warning(this, kTitle, outcome.Message);
            return;
    }
}

}  // namespace drill
