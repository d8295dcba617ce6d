// The logo's SVG, which its recordings are made from: one file, drawable by Qt Svg alike on
// every machine.

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include "tools/pictures/svg_pictures.h"
#include "ui/pictures/picture_recordings.h"

using namespace drill;

namespace {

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

class TLogoSvgTest : public QObject {
    Q_OBJECT
private slots:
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

QTEST_GUILESS_MAIN(TLogoSvgTest)
#include "logo_svg_test.moc"
