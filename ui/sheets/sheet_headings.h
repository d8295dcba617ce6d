#pragma once

#include <QString>

#include "ui/sheets/sheet_page.h"

namespace drill {

class TSheetContext;

// What stands above the tasks of a variant's sheet: the course, "Sériové systémy – varianta
// 17", and lines for the student's name and the date.
TSheetBlock SheetHeading(TSheetContext& context, int variant);
// The answer key's heading of a variant: "Řešení – varianta 17".
TSheetBlock KeyHeading(TSheetContext& context, int variant);

// The running heads of a variant's later pages (page 2, 3, …).
QString SheetRunningHead(int variant, int page);
QString KeyRunningHead(int variant, int page);

// A task's subheading, "Zadání 2", on the sheets and in the key alike.
TSheetRow TaskHeading(TSheetContext& context, int task);

// A line drawn to write on, as thick as a printed rule.
qreal WritingLineWidth();

}  // namespace drill
