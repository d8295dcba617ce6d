// The marked point's label of every graph the tasks draw, with the course's numbers and every
// variant's: the curve never runs through it, and it stays off the axes, inside the plot.
#include <QTest>
#include <map>
#include <tuple>

#include "engine/figure_words.h"
#include "exercises/exercises.h"
#include "ui/widgets/graph_view.h"

using namespace drill;

namespace {

// The curve is drawn this wide; a label closer to its middle line than half of it is crossed.
constexpr qreal kCurveHalfWidth = 1;
// Points sampled along the curve: far denser than the pixels of the plot's width.
constexpr int kSamples = 4000;

// Graphs drawn alike are checked once: a task's variants share few curves and points.
using TGraphKey = std::tuple<int, double, double, double, double, std::string>;

TGraphKey KeyOf(const TGraph& graph, const TNumberFormat& format) {
    return {static_cast<int>(graph.Kind), graph.Rate, graph.Time.Number.Value, graph.End,
            graph.Value.Number.Value, PointLabel(graph, format)};
}

// Where the curve first comes within half its width of `box`, if it does.
std::optional<double> CurveThrough(const TGraphView& view, const TGraph& graph, QRectF box) {
    box.adjust(-kCurveHalfWidth, -kCurveHalfWidth, kCurveHalfWidth, kCurveHalfWidth);
    for (int i = 0; i <= kSamples; ++i) {
        const double hours = graph.End * i / kSamples;
        if (box.contains(view.at(hours, CurveValue(graph, hours)))) return hours;
    }
    return std::nullopt;
}

}  // namespace

class TGraphViewTest : public QObject {
    Q_OBJECT
private slots:
    void pointLabelStaysOffTheCurve_data() {
        QTest::addColumn<int>("task");
        for (int task = 2; task <= kExerciseCount; ++task)
            QTest::addRow("task %d", task) << task;
    }

    void pointLabelStaysOffTheCurve() {
        QFETCH(int, task);
        const TNumberFormat format{","};
        std::map<TGraphKey, int> graphs;  // each drawn graph and the first variant drawing it
        for (int variant = kFirstVariant - 1; variant <= kLastVariant; ++variant) {
            const TExercise exercise =
                variant < kFirstVariant ? MakeExercise(task) : MakeVariant(task, variant);
            for (const TGraph& graph : exercise.Figures.Graphs) {
                if (!graphs.emplace(KeyOf(graph, format), variant).second) continue;
                const TGraphView view(graph, format);
                const QRectF label = view.pointLabelRect();
                const QString where = QStringLiteral("variant %1 (0: the course's), label %2")
                                          .arg(variant)
                                          .arg(QString::fromStdString(PointLabel(graph, format)));
                QVERIFY2(view.plotArea().contains(label), qPrintable(where + " leaves the plot"));
                const auto crossed = CurveThrough(view, graph, label);
                QVERIFY2(!crossed, qPrintable(where + QStringLiteral(" is crossed at %1 h")
                                                          .arg(crossed.value_or(0))));
                QVERIFY2(!label.contains(view.markedPoint()),
                         qPrintable(where + " covers its point"));
            }
        }
        QVERIFY(!graphs.empty());
    }
};

QTEST_MAIN(TGraphViewTest)
#include "graph_view_test.moc"
