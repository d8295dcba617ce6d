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
#include "engine/picture_tex.h"
#include "tools/pictures/svg_pictures.h"
#include "ui/pictures/picture_names.h"

using namespace drill;

namespace {

std::set<TPictureId> PicturesUsedByTasks() {
    std::set<TPictureId> used;
    for (int number = 1; number <= kExerciseCount; ++number) {
        const TExercise exercise = MakeExercise(number);
        for (const auto* rows : {&exercise.ValueRows, &exercise.StepRows}) {
            for (const TChoiceRow& row : *rows) {
                for (const TChoiceCell& cell : row.Cells) {
                    if (const auto* id = std::get_if<TPictureId>(&cell.Symbol)) used.insert(*id);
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
    void tableRowsFollowTheIds() {
        QCOMPARE(PictureCatalogue().size(), std::size_t{kPictureCount});
        for (const TPictureInfo& info : PictureCatalogue()) {
            QCOMPARE(&PictureInfo(info.Id), &info);
            QVERIFY(info.Width > 0 && info.Height > 0);
            QVERIFY2(!PictureSpokenText(info.Id).isEmpty(), qPrintable(PictureName(info.Id)));
            // Spoken names and type sizes come from the glossary, so every symbol and formula
            // needs its entry; each is typeset from TeX, the logo alone is drawn by hand.
            QCOMPARE(FindTerm(info.Id) != nullptr, info.Id != TPictureId::P01);
            QCOMPARE(*PictureTex(info.Id) != '\0', info.Id != TPictureId::P01);
        }
    }

    // The logo stands in the main window; every other picture stands beside a box of a task.
    void everyFormulaIsUsedAndEveryUsedPictureExists() {
        std::set<TPictureId> expected;
        for (int n = 2; n <= kPictureCount; ++n) expected.insert(static_cast<TPictureId>(n));
        QCOMPARE(PicturesUsedByTasks(), expected);
    }

    // The logo is the one picture drawn by hand; every other is composed from its TeX.
    void theLogoIsTheOnlySvg() {
        QCOMPARE(QDir(kSvgDir).entryList(QDir::Files, QDir::Name), QStringList{"P01.svg"});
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
        QCOMPARE(SvgProblems(ReadResource(SvgPath(PictureName(TPictureId::P01)))), QStringList());
    }
};

QTEST_GUILESS_MAIN(TPictureCatalogueTest)
#include "picture_catalogue_test.moc"
