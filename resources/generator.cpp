// The generator of the program's resources (see resources.h): every bitmap is
// drawn pixel by pixel and every sound synthesised sample by sample from fixed
// formulas and a fixed-seed noise source, so the results never vary.
#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "resources/resources.h"

namespace corvell::resources {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A small fixed-seed noise source (xorshift), in [0, 1).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : s_(seed ? seed : 1u) {}
    double Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<double>(s_) / 4294967296.0;
    }

private:
    std::uint32_t s_;
};

// Hash noise on an integer lattice, for textures that tile.
double Lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0;
}

// Smooth value noise with period `period` (tiles seamlessly).
double ValueNoise(double x, double y, int cell, int period, std::uint32_t seed) {
    const int cells = period / cell;
    const double fx = x / cell;
    const double fy = y / cell;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const double tx = fx - x0;
    const double ty = fy - y0;
    auto at = [&](int i, int j) { return Lattice(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double sx = smooth(tx);
    const double sy = smooth(ty);
    const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

int Clamp255(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

QRgb Rgb(double r, double g, double b) { return qRgb(Clamp255(r), Clamp255(g), Clamp255(b)); }

// The 21 corner pixels of a 51 x 51 cube or die face that lie outside its
// rounded outline.
bool CornerPixel(int x, int y) {
    static const int corners[21][2] = {{0, 0},   {1, 0},   {0, 1},   {48, 0},  {49, 0},  {50, 0},  {49, 1},
                                       {50, 1},  {50, 2},  {0, 48},  {0, 49},  {1, 49},  {0, 50},  {1, 50},
                                       {2, 50},  {50, 48}, {49, 49}, {50, 49}, {48, 50}, {49, 50}, {50, 50}};
    for (const auto& c : corners) {
        if (c[0] == x && c[1] == y) return true;
    }
    return false;
}

// The cube's mask: white, with the 21 corner pixels black.
QImage CubeMask() {
    QImage img(51, 51, QImage::Format_RGB32);
    for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 51; ++x) img.setPixel(x, y, CornerPixel(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return img;
}

// A blank cube face: dark brown rim, a light bevel along the top and left, a
// bevel darkening towards the bottom and right, a tan face with a faint grain.
QImage CubeFace() {
    QImage img(51, 51, QImage::Format_RGB32);
    for (int y = 0; y < 51; ++y) {
        for (int x = 0; x < 51; ++x) {
            if (CornerPixel(x, y)) {
                img.setPixel(x, y, qRgb(255, 255, 255));
                continue;
            }
            const int fromTopLeft = std::min(x, y);
            const int fromBottomRight = std::min(50 - x, 50 - y);
            QRgb c;
            if (fromBottomRight == 0) {
                c = qRgb(80, 42, 36);
            } else if (fromTopLeft == 0) {
                c = qRgb(96, 50, 51);
            } else if (fromBottomRight <= 4 && fromBottomRight <= fromTopLeft) {
                // Darker towards the rim.
                const double t = (fromBottomRight - 1) / 3.0;
                c = Rgb(96 + (200 - 96) * t, 72 + (156 - 72) * t, 50 + (100 - 50) * t);
            } else if (fromTopLeft <= 3) {
                c = qRgb(240, 209, 121);
            } else {
                const double grain = 6 * std::sin(y * 1.7 + std::sin(x * 0.21) * 2.0) + 4 * (Lattice(x / 3, y, 77) - 0.5);
                c = Rgb(224 + grain, 180 + grain, 118 + grain * 0.6);
            }
            img.setPixel(x, y, c);
        }
    }
    return img;
}

// The dice's mask: white inside a rounded square, black outside it.
bool OutsideDie(int x, int y) {
    const int r = 7;
    const int cx = std::clamp(x, r, 50 - r);
    const int cy = std::clamp(y, r, 50 - r);
    const double dx = x - cx;
    const double dy = y - cy;
    return dx * dx + dy * dy > r * r + 0.5;
}

QImage DiceMask() {
    QImage img(51, 51, QImage::Format_RGB32);
    for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 51; ++x) img.setPixel(x, y, OutsideDie(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return img;
}

// A die body lit from the top left, white outside its outline (so that an AND
// copy keeps the board there). face is the colour of its flat top.
QImage DieBody(double r, double g, double b, double rim) {
    QImage img(51, 51, QImage::Format_RGB32);
    for (int y = 0; y < 51; ++y) {
        for (int x = 0; x < 51; ++x) {
            if (OutsideDie(x, y)) {
                img.setPixel(x, y, qRgb(255, 255, 255));
                continue;
            }
            // Distance to the outline, approximated by the nearer edge.
            bool edge = OutsideDie(x - 1, y) || OutsideDie(x + 1, y) || OutsideDie(x, y - 1) || OutsideDie(x, y + 1);
            if (x == 0 || y == 0 || x == 50 || y == 50) edge = true;
            if (edge) {
                img.setPixel(x, y, Rgb(rim, rim, rim));
                continue;
            }
            const int tl = std::min(x, y);
            const int br = std::min(50 - x, 50 - y);
            double light = 1.0;
            if (tl <= 4 && tl < br) light = 1.12;   // highlight
            if (br <= 4 && br <= tl) light = 0.70 + 0.06 * br;  // shade
            img.setPixel(x, y, Rgb(r * light + (light > 1 ? 20 : 0), g * light + (light > 1 ? 20 : 0),
                                   b * light + (light > 1 ? 20 : 0)));
        }
    }
    return img;
}

// A wallpaper strip 1600 x 4: a slow gradient of warm greys with a fine
// horizontal rule every fourth row.
QImage WallStrip() {
    QImage img(1600, 4, QImage::Format_RGB32);
    for (int x = 0; x < 1600; ++x) {
        const double t = 0.5 + 0.5 * std::sin(x * 2 * kPi / 800.0);
        const double base = 150 + 40 * t;
        for (int y = 0; y < 4; ++y) {
            const double row = y == 0 ? -18 : (y == 2 ? 6 : 0);
            img.setPixel(x, y, Rgb(base + row + 10, base + row, base + row - 22));
        }
    }
    return img;
}

// A 128 x 128 tile of soft, seamless cloth-like noise in greens.
QImage WallTile() {
    QImage img(128, 128, QImage::Format_RGB32);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const double n = 0.55 * ValueNoise(x, y, 32, 128, 11) + 0.30 * ValueNoise(x, y, 16, 128, 23) +
                             0.15 * ValueNoise(x, y, 4, 128, 37);
            const double weave = ((x + y) % 4 == 0) ? -6 : 0;
            img.setPixel(x, y, Rgb(40 + 50 * n + weave, 90 + 60 * n + weave, 60 + 40 * n + weave));
        }
    }
    return img;
}

// Icons 32 x 32 with transparency.
void Disc(QImage& img, double cx, double cy, double radius, QRgb fill, QRgb ring) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= radius - 1.2) img.setPixel(x, y, fill);
            else if (d <= radius) img.setPixel(x, y, ring);
        }
    }
}

