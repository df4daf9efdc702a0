// The settings file "TESSARON.SET" and the results file "TESSARON.RES": one line
// of numbers each, in the text-number form, in the current directory.
//
// Both files are outside input. Every number read is rounded half to even; a
// value outside the range its word documents (too large for the word, a negative
// count, a width wider than the screen) is replaced by the value the program runs
// with when the file is missing, so that a damaged file can neither stop the
// program nor produce a window larger than the screen.
//
// A file that exists at start-up and cannot be read whole (no read right, a read
// error, not a regular file, longer than it is read) is never written over in
// that run: the program runs with what it could read, or with the values of a
// missing file, and each save of that file fails with the message that names it,
// so the user's file stays as it was. A save also fails while the file cannot be
// read whole at the moment of the save.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/filewrite.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"

namespace corvell {

namespace {

constexpr const char* kSettingsFile = "TESSARON.SET";
constexpr const char* kResultsFile = "TESSARON.RES";
constexpr const char* kResumeFile = "TESSARON.LPS";

// A legitimate file is one short line; a longer file is read only this far.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// Whether the settings file and the results file existed at start-up and could
// not be read whole: then they are not written over in this run.
bool settingsFileKept = false;
bool resultsFileKept = false;

// Reads a number file: its fields (none when it is missing or cannot be read;
// those of its first kMaxFileBytes when it is longer) and what was found.
KeptFileRead ReadFields(const char* path, std::vector<double>& fields) {
    std::string text;
    const KeptFileRead found = ReadKeptFile(path, text, kMaxFileBytes);
    fields = ReadNumberFields(text);
    return found;
}

// Replaces the file with one line of numbers, unless it could not be read whole
// at start-up (kept) or cannot be now; a refused or failed save keeps the old
// file and tells the player.
void WriteLine(const char* path, bool kept, const std::vector<double>& values, const std::vector<int>& digits = {}) {
    std::string old;
    if (kept || !MayWriteOver(ReadKeptFile(path, old, kMaxFileBytes))) {
        ReportUnsavedFile(path);
        return;
    }
    SaveWholeFile(path, NumberLine(values, digits));
}

// Field i rounded half to even as a wide integer; a missing field reads 0.
long long FieldValue(const std::vector<double>& fields, std::size_t i) {
    if (i >= fields.size()) return 0;
    return roundEvenWide(static_cast<ext>(fields[i]));
}

// Field i when it lies in lo..hi, otherwise the value of a missing file.
word RangedField(const std::vector<double>& fields, std::size_t i, long long lo, long long hi, word missing) {
    const long long v = FieldValue(fields, i);
    if (v < lo || v > hi) return missing;
    return static_cast<word>(v);
}

constexpr long long kWordMin = std::numeric_limits<word>::min();
constexpr long long kWordMax = std::numeric_limits<word>::max();

// The stored piece speed: 1 Maximum (0), 2 Fast (3), 3 Moderate (6), 4 Slow (9);
// below 1 (and without a file) speed 3.
word PieceSpeedFromField(const std::vector<double>& fields, std::size_t i) {
    const long long s = FieldValue(fields, i);
    if (s < 1) return 3;
    if (s > 4) return 3;
    return static_cast<word>(3 * s - 3);
}

// Rollout games: a value below 36 gives 360.
word RolloutGamesFromField(const std::vector<double>& fields, std::size_t i) {
    const long long v = FieldValue(fields, i);
    if (v < 36) return 360;
    if (v > kWordMax) return 360;
    return static_cast<word>(v);
}

// The window: 1 maximised, 2 borderless full screen, otherwise the outer width;
// a value of 1 or below (0 without a file), a width narrower than the first
// layout's own width and a width wider than the screen give the full-screen
// client width less 100.
word WindowModeFromField(const std::vector<double>& fields, std::size_t i) {
    const long long missing = GetSystemMetrics(SM_CXFULLSCREEN) - 100;
    long long v = FieldValue(fields, i);
    if (v > GetSystemMetrics(SM_CXSCREEN)) v = missing;
    if (v != 1 && v != 2 && v < kFirstLayoutWidth) v = missing;
    if (v < kWordMin || v > kWordMax) return 0;
    return static_cast<word>(v);
}

// The dice seed, a 32-bit word.
std::int32_t SeedFromField(const std::vector<double>& fields, std::size_t i) {
    const long long v = FieldValue(fields, i);
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(v);
}

// The twelve result counters in file order.
word* const kResultCounters[12] = {
    &whitePointsVsComputer, &whiteGamesVsComputer, &blackPointsVsComputer, &blackGamesVsComputer,
    &whitePointsVsHuman,    &whiteGamesVsHuman,    &blackPointsVsHuman,    &blackGamesVsHuman,
    &whiteMatchesVsComputer, &blackMatchesVsComputer, &whiteMatchesVsHuman, &blackMatchesVsHuman,
};

// Applies the twenty settings fields (an empty list: the values without a file).
void ApplySettingsFields(const std::vector<double>& f) {
    soundOff = RangedField(f, 0, 0, 1, 0);
    pieceSpeed = PieceSpeedFromField(f, 1);
    directionFlag = RangedField(f, 2, 0, 1, 0);
    boardDesign = RangedField(f, 3, -1, 18, 0);
    frameColour = RangedField(f, 4, kWordMin, 255, 0);
    pointColourA = RangedField(f, 5, kWordMin, 255, 0);
    pointColourB = RangedField(f, 6, kWordMin, 255, 0);
    surfaceColour = RangedField(f, 7, kWordMin, 255, 0);
    cubeOff = RangedField(f, 8, 0, 1, 0);
    jacobyOff = RangedField(f, 9, 0, 1, 0);
    style3dOff = RangedField(f, 10, 0, 1, 0);
    rolloutGames = RolloutGamesFromField(f, 11);
    // Fields 13 and 14 carry the scratch word scoreTerm1; no setting depends on it.
    for (std::size_t i : {std::size_t{12}, std::size_t{13}}) {
        const long long v = FieldValue(f, i);
        if (v >= kWordMin && v <= kWordMax) scoreTerm1 = v;
    }
    diceSeed = SeedFromField(f, 14);
    logCursor = RangedField(f, 15, 0, 1, 0);
    skillLevel = RangedField(f, 16, 0, 2, 0);
    wallpaper = RangedField(f, 17, 0, 6, 0);
    windowMode = WindowModeFromField(f, 18);
    language = RangedField(f, 19, 0, 1, 0);
}

}  // namespace

void WriteSettingsFile() {
    if (logCursor > 1) logCursor = 1;
    const std::vector<double> values = {
        static_cast<double>(soundOff),
        static_cast<double>(pieceSpeed) / 3.0 + 1.0,
        static_cast<double>(directionFlag),
        static_cast<double>(boardDesign),
        static_cast<double>(frameColour),
        static_cast<double>(pointColourA),
        static_cast<double>(pointColourB),
        static_cast<double>(surfaceColour),
        static_cast<double>(cubeOff),
        static_cast<double>(jacobyOff),
        static_cast<double>(style3dOff),
        static_cast<double>(rolloutGames),
        static_cast<double>(static_cast<int>(scoreTerm1)),
        static_cast<double>(static_cast<int>(scoreTerm1)),
        static_cast<double>(diceSeed),
        static_cast<double>(logCursor),
        static_cast<double>(skillLevel),
        static_cast<double>(wallpaper),
        static_cast<double>(windowMode),
        static_cast<double>(language),
    };
    std::vector<int> digits(values.size(), 7);
    digits[14] = 15;
    WriteLine(kSettingsFile, settingsFileKept, values, digits);
}

void ReadSettingsFile() {
    std::vector<double> fields;
    settingsFileKept = !MayWriteOver(ReadFields(kSettingsFile, fields));
    ApplySettingsFields(fields);
}

void SeedDiceAtStartup() {
    if (FileExists(kResumeFile)) return;
    const long long s = roundEvenWide(33.0L * static_cast<ext>(theClock().TimeOfDay()));
    diceSeed = static_cast<std::int32_t>(s);
    Randomize(diceSeed);
}

void ResetSettingsToDefault() {
    soundOff = 0;
    pieceSpeed = 3;
    directionFlag = 0;
    boardDesign = 0;
    cubeOff = 0;
    jacobyOff = 0;
    style3dOff = 0;
    rolloutGames = 360;
    logCursor = 0;
    skillLevel = 1;
    wallpaper = 0;
    windowMode = 668;
}

void SaveResultCounters() {
    std::vector<double> values;
    for (word* c : kResultCounters) values.push_back(*c);
    WriteLine(kResultsFile, resultsFileKept, values);
}

void ReadResultsFile() {
    std::vector<double> fields;
    const KeptFileRead found = ReadFields(kResultsFile, fields);
    resultsFileKept = !MayWriteOver(found);
    if (found != KeptFileRead::Whole && found != KeptFileRead::TooLong) return;
    for (std::size_t i = 0; i < 12; ++i) *kResultCounters[i] = RangedField(fields, i, 0, kWordMax, 0);
}

}  // namespace corvell
