#include "ui/pictures/picture_recordings.h"

#include <map>

namespace drill {

QString RecordingPath(const QString& name) {
    return QStringLiteral("%1/%2%3").arg(QLatin1String(kRecordingDir), name,
                                         QLatin1String(kRecordingSuffix));
}

const QPicture& Recording(const QString& name) {
    // Loaded on first use: a window reads only the pictures it shows.
    static std::map<QString, QPicture> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end()) {
        QPicture picture;
        picture.load(RecordingPath(name));
        it = loaded.emplace(name, std::move(picture)).first;
    }
    return it->second;
}

}  // namespace drill
