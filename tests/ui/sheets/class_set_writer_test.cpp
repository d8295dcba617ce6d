// The writer of class sets as the selection window's dialog uses it: progress up to the total,
// a cancel or a failure that leaves every file as it was, and no character set in a face that
// lacks it.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "exercises/exercises.h"
#include "ui/sheets/answer_block.h"
#include "ui/sheets/class_set_writer.h"
#include "exercises/compiled_tasks.h"
#include "ui/sheets/sheet_context.h"
#include "ui/sheets/sheet_headings.h"
#include "ui/sheets/task_block.h"
#include "extra_tasks.h"

using namespace drill;

namespace {

const QByteArray kEarlierFile = "a file the teacher keeps";

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Keep(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(kEarlierFile) != kEarlierFile.size())
        qFatal("could not write %s", qPrintable(path));
}

TClassSetRequest Request(const QString& sheets, const QString& key, int variants = 3) {
    TClassSetRequest request;
    request.LastVariant = variants;
    request.SheetsPath = sheets.toStdString();
    request.KeyPath = key.toStdString();
    return request;
}

}  // namespace

class TClassSetWriterTest : public QObject {
    Q_OBJECT

private slots:
    void progressCountsEveryPageUpToTheTotal_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("files");
        QTest::newRow("two files") << QStringLiteral("řešení.pdf") << 2;
        QTest::newRow("one file") << QStringLiteral("zadání.pdf") << 1;
        QTest::newRow("one file, named two ways") << QStringLiteral("./zadání.pdf") << 1;
    }
    void progressCountsEveryPageUpToTheTotal() {
        QFETCH(QString, key);
        QFETCH(int, files);
        QTemporaryDir dir;
        const QString sheets = dir.filePath(QStringLiteral("zadání.pdf"));
        key = dir.filePath(key);
        QList<int> done;
        int total = -1;
        int counting = 0;  // calls while the pages were counted, before the total was known
        const TClassSetOutcome outcome =
            WriteClassSet(CompiledTasks(), Request(sheets, key), [&](int pages, int of) {
                if (of == 0 && total < 0 && pages == 0) {
                    ++counting;
                    return true;
                }
                if (total >= 0 && of != total) qFatal("the total changed");
                total = of;
                done << pages;
                return true;
            });
        QCOMPARE(outcome.Kind, TClassSetOutcome::TKind::Written);
        // One call per page counted; then one before the first page drawn and one after each:
        // 0, 1, …, total.
        QVERIFY(total >= 2 * 3);
        QCOMPARE(counting, total);
        QCOMPARE(done.size(), total + 1);
        for (int i = 0; i < done.size(); ++i) QCOMPARE(done[i], i);
        QVERIFY(Contents(sheets).startsWith("%PDF"));
        QVERIFY(Contents(key).startsWith("%PDF"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), files);
    }

    // Cancelled before the first page, in the middle of the sheets or of the key: the earlier
    // sheets stay as they were, and no key appears, nor any half-written file beside them.
    void cancelLeavesEveryFileAsItWas_data() {
        QTest::addColumn<int>("cancelAt");
        QTest::newRow("while the pages are counted") << 0;
        QTest::newRow("within the sheets") << 2;
        QTest::newRow("within the key") << 11;
    }
    void cancelLeavesEveryFileAsItWas() {
        QFETCH(int, cancelAt);
        QTemporaryDir dir;
        const QString sheets = dir.filePath(QStringLiteral("zadani.pdf"));
        const QString key = dir.filePath(QStringLiteral("reseni.pdf"));
        Keep(sheets);
        const TClassSetOutcome outcome = WriteClassSet(CompiledTasks(),
            Request(sheets, key), [cancelAt](int done, int) { return done < cancelAt; });
        QCOMPARE(outcome.Kind, TClassSetOutcome::TKind::Cancelled);
        QCOMPARE(Contents(sheets), kEarlierFile);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("zadani.pdf")});
    }

    void aFolderThatIsNotThereFailsInCzech_data() {
        QTest::addColumn<bool>("keyMissing");
        QTest::newRow("sheets' folder") << false;
        QTest::newRow("key's folder, sheets' there") << true;
    }
    void aFolderThatIsNotThereFailsInCzech() {
        QFETCH(bool, keyMissing);
        QTemporaryDir dir;
        const QString there = dir.filePath(QStringLiteral("zadani.pdf"));
        const QString missing = dir.filePath(QStringLiteral("chybí/reseni.pdf"));
        Keep(there);
        int calls = 0;
        const TClassSetOutcome outcome =
            WriteClassSet(CompiledTasks(), keyMissing ? Request(there, missing) : Request(missing, there),
                          [&calls](int, int) { return ++calls > 0; });
        QCOMPARE(outcome.Kind, TClassSetOutcome::TKind::Failed);
        QCOMPARE(outcome.Message, QStringLiteral("Složka „%1“ neexistuje.")
                                      .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("chybí")))));
        QCOMPARE(calls, 0);
        QCOMPARE(Contents(there), kEarlierFile);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("zadani.pdf")});
    }

    // A task is one of the catalogue the writer is given, by its number: a teacher's own
    // task is written like the course's, and a number the catalogue lacks is refused with
    // the numbers it has, before any file is touched.
    void tasksAreThoseOfTheCatalogue_data() {
        QTest::addColumn<bool>("offered");
        QTest::newRow("task 9 on offer") << true;
        QTest::newRow("task 9 not on offer") << false;
    }
    void tasksAreThoseOfTheCatalogue() {
        QFETCH(bool, offered);
        const TTaskCatalogue extra = test::WithExtraTasks({9});
        QTemporaryDir dir;
        const QString sheets = dir.filePath(QStringLiteral("zadani.pdf"));
        const QString key = dir.filePath(QStringLiteral("reseni.pdf"));
        TClassSetRequest request = Request(sheets, key, 1);
        request.Tasks = {1, 9};
        const TClassSetOutcome outcome = WriteClassSet(offered ? extra : CompiledTasks(), request);
        if (offered) {
            QCOMPARE(outcome.Kind, TClassSetOutcome::TKind::Written);
            QVERIFY(Contents(sheets).startsWith("%PDF"));
            QVERIFY(Contents(key).startsWith("%PDF"));
        } else {
            QCOMPARE(outcome.Kind, TClassSetOutcome::TKind::Failed);
            QCOMPARE(outcome.Message,
                     QStringLiteral("Číslo zadání musí být jedno z: 1–8; každé zadání uveďte "
                                    "jen jednou."));
            QVERIFY(QDir(dir.path()).isEmpty());
        }
    }

    // The fault the faces guard against: a character outside the compiled-in subset is found,
    // not set in some other font. Ω is in Latin Modern Roman as installed, not in our cut.
    void aCharacterTheFaceLacksIsFound() {
        QTemporaryDir dir;
        QPdfWriter device(dir.filePath(QStringLiteral("probe.pdf")));
        TSheetContext context(device);
        context.line(QStringLiteral("Zadání 1: Ω ≠ 10⁻⁶"), TSheetFace::Regular, kTextPoints);
        QCOMPARE(context.missing(), QStringLiteral("Ω≠"));
        QCOMPARE(MissingCharacters(TSheetFace::Bold, QStringLiteral("Řešení – ŽŮ")), QString());
    }

    // Every text and formula of a variant, on the sheets and in the key, in the faces compiled
    // in: of every 7th variant and the last, whose numbers bring every digit, power and unit
    // (a variant differs from the next only in its numbers, and every number is set from the
    // same digits). A figure places some of its words only as it is drawn: the figures of every
    // 49th variant are drawn too, which meets every kind of label (a time beyond the axis
    // among them).
    void everyVariantIsSetInTheCompiledInFaces() {
        QTemporaryDir dir;
        QPdfWriter device(dir.filePath(QStringLiteral("probe.pdf")));
        device.setResolution(kSheetResolution);
        TSheetContext context(device);
        constexpr int kStride = 7;
        for (int variant = kFirstVariant; variant <= kLastVariant;
             variant = variant == kLastVariant ? variant + 1 : std::min(variant + kStride, kLastVariant)) {
            SheetHeading(context, variant);
            KeyHeading(context, variant);
            context.line(SheetRunningHead(variant, 2), TSheetFace::Italic, kSmallPoints);
            context.line(KeyRunningHead(variant, 2), TSheetFace::Italic, kSmallPoints);
            for (int task = 1; task <= kExerciseCount; ++task) {
                const TExercise exercise = MakeVariant(task, variant);
                TaskBlock(context, exercise);
                const TSheetBlock answer = AnswerBlock(context, exercise);
                if ((variant - kFirstVariant) % (kStride * kStride) != 0) continue;
                QImage page(8, 8, QImage::Format_RGB32);
                QPainter painter(&page);
                for (const TSheetRow& row : answer.Rows)
                    if (row.Paint) row.Paint(painter, QPointF());
            }
            if (!context.missing().isEmpty() || !context.refusedFormulas().isEmpty())
                QFAIL(qPrintable(QStringLiteral("variant %1: missing „%2“, refused %3")
                                     .arg(variant)
                                     .arg(context.missing(), context.refusedFormulas().join(' '))));
        }
    }
};

QTEST_MAIN(TClassSetWriterTest)
#include "class_set_writer_test.moc"
