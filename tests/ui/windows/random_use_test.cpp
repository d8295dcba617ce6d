// Thousands of random actions, each a real mouse click or a close request or a change of the
// regional settings, and after every one each window shows its exercise and exactly one
// window is on screen. The seed is printed; DRILL_RANDOM_SEED=<seed> replays a run.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <random>

#include "exercises/compiled_tasks.h"
#include "ui/windows/application.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/selection_window.h"
#include "ui/windows/window_names.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

constexpr int kActions = 3000;
const char* const kSeedVariable = "DRILL_RANDOM_SEED";

quint32 Seed() {
    bool given = false;
    const quint32 seed = qEnvironmentVariable(kSeedVariable).toUInt(&given);
    return given ? seed : std::random_device{}();
}

QStringList VisibleTexts(QWidget& window) {
    QStringList texts;
    // Only the window's own labels: the worked solution is a window of its own above it.
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->window() == &window && label->isVisibleTo(&window)) texts << label->text();
    return texts;
}

// Where `window` differs from what its exercise says it shows; empty if nowhere.
QString Disagreement(TExerciseWindow& window) {
    const TExercise& exercise = window.exercise();
    const QStringList texts = VisibleTexts(window);
    qsizetype wrong = 0;
    qsizetype right = 0;
    QSet<QString> rightMarks;  // each row's own, in case rows ever differ
    for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
        const TChoiceRow& row = exercise.Row(r);
        rightMarks << QString::fromStdString(row.PositiveMark);
        for (const TChoiceCell& cell : row.Cells) {
            QCheckBox* box = Box(window, cell.Box);
            if (box->isChecked() != cell.Checked) return box->objectName();
        }
        wrong += row.Verdict == TVerdict::Wrong;
        right += row.Verdict == TVerdict::Correct;
    }
    if (texts.count(QString::fromUtf8(kNegativeMark)) != wrong) return "the ŠPATNĚ marks";
    qsizetype rightShown = 0;
    for (const QString& mark : rightMarks) rightShown += texts.count(mark);
    if (rightShown != right) return "the SPRÁVNĚ marks";
    if (texts.contains("Výsledky") != exercise.ResultsShown) return "the results heading";
    for (std::size_t i = 0; exercise.ResultsShown && i < exercise.Results.size(); ++i) {
        // With new numbers the learner types each result: its field holds what the model keeps,
        // and the program's own value stays hidden.
        if (exercise.TypesResults()) {
            const auto* field = Child<QLineEdit>(window, IndexedName("resultField", i + 1));
            if (!field->isVisibleTo(&window) ||
                field->text() != QString::fromStdString(exercise.Typed.at(i).Typed))
                return field->objectName();
            continue;
        }
        const QString text = QString::fromStdString(exercise.Results[i].Text);
        if (!texts.contains(text)) return "result " + text;
    }
    if (Child(window, "checkButton")->isVisibleTo(&window) != exercise.CheckOffered)
        return "the check button";
    return {};
}

}  // namespace

class TRandomUseTest : public QObject {
    Q_OBJECT

