// The program's bitmaps, icons and sounds. They are not stored files: a small
// deterministic generator draws and synthesises them when they are first asked
// for (resources/generator.cpp), so every run gets the same pixels and samples.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace corvell::resources {

// Bitmaps by upper-case name: "WALL1", "WALL2", "DICEM", "DICES", "DICEW",
// "DOPPM", "DOPPW". A null image for any other name.
QImage Bitmap(const QString& name);
// Icons 150 and 151 (32 x 32, with transparency). A null image for other ids.
QImage Icon(int id);
// Sounds by upper-case name: "CLICK", "DICE", "HIT", "TACK", as WAV file bytes
// (16-bit mono PCM). Empty for any other name.
QByteArray Sound(const QString& name);

}  // namespace corvell::resources
