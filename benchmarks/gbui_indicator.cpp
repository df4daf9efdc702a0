// The thinking indicator in the running program, on Qt's offscreen platform:
// one update as a search makes it per candidate (drawn on the window's image,
// shown at most once per display frame), beside the same drawing shown on the
// window at once on every update.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "platform/api.h"
#include "platform/window.h"

namespace {

using corvell::Handle;

std::intptr_t quietProc(Handle, unsigned, corvell::WParam, corvell::LParam) { return 0; }

// A shown main window with room below the board for the indicator.
struct IndicatorWindow {
    Handle window = 0;
    IndicatorWindow() {
        corvell::WindowSpec spec;
        spec.caption = " Corvell BackGammon";
        spec.width = 400;
        spec.height = 300;
        window = corvell::CreateMainWindow(spec, &quietProc);
        corvell::ShowWindow(window, corvell::SW_SHOWNORMAL);
        corvell::ProcessPendingMessages();
        int w = 0, h = 0;
        corvell::GetClientSize(window, w, h);
        corvell::mainWindow = window;
        corvell::clientHeight = static_cast<corvell::word>(h);
        corvell::unit = 10;
        corvell::boardTop = 0;
        corvell::rolloutTrialsDone = 0;
    }
    ~IndicatorWindow() {
        corvell::DestroyWindow(window);
        corvell::ProcessPendingMessages();
        corvell::mainWindow = 0;
    }
};

void BM_ThinkingIndicatorUpdate(benchmark::State& state) {
    IndicatorWindow w;
    int i = 0;
    for (auto _ : state) {
        corvell::ApplyCandidate(static_cast<corvell::word>(i));
        i = (i + 1) % 500;
    }
    corvell::ShowThinkingIndicator();
}
BENCHMARK(BM_ThinkingIndicatorUpdate);

// The same drawing given back with ReleaseDC: a synchronous show every update.
void BM_ThinkingIndicatorShownEveryUpdate(benchmark::State& state) {
    using namespace corvell;
    IndicatorWindow w;
    int i = 0;
    for (auto _ : state) {
        const Handle dc = GetDC(mainWindow);
        currentColour = static_cast<double>(GetPixel(dc, 90, clientHeight - 14));
        DrawShape(dc, 80, clientHeight - 14, 108, clientHeight - 3, 9999, 9999, 3);
        const std::string text = NumText(i + 1);
        DrawBoardText(dc, 108 - 6 * static_cast<int>(text.size()), clientHeight - 15, 0, 18, 0, text);
        ReleaseDC(mainWindow, dc);
        i = (i + 1) % 500;
    }
}
BENCHMARK(BM_ThinkingIndicatorShownEveryUpdate);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
