// The headless stand-ins of the platform services answer from the script and
// record what game control asked for.
#include <gtest/gtest.h>

#include "platform/api.h"
#include "platform/script.h"

namespace corvell {
namespace {

// The first box returns the queued IDNO. The second, an OK box with no answer queued, returns
// IDOK. Each box is recorded with its title and result, in the order of the calls.
TEST(PlatformStandIns, MessageBoxAnswersAndRecords) {
    ScopedScript scripted;
    script().messageBoxAnswers.push_back(IDNO);
    EXPECT_EQ(MessageBox(0, "Do you like to delete position 3 from the archive", "Archive",
                         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TASKMODAL),
              IDNO);
    EXPECT_EQ(MessageBox(0, "Black resigns the position.", " Info", MB_OK | MB_ICONEXCLAMATION), IDOK);
    ASSERT_EQ(script().messageBoxes.size(), 2u);
    EXPECT_EQ(script().messageBoxes[0].title, "Archive");
    EXPECT_EQ(script().messageBoxes[1].result, IDOK);
}

// CheckMenuItem returns the item's previous state, so checking and then unchecking item 5512 gives
// MF_UNCHECKED and then MF_CHECKED. Sounds are recorded by name and beeps are counted. A pixel
// reads as CLR_INVALID, and the screen is 1920 wide.
TEST(PlatformStandIns, MenuChecksSoundsAndDrawing) {
    ScopedScript scripted;
    const Handle menu = GetMenu(0);
    EXPECT_EQ(CheckMenuItem(menu, 5512, MF_CHECKED), static_cast<int>(MF_UNCHECKED));
    EXPECT_EQ(CheckMenuItem(menu, 5512, MF_UNCHECKED), static_cast<int>(MF_CHECKED));
    EXPECT_TRUE(PlaySoundResource("HIT"));
    Beep();
    EXPECT_EQ(script().sounds.back(), "HIT");
    EXPECT_EQ(script().beeps, 1);
    EXPECT_EQ(GetPixel(GetDC(0), 1, 4), CLR_INVALID);
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), 1920);
}

}  // namespace
}  // namespace corvell
