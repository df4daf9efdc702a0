// The board designer. The user picks a colour from the palette and then clicks
// the part of the sample board that should take it (frame, either set of points,
// playing surface); a pattern goes onto the playing surface at once. The frame
// and point colours wait in the designer's own words until "ok" (action 340)
// hands them to game control; the surface colour changes in surfaceColour
// itself, and the close box puts back the surface the designer found.
#include "ui/panels/designer.h"

#include <algorithm>

#include "engine/numbers.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/panel_state.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "ui/panels/panels.h"

namespace corvell {

namespace {

// The modes: open (2; 0 after a repaint) and a mouse click (13); the outcome
// left for the dispatcher after the close box.
constexpr word kModeRepaint = 0;
constexpr word kModeOpen = 2;
constexpr word kModeClick = 13;
constexpr word kOutcomeColourPicked = -1;
constexpr word kOutcomeClosed = -10;

constexpr int kNoColour = -1;

void Rect(Handle dc, int x1, int y1, int x2, int y2, int colour, int fill) {
    DrawShape(dc, x1, y1, x2, y2, colour, fill, 3);
}

// A flood fill from one pixel right of and below (x, y) with a colour code up
// to the border colour. A texture code fills with the tile built last.
void FloodFrom(Handle dc, int x, int y, int border, int fill) { DrawShape(dc, x, y, 0, fill, border, -1, 0); }

// The surface code made current for a fill: a texture builds its tile again, so
// that the fill shows the surface even after the frame drew with a texture of
// its own.
void FillWithSurface(Handle dc, int x, int y) {
    if (surfaceColour < 0) ResolveColour(dc, surfaceColour);
    FloodFrom(dc, x, y, 7, surfaceColour);
}

void DrawInstructions(Handle dc, const DesignerFrame& f) {
    if (language > 0) {
        DrawBoardText(dc, f.x0 + 12, f.y0 + 326, 0, 27, 0, "Eine Farbe oder ein Muster auswählen.");
        DrawBoardText(dc, f.x0 + 12, f.y0 + 340, 0, 27, 0, "Dann auf das kleine Board (Rahmen Rauten etc.) klicken.");
    } else {
        DrawBoardText(dc, f.x0 + 12, f.y0 + 334, 0, 26, 0,
                      "Select color or pattern and then click on the sample board item.");
    }
}

// 16 columns by 13 rows of the colour codes 0 .. 207, row by row.
void DrawColourPalette(Handle dc, const DesignerFrame& f) {
    int k = 0;
    for (int r = 1; r <= 13; ++r) {
        for (int c = 1; c <= 16; ++c) {
            DrawBox3D(dc, f.x0 + 154 + 22 * c, f.y0 + 13 + 22 * r, f.x0 + 174 + 22 * c, f.y0 + 33 + 22 * r, 1);
            Rect(dc, f.x0 + 154 + 22 * c, f.y0 + 14 + 22 * r, f.x0 + 172 + 22 * c, f.y0 + 32 + 22 * r, k, k);
            ++k;
        }
    }
}

// 3 columns by 13 rows of the textures -4 .. -42, column by column.
void DrawPatternPalette(Handle dc, const DesignerFrame& f) {
    int t = -4;
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= 13; ++r) {
            DrawBox3D(dc, f.x0 + 22 * c - 10, f.y0 + 13 + 22 * r, f.x0 + 22 * c + 10, f.y0 + 33 + 22 * r, 1);
            ResolveColour(dc, t);
            Rect(dc, f.x0 + 22 * c - 9, f.y0 + 14 + 22 * r, f.x0 + 22 * c + 9, f.y0 + 32 + 22 * r, 0, -1);
            FloodFrom(dc, f.x0 + 22 * c, f.y0 + 22 + 22 * r, 0, t);
            --t;
        }
    }
}

// The sample board: frame, playing surface and two points in the colours being
// designed, framed together with the swatch box below it.
void DrawSample(Handle dc, const DesignerFrame& f) {
    const int x = f.x0 + 74;
    const int y = f.y0 + 2;
    Rect(dc, x + 16, y + 33, x + 87, y + 170, designerFrameColour, designerFrameColour);
    Rect(dc, x + 15, y + 31, x + 88, y + 158, 7, -1);
    FillWithSurface(dc, x + 20, y + 34);
    DrawBox3D(dc, x + 14, y + 32, x + 89, y + 172, 2);
    DrawBox3D(dc, x + 14, y + 186, x + 89, y + 320, 2);
    for (int i = 0; i <= 13; ++i) {
        Rect(dc, x + 36 - i, y + 45 + 8 * i, x + 36 + i, y + 53 + 8 * i, 7, -1);
        Rect(dc, x + 66 - i, y + 45 + 8 * i, x + 66 + i, y + 53 + 8 * i, 7, -1);
    }
    // Each fill step one step below the outline of its width, so that a
    // one-pixel edge stays around the fill.
    for (int i = 0; i <= 12; ++i) {
        Rect(dc, x + 36 - i, y + 53 + 8 * i, x + 36 + i, y + 61 + 8 * i, designerPointColourB, designerPointColourB);
        Rect(dc, x + 66 - i, y + 53 + 8 * i, x + 66 + i, y + 61 + 8 * i, designerPointColourA, designerPointColourA);
    }
}

