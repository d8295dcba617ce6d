#pragma once

#include <QString>
#include <cstddef>

namespace drill {

// A control that stands once for each task, row or line carries its place from 1 in brackets:
// "taskChoice[3]", "resultValue[1]"; a part of it follows after a dot: "valueRow[2].box[3]".
inline QString IndexedName(const char* role, std::size_t number) {
    return QStringLiteral("%1[%2]").arg(QLatin1String(role)).arg(number);
}
inline QString PartName(const QString& whole, const char* part) {
    return whole + QLatin1Char('.') + QLatin1String(part);
}

}  // namespace drill
