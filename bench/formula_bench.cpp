// What a formula costs the program's own typesetter: reading its TeX, laying it out, drawing
// it, and saying it; each over every formula of the data, so that the time per iteration
// divided by their number is the time per formula.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QFile>
#include <QPainter>
#include <QRawFont>
#include <vector>

#include "engine/tex/formula_speech.h"
#include "engine/tex/tex_parser.h"
#include "support/data_formulas.h"
#include "ui/formulas/formula_font.h"
#include "ui/formulas/formula_layout.h"

namespace drill {
namespace {

constexpr qreal kSize = 18;  // the worked solution's type size

std::vector<TParsedFormula> ParsedData() {
    std::vector<TParsedFormula> parsed;
    for (const auto& formula : test::DataFormulas()) parsed.push_back(ParseTex(formula.Tex));
    return parsed;
}

void Report(benchmark::State& state, std::size_t formulas) {
    state.counters["per formula"] =
        benchmark::Counter(static_cast<double>(formulas), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}

void BM_Parse(benchmark::State& state) {
    const auto formulas = test::DataFormulas();
    for (auto _ : state) {
        for (const auto& formula : formulas) benchmark::DoNotOptimize(ParseTex(formula.Tex));
    }
    Report(state, formulas.size());
}
BENCHMARK(BM_Parse);

void BM_Speak(benchmark::State& state) {
    const auto parsed = ParsedData();
    for (auto _ : state) {
        for (const auto& formula : parsed) benchmark::DoNotOptimize(SpeakFormula(formula.Root));
    }
    Report(state, parsed.size());
}
BENCHMARK(BM_Speak);

void BM_Compose(benchmark::State& state) {
    const auto parsed = ParsedData();
    for (auto _ : state) {
        for (const auto& formula : parsed) benchmark::DoNotOptimize(ComposeFormula(formula.Root, kSize));
    }
    Report(state, parsed.size());
}
BENCHMARK(BM_Compose);

// Drawn into an image at scale 1, as a window's first paint draws them, glyph caches warm.
void BM_Paint(benchmark::State& state) {
    std::vector<TComposedFormula> composed;
    for (const auto& formula : ParsedData()) composed.push_back(ComposeFormula(formula.Root, kSize));
    QImage image(800, 100, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& formula : composed) formula.paint(painter, QPointF(2, 50), Qt::white);
    }
    Report(state, composed.size());
}
BENCHMARK(BM_Paint);

// The face read from the resources and its tables parsed, once per program.
void BM_LoadFace(benchmark::State& state) {
    for (auto _ : state) {
        QRawFont face;
        QFile file(":/formulas/latinmodern-math.otf");
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        face = QRawFont(bytes, 18);
        const QByteArray math = face.fontTable("MATH");
        benchmark::DoNotOptimize(ReadMathTable(std::string_view(math.constData(), static_cast<std::size_t>(math.size()))));
    }
}
BENCHMARK(BM_LoadFace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drill

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
