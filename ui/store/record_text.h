#pragma once

#include <QString>

#include "engine/practice_record.h"

namespace drill {

// A few words on how a task has gone so far, e.g. "vyřešeno 3×, nejlépe napoprvé"; empty
// for a task never opened.
QString RecordText(const TTaskRecord& record);

}  // namespace drill