// Icon 150: a white checker on a black one.
QImage CheckersIcon() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    Disc(img, 19, 19, 12, qRgba(30, 30, 30, 255), qRgba(0, 0, 0, 255));
    Disc(img, 13, 13, 12, qRgba(240, 236, 220, 255), qRgba(90, 80, 60, 255));
    Disc(img, 13, 13, 7, qRgba(225, 220, 200, 255), qRgba(170, 160, 130, 255));
    return img;
}

// Icon 151: a die showing five.
QImage DieIcon() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 2; y < 30; ++y) {
        for (int x = 2; x < 30; ++x) {
            const int cx = std::clamp(x, 6, 25);
            const int cy = std::clamp(y, 6, 25);
            const double d = std::hypot(x - cx, y - cy);
            if (d <= 3.0) img.setPixel(x, y, qRgba(230, 220, 150, 255));
            else if (d <= 4.2) img.setPixel(x, y, qRgba(90, 70, 40, 255));
        }
    }
    const double pips[5][2] = {{10, 10}, {22, 10}, {16, 16}, {10, 22}, {22, 22}};
    for (const auto& p : pips) Disc(img, p[0], p[1], 2.8, qRgba(20, 20, 20, 255), qRgba(20, 20, 20, 255));
    return img;
}

// ---------------------------------------------------------------------------
// Sounds: 22050 Hz, 16-bit mono.
constexpr int kRate = 22050;