    QLocale Settings{QLocale::Czech, QLocale::Czechia};
    std::unique_ptr<TDrillProgram> Program;
    std::unique_ptr<QSignalSpy> Ended;
    std::mt19937 Random;

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Random); }

    void Start() {
        Program.reset();
        Program = std::make_unique<TDrillProgram>([this] { return Settings; });
        // "Zadání pro třídu…" is clicked too, but no file dialog is opened: its save dialog
        // is always left without a name.
        TClassSetActions actions = DesktopClassSetActions();
        actions.AskPath = [](QWidget*, const QString&, const QString&) { return QString(); };
        Program->setClassSetActions(actions);
        Ended = std::make_unique<QSignalSpy>(Program.get(), &TDrillProgram::ended);
        Program->start();
    }

    // The main and selection windows and a window for every task the program offers, each
    // made when first asked for, as the program makes them.
    QWidget& Window(int index) {
        if (index == 0) return Program->mainWindow();
        if (index == 1) return Program->selectionWindow();
        return Program->exerciseWindow(CompiledTasks().Numbers().at(std::size_t(index - 2)));
    }
    static int WindowCount() { return 2 + static_cast<int>(CompiledTasks().Numbers().size()); }

    static bool IsExerciseWindow(const QString& name) {
        for (const int task : CompiledTasks().Numbers())
            if (ExerciseWindowName(task) == name) return true;
        return false;
    }

    static QWidget* Shown() {
        // The question before the record is cleared, and the class set's dialog, take the
        // clicks while they are open.
        if (QWidget* question = QApplication::activeModalWidget()) return question;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) return w;
        return nullptr;
    }

    // One action on the window on screen, or a close request to any window, or new settings.
    QString Act(QWidget& shown) {
        switch (Pick(16)) {
            case 0: {
                QWidget& target = Window(Pick(WindowCount()));
                target.close();
                return "close " + target.objectName();
            }
            case 1: {
                Settings = Settings.language() == QLocale::Czech
                               ? QLocale(QLocale::English, QLocale::UnitedStates)
                               : QLocale(QLocale::Czech, QLocale::Czechia);
                QEvent change(QEvent::LocaleChange);
                QCoreApplication::sendEvent(qApp, &change);
                return "regional settings " + Settings.name();
            }
            default:
                break;
        }
        // Half the boxes clicked are right ones, so that solved tasks come up often too.
        if (auto* exercise = qobject_cast<TExerciseWindow*>(&shown); exercise && Pick(2) == 0) {
            const TExercise& model = exercise->exercise();
            const TChoiceRow& row = model.Row(std::size_t(Pick(int(model.RowCount()))));
            const QString box = BoxName(model, row.Cells[row.Correct].Box);
            Click(shown, box);
            return "click " + shown.objectName() + " " + box;
        }
        // A box or radio button as often as a push button.
        QList<QAbstractButton*> choices;
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : shown.findChildren<QAbstractButton*>())
            if (b->isVisibleTo(&shown)) (qobject_cast<QPushButton*>(b) ? buttons : choices) << b;
        const bool choose = !choices.isEmpty() && (buttons.isEmpty() || Pick(2) == 0);
        QAbstractButton* target = choose ? choices[Pick(int(choices.size()))]
                                         : buttons[Pick(int(buttons.size()))];
        const QString name = shown.objectName() + " " + target->objectName();
        QTest::mouseClick(target, Qt::LeftButton);
        return "click " + name;
    }

private slots:
    void thousandsOfRandomActions() {
        const quint32 seed = Seed();
        qInfo("%s=%u", kSeedVariable, seed);
        Random.seed(seed);
        Start();
        for (int step = 1; step <= kActions; ++step) {
            QWidget* shown = Shown();
            QVERIFY(shown);
            const QString action = Act(*shown);
            const QString where = QStringLiteral("%1=%2, action %3: %4")
                                      .arg(kSeedVariable).arg(seed).arg(step).arg(action);
            if (!Ended->isEmpty()) {  // "Konec", or the main window closed by the learner
                QVERIFY2(
                    VisibleWindows().isEmpty() || VisibleWindows() == QStringList{"mainWindow"},
                    qPrintable(where));
                Start();
                continue;
            }
            // A question or the worked solution stands over the one window it belongs to.
            const QStringList visible = VisibleWindows();
            const bool asking = visible == QStringList{"clearRecordQuestion", "selectionWindow"} ||
                                visible == QStringList{"classSetDialog", "selectionWindow"} ||
                                (visible.size() == 2 && visible[1] == "workedSolutionWindow" &&
                                 IsExerciseWindow(visible[0]));
            QVERIFY2(visible.size() == 1 || asking,
                     qPrintable(where + ": on screen " + VisibleWindows().join(", ")));
            // The windows made so far; the others are made when first opened.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* exercise = qobject_cast<TExerciseWindow*>(w);
                const QString off = exercise ? Disagreement(*exercise) : QString();
                QVERIFY2(off.isEmpty(), qPrintable(where + ": " + w->objectName() +
                                                   " differs from its exercise in " + off));
            }
        }
    }
};

QTEST_MAIN(TRandomUseTest)
#include "random_use_test.moc"
