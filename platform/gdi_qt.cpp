// Device contexts, drawing objects and drawing on 32-bit images.
//
// Every drawing object is a handle into one registry. Surfaces are QImages in
// Format_RGB32; a window's client surface belongs to the window registry
// (window_qt.cpp) and is shown on each flush. Pixels, lines, rectangles,
// ellipses, flood fills and block copies are drawn here pixel by pixel, so the
// edges are exact: the right and bottom edge of a rectangle or ellipse box is
// left out, a line's end point is not drawn. Text is drawn by Qt without
// antialiasing.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <utility>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/clock.h"
#include "platform/api.h"
#include "platform/qt_internal.h"
#include "resources/resources.h"

namespace corvell {

namespace {

using platform::FromQRgb;
using platform::Surface;
using platform::ToQRgb;

// PS_NULL is the only style the drawing code treats differently, and only as "draw nothing".
// CreatePen drops the width, so every line and outline is one pixel wide.
struct Pen {
    int style = PS_SOLID;
    ColourRef colour = 0;
};
// The default kind is Hollow, so a default-constructed Brush (the stock NULL_BRUSH) fills nothing.
// A Pattern brush tiles from the surface origin, not from the shape being filled.
struct Brush {
    enum Kind { Hollow, Solid, Pattern } kind = Hollow;
    ColourRef colour = 0;
    // CreatePatternBrush fills this with a copy of the bitmap, so later drawing on that bitmap
    // does not change the brush.
    QImage tile;  // Format_RGB32, for Pattern
};
// spec is kept next to the built QFont because TextOut reads its escapement to rotate the text.
struct Font {
    LogFont spec;
    QFont font;
};
// The surface is shared with every context that selects this bitmap, so drawing through such a
// context changes the bitmap itself. The stock default bitmap has no surface.
struct Bitmap {
    std::shared_ptr<Surface> surface;
};
// DrawIcon reads the alpha channel of this image to decide which pixels to draw.
struct Icon {
    QImage image;  // Format_ARGB32
};
// Selected objects are held as handles and looked up on every call. If one is deleted while
// selected, the lookup fails: a missing pen draws no outline, a missing brush fills nothing, and a
// missing font falls back to the stock system font.
struct Dc {
    std::shared_ptr<Surface> surface;
    // Zero for a memory context, and also for a GetDC call whose window had no surface. A nonzero
    // window makes ReleaseDC and the blits show the window, and makes SelectObject refuse bitmaps.
    Handle window = 0;  // a window's context (GetDC)
    // This is only the handle that SelectObject hands back as the previous bitmap. Drawing always
    // goes through surface.
    Handle bitmap = 0;
    Handle pen = 0;
    Handle brush = 0;
    Handle font = 0;
    ColourRef textColour = 0;
    // New contexts draw text on an opaque white background until SetBkColor or SetBkMode changes
    // it.
    ColourRef bkColour = 0xFFFFFFu;
    int bkMode = OPAQUE;
    // This is the current position for LineTo. Only MoveToEx and LineTo move it.
    int curX = 0;
    int curY = 0;
};
using Object = std::variant<Pen, Brush, Font, Bitmap, Icon, Dc>;

// Stock objects live at fixed handles below kFirstHandle and are never freed.
constexpr Handle kStockBase = 0x100;
constexpr int kSystemFont = 13;
// Stock index used only as the initial bitmap of a CreateCompatibleDC context. GetStockObject does
// not hand it out.
constexpr int kDefaultBitmap = 21;
// Every stock handle is kStockBase plus a small index and so lies below this value. DeleteObject
// uses that to refuse stock objects.
constexpr Handle kFirstHandle = 0x10000;

// One map holds objects of every kind. The kind is known only from the variant, so a handle of the
// wrong kind simply fails Get<T>.
struct Registry {
    std::unordered_map<Handle, Object> objects;
    Handle next = kFirstHandle;