QByteArray Wav(const std::vector<double>& samples) {
    const quint32 dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray out;
    auto put32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto put16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF", 4);
    put32(36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    out.append("data", 4);
    put32(dataBytes);
    for (double s : samples) put16(static_cast<quint16>(static_cast<qint16>(std::lround(std::clamp(s, -1.0, 1.0) * 32000))));
    return out;
}

// A percussive strike: a decaying resonance plus a burst of noise.
void Strike(std::vector<double>& buf, int at, double freq, double decay, double noiseAmount, double gain, Noise& noise) {
    const int length = static_cast<int>(kRate * 6 / decay);
    for (int i = 0; i < length && at + i < static_cast<int>(buf.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::exp(-decay * t);
        const double tone = std::sin(2 * kPi * freq * t) + 0.4 * std::sin(2 * kPi * freq * 2.7 * t);
        const double hiss = (noise.Next() * 2 - 1) * std::exp(-decay * 3 * t);
        buf[at + i] += gain * env * (0.7 * tone + noiseAmount * hiss);
    }
}

std::vector<double> Silence(double seconds) { return std::vector<double>(static_cast<std::size_t>(kRate * seconds), 0.0); }

QByteArray ClickSound() {
    Noise noise(101);
    auto buf = Silence(0.04);
    Strike(buf, 0, 2400, 260, 0.8, 0.6, noise);
    return Wav(buf);
}

QByteArray TackSound() {
    Noise noise(202);
    auto buf = Silence(0.09);
    Strike(buf, 0, 900, 90, 0.6, 0.8, noise);
    return Wav(buf);
}

QByteArray HitSound() {
    Noise noise(303);
    auto buf = Silence(0.16);
    Strike(buf, 0, 320, 40, 0.5, 0.9, noise);
    Strike(buf, kRate / 50, 780, 80, 0.4, 0.5, noise);
    return Wav(buf);
}

QByteArray DiceSound() {
    Noise noise(404);
    auto buf = Silence(0.45);
    // Two dice tumbling: strikes that come closer and softer.
    double at = 0;
    double gap = 0.055;
    double gain = 0.7;
    for (int i = 0; i < 9; ++i) {
        Strike(buf, static_cast<int>(at * kRate), 1300 + 500 * noise.Next(), 140, 0.9, gain, noise);
        at += gap * (0.7 + 0.6 * noise.Next());
        gap *= 0.85;
        gain *= 0.85;
    }
    return Wav(buf);
}

}  // namespace

QImage Bitmap(const QString& name) {
    static QHash<QString, QImage> made;
    auto it = made.find(name);
    if (it != made.end()) return *it;
    QImage img;
    if (name == "WALL1") img = WallStrip();
    else if (name == "WALL2") img = WallTile();
    else if (name == "DICEM") img = DiceMask();
    else if (name == "DICEW") img = DieBody(236, 226, 160, 110);
    else if (name == "DICES") img = DieBody(40, 40, 44, 10);
    else if (name == "DOPPM") img = CubeMask();
    else if (name == "DOPPW") img = CubeFace();
    else return {};
    made.insert(name, img);
    return img;
}

QImage Icon(int id) {
    if (id == 150) return CheckersIcon();
    if (id == 151) return DieIcon();
    return {};
}

QByteArray Sound(const QString& name) {
    if (name == "CLICK") return ClickSound();
    if (name == "DICE") return DiceSound();
    if (name == "HIT") return HitSound();
    if (name == "TACK") return TackSound();
    return {};
}

}  // namespace corvell::resources
