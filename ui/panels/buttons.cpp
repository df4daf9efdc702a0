// Push buttons on the board and on panels: a button is a drawing plus a row of
// the button table. The tracker presses the button under the mouse, raising
// panelState by 10, and on the next mouse event releases it and posts its action
// code in pendingAction for the dispatcher.
#include "engine/clock.h"
#include "engine/words.h"
#include "ui/draw/draw.h"
#include "ui/panels/panels.h"

namespace corvell {

namespace {

// The button being held between a press and its release. It is kept here and
// not in the shared span words: a drawing between press and release (an
// animation, another button) rewrites those, and the release would find the
// wrong row.
struct HeldButton {
    word x0 = 0;
    word y0 = 0;
    word x1 = 0;
    word y1 = 0;
};
HeldButton held;

void Outline(Handle dc, int x0, int y0, int x1, int y1, int colour) { DrawShape(dc, x0, y0, x1, y1, colour, -1, 3); }

// Numbers as text carry a sign position (" 1" .. " 6"): a label whose second
// character is a digit loses its first character.
std::string ShownLabel(const std::string& label) {
    if (label.size() >= 2 && label[1] >= '0' && label[1] <= '9') return label.substr(1);
    return label;
}

bool HoldsCorner(const ButtonRow& row, word x, word y) { return row[kButtonLeft] == x && row[kButtonTop] == y; }

// The first free row, or the row already registered at this corner; a button
// drawn at a registered corner takes the row over. With all rows taken by other
// corners nothing is written and the button stays inert.
void RegisterButton(word x, word y, word right, word bottom, word action) {
    int row = 0;
    while (row < kButtonRows - 1 && !HoldsCorner(buttonTable[row], x, y) && buttonTable[row][kButtonLeft] != 0) ++row;
    ButtonRow& r = buttonTable[row];
    if (r[kButtonLeft] == 0 || HoldsCorner(r, x, y)) {
        r[kButtonLeft] = x;
        r[kButtonTop] = y;
        r[kButtonRight] = right;
        r[kButtonBottom] = bottom;
        r[kButtonAction] = action;
    }
}

// A row reacts only while its button is seen in the window: a light top line
// (colour value of at least 16,000,000) over a black bottom line along its
// width. Stale rows of closed panels and covered buttons fail here.
bool FrameVisible(Handle dc, const HeldButton& b) {
    for (int px = b.x0 + 2; px <= b.x1 - 1; ++px) {
        if (!(GetPixel(dc, px, b.y0 + 1) >= 16000000u && GetPixel(dc, px, b.y1 - 1) == 0)) return false;
    }
    return true;
}

// The sunken look: the rings turned inside out, face and label moved one
// pixel right and down.
void DrawPressed(Handle dc, const HeldButton& b) {
    Outline(dc, b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y1 - 1, 15);
    Outline(dc, b.x0 + 1, b.y0 + 1, b.x1 - 2, b.y1 - 2, 0);
    Outline(dc, b.x0 + 2, b.y0 + 2, b.x1 - 2, b.y1 - 2, 7);
    Outline(dc, b.x0 + 2, b.y0 + 2, b.x1 - 3, b.y1 - 3, 8);
    Outline(dc, b.x0 + 3, b.y0 + 3, b.x1 - 3, b.y1 - 3, 7);
}

void MoveFace(Handle dc, const HeldButton& b) {
    BitBlt(dc, b.x0 + 4, b.y0 + 4, b.x1 - b.x0 - 6, b.y1 - b.y0 - 6, dc, b.x0 + 3, b.y0 + 3, SRCCOPY);
}

// The raised look again, the face moved back.
void DrawReleased(Handle dc, const HeldButton& b) {
    BitBlt(dc, b.x0 + 3, b.y0 + 3, b.x1 - b.x0 - 6, b.y1 - b.y0 - 6, dc, b.x0 + 4, b.y0 + 4, SRCCOPY);
    Outline(dc, b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y1 - 1, 15);
    Outline(dc, b.x0 + 2, b.y0 + 2, b.x1 - 1, b.y1 - 1, 0);
    Outline(dc, b.x0 + 2, b.y0 + 2, b.x1 - 2, b.y1 - 2, 7);
    Outline(dc, b.x0 + 3, b.y0 + 3, b.x1 - 2, b.y1 - 2, 8);
    Outline(dc, b.x0 + 3, b.y0 + 3, b.x1 - 3, b.y1 - 3, 7);
}

// Lets the pressed look show for a tenth of a second (a wait on the time of day;
// a reading below 1 second means the clock passed midnight).
void WaitTenthSecond() {
    const double start = theClock().TimeOfDay();
    for (;;) {
        const double now = theClock().TimeOfDay();
        if (now > start + 0.1 || now < 1.0) break;
        theClock().Pause(1000.0 * (start + 0.1 - now));  // sleep until the deadline
    }
}

// A press: the first row strictly around the mouse whose frame is visible is
// drawn sunken and held.
void PressButton() {
    const Handle dc = GetDC(mainWindow);
    for (int row = 0; row < kButtonRows; ++row) {
        const ButtonRow& r = buttonTable[row];
        const bool hit = r[kButtonLeft] < mouseX && mouseX < r[kButtonRight] && r[kButtonTop] < mouseY &&
                         mouseY < r[kButtonBottom];
        if (!hit) continue;
        held = {r[kButtonLeft], r[kButtonTop], r[kButtonRight], r[kButtonBottom]};
        if (!FrameVisible(dc, held)) continue;
        DrawPressed(dc, held);
        panelState = static_cast<word>(panelState + kButtonHeldStep);
        MoveFace(dc, held);
        break;
    }
    if (panelState == kPanelDesigner + kButtonHeldStep) panelState = kPanelOpen + kButtonHeldStep;
    if (panelState == kPanelNone) held = {};
    ReleaseDC(mainWindow, dc);
}

// The release (any mouse event while a button is held): the button is drawn
// raised and the action code of the row at its corner is posted, wherever the
// mouse is now. A message panel without buttons only becomes an open panel.
void ReleaseButton() {
    if (panelState == kPanelMessage) {
        panelState = kPanelOpen;
        return;
    }
    WaitTenthSecond();
    const Handle dc = GetDC(mainWindow);
    DrawReleased(dc, held);
    ReleaseDC(mainWindow, dc);
    panelState = static_cast<word>(panelState - kButtonHeldStep);
    pendingAction = 0;
    for (int row = 0; row < kButtonRows; ++row) {
        if (HoldsCorner(buttonTable[row], held.x0, held.y0)) {
            pendingAction = buttonTable[row][kButtonAction];
            break;
        }
    }
}

}  // namespace

void DrawButton(Handle dc, int x, int y, int width, int height, int frameStyle, const std::string& label,
                int action) {
    const std::string shown = ShownLabel(label);
    const int r = x + width;
    const int b = y + height;
    if (action >= 0) {
        RegisterButton(static_cast<word>(x), static_cast<word>(y), static_cast<word>(r), static_cast<word>(b),
                       static_cast<word>(action));
    }
    if (frameStyle == 1) {
        Outline(dc, x + 1, y, r - 1, b, 8);
        Outline(dc, x, y + 1, r, b - 1, 8);
    }
    Outline(dc, x + 1, y + 1, r - 1, b - 1, 15);
    Outline(dc, x + 2, y + 2, r - 1, b - 1, 0);
    Outline(dc, x + 2, y + 2, r - 2, b - 2, 7);
    Outline(dc, x + 3, y + 3, r - 2, b - 2, 8);
    currentColour = GetSysColor(COLOR_MENU);
    DrawShape(dc, x + 3, y + 3, r - 3, b - 3, 9999, 9999, 3);
    // Centred by the width in the context's own font (the text routine selects
    // its font only while it draws).
    TextExtent extent;
    GetTextExtentPoint32(dc, shown, extent);
    int xt = ROUND(x + static_cast<ext>(width) / 2 - static_cast<ext>(extent.cx) / 2);
    const int yt = ROUND(y + static_cast<ext>(height) / 2 - 7);
    if (GetDeviceCaps(dc, LOGPIXELSY) > 96) xt += CharCount(shown);
    DrawBoardText(dc, xt, yt, 0, 21, 0, shown);
    spanX0 = static_cast<word>(xt);
    spanY0 = static_cast<word>(yt);
}

void TrackPanelButton() {
    if (panelState > kPanelOpen) {
        ReleaseButton();
    } else {
        PressButton();
    }
}

}  // namespace corvell
