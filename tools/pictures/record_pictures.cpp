// Records the logo from its SVG into the QPictures that the program replays (in its box and as
// the icon), one file each in DIR, and deletes recordings that are gone (see record.sh).
//   record_pictures DIR
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>

#include "tools/pictures/svg_pictures.h"
#include "ui/pictures/picture_recordings.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: record_pictures DIR\n";
        return 2;
    }
    const QDir dir(args[0]);
    const QString suffix = QLatin1String(drill::kRecordingSuffix);
    QSet<QString> written;
    for (const drill::TSvgPicture& picture : drill::SvgPictures()) {
        const QString file = picture.Name + suffix;
        QFile out(dir.filePath(file));
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(drill::RecordingBytes(drill::RecordSvgPicture(picture))) < 0) {
            err << "record_pictures: could not write " << out.fileName() << "\n";
            return 1;
        }
        written.insert(file);
    }
    for (const QString& file : dir.entryList({"*" + suffix}, QDir::Files)) {
        if (!written.contains(file)) QFile::remove(dir.filePath(file));
    }
    return 0;
}
