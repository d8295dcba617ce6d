// The catalogue against the tasks that use it, and the logo's SVG it is recorded from.
#include "ui/pictures/picture_catalogue.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>
#include <set>
#include <vector>

#include "engine/glossary.h"
#include "exercises/exercises.h"
#include "tools/pictures/svg_pictures.h"
#include "ui/pictures/picture_names.h"

using namespace drill;

namespace {

// The symbols of the tasks that stand in boxes of their own: all but the letters.
std::set<std::string> PicturesUsedByTasks() {
    std::set<std::string> used;
    for (int number = 1; number <= kExerciseCount; ++number) {
        const TExercise exercise = MakeExercise(number);
        for (const auto* rows : {&exercise.ValueRows, &exercise.StepRows}) {
            for (const TChoiceRow& row : *rows) {
                for (const TChoiceCell& cell : row.Cells) {
                    if (cell.Symbol.Tex.size() > 1) used.insert(cell.Symbol.Tex);
                }
            }
        }
    }
    return used;
}

// What would make QtSvg 6.4 draw a file wrongly or depend on the machine: a nested <svg> is
// drawn misplaced without a warning, <text> uses whatever fonts are installed.
QStringList SvgProblems(const QByteArray& svg) {
    QStringList problems;
    QXmlStreamReader xml(svg);
    int svgElements = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (name == u"svg" && ++svgElements > 1) problems << QStringLiteral("nested <svg>");
        if (name == u"text" || name == u"use" || name == u"foreignObject") {
            problems << QStringLiteral("<%1>").arg(name);
        }
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (attribute.name().startsWith(u"data-")) problems << attribute.name().toString();
            if (attribute.value() == u"currentColor") problems << QStringLiteral("currentColor");
        }
    }
    if (xml.hasError()) problems << xml.errorString();
    if (svgElements == 0) problems << QStringLiteral("no <svg>");
    return problems;
}

QByteArray ReadResource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TPictureCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureIsFoundByItsTex() {
        for (const TPictureInfo& info : SymbolPictures()) {
            const QString tex = QString::fromUtf8(info.Tex.data(), qsizetype(info.Tex.size()));
            QCOMPARE(FindPicture(info.Tex), &info);
            QVERIFY(info.Width > 0 && info.Height > 0);
            QVERIFY2(!PictureSpokenText(info).isEmpty(), qPrintable(tex));
            // Spoken names and type sizes come from the glossary, so every symbol and formula
            // needs its entry; each is typeset from TeX, the logo alone is drawn by hand.
            QVERIFY2(FindTerm(info.Tex) != nullptr, qPrintable(tex));
        }
        QVERIFY(LogoPicture().isLogo());
        QVERIFY(LogoPicture().Width > 0 && LogoPicture().Height > 0);
        QVERIFY(!PictureSpokenText(LogoPicture()).isEmpty());
    }

    // The logo stands in the main window; every other picture stands beside a box of a task.
    void everyFormulaIsUsedAndEveryUsedPictureExists() {
        std::set<std::string> expected;
        for (const TPictureInfo& info : SymbolPictures()) expected.insert(std::string(info.Tex));
        QCOMPARE(PicturesUsedByTasks(), expected);
    }

    // The logo is the one picture drawn by hand; every other is composed from its TeX.
    void theLogoIsTheOnlySvg() {
        QCOMPARE(QDir(kSvgDir).entryList(QDir::Files, QDir::Name),
                 QStringList{QStringLiteral("%1.svg").arg(kLogoRecording)});
    }

    void svgCheckCatchesWhatQtSvgGetsWrong_data() {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QStringList>("problems");
        const QByteArray open = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9">)";
        QTest::newRow("plain paths")
            << open + R"(<g fill="#FFFFFF"><path d="M0 0H9"/></g></svg>)" << QStringList();
        QTest::newRow("nested svg")
            << open + R"(<svg viewBox="0 0 1 1"><path d="M0 0H1"/></svg></svg>)"
            << QStringList{"nested <svg>"};
        QTest::newRow("text") << open + R"(<text x="0" y="9">N</text></svg>)"
                              << QStringList{"<text>"};
        QTest::newRow("generator leftovers")
            << open + R"(<g fill="currentColor" data-mml-node="mi"><path d="M0 0H9"/></g></svg>)"
            << QStringList{"currentColor", "data-mml-node"};
    }
    void svgCheckCatchesWhatQtSvgGetsWrong() {
        QFETCH(QByteArray, svg);
        QFETCH(QStringList, problems);
        QStringList found = SvgProblems(svg);
        found.sort();
        problems.sort();
        QCOMPARE(found, problems);
    }

    void logoIsDrawableByQtSvg() {
        QCOMPARE(SvgProblems(ReadResource(SvgPath(kLogoRecording))), QStringList());
    }
};

QTEST_GUILESS_MAIN(TPictureCatalogueTest)
#include "picture_catalogue_test.moc"
