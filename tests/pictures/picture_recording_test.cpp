// The logo's recordings (in its box and as the icon) against the SVG they are recorded from:
// each committed recording is what the recorder makes of the SVG today, and replaying it gives
// the SVG's own pixels at the screen scales the program meets.
#include <QDir>
#include <QSvgRenderer>
#include <QtTest>
#include <algorithm>

#include "tools/pictures/svg_pictures.h"
#include "ui/pictures/logo_view.h"
#include "ui/pictures/picture_recordings.h"
#include "ui/pictures/program_icon.h"

using namespace drill;

Q_DECLARE_METATYPE(TSvgPicture)

namespace {

// QPicture's recorder keeps a rectangle (a fraction bar, a root's bar, the logo's tiles) as a
// path, and the raster engine covers the anti-aliased edge of a path a little differently from
// that of the same rectangle drawn as one: up to 4 of 255 levels on such edge pixels (measured:
// 4 in P28 at 1.5x, at most 3 elsewhere; pictures without rectangles come out identical). Four
// levels cannot be seen; a shifted, missing or recoloured shape differs by far more.
constexpr int kTolerance = 4;

// Empty if the two match within the tolerance, else where they first do not.
QString Difference(const QImage& drawn, const QImage& replayed) {
    if (drawn.size() != replayed.size()) return QStringLiteral("sizes differ");
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = replayed.pixel(x, y);
            const int most =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            if (most > kTolerance) {
                return QStringLiteral("(%1,%2): SVG %3, recording %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor::fromRgba(a).name(QColor::HexArgb),
                         QColor::fromRgba(b).name(QColor::HexArgb));
            }
        }
    }
    return {};
}

QImage Canvas(QSize logical, qreal scale) {
    QImage image(qCeil(logical.width() * scale), qCeil(logical.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

void AddPictureRows() {
    QTest::addColumn<TSvgPicture>("picture");
    for (const TSvgPicture& picture : SvgPictures())
        QTest::newRow(qPrintable(picture.Name)) << picture;
}

}  // namespace

class TPictureRecordingTest : public QObject {
    Q_OBJECT
private slots:
    void compiledInRecordingsAreExactlyThePictures() {
        QStringList expected;
        for (const TSvgPicture& picture : SvgPictures())
            expected << picture.Name + QLatin1String(kRecordingSuffix);
        expected.sort();
        QCOMPARE(QDir(kRecordingDir).entryList(QDir::Files, QDir::Name), expected);
    }

    // Fails after an SVG, a box or Qt changed without tools/pictures/record.sh being run.
    void committedRecordingIsWhatTheRecorderMakes_data() { AddPictureRows(); }
    void committedRecordingIsWhatTheRecorderMakes() {
        QFETCH(TSvgPicture, picture);
        QFile committed(RecordingPath(picture.Name));
        QVERIFY(committed.open(QIODevice::ReadOnly));
        QVERIFY2(committed.readAll() == RecordingBytes(RecordSvgPicture(picture)),
                 "out of date: run tools/pictures/record.sh");
        QCOMPARE(Recording(picture.Name).boundingRect(), SvgPictureBox(picture));
    }

    // A recording made once reads the same on any Qt 6.
    void recordingsKeepTheirPinnedVersion() {
        const QByteArray bytes = RecordingBytes(RecordSvgPicture(SvgPictures().front()));
        QDataStream header(bytes);
        header.skipRawData(4 + 2);  // "QPIC", checksum
        quint16 major = 0;
        header >> major;
        QCOMPARE(int(major), kRecordingFormat);
    }

    void replayMatchesTheSvg_data() {
        QTest::addColumn<TSvgPicture>("picture");
        QTest::addColumn<qreal>("scale");
        for (const TSvgPicture& picture : SvgPictures()) {
            for (qreal scale : {1.0, 1.5, 2.0})
                QTest::addRow("%s@%g", qPrintable(picture.Name), scale) << picture << scale;
        }
    }
    void replayMatchesTheSvg() {
        QFETCH(TSvgPicture, picture);
        QFETCH(qreal, scale);
        const QSize box = SvgPictureBox(picture).size();
        QImage drawn = Canvas(box, scale);
        {
            QPainter painter(&drawn);
            DrawSvgPicture(picture, painter);
        }
        QImage replayed = Canvas(box, scale);
        {
            QPainter painter(&replayed);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawPicture(0, 0, Recording(picture.Name));
        }
        const QString difference = Difference(drawn, replayed);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The tolerance is tight enough to see the smallest misplacement that would matter.
    void toleranceCatchesHalfAPixelShift() {
        const TSvgPicture picture = SvgPictures().front();  // the logo, with its tiles' edges
        const QSize box = SvgPictureBox(picture).size();
        QImage drawn = Canvas(box, 1);
        {
            QPainter painter(&drawn);
            DrawSvgPicture(picture, painter);
        }
        QImage shifted = Canvas(box, 1);
        {
            QPainter painter(&shifted);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawPicture(QPointF(0.5, 0), Recording(picture.Name));
        }
        QVERIFY(!Difference(drawn, shifted).isEmpty());
    }

    // The icon is the one recording drawn at sizes other than its box.
    void programIconMatchesTheSvg_data() {
        QTest::addColumn<int>("side");
        for (int side : {16, 48, 256}) QTest::addRow("%d px", side) << side;
    }
    void programIconMatchesTheSvg() {
        QFETCH(int, side);
        QImage drawn = Canvas({side, side}, 1);
        {
            QSvgRenderer renderer(SvgPath(QLatin1String(kLogoRecording)));
            renderer.setViewBox(ProgramIconViewBox());
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(drawn.rect()));
        }
        const QString difference = Difference(drawn, RenderProgramIcon(side));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_GUILESS_MAIN(TPictureRecordingTest)
#include "picture_recording_test.moc"