    // next only grows, by 4 per object. A deleted handle is therefore not handed out again, and
    // later lookups of it fail.
    Handle Add(Object o) {
        const Handle h = next;
        next += 4;
        objects.emplace(h, std::move(o));
        return h;
    }
};

// A function-local static, so the registry is built on its first use.
Registry& reg() {
    static Registry r;
    return r;
}

// Returns null both for an unknown handle and for a handle of another kind, for example Get<Pen>
// on a brush. The pointer stays valid until that object is erased, because unordered_map does not
// move its elements when it rehashes.
template <class T>
T* Get(Handle h) {
    auto& objects = reg().objects;
    auto it = objects.find(h);
    if (it == objects.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

// Sizes below 1 are raised to 1, so the image is never null. Every Canvas and blit can rely on at
// least one pixel.
std::shared_ptr<Surface> NewSurface(int w, int h) {
    auto s = std::make_shared<Surface>();
    s->image = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    s->image.fill(Qt::black);
    return s;
}

// Runs once, lazily, from every lookup path that may meet a stock handle. CreatePen and similar
// calls need no stock objects, because Add hands out handles from kFirstHandle up and can never
// collide with them.
void EnsureStock() {
    static bool made = false;
    if (made) return;
    made = true;
    auto& objects = reg().objects;
    // A grey brush, with the same level v in all three channels.
    auto solid = [](int v) { return Brush{Brush::Solid, MakeRgb(v, v, v), {}}; };
    objects.emplace(kStockBase + WHITE_BRUSH, solid(255));
    objects.emplace(kStockBase + LTGRAY_BRUSH, solid(192));
    objects.emplace(kStockBase + GRAY_BRUSH, solid(128));
    objects.emplace(kStockBase + DKGRAY_BRUSH, solid(64));
    objects.emplace(kStockBase + BLACK_BRUSH, solid(0));
    objects.emplace(kStockBase + NULL_BRUSH, Brush{});
    objects.emplace(kStockBase + WHITE_PEN, Pen{PS_SOLID, 0xFFFFFFu});
    objects.emplace(kStockBase + BLACK_PEN, Pen{PS_SOLID, 0});
    objects.emplace(kStockBase + NULL_PEN, Pen{PS_NULL, 0});
    // A positive height of 16 is a cell height, so BuildFont searches for the pixel size that fits
    // it.
    LogFont system;
    system.height = 16;
    system.weight = 700;
    system.faceName = "Arial";
    objects.emplace(kStockBase + kSystemFont, Font{system, platform::MakeFont(system)});
    // A bitmap without a surface. Selecting it gives the context a fresh black 1x1 surface,
    // GetBitmapSize fails for it, and CreatePatternBrush returns 0.
    objects.emplace(kStockBase + kDefaultBitmap, Bitmap{nullptr});
}

// Ensures the stock objects exist before any context is used, because every new context starts
// with stock pen, brush and font handles.
Dc* GetDcObj(Handle dc) {
    EnsureStock();
    return Get<Dc>(dc);
}

// Pixel access on a surface.
struct Canvas {
    // w and h are read once, at construction. Each drawing call builds a fresh Canvas, so a
    // surface swapped by SelectObject is picked up on the next call.
    Surface& s;
    int w;
    int h;
    explicit Canvas(Surface& surface) : s(surface), w(surface.image.width()), h(surface.image.height()) {}
    bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    QRgb* Row(int y) { return reinterpret_cast<QRgb*>(s.image.scanLine(y)); }
    const QRgb* ConstRow(int y) const { return reinterpret_cast<const QRgb*>(s.image.constScanLine(y)); }
    // Writes outside the surface are dropped silently. This is the clipping for lines, outlines
    // and icons.
    void Set(int x, int y, QRgb c) {
        if (In(x, y)) Row(y)[x] = c;
    }
};

// A pen that no longer exists counts as no pen.
bool PenDraws(const Pen* pen) { return pen != nullptr && pen->style != PS_NULL; }

// Fills x0..x1 of row y (inclusive, clipped) with the brush.
void FillSpan(Canvas& cv, const Brush* brush, int y, int x0, int x1) {
    // A missing or hollow brush leaves the span unchanged. This is how NULL_BRUSH and deleted
    // brushes behave in every shape.
    if (brush == nullptr || brush->kind == Brush::Hollow) return;
    if (y < 0 || y >= cv.h) return;
    x0 = std::max(x0, 0);
    // The span is clipped to the surface. An empty or fully clipped span returns before any row is
    // touched.
    x1 = std::min(x1, cv.w - 1);
    if (x0 > x1) return;
    QRgb* row = cv.Row(y);
    if (brush->kind == Brush::Solid) {
        const QRgb c = ToQRgb(brush->colour);
        for (int x = x0; x <= x1; ++x) row[x] = c;
        return;
    }
    const QImage& tile = brush->tile;
    const int tw = tile.width();
    const int th = tile.height();
    // Pixel (x, y) takes tile pixel (x mod tw, y mod th). With an 8x8 tile, pixel (10, 3) takes
    // tile pixel (2, 3). The result is forced opaque.
    const QRgb* trow = reinterpret_cast<const QRgb*>(tile.constScanLine(((y % th) + th) % th));
    for (int x = x0; x <= x1; ++x) row[x] = trow[((x % tw) + tw) % tw] | 0xFF000000u;
}

// A line without its end point.
void DrawLine(Canvas& cv, QRgb c, int x0, int y0, int x1, int y1) {
    // Bresenham with one error term for both axes. The loop stops before plotting (x1, y1), and a
    // zero-length line draws nothing. Tracing (0,0)→(3,1): err starts at 2, and the pixels are
    // (0,0), (1,0) and (2,1).
    const int dx = std::abs(x1 - x0);
    const int sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0);
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (!(x0 == x1 && y0 == y1)) {
        cv.Set(x0, y0, c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Lets shapes accept corners in either order.
void Normalise(int& a, int& b) {
    if (b < a) std::swap(a, b);
}

// QRect built from inclusive corners, so r-1 and b-1 leave out the right column and the bottom
// row. BoxRect(2,3,6,5) covers x 2..5 and y 3..4.
QRect BoxRect(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

}  // namespace

// ---------------------------------------------------------------------------
namespace platform {

// Null for a handle that is not a context.
std::shared_ptr<Surface> DcSurface(Handle dc) {
    Dc* d = GetDcObj(dc);
    return d ? d->surface : nullptr;
}

// Returns a copy, so changing it does not touch the bitmap. Returns an empty image for unknown
// handles, for other kinds and for the stock default bitmap.
QImage BitmapImage(Handle bitmap) {
    EnsureStock();
    Bitmap* b = Get<Bitmap>(bitmap);
    if (b == nullptr || !b->surface) return {};
    return b->surface->image.copy();
}

// Case and surrounding spaces are ignored. The first flag forces italic and the second forces
// bold; BuildFont turns forced bold into a weight of at least 800.
FaceMapping MapFace(const std::string& face) {
    const QString f = QString::fromUtf8(face).trimmed().toLower();
    if (f == "arial black") return {"Liberation Sans", false, true};
    if (f == "impact") return {"Liberation Sans", false, true};
    if (f == "courier new") return {"Liberation Mono", false, false};
    if (f == "courier new kursiv") return {"Liberation Mono", true, false};
    if (f == "courier new fett") return {"Liberation Mono", false, true};
    if (f == "times new roman") return {"Liberation Serif", false, false};
    if (f == "comic sans ms") return {"Comic Neue", false, false};
    if (f == "verdana") return {"DejaVu Sans", false, false};
    if (f == "staccato222 bt" || f == "one stroke script let") return {"Comic Neue", false, false};
    // "Arial", "Sans Serif", "MS Sans Serif", "Modern", "Symbol" and any face
    // that is not installed.
    return {"Liberation Sans", false, false};
}

namespace {

QFont BuildFont(const LogFont& spec);

}  // namespace

// Fonts are asked for again and again with the same description (every text the
// board draws creates and deletes its font): each description is built once.
QFont MakeFont(const LogFont& spec) {
    using Key = std::tuple<std::string, int, int, int, int, int, bool, bool, bool, int>;
    // Never emptied. The key includes width, orientation and charSet, which BuildFont does not
    // read, so descriptions that differ only there are built separately.
    static std::map<Key, QFont> built;
    Key key{spec.faceName, spec.height,  spec.width,     spec.escapement, spec.orientation,
            spec.weight,   spec.italic,  spec.underline, spec.strikeOut,  spec.charSet};
    auto it = built.find(key);
    if (it != built.end()) return it->second;
    QFont f = BuildFont(spec);
    built.emplace(std::move(key), f);
    return f;
}

namespace {

// Builds an unantialiased, fully hinted font, so text pixels are the same on every draw. It is
// called only through MakeFont's cache.
QFont BuildFont(const LogFont& spec) {
    const FaceMapping m = MapFace(spec.faceName);
    // A weight of 0 or below means 400. Any other weight is clamped to 1..1000, so 700 stays 700,
    // or becomes 800 for a face mapped to bold.
    int weight = spec.weight <= 0 ? 400 : std::clamp(spec.weight, 1, 1000);
    if (m.bold) weight = std::max(weight, 800);
    QFont f(m.family);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(spec.italic || m.italic);
    f.setUnderline(spec.underline);
    f.setStrikeOut(spec.strikeOut);
    // A height of 0 is treated as a 16-pixel cell, the same as the system font.
    int height = spec.height == 0 ? 16 : spec.height;
    if (height < 0) {
        // A negative height asks for the character height without leading.
        f.setPixelSize(std::max(1, -height));
        return f;
    }
    // A positive height is the cell height: the largest pixel size whose cell
    // fits. The program's layouts count a cell one row taller than Qt's ascent
    // + descent (the hinted cell at screen sizes): a 14-pixel cell holds an
    // 11-pixel font, 6 pixels a digit, so that the status bar's texts end where
    // its fields and the candidate counter expect them.
    static QHash<QString, int> sizes;
    // Underline and strike-out are not part of this key, so fonts that differ only there share one
    // search result.
    const QString key = m.family + '|' + QString::number(height) + '|' + QString::number(weight) + '|' +
                        QString::number(f.italic());
    auto it = sizes.find(key);
    int px;
    if (it != sizes.end()) {
        px = *it;
    } else {
        // The search counts down from the cell height until Qt's cell height plus one fits, or
        // until 1 pixel. It runs once per key, at most height-1 metric queries.
        px = height;
        for (;;) {
            f.setPixelSize(px);
            if (px <= 1 || QFontMetrics(f).height() + 1 <= height) break;
            --px;
        }
        sizes.insert(key, px);
    }
    f.setPixelSize(px);
    return f;
}

}  // namespace

// MS Sans Serif falls to MapFace's default branch, so this is the default family at its regular
// weight, cached by MakeFont.
QFont DialogFont() {
    LogFont spec;
    spec.height = -11;  // 8 points at 96 dots per inch, without leading
    spec.faceName = "MS Sans Serif";
    return MakeFont(spec);
}

}  // namespace platform

// ---------------------------------------------------------------------------
// Device contexts.

Handle GetDC(Handle window) {
    // Each call makes a new context with its own handle, even for the same window. The window's
    // surface is shared, not copied. For a window without a surface the context draws on a private
    // 1x1 image, and its window stays 0.
    EnsureStock();
    Dc d;
    d.surface = platform::WindowSurface(window);
    if (d.surface) {
        d.window = window;
    } else {
        d.surface = NewSurface(1, 1);
    }
    d.pen = kStockBase + BLACK_PEN;
    d.brush = kStockBase + WHITE_BRUSH;
    d.font = kStockBase + kSystemFont;
    return reg().Add(std::move(d));
}

// Gives the context back and answers the window it drew on (0 for none, or for
// a context that does not exist).
static Handle DropWindowDc(Handle dc) {
    // Erasing the context invalidates any Dc pointer to it. Callers read the window before this
    // point.
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return 0;
    const Handle window = d->window;
    reg().objects.erase(dc);
    return window;
}

// The window argument is ignored; the window comes from the context. The window's surface is shown
// on every call, unlike ReleaseDCWithinFrame.
void ReleaseDC(Handle, Handle dc) {
    const Handle window = DropWindowDc(dc);
    if (window != 0) platform::ShowWindowSurface(window);
}

// The first call always shows the window. Later calls within kDisplayFrameMs of the last show only
// drop the context. The timer is shared by all windows, so a show of one window also holds back
// another. The unsigned subtraction stays correct across a tick-counter wrap.
void ReleaseDCWithinFrame(Handle, Handle dc) {
    // A synchronous show costs far more than drawing a few pixels on the surface:
    // shown at most once per frame, the rest waits for the next show.
    static bool shownBefore = false;
    static std::uint32_t lastShown = 0;
    const Handle window = DropWindowDc(dc);
    if (window == 0) return;
    const std::uint32_t now = theClock().TickCount();
    if (shownBefore && now - lastShown < kDisplayFrameMs) return;
    shownBefore = true;
    lastShown = now;
    platform::ShowWindowSurface(window);
}

// The argument is ignored. The context starts on a private black 1x1 surface with the stock
// default bitmap's handle, which SelectObject returns as the previous bitmap.
Handle CreateCompatibleDC(Handle) {
    EnsureStock();
    Dc d;
    d.surface = NewSurface(1, 1);
    d.bitmap = kStockBase + kDefaultBitmap;
    d.pen = kStockBase + BLACK_PEN;
    d.brush = kStockBase + WHITE_BRUSH;
    d.font = kStockBase + kSystemFont;
    return reg().Add(std::move(d));
}

// Objects selected into the context are not deleted. A selected bitmap keeps its surface through
// its own shared pointer. For a window's context this does not show the window.
bool DeleteDC(Handle dc) {
    if (GetDcObj(dc) == nullptr) return false;
    reg().objects.erase(dc);
    return true;
}

// The context argument is ignored. A non-positive size returns 0. The new bitmap starts black.
Handle CreateCompatibleBitmap(Handle, int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    return reg().Add(Bitmap{NewSurface(width, height)});
}

// Both outputs are set to 0 on failure, so callers may read them either way.
bool GetBitmapSize(Handle bitmap, int& width, int& height) {
    EnsureStock();
    Bitmap* b = Get<Bitmap>(bitmap);
    if (b == nullptr || !b->surface) {
        width = height = 0;
        return false;
    }
    width = b->surface->image.width();
    height = b->surface->image.height();
    return true;
}

// Returns the previous handle of the same kind. Returns 0 without any change for an unknown
// context or object, for an icon or context handle, and for a bitmap offered to a window's
// context.
Handle SelectObject(Handle dc, Handle object) {
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return 0;
    auto& objects = reg().objects;
    auto it = objects.find(object);
    if (it == objects.end()) return 0;
    Handle previous = 0;
    if (std::holds_alternative<Pen>(it->second)) {
        previous = d->pen;
        d->pen = object;
    } else if (std::holds_alternative<Brush>(it->second)) {
        previous = d->brush;
        d->brush = object;
    } else if (std::holds_alternative<Font>(it->second)) {
        previous = d->font;
        d->font = object;
    } else if (auto* b = std::get_if<Bitmap>(&it->second)) {
        if (d->window != 0) return 0;  // a window's context keeps its surface
        previous = d->bitmap;
        d->bitmap = object;
        // From here the context draws straight into the bitmap's shared surface.
        d->surface = b->surface ? b->surface : NewSurface(1, 1);
    }
    return previous;
}

// Stock objects are refused by their handle range, and contexts by their kind (DeleteDC frees
// those). A context that still has this object selected keeps the stale handle and uses the
// fallbacks described at Dc.
bool DeleteObject(Handle object) {
    if (object < kFirstHandle) return false;
    auto& objects = reg().objects;
    auto it = objects.find(object);
    if (it == objects.end() || std::holds_alternative<Dc>(it->second)) return false;
    objects.erase(it);
    return true;
}

// The index is only range-checked here; any other index returns 0.
Handle GetStockObject(int which) {
    EnsureStock();
    if (which >= 0 && which <= NULL_PEN) return kStockBase + which;
    if (which == kSystemFont) return kStockBase + kSystemFont;
    return 0;
}

// The width argument is ignored, and the colour keeps only its low 24 bits.
Handle CreatePen(int style, int, ColourRef colour) { return reg().Add(Pen{style, colour & 0xFFFFFFu}); }

Handle CreateSolidBrush(ColourRef colour) { return reg().Add(Brush{Brush::Solid, colour & 0xFFFFFFu, {}}); }

// The bitmap's pixels are copied now; a bitmap without a surface, or any other handle, returns 0.
Handle CreatePatternBrush(Handle bitmap) {
    EnsureStock();
    Bitmap* b = Get<Bitmap>(bitmap);
    if (b == nullptr || !b->surface) return 0;
    return reg().Add(Brush{Brush::Pattern, 0, b->surface->image.copy()});
}

// ---------------------------------------------------------------------------
// Pixels.

std::uint32_t GetPixel(Handle dc, int x, int y) {
    // Off-surface points and unknown contexts return CLR_INVALID. Other points return the colour
    // read back through FromQRgb.
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return CLR_INVALID;
    Canvas cv(*d->surface);
    if (!cv.In(x, y)) return CLR_INVALID;
    return FromQRgb(cv.ConstRow(y)[x]);
}

ColourRef SetPixel(Handle dc, int x, int y, ColourRef colour) {
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return CLR_INVALID;
    Canvas cv(*d->surface);
    if (!cv.In(x, y)) return CLR_INVALID;
    cv.Row(y)[x] = ToQRgb(colour);
    // Only this one pixel is marked changed. The return value is the colour as given, masked to 24
    // bits, since a 32-bit surface stores it exactly.
    d->surface->Touch(QRect(x, y, 1, 1));
    return colour & 0xFFFFFFu;
}

// A 32-bit surface holds every colour, so the nearest colour is the colour itself.
ColourRef GetNearestColor(Handle, ColourRef colour) { return colour & 0xFFFFFFu; }

// ---------------------------------------------------------------------------
// Shapes.

bool MoveToEx(Handle dc, int x, int y) {
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return false;
    d->curX = x;
    d->curY = y;
    return true;
}

// The current position moves even when nothing is drawn (null or deleted pen). The changed region
// includes the end point, one pixel more than DrawLine wrote.
bool LineTo(Handle dc, int x, int y) {
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return false;
    const Pen* pen = Get<Pen>(d->pen);
    if (PenDraws(pen)) {
        Canvas cv(*d->surface);
        DrawLine(cv, ToQRgb(pen->colour), d->curX, d->curY, x, y);
        d->surface->Touch(QRect(QPoint(std::min(d->curX, x), std::min(d->curY, y)),
                                QPoint(std::max(d->curX, x), std::max(d->curY, y))));
    }
    d->curX = x;
    d->curY = y;
    return true;
}

// Rectangle(0,0,4,3) with a pen outlines x 0..3 on rows 0 and 2 and columns 0 and 3, and fills
// only (1..2, 1). Without a pen the brush covers x 0..2 and y 0..1.
bool Rectangle(Handle dc, int left, int top, int right, int bottom) {
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return false;
    Normalise(left, right);
    Normalise(top, bottom);
    // A box less than one pixel wide or high draws nothing, but still counts as success.
    if (right - left < 1 || bottom - top < 1) return true;
    Canvas cv(*d->surface);
    const Pen* pen = Get<Pen>(d->pen);
    const Brush* brush = Get<Brush>(d->brush);
    if (!PenDraws(pen)) {
        // Without a pen the brush covers the box less its right column and bottom row.
        for (int y = top; y <= bottom - 2; ++y) FillSpan(cv, brush, y, left, right - 2);
    } else {
        for (int y = top + 1; y <= bottom - 2; ++y) FillSpan(cv, brush, y, left + 1, right - 2);
        const QRgb c = ToQRgb(pen->colour);
        for (int x = left; x <= right - 1; ++x) {
            cv.Set(x, top, c);
            cv.Set(x, bottom - 1, c);
        }
        for (int y = top; y <= bottom - 1; ++y) {
            cv.Set(left, y, c);
            cv.Set(right - 1, y, c);
        }
    }
    d->surface->Touch(BoxRect(left, top, right, bottom));
    return true;
}

bool Ellipse(Handle dc, int left, int top, int right, int bottom) {
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return false;
    Normalise(left, right);
    Normalise(top, bottom);
    // 64-bit sizes, because the inside test multiplies W²·H².
    const long long W = right - left;
    const long long H = bottom - top;
    if (W < 1 || H < 1) return true;
    // The pixel (left + i, top + j) lies inside when its centre lies inside the
    // ellipse inscribed in the box: exact integer arithmetic keeps it symmetric.
    std::vector<int> from(static_cast<std::size_t>(H), 1);
    std::vector<int> to(static_cast<std::size_t>(H), 0);
    for (long long j = 0; j < H; ++j) {
        // The inside test scaled by W²H²: ((2i-(W-1))/W)² + ((2j-(H-1))/H)² ≤ 1. For a 4x4 box,
        // row 0 has ty=144: i=0 gives 144+144 > 256, while i=1 gives 16+144 ≤ 256. So the row
        // spans i 1..2, and the mirror fills in to.
        const long long ty = (2 * j - (H - 1)) * (2 * j - (H - 1)) * W * W;
        for (long long i = 0; i < W; ++i) {
            const long long tx = (2 * i - (W - 1)) * (2 * i - (W - 1)) * H * H;
            if (tx + ty <= W * W * H * H) {
                from[j] = static_cast<int>(i);
                to[j] = static_cast<int>(W - 1 - i);
                break;
            }
        }
    }
    // Rows above or below the box count as outside, so the top and bottom rows become edge pixels.
    auto inside = [&](long long i, long long j) {
        if (j < 0 || j >= H) return false;
        return i >= from[j] && i <= to[j];
    };
    Canvas cv(*d->surface);
    const Pen* pen = Get<Pen>(d->pen);
    const Brush* brush = Get<Brush>(d->brush);
    const bool outline = PenDraws(pen);
    // c is read only when outline is true.
    const QRgb c = outline ? ToQRgb(pen->colour) : 0;
    for (long long j = 0; j < H; ++j) {
        if (from[j] > to[j]) continue;
        const int y = static_cast<int>(top + j);
        if (!outline) {
            FillSpan(cv, brush, y, static_cast<int>(left + from[j]), static_cast<int>(left + to[j]));
            continue;
        }
        for (long long i = from[j]; i <= to[j]; ++i) {
            // A pixel with any of its four neighbours outside takes the pen colour; all other
            // inside pixels take the brush. The outline is therefore one pixel thick and closed
            // for 4-connected steps.
            const bool edge = !inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) || !inside(i, j + 1);
            const int x = static_cast<int>(left + i);
            if (edge) {
                cv.Set(x, y, c);
            } else {
                FillSpan(cv, brush, y, x, x);
            }
        }
    }
    d->surface->Touch(BoxRect(left, top, right, bottom));
    return true;
}

// Fills the 4-connected area of pixels whose RGB differs from border, starting at (x, y). It
// returns false when the start is off the surface or already the border colour. With a hollow
// brush it still succeeds but changes nothing.
bool FloodFill(Handle dc, int x, int y, ColourRef border) {
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return false;
    Canvas cv(*d->surface);
    const QRgb b = ToQRgb(border) & 0xFFFFFFu;
    auto open = [&](int px, int py) { return (cv.ConstRow(py)[px] & 0xFFFFFFu) != b; };
    if (!cv.In(x, y) || !open(x, y)) return false;
    // First find the area on the original pixels, then fill it.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(cv.w) * cv.h, 0);
    struct Span {
        int y, x0, x1;
    };
    std::vector<Span> spans;
    std::vector<std::pair<int, int>> seeds{{x, y}};
    auto at = [&](int px, int py) -> std::uint8_t& { return seen[static_cast<std::size_t>(py) * cv.w + px]; };
    int minX = x, maxX = x, minY = y, maxY = y;
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        // A seed may be pushed more than once, or be covered by a span found after it was pushed;
        // such seeds are skipped here.
        if (at(sx, sy) || !open(sx, sy)) continue;
        int x0 = sx;
        while (x0 > 0 && !at(x0 - 1, sy) && open(x0 - 1, sy)) --x0;
        int x1 = sx;
        while (x1 < cv.w - 1 && !at(x1 + 1, sy) && open(x1 + 1, sy)) ++x1;
        for (int px = x0; px <= x1; ++px) at(px, sy) = 1;
        spans.push_back({sy, x0, x1});
        minX = std::min(minX, x0);
        maxX = std::max(maxX, x1);
        minY = std::min(minY, sy);
        maxY = std::max(maxY, sy);
        // For each row above and below, one seed is pushed per run of open, unseen pixels within
        // x0..x1. Neighbours are sought only inside the span's own columns, so diagonal gaps do
        // not connect areas.
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= cv.h) continue;
            bool inRun = false;
            for (int px = x0; px <= x1; ++px) {
                const bool o = !at(px, ny) && open(px, ny);
                if (o && !inRun) seeds.emplace_back(px, ny);
                inRun = o;
            }
        }
    }
    const Brush* brush = Get<Brush>(d->brush);
    for (const Span& s : spans) FillSpan(cv, brush, s.y, s.x0, s.x1);
    // Marks the bounding box of all spans, with inclusive corners.
    d->surface->Touch(QRect(QPoint(minX, minY), QPoint(maxX, maxY)));
    return true;
}

// ---------------------------------------------------------------------------
// Block copies.

namespace {

// SRCPAINT ORs and SRCAND ANDs the two pixels; anything else copies. The result is always forced
// opaque.
inline QRgb Combine(QRgb src, QRgb dst, std::uint32_t rop) {
    switch (rop) {
        case SRCPAINT: return (src | dst) | 0xFF000000u;
        case SRCAND: return (src & dst) | 0xFF000000u;
        default: return src | 0xFF000000u;
    }
}

// Both blits reject any other raster operation with false.
bool KnownRop(std::uint32_t rop) { return rop == SRCCOPY || rop == SRCPAINT || rop == SRCAND; }

}  // namespace

// Unknown contexts or operations fail. An empty size succeeds without drawing.
bool BitBlt(Handle dst, int x, int y, int width, int height, Handle src, int sx, int sy, std::uint32_t rop) {
    Dc* dd = GetDcObj(dst);
    Dc* sd = GetDcObj(src);
    if (dd == nullptr || sd == nullptr || !KnownRop(rop)) return false;
    if (width <= 0 || height <= 0) return true;
    Canvas dc(*dd->surface);
    const QImage& simg = sd->surface->image;
    // The destination rectangle, clipped to both surfaces.
    const int x0 = std::max({x, 0, x - sx});
    const int x1 = std::min({x + width, dc.w, x + (simg.width() - sx)});
    const int y0 = std::max({y, 0, y - sy});
    const int y1 = std::min({y + height, dc.h, y + (simg.height() - sy)});
    if (x0 >= x1 || y0 >= y1) return true;
    // A copy within one surface reads from a snapshot, so overlaps work.
    QImage snapshot;
    const QImage* from = &simg;
    int ox = sx - x;
    int oy = sy - y;
    if (sd->surface == dd->surface) {
        // The snapshot holds exactly the clipped source rectangle. The offsets are re-based so
        // that tx + ox and ty + oy index it from 0.
        snapshot = simg.copy(x0 + ox, y0 + oy, x1 - x0, y1 - y0);
        from = &snapshot;
        ox = -x0;
        oy = -y0;
    }
    for (int ty = y0; ty < y1; ++ty) {
        const QRgb* srow = reinterpret_cast<const QRgb*>(from->constScanLine(ty + oy));
        QRgb* drow = dc.Row(ty);
        for (int tx = x0; tx < x1; ++tx) drow[tx] = Combine(srow[tx + ox], drow[tx], rop);
    }
    dd->surface->Touch(QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)));
    // A window's context is shown right after each blit, not only on ReleaseDC.
    if (dd->window != 0) platform::ShowWindowSurface(dd->window);
    return true;
}

