// What the Qt parts of the platform layer share among themselves (and with the
// Qt-side tests): surfaces, the window registry, font mapping.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>
#include <string>

#include "platform/api.h"

class QWidget;

namespace corvell::platform {

// A drawing surface: a 32-bit image. A window's client surface names its
// window, so that drawing on it can be shown.
struct Surface {
    QImage image;
    Handle window = 0;
    QRect dirty;  // drawn on since last shown (window surfaces)

    void Touch(const QRect& r) {
        if (window != 0) dirty |= r;
    }
};

// The client surface of a window (nullptr when there is no such window).
std::shared_ptr<Surface> WindowSurface(Handle window);
// Shows a window's surface at once (a synchronous repaint).
void ShowWindowSurface(Handle window);
// Shows every window surface that was drawn on since it was last shown.
void ShowDirtyWindowSurfaces();

// Shows every window again at once, the whole window: a box or dialog that has
// just closed over it leaves its picture on the screen until the window under
// it is shown again.
void ShowWindowsAgain();

// Widgets behind a window handle (nullptr when none): the top-level widget and
// the client area whose pixels are the window's surface.
QWidget* WindowWidget(Handle window);
QWidget* ClientWidget(Handle window);

// The main window's activation around modal boxes: deactivated (WM_ACTIVATE
// with WA_INACTIVE) before a box opens, activated again after it closed.
void DeactivateMainWindow();
void ReactivateMainWindow();

// The surface a device context draws on (nullptr when dc is not a context).
std::shared_ptr<Surface> DcSurface(Handle dc);
// A copy of a bitmap's image (null image when bitmap is not a bitmap).
QImage BitmapImage(Handle bitmap);

// The installed family and style that stand in for a font face name.
struct FaceMapping {
    QString family;
    bool italic = false;
    bool bold = false;
};
FaceMapping MapFace(const std::string& face);
// A font whose cell (ascent + descent) is at most height pixels.
QFont MakeFont(const LogFont& spec);
// The font of the windows and dialogs made from tables: "MS Sans Serif" 8 at 96
// dots per inch, 11 pixels high and 6 wide on average, the font the dialog
// units are measured in.
QFont DialogFont();

// Colour conversions between 0x00BBGGRR and Qt's 0xAARRGGBB.
inline QRgb ToQRgb(ColourRef c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
inline ColourRef FromQRgb(QRgb q) { return MakeRgb(qRed(q), qGreen(q), qBlue(q)); }

}  // namespace corvell::platform
