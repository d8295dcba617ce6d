#include "ui/windows/application.h"

#include <QApplication>
#include <QBackingStore>
#include <QLibraryInfo>
#include <QRandomGenerator>
#include <QTranslator>

#include "ui/windows/desktop_identity.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/layout_grid.h"
#include "ui/windows/main_window.h"
#include "ui/windows/selection_window.h"

namespace drill {

void LoadCzechQtTexts(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    // Beside Qt where it is installed as a library; compiled in where Qt is linked in.
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/translations")}) {
        if (translator->load(QStringLiteral("qtbase_cs"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
}

std::unique_ptr<TDrillProgram> StartDrill(QCoreApplication& app) {
    LoadCzechQtTexts(app);
    PresentToDesktop();
    // Windows come and go by hiding; only the main window's end ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    auto program = std::make_unique<TDrillProgram>([] { return QLocale::system(); },
                                                   TPracticeStore::defaultPath());
    // exit, not quit: quit would first ask every window to close, and the other windows
    // answer a close by showing the main window again.
    QObject::connect(program.get(), &TDrillProgram::ended, &app, [] { QApplication::exit(0); });
    program->start();
    return program;
}

namespace {

TRandomIndex ByChance() {
    return [engine = std::mt19937(std::random_device{}())](std::size_t bound) mutable {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(engine);
    };
}

}  // namespace

TDrillProgram::TDrillProgram(TNumberFormatWatcher::TLocaleSource systemLocale, QString recordPath,
                             TRandomIndex random, const TTaskCatalogue& tasks, QStringList skipped,
                             QObject* parent)
    : QObject(parent),
      Tasks(tasks),
      Skipped(std::move(skipped)),
      NumberFormat(std::move(systemLocale)),
      Store(std::move(recordPath)),
      Random(random ? std::move(random) : ByChance()),
      Main(std::make_unique<TMainWindow>()) {
    connect(Main.get(), &TMainWindow::selectionRequested, this,
            [this] { go(*Main, selectionWindow()); });
    connect(Main.get(), &TMainWindow::endRequested, this, &TDrillProgram::ended);
}

TDrillProgram::~TDrillProgram() {
    // A task still open when the program ends has its opening ended, and kept, here.
    for (auto& [task, window] : Exercises)
        if (window) window->endOpening();
}

void TDrillProgram::start() { show(*Main); }

TSelectionWindow& TDrillProgram::selectionWindow() {
    if (!Selection) {
        Selection = std::make_unique<TSelectionWindow>(Tasks, Skipped);
        TSelectionWindow* w = Selection.get();
        connect(w, &TSelectionWindow::mainWindowRequested, this, [this, w] { go(*w, *Main); });
        connect(w, &TSelectionWindow::taskRequested, this, &TDrillProgram::openTask);
        connect(w, &TSelectionWindow::shuffleChanged, this, [this](bool on) {
            Store.setShuffle(on);
            showRecord();
        });
        connect(w, &TSelectionWindow::newNumbersChanged, this, [this](bool on) {
            Store.setNewNumbers(on);
            showRecord();
        });
        connect(w, &TSelectionWindow::clearRecordRequested, this, &TDrillProgram::clearRecord);
        connect(w, &TSelectionWindow::classSetRequested, this, &TDrillProgram::openClassSetDialog);
        connect(w, &TSelectionWindow::shown, this, [this] {
            Store.reload();
            showRecord();
        });
        showRecord();
    }
    return *Selection;
}

TExerciseWindow& TDrillProgram::exerciseWindow(int task) {
    auto& window = Exercises[task];
    if (!window) makeExerciseWindow(task, courseExercise(task));
    return *window;
}

TExerciseWindow& TDrillProgram::makeExerciseWindow(int task, TExercise exercise) {
    auto& window = Exercises[task];
    if (window) window->endOpening();
    // The rows are the same in every variant, but the given numbers are not: the window is
    // made for the numbers it shows.
    const TExerciseLayout layout = WindowLayout(exercise);
    window = std::make_unique<TExerciseWindow>(std::move(exercise), layout,
                                               [this] { return numberFormat(); });
    {
        TExerciseWindow* w = window.get();
        connect(w, &TExerciseWindow::mainWindowRequested, this, [this, w] { go(*w, *Main); });
        connect(w, &TExerciseWindow::selectionRequested, this,
                [this, w] { go(*w, selectionWindow()); });
        connect(w, &TExerciseWindow::openingEnded, this,
                [this, task, w](const TOpeningResult& result) {
                    // The window may take a variant's numbers after its first: the opening
                    // that ended is of the variant it shows still.
                    if (const int variant = w->exercise().Variant)
                        Store.addVariantOpening(task, result, variant);
                    else
                        Store.addOpening(task, result);
                    showRecord();
                });
    }
    return *window;
}

void TDrillProgram::openClassSetDialog() {
    if (ClassSet) return ClassSet->activateWindow();
    ClassSet = new TClassSetDialog(Tasks, Store.classSet(), ClassSetActions, &selectionWindow());
    ClassSet->setAttribute(Qt::WA_DeleteOnClose);
    connect(ClassSet, &TClassSetDialog::chosen, this,
            [this](const TClassSetChoice& choice) { Store.setClassSet(choice); });
    // Window-modal: the learner's windows wait while the teacher writes.
    ClassSet->open();
}

void TDrillProgram::go(QWidget& from, QWidget& to) {
    hide(from);
    show(to);
}

void TDrillProgram::hide(QWidget& window) {
    window.hide();
    // A hidden window's drawing would keep megabytes for nothing: shrink it to one pixel (an
    // empty store upsets the X11 backend). Showing the window again draws all of it anyway,
    // into a store sized to it again.
    if (QBackingStore* store = window.backingStore()) store->resize({1, 1});
}

void TDrillProgram::show(QWidget& window) {
    window.show();
    window.activateWindow();
}

void TDrillProgram::openTask(int task) {
    // With "Nová čísla" every opening has numbers of its own, asked for or drawn.
    const int variant =
        Store.newNumbers()
            ? selectionWindow().variantNumber().value_or(
                  QRandomGenerator::global()->bounded(kFirstVariant, kLastVariant + 1))
            : 0;
    const auto& made = Exercises[task];
    const bool madeForVariants = made && made->exercise().Variant != 0;
    // A variant's window takes the next variant's numbers; the course's task and a variant's
    // differ in more than numbers, and get windows of their own.
    if (variant != 0 && madeForVariants) made->takeNumbers(variantExercise(task, variant));
    TExerciseWindow& window =
        variant != 0
            ? madeForVariants ? *made : makeExerciseWindow(task, variantExercise(task, variant))
        : madeForVariants ? makeExerciseWindow(task, courseExercise(task))
                          : exerciseWindow(task);
    hide(selectionWindow());
    // Every opening starts the task afresh.
    if (Store.shuffle())
        window.reset(Random);
    else
        window.reset();
    show(window);
}

void TDrillProgram::showRecord() {
    // Made when first shown, and then filled.
    if (!Selection) return;
    for (const int task : Tasks.Numbers()) Selection->showRecord(task, Store.record(task));
    Selection->showShuffle(Store.shuffle());
    Selection->showNewNumbers(Store.newNumbers());
    switch (Store.problem()) {
        case TPracticeStore::TProblem::None:
            break;
        case TPracticeStore::TProblem::NotRead:
            Selection->showNotice(
                QStringLiteral("Záznam procvičování se nepodařilo přečíst; nové výsledky se "
                               "neuloží."));
            break;
        case TPracticeStore::TProblem::NotSaved:
            Selection->showNotice(QStringLiteral("Záznam procvičování se nepodařilo uložit."));
            break;
    }
}

TExercise TDrillProgram::courseExercise(int task) const {
    // The course's files do not carry the worked solution's figures yet: its tasks are made
    // as compiled until they do, every other task from its file.
    if (task >= 1 && task <= kExerciseCount) return MakeExercise(task);
    return Tasks.Find(task)->Course();
}

TExercise TDrillProgram::variantExercise(int task, int variant) const {
    if (task >= 1 && task <= kExerciseCount) return MakeVariant(task, variant);
    return Tasks.Find(task)->Variant(variant);
}

void TDrillProgram::clearRecord() {
    Store.clearRecord();
    showRecord();
}

}  // namespace drill