bool StretchBlt(Handle dst, int x, int y, int width, int height, Handle src, int sx, int sy, int sWidth,
                int sHeight, std::uint32_t rop) {
    // Equal sizes go to BitBlt, which clips and handles overlap. Unlike BitBlt, a zero or negative
    // size here fails, so mirroring by negative sizes is not supported.
    if (width == sWidth && height == sHeight) return BitBlt(dst, x, y, width, height, src, sx, sy, rop);
    Dc* dd = GetDcObj(dst);
    Dc* sd = GetDcObj(src);
    if (dd == nullptr || sd == nullptr || !KnownRop(rop)) return false;
    if (width <= 0 || height <= 0 || sWidth <= 0 || sHeight <= 0) return false;
    Canvas dc(*dd->surface);
    const QImage simg = sd->surface->image.copy();  // a snapshot: source and target may be one surface
    // Each target pixel takes the source pixel under its centre.
    for (int j = 0; j < height; ++j) {
        const int ty = y + j;
        // Source row = sy + floor((2j+1)·sHeight / (2·height)). Stretching 2 rows to 4 gives j
        // 0..3 → rows 0, 0, 1, 1.
        const int syy = sy + static_cast<int>((2LL * j + 1) * sHeight / (2LL * height));
        if (ty < 0 || ty >= dc.h || syy < 0 || syy >= simg.height()) continue;
        const QRgb* srow = reinterpret_cast<const QRgb*>(simg.constScanLine(syy));
        QRgb* drow = dc.Row(ty);
        for (int i = 0; i < width; ++i) {
            const int tx = x + i;
            const int sxx = sx + static_cast<int>((2LL * i + 1) * sWidth / (2LL * width));
            if (tx < 0 || tx >= dc.w || sxx < 0 || sxx >= simg.width()) continue;
            drow[tx] = Combine(srow[sxx], drow[tx], rop);
        }
    }
    // Marks the whole target rectangle before clipping, so the region may reach past the surface.
    dd->surface->Touch(QRect(x, y, width, height));
    if (dd->window != 0) platform::ShowWindowSurface(dd->window);
    return true;
}

