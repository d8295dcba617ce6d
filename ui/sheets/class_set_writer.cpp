/*
 * Turns a checked request into one or two PDF files in two passes over the same layout code. The
 * request is validated first, then each target gets a temporary file and a PDF writer, so bad
 * input or an unusable folder is found before any layout. The first pass runs without a painter to
 * count pages and collect characters or formulas that cannot be set; the second draws. Files are
 * committed only after every document has been drawn.
 */
#include "ui/sheets/class_set_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/class_set/task_numbers_text.h"
#include "exercises/compiled_tasks.h"
#include "exercises/exercises.h"
#include "ui/sheets/answer_block.h"
#include "ui/sheets/sheet_context.h"
#include "ui/sheets/sheet_headings.h"
#include "ui/sheets/sheet_page.h"
#include "ui/sheets/task_block.h"

namespace drill {

namespace {

const char* const kNoTasks = "Vyberte aspoň jedno zadání.";
const char* const kWrongTasks =
    "Číslo zadání musí být jedno z: %1; každé zadání uveďte jen jednou.";
const char* const kWrongVariants =
    "Varianty musí být od %1 do %2 a první nesmí být větší než poslední.";
const char* const kNoFiles = "Vyberte, co se má zapsat: zadání, řešení, nebo obojí.";
const char* const kNoFolder = "Složka „%1“ neexistuje.";
const char* const kNotAFolder = "„%1“ není složka, ale soubor.";
const char* const kNotWritable = "Do složky „%1“ nelze zapisovat.";
const char* const kNotWritten = "Soubor „%1“ se nepodařilo zapsat.";
const char* const kNoFonts = "Písmo listů se nepodařilo načíst.";
const char* const kMissingCharacters = "Písmo listů nemá znaky „%1“.";
const char* const kRefusedFormula = "Vzorec „%1“ se na listy nepodařilo vysázet.";
// Both ends are always filled in, so a request for variant 5 alone is titled "varianty 5–5".
const char* const kTitle = "Sériové systémy – varianty %1–%2";
const char* const kCreator = "Sériové systémy";

enum class TPart { Sheets, Key };

// One PDF file: the sheets, the key, or both, the key after the sheets.
struct TDocument {
    // The order of Parts is the order of the pages in the file.
    QString Path;
    std::vector<TPart> Parts;
    // Must stay declared before Writer: members are destroyed in reverse order, and the writer
    // still writes to this file while it is being destroyed.
    std::unique_ptr<QSaveFile> File = {};
    std::unique_ptr<QPdfWriter> Writer = {};
};

TClassSetOutcome Failed(const QString& message) {
    return {TClassSetOutcome::TKind::Failed, message};
}

// Used for messages only: on Windows "C:/listy" is shown as "C:\listy".
QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Returns the message for the first fault found, or nullopt when the request can be used. Later
// steps rely on it and do not check the tasks or the variant range again.
std::optional<QString> RequestFault(const TTaskCatalogue& tasks, const TClassSetRequest& request) {
    if (request.Tasks.empty()) return QString::fromUtf8(kNoTasks);
    // A repeated number is refused as well as an unknown one: with tasks 2, 3, 2 the count for 2
    // is 2.
    for (const int task : request.Tasks)
        if (!tasks.Find(task) || std::count(request.Tasks.begin(), request.Tasks.end(), task) > 1)
            return QString::fromUtf8(kWrongTasks)
                .arg(QString::fromStdString(TaskNumbersText(tasks.Numbers())));
    if (request.FirstVariant < kFirstVariant || request.LastVariant > kLastVariant ||
        request.FirstVariant > request.LastVariant)
        return QString::fromUtf8(kWrongVariants).arg(kFirstVariant).arg(kLastVariant);
    if (request.SheetsPath.empty() && request.KeyPath.empty()) return QString::fromUtf8(kNoFiles);
    return std::nullopt;
}

// "zadani.pdf" and "./zadani.pdf" are one file, and on Windows "Zadani.pdf" too.
bool SameFile(const QString& one, const QString& other) {
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kCase = Qt::CaseSensitive;
#endif
    // Compares paths as text, so it works before either file exists.
    return QFileInfo(one).absoluteFilePath().compare(QFileInfo(other).absoluteFilePath(), kCase) == 0;
}

std::vector<TDocument> Documents(const TClassSetRequest& request) {
    const QString sheets = QString::fromStdString(request.SheetsPath);
    const QString key = QString::fromStdString(request.KeyPath);
    std::vector<TDocument> documents;
    // Two save files on one target would each replace it, and the last commit would win; a shared
    // path therefore becomes one document with both parts.
    if (!sheets.isEmpty() && !key.isEmpty() && SameFile(sheets, key)) {
        documents.push_back({sheets, {TPart::Sheets, TPart::Key}});
        return documents;
    }
    if (!sheets.isEmpty()) documents.push_back({sheets, {TPart::Sheets}});
    if (!key.isEmpty()) documents.push_back({key, {TPart::Key}});
    return documents;
}

// Fills in File and Writer, or returns the message to show. Opening the save file creates its
// temporary file in the target's folder, which tests that the folder can be written to.
std::optional<QString> Open(TDocument& document, const TClassSetRequest& request) {
    const QFileInfo target(document.Path);
    const QString folder = target.absolutePath();
    const QFileInfo place(folder);
    // Tested before the missing folder, because a file in the folder's place fails isDir() too:
    // for "a.txt/zadani.pdf", where a.txt is a file, this gives the more exact message.
    if (place.exists() && !place.isDir()) return QString::fromUtf8(kNotAFolder).arg(Shown(folder));
    if (!place.isDir()) return QString::fromUtf8(kNoFolder).arg(Shown(folder));
    document.File = std::make_unique<QSaveFile>(target.absoluteFilePath());
    if (!document.File->open(QIODevice::WriteOnly))
        return QString::fromUtf8(kNotWritable).arg(Shown(folder));
    document.Writer = std::make_unique<QPdfWriter>(document.File.get());
    QPdfWriter& writer = *document.Writer;
    // Resolution and page layout are set before any TSheetContext measures against this writer, so
    // both passes see the same metrics.
    writer.setResolution(kSheetResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QString::fromUtf8(kTitle).arg(request.FirstVariant).arg(request.LastVariant));
    writer.setCreator(QString::fromUtf8(kCreator));
    return std::nullopt;
}

// What the faces or the composer could not set, if anything.
std::optional<QString> Fault(const TSheetContext& context) {
    // Missing characters take precedence, and of several refused formulas just the first is named.
    if (!context.missing().isEmpty())
        return QString::fromUtf8(kMissingCharacters).arg(context.missing());
    if (!context.refusedFormulas().isEmpty())
        return QString::fromUtf8(kRefusedFormula).arg(context.refusedFormulas().front());
    return std::nullopt;
}

// Task `number` of `tasks` with the numbers of `variant`.
TExercise SheetVariant(const TTaskCatalogue& tasks, int number, int variant) {
    // Find's result is dereferenced unchecked; RequestFault has already refused unknown numbers.
    return tasks.Find(number)->Variant(variant);
}

// Lays out every page of the document; draws them where there is a painter.
void Lay(TSheetPages& pages, TSheetContext& context, const TDocument& document,
         const TTaskCatalogue& tasks, const TClassSetRequest& request) {
    // Parts are the outer loop: variants 1 to 3 in a shared file give sheets 1, 2, 3 and then keys
    // 1, 2, 3.
    for (const TPart part : document.Parts)
        for (int variant = request.FirstVariant; variant <= request.LastVariant; ++variant) {
            if (part == TPart::Sheets) {
                // The variant is captured by value, so the callable does not depend on the loop
                // variable.
                pages.startVariant([variant](int page) { return SheetRunningHead(variant, page); });
                pages.place(SheetHeading(context, variant));
            } else {
                pages.startVariant([variant](int page) { return KeyRunningHead(variant, page); });
                pages.place(KeyHeading(context, variant));
            }
            for (const int task : request.Tasks) {
                const TExercise exercise = SheetVariant(tasks, task, variant);
                pages.place(part == TPart::Sheets ? TaskBlock(context, exercise)
                                                  : AnswerBlock(context, exercise));
            }
            // Checked once per variant, after its tasks; a stopped layout leaves without finish().
            if (pages.stopped()) return;
        }
    pages.finish();
}

}  // namespace

TClassSetOutcome WriteClassSet(const TTaskCatalogue& tasks, const TClassSetRequest& request,
                               const TClassSetProgress& progress) {
    // The request must pass before Documents and Lay use it.
    if (const auto fault = RequestFault(tasks, request)) return Failed(*fault);
    if (!SheetFontsLoaded()) return Failed(QString::fromUtf8(kNoFonts));
    std::vector<TDocument> documents = Documents(request);
    for (TDocument& document : documents)
        if (const auto fault = Open(document, request)) return Failed(*fault);

    // First every page is laid out and counted, which also finds anything the faces cannot
    // set before a page is drawn. That takes about half the time, so it says it is under way
    // and can be stopped too.
    int total = 0;
    for (const TDocument& document : documents) {
        TSheetContext context(*document.Writer);
        // The null painter makes this a measuring pass. The total runs across all documents: 10
        // pages of sheets and 20 of key give 30.
        TSheetPages pages(context, nullptr, document.Writer.get(), [&total, &progress] {
            ++total;
            return !progress || progress(0, 0);
        });
        Lay(pages, context, document, tasks, request);
        // Cancelling is tested before faults, so a stopped run is reported as cancelled even if
        // something could not be set.
        if (pages.stopped()) return {TClassSetOutcome::TKind::Cancelled, {}};
        if (const auto fault = Fault(context)) return Failed(*fault);
    }
    int done = 0;
    // Announces the total before the first page is drawn, and gives one more chance to cancel.
    if (progress && !progress(done, total)) return {TClassSetOutcome::TKind::Cancelled, {}};
    for (TDocument& document : documents) {
        // A fresh context, so its record of faults covers this pass alone.
        TSheetContext context(*document.Writer);
        QPainter painter(document.Writer.get());
        painter.setRenderHint(QPainter::Antialiasing);
        // done is not reset between documents, so it climbs towards the total of them all.
        TSheetPages pages(context, &painter, document.Writer.get(), [&] {
            ++done;
            return !progress || progress(done, total);
        });
        Lay(pages, context, document, tasks, request);
        // Ended before any of the returns below and before the writer is destroyed, since a
        // painter must not be active on a device that goes away. The result is kept so that
        // cancelling and setting faults are reported first.
        const bool ended = painter.end();
        if (pages.stopped()) return {TClassSetOutcome::TKind::Cancelled, {}};
        // Some words of a figure are placed only as it is drawn.
        if (const auto fault = Fault(context)) return Failed(*fault);
        if (!ended) return Failed(QString::fromUtf8(kNotWritten).arg(Shown(document.Path)));
        document.Writer.reset();  // flushes the last of the file
    }
    // A return before this loop destroys the uncommitted save files, which discards their
    // temporary files. commit() also fails if an earlier write did, so a disk that filled up
    // during drawing shows here.
    for (TDocument& document : documents)
        if (!document.File->commit())
            return Failed(QString::fromUtf8(kNotWritten).arg(Shown(document.Path)));
    return {};
}

}  // namespace drill