void Open(Handle dc, const DesignerFrame& f) {
    designerFrameColour = frameColour;
    designerPointColourA = pointColourA;
    designerPointColourB = pointColourB;
    designerSurfaceSaved = surfaceColour;
    OpenPanel(dc, f.x0, f.y0, f.right, f.bottom, "-1Board designer");
    DrawButton(dc, f.x0 + 458, f.y0 + 328, 70, 24, 1, "ok", ActionDesignerApply);
    DrawInstructions(dc, f);
    DrawColourPalette(dc, f);
    DrawPatternPalette(dc, f);
    ResolveColour(dc, designerSurfaceSaved);
    designerPickedColour = kNoColour;
    drawColour = kNoColour;
}

// A click on the sample board with a colour picked: the bottom strip is the
// frame, inside the outline of a point that point, elsewhere the surface.
void ClickSample(Handle dc, int dx, int dy) {
    if (designerPickedColour < 0) return;
    const word picked = designerPickedColour;
    if (dy > 159) {
        designerFrameColour = picked;
        return;
    }
    const int w = ROUND(static_cast<ext>(dy - 50) / 9);
    if ((110 - w <= dx && dx <= 110 + w) || (140 - w <= dx && dx <= 140 + w)) {
        if (dx > 125) designerPointColourA = picked;
        if (dx < 124) designerPointColourB = picked;
        return;
    }
    surfaceColour = picked;
    ResolveColour(dc, surfaceColour);
}

void PickColour(Handle dc, const DesignerFrame& f, int dx, int dy) {
    const int k = 16 * INTI(static_cast<ext>(dy - 34) / 22) + INTI(static_cast<ext>(dx - 175) / 22);
    Rect(dc, f.x0 + 91, f.y0 + 191, f.x0 + 162, f.y0 + 320, k, k);
    designerPickedColour = static_cast<word>(k);
    drawColour = k;
    pendingAction = kOutcomeColourPicked;
}

// A pattern goes onto the surface at once; the swatch shows it inside the frame
// colour being designed.
void PickPattern(Handle dc, const DesignerFrame& f, int dx, int dy) {
    const int p = 13 * INTI(static_cast<ext>(dx - 12) / 22) + INTI(static_cast<ext>(dy - 34) / 22);
    surfaceColour = static_cast<word>(-(p + 4));
    ResolveColour(dc, surfaceColour);
    Rect(dc, f.x0 + 91, f.y0 + 191, f.x0 + 162, f.y0 + 320, designerFrameColour, designerFrameColour);
    Rect(dc, f.x0 + 91, f.y0 + 191, f.x0 + 162, f.y0 + 320, 7, -1);
    FillWithSurface(dc, f.x0 + 95, f.y0 + 195);
    pendingAction = static_cast<word>(p);
}

void Click(Handle dc, const DesignerFrame& f) {
    const int dx = mouseX - f.x0;
    const int dy = mouseY - f.y0;
    if (89 < dx && dx < 161 && 35 < dy && dy < 172) {
        ClickSample(dc, dx, dy);
    } else if (34 < dy && dy < 318) {
        if (175 < dx && dx < 526) {
            PickColour(dc, f, dx, dy);
        } else if (12 < dx && dx < 76) {
            PickPattern(dc, f, dx, dy);
        }
    } else if (f.y0 < mouseY && mouseY < f.y0 + 20 && mouseX > f.right - 20) {
        pendingAction = kOutcomeClosed;
        surfaceColour = designerSurfaceSaved;
        ResolveColour(dc, surfaceColour);
    }
}

}  // namespace

DesignerFrame DesignerPanelFrame() {
    DesignerFrame f;
    f.x0 = 7 * unit + boardLeft - 240;
    f.y0 = std::max(ROUND(static_cast<ext>(clientHeight) / 2 - 179), 40);
    f.right = f.x0 + 540;
    f.bottom = std::min(f.y0 + 362, static_cast<int>(clientHeight));
    return f;
}

void ShowBoardDesigner(word mode) {
    const Handle dc = GetDC(mainWindow);
    const DesignerFrame f = DesignerPanelFrame();
    spanX0 = static_cast<word>(f.right);
    spanY0 = static_cast<word>(f.bottom);
    pendingAction = mode == kModeRepaint ? kModeOpen : mode;
    if (pendingAction == kModeOpen) {
        Open(dc, f);
    } else if (pendingAction == kModeClick) {
        Click(dc, f);
    }
    if (pendingAction >= 0) DrawSample(dc, f);
    panelState = kPanelDesigner;
    ReleaseDC(mainWindow, dc);
}

}  // namespace corvell