// ---------------------------------------------------------------------------
// Fonts and text.

Handle CreateFontIndirect(const LogFont& font) { return reg().Add(Font{font, platform::MakeFont(font)}); }

// Returns the previous colour, or CLR_INVALID for an unknown context. Only the low 24 bits are
// stored.
ColourRef SetTextColor(Handle dc, ColourRef colour) {
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return CLR_INVALID;
    const ColourRef previous = d->textColour;
    d->textColour = colour & 0xFFFFFFu;
    return previous;
}

ColourRef SetBkColor(Handle dc, ColourRef colour) {
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return CLR_INVALID;
    const ColourRef previous = d->bkColour;
    d->bkColour = colour & 0xFFFFFFu;
    return previous;
}

// Any mode other than TRANSPARENT is stored as OPAQUE. The previous mode is returned, or 0 for an
// unknown context.
int SetBkMode(Handle dc, int mode) {
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return 0;
    const int previous = d->bkMode;
    d->bkMode = mode == TRANSPARENT ? TRANSPARENT : OPAQUE;
    return previous;
}

namespace {
// Callers reach this only through GetDcObj, which has already created the stock system font, so
// the fallback always exists.
const Font& DcFont(const Dc& d) {
    const Font* f = Get<Font>(d.font);
    return f ? *f : *Get<Font>(kStockBase + kSystemFont);
}
}  // namespace

