#pragma once

#include <QString>
#include <functional>

#include "engine/class_set/class_set_request.h"
#include "engine/tasks/task_catalogue.h"

namespace drill {

// Pages written so far and of how many (0 of 0 while the pages are still being counted);
// returns false to cancel.
using TClassSetProgress = std::function<bool(int done, int total)>;

struct TClassSetOutcome {
    enum class TKind { Written, Cancelled, Failed };
    TKind Kind = TKind::Written;
    QString Message;  // Czech, for the user, when Failed
};

// Writes the sheets and the answer key of the request as A4 PDF files, page by page, so that
// memory stays the same for any number of variants. Each file is written beside its target and
// put in its place only when every file is complete: cancelled or failed, no file is written
// or changed. Runs on the calling thread; `progress` is called after every page and may pump
// events. The request's tasks are those of `tasks` by their numbers.
TClassSetOutcome WriteClassSet(const TTaskCatalogue& tasks, const TClassSetRequest& request,
                               const TClassSetProgress& progress = {});

}  // namespace drill
