// The generator of the program's resources (see resources.h).
#include "resources/resources.h"

namespace corvell::resources {

QImage Bitmap(const QString& name) {
    int w = 0, h = 0;
    if (name == "WALL1") { w = 1600; h = 4; }
    else if (name == "WALL2") { w = 128; h = 128; }
    else if (name == "DICEM" || name == "DICES" || name == "DICEW" || name == "DOPPM" || name == "DOPPW") { w = 51; h = 51; }
    else return {};
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QImage Icon(int id) {
    if (id != 150 && id != 151) return {};
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QByteArray Sound(const QString&) { return {}; }

}  // namespace corvell::resources