// y is the top of the text cell, and the baseline is drawn at ascent below it. The escapement is
// in tenths of a degree, counterclockwise, so 900 becomes rotate(-90) and runs the text upwards.
// The opaque background fills advance × cell height in the rotated frame.
bool TextOut(Handle dc, int x, int y, const std::string& text) {
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return false;
    const Font& font = DcFont(*d);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics fm(font.font);
    const int width = fm.horizontalAdvance(s);
    {
        // The painter lives only in this block, so it has finished on the image before the changed
        // region is marked below.
        QPainter p(&d->surface->image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(font.font);
        p.translate(x, y);
        const double angle = font.spec.escapement / 10.0;
        if (angle != 0.0) p.rotate(-angle);
        if (d->bkMode == OPAQUE) p.fillRect(QRect(0, 0, width, fm.height()), QColor(ToQRgb(d->bkColour)));
        p.setPen(QColor(ToQRgb(d->textColour)));
        p.drawText(0, fm.ascent(), s);
    }
    if (font.spec.escapement == 0) {
        // Level text: its box and whatever its glyphs reach beyond it.
        const QRect box(x, y, width, fm.height());
        d->surface->Touch(box | fm.boundingRect(s).translated(x, y + fm.ascent()));
    } else {
        // width + height bounds the distance from (x, y) to any point of the rotated box, so a
        // square with twice that side holds every angle.
        const int reach = width + fm.height();  // covers any angle
        d->surface->Touch(QRect(x - reach, y - reach, 2 * reach, 2 * reach));
    }
    return true;
}

// Uses the same metrics as TextOut, so cx × cy is exactly the opaque background TextOut fills for
// level text.
bool GetTextExtentPoint32(Handle dc, const std::string& text, TextExtent& size) {
    Dc* d = GetDcObj(dc);
    if (d == nullptr) return false;
    const QFontMetrics fm(DcFont(*d).font);
    size.cx = fm.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    size.cy = fm.height();
    return true;
}

// ---------------------------------------------------------------------------
// Resources.

Handle LoadBitmap(const std::string& name) {
    // The name is upper-cased, so lookups ignore case. The image is converted to RGB32 because
    // Canvas and the blits read rows as 32-bit pixels.
    QImage image = resources::Bitmap(QString::fromUtf8(name).toUpper());
    if (image.isNull()) return 0;
    auto surface = std::make_shared<Surface>();
    surface->image = image.convertToFormat(QImage::Format_RGB32);
    return reg().Add(Bitmap{surface});
}

// Kept with alpha (ARGB32) because DrawIcon draws only pixels that are at least half opaque.
Handle LoadIcon(int id) {
    QImage image = resources::Icon(id);
    if (image.isNull()) return 0;
    return reg().Add(Icon{image.convertToFormat(QImage::Format_ARGB32)});
}

bool DrawIcon(Handle dc, int x, int y, Handle icon) {
    Dc* d = GetDcObj(dc);
    const Icon* ic = Get<Icon>(icon);
    if (d == nullptr || ic == nullptr) return false;
    Canvas cv(*d->surface);
    for (int j = 0; j < ic->image.height(); ++j) {
        const QRgb* row = reinterpret_cast<const QRgb*>(ic->image.constScanLine(j));
        for (int i = 0; i < ic->image.width(); ++i) {
            // Alpha 128 and above is drawn fully opaque, anything lower is skipped. There is no
            // blending, so icon edges stay hard.
            if (qAlpha(row[i]) >= 128) cv.Set(x + i, y + j, row[i] | 0xFF000000u);
        }
    }
    d->surface->Touch(QRect(x, y, ic->image.width(), ic->image.height()));
    return true;
}

// ---------------------------------------------------------------------------
// System colours and metrics.

ColourRef GetSysColor(int) { return MakeRgb(212, 208, 200); }

// DPI is the primary screen's logical value rounded, or 96 without a screen. HORZRES and VERTRES
// give the context's own surface size, or 0 for an unknown context.
int GetDeviceCaps(Handle dc, int index) {
    QScreen* screen = QGuiApplication::primaryScreen();
    switch (index) {
        case LOGPIXELSX: return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
        case LOGPIXELSY: return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
        case BITSPIXEL: return 32;
        case HORZRES: {
            auto s = platform::DcSurface(dc);
            return s ? s->image.width() : 0;
        }
        case VERTRES: {
            auto s = platform::DcSurface(dc);
            return s ? s->image.height() : 0;
        }
        default: return 0;
    }
}

// Without a screen, 1920x1080 stands in for both the full and the available area. Unknown indices
// return 0.
int GetSystemMetrics(int index) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect all = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    const QRect avail = screen ? screen->availableGeometry() : all;
    switch (index) {
        case SM_CXSCREEN: return all.width();
        case SM_CYSCREEN: return all.height();
        case SM_CXFULLSCREEN: return avail.width();
        case SM_CYFULLSCREEN: return avail.height();
        default: return 0;
    }
}

// Shows every window surface that has changed regions pending, including changes held back by
// ReleaseDCWithinFrame.
void GdiFlush() { platform::ShowDirtyWindowSurfaces(); }

}  // namespace corvell
