// Writes the program's icon for the desktop's icon themes, from the logo's SVG and from the
// recording the program draws its icon from:
//   render_icons svg FILE        the scalable icon: the logo's SVG on a square canvas
//   render_icons png SIDE FILE   a SIDE × SIDE PNG of it
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include "tools/pictures/svg_pictures.h"
#include "ui/pictures/picture_catalogue.h"
#include "ui/pictures/program_icon.h"

namespace {

using namespace drill;

bool WriteSvg(const QString& path) {
    QFile logo(SvgPath(PictureName(TPictureId::P01)));
    QDomDocument svg;
    if (!logo.open(QIODevice::ReadOnly) || !svg.setContent(&logo)) return false;
    const QRectF box = ProgramIconViewBox();
    QDomElement root = svg.documentElement();
    root.setAttribute("viewBox", QStringLiteral("%1 %2 %3 %4")
                                     .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()));
    root.setAttribute("width", box.width());
    root.setAttribute("height", box.height());
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(svg.toByteArray(2)) > 0;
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
    } else {
        QTextStream(stderr) << "usage: render_icons svg FILE | render_icons png SIDE FILE\n";
        return 2;
    }
    if (!written) QTextStream(stderr) << "render_icons: could not write " << args.last() << "\n";
    return written ? 0 : 1;
}
