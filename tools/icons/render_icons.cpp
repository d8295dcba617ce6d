// Writes the program's icon for the desktop's icon themes, from the logo's SVG and from the
// recording the program draws its icon from:
//   render_icons svg FILE        the scalable icon: the logo's SVG on a square canvas
//   render_icons png SIDE FILE   a SIDE × SIDE PNG of it
//   render_icons ico FILE        a Windows icon holding it at the sizes Windows asks for
#include <QBuffer>
#include <QDataStream>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include "tools/pictures/svg_pictures.h"
#include "ui/pictures/picture_recordings.h"
#include "ui/pictures/program_icon.h"

namespace {

using namespace drill;

bool WriteSvg(const QString& path) {
    QFile logo(SvgPath(QLatin1String(kLogoRecording)));
    QDomDocument svg;
    if (!logo.open(QIODevice::ReadOnly) || !svg.setContent(&logo)) return false;
    const QRectF box = ProgramIconViewBox();
    QDomElement root = svg.documentElement();
    root.setAttribute(
        "viewBox",
        QStringLiteral("%1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()));
    root.setAttribute("width", box.width());
    root.setAttribute("height", box.height());
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(svg.toByteArray(2)) > 0;
}

// An ICO file whose images are PNGs, as Windows reads them since Vista: smaller than bitmaps,
// and windres copies them into the program as they are.
bool WriteIco(const QString& path) {
    static constexpr int sides[] = {16, 24, 32, 48, 64, 256};
    QList<QByteArray> images;
    for (int side : sides) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !RenderProgramIcon(side).save(&buffer, "PNG"))
            return false;
        images.append(png);
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    constexpr quint32 kHeaderBytes = 6, kEntryBytes = 16;
    out << quint16(0) << quint16(1) << quint16(images.size());  // reserved, icon, count
    quint32 offset = kHeaderBytes + kEntryBytes * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int side = sides[i];
        const quint8 stored = side >= 256 ? 0 : quint8(side);  // 0 stands for 256
        out << stored << stored << quint8(0) << quint8(0)      // no palette, reserved
            << quint16(1) << quint16(32) << quint32(images[i].size()) << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray& png : images) out.writeRawData(png.constData(), int(png.size()));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size();
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    bool written = false;
    if (args.size() == 2 && args[0] == "svg") {
        written = WriteSvg(args[1]);
    } else if (args.size() == 3 && args[0] == "png") {
        bool isNumber = false;
        const int side = args[1].toInt(&isNumber);
        written = isNumber && side > 0 && RenderProgramIcon(side).save(args[2], "PNG");
    } else if (args.size() == 2 && args[0] == "ico") {
        written = WriteIco(args[1]);
    } else {
        QTextStream(stderr) << "usage: render_icons svg FILE | render_icons png SIDE FILE | "
                               "render_icons ico FILE\n";
        return 2;
    }
    if (!written) QTextStream(stderr) << "render_icons: could not write " << args.last() << "\n";
    return written ? 0 : 1;
}
