// The rollout dialog (its states, its figures and bars) and the tournament
// match dialog (its defaults and the reading of its boxes), run modally as the
// program runs them, with the user's actions played from inside the dialog.
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

#include "engine/numbers.h"
#include "tests/ui/board/shell_fixture.h"

namespace corvell::testing {
namespace {

using Step = std::function<void(Handle)>;

// The dialog procedure under test and the steps to play once it is shown.
WindowProc procUnderTest = nullptr;
// Steps and procedure live in globals because Scripted is handed to DialogBox as a plain function
// pointer and cannot capture; RunDialog sets both before each run.
std::vector<Step> steps;
// Set only once the timer callback has gone through the steps; RunDialog fails the test when
// DialogBox returns without it, e.g. if the procedure ended the dialog during WM_INITDIALOG.
bool stepsRun = false;

// A dialog counts as open while its widget exists and is visible; after EndDialog this turns
// false, which is how steps and tests see that a command closed it.
bool Open(Handle dialog) {
    QWidget* w = platform::WindowWidget(dialog);
    return w != nullptr && w->isVisible();
}

// Every message goes to the procedure under test first, so it behaves as when the program runs it;
// the wrapper's own return is 0 whatever the procedure returned.
std::intptr_t Scripted(Handle dialog, unsigned message, WParam wParam, LParam lParam) {
    procUnderTest(dialog, message, wParam, lParam);
    if (message == WM_INITDIALOG) {
        // A zero-delay single shot runs only once the modal loop is running, so the steps act on a
        // shown dialog; with the dialog's widget as context, Qt drops the call if that widget is
        // destroyed first.
        QTimer::singleShot(0, platform::WindowWidget(dialog), [dialog] {
            for (const Step& s : steps) {
                // Once a step has closed the dialog the remaining steps are skipped, but stepsRun
                // is still set.
                if (!Open(dialog)) break;
                s(dialog);
            }
            stepsRun = true;
            // A dialog still open after the last step is closed with 77.
            if (Open(dialog)) EndDialog(dialog, 77);
        });
    }
    return 0;
}

// Returns DialogBox's result: what the procedure passed to EndDialog, or 77 when the steps left
// the dialog open, which the match tests read as "stayed open".
int RunDialog(Handle owner, const WindowSpec& spec, WindowProc proc, std::vector<Step> play) {
    procUnderTest = proc;
    steps = std::move(play);
    stepsRun = false;
    const int result = DialogBox(owner, spec, &Scripted);
    EXPECT_TRUE(stepsRun);
    return result;
}

// The id goes in the low word with notification 0, as a button click sends it.
void Command(Handle dialog, int id) { SendMessage(dialog, WM_COMMAND, MakeWParam(id, 0), 0); }
// SC_CLOSE is what the title bar's close box sends, as distinct from IDCANCEL, which Esc sends.
void CloseBox(Handle dialog) { SendMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }
// Only sets the box's text; nothing is read until a command makes the procedure read it.
void Type(Handle dialog, int id, const std::string& text) { SetDlgItemText(dialog, id, text); }

// ---------------------------------------------------------------------------
// Rollout dialog

class RolloutDialogTest : public ShellTest {
protected:
    // The counters are static, shared by every test, so they are cleared here; FakeSlice stands in
    // for the engine's slice so no games are played.
    void SetUp() override {
        ShellTest::SetUp();
        slices = 0;
        trialsAtSlice = 0;
        SetRolloutSlice(&FakeSlice);
    }
    int RunRollout(std::vector<Step> play) {
        return RunDialog(window, RolloutDialogSpec(), &ROLLOUTDLGWNDPROC, std::move(play));
    }
    // A slice that plays to the target at once, as the engine's does when one
    // game is left.
    static void FakeSlice() {
        // slices counts how often the dialog handed control to a slice; trialsAtSlice keeps the
        // target in force at that moment, e.g. 6 after Cancel with 5 games done.
        ++slices;
        trialsAtSlice = rolloutTrials;
        // Done reaching the target and rolloutFromDialog cleared is what the dialog treats as a
        // finished rollout.
        rolloutTrialsDone = rolloutTrials;
        rolloutFromDialog = 0;
    }
    // Reads the dialog's own surface image, converted so it compares directly with CodeColour
    // values.
    static ColourRef DialogPixel(Handle dialog, int x, int y) {
        return platform::FromQRgb(platform::WindowSurface(dialog)->image.pixel(x, y));
    }
    // Static inline so the static FakeSlice, passed as a plain function pointer, can reach them.
    static inline int slices = 0;
    static inline int trialsAtSlice = 0;
};

TEST_F(RolloutDialogTest, PercentagesWithOneDecimal) {
    struct Case {
        int done, count;
        const char* text;
    };
    // Count over done times 100 with one decimal and a leading space, no zero before the point
    // ("0.5" shows " .5"), and " 0.0" when done is 0; 1 of 16 is 6.25 and shows " 6.2", 5 of 12 is
    // 41.67 and shows " 41.7".
    const Case cases[] = {{1000, 534, " 53.4"}, {1000, 5, " .5"},   {1000, 1000, " 100.0"}, {1000, 0, " 0.0"},
                          {0, 7, " 0.0"},        {3, 1, " 33.3"},    {16, 1, " 6.2"},         {8, 3, " 37.5"},
                          {9999, 9999, " 100.0"}, {12, 5, " 41.7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " of " << c.done);
        // The divisor comes from rolloutTrialsDone, not from an argument.
        rolloutTrialsDone = static_cast<word>(c.done);
        EXPECT_EQ(RolloutPercentText(c.count), c.text);
    }
}

TEST_F(RolloutDialogTest, OpeningStartsAnOpenEndedRolloutAndClosingBeforeTheFirstSliceLeavesNone) {
    rolloutGames = 360;
    std::string shown;
    // Opening does not wait for Start: it sets the target to 9999 games and marks the rollout as
    // run from the dialog, while the games box still shows the old setting.
    const int result = RunRollout({[&](Handle d) {
                                      // The setting without its sign position.
                                      shown = GetDlgItemText(d, kRolloutDialogGames);
                                      EXPECT_EQ(rolloutDialog, d);
                                      EXPECT_EQ(rolloutTrials, 9999);
                                      EXPECT_EQ(rolloutTrialsDone, 0);
                                      EXPECT_EQ(rolloutFromDialog, 1);
                                      EXPECT_EQ(rolloutGames, 9999);
                                  },
                                  CloseBox});
    // Closed before any slice ran, so the dialog ends with 0 and leaves nothing running.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(shown, "360");
    EXPECT_EQ(rolloutFromDialog, 0);
    EXPECT_EQ(rolloutTrialsDone, 0);
    EXPECT_EQ(slices, 0);
}

TEST_F(RolloutDialogTest, StopEndsTheRolloutOneGameLaterAndStartRunsTheTypedNumber) {
    RunRollout({
        [](Handle) { rolloutTrialsDone = 10; },  // slices played ten games
        [](Handle d) { Command(d, kRolloutDialogStop); },
        [](Handle) {
            // Stop with 10 done sets the target to one more game, 11, so the rollout ends after
            // the game in play.
            EXPECT_EQ(rolloutTrials, 11);
            rolloutTrialsDone = 11;  // the next slice reaches the target
            rolloutFromDialog = 0;
        },
        [](Handle d) { Command(d, kRolloutDialogStop); },  // after the target: nothing
        [](Handle) { EXPECT_EQ(rolloutTrials, 11); },
        [](Handle d) {
            // Start reads the box only once the rollout has finished: the target becomes the typed
            // number, done goes back to 0.
            Type(d, kRolloutDialogGames, "100");
            Command(d, kRolloutDialogStart);
            EXPECT_EQ(rolloutTrials, 100);
            EXPECT_EQ(rolloutTrialsDone, 0);
            EXPECT_EQ(rolloutFromDialog, 1);
            EXPECT_EQ(rolloutGames, 100);
        },
        [](Handle d) {
            // While it runs, Start does nothing.
            rolloutTrialsDone = 40;
            Type(d, kRolloutDialogGames, "50");
            Command(d, kRolloutDialogStart);
            EXPECT_EQ(rolloutTrials, 100);
            EXPECT_EQ(rolloutTrialsDone, 40);
        },
        [](Handle d) {
            rolloutTrialsDone = 100;
            rolloutFromDialog = 0;
            // Each of these texts is refused: target and state stay as they were.
            for (const char* text : {"0", "-5", "abc", "", "1e4", "0.4"}) {
                Type(d, kRolloutDialogGames, text);
                Command(d, kRolloutDialogStart);
                EXPECT_EQ(rolloutTrials, 100) << text;
                EXPECT_EQ(rolloutFromDialog, 0) << text;
            }
            // Only the first four characters are read: 12345 gives 1234.
            Type(d, kRolloutDialogGames, "12345");
            Command(d, kRolloutDialogStart);
            EXPECT_EQ(rolloutTrials, 1234);
            Type(d, kRolloutDialogGames, "2.5");
            // Done equal to the target marks the run as finished again, so Start is accepted; 2.5
            // gives 2.
            rolloutTrialsDone = rolloutTrials;
            Command(d, kRolloutDialogStart);
            EXPECT_EQ(rolloutTrials, 2);
        },
        [](Handle d) { Command(d, kRolloutDialogCancel); },
    });
    // Every game count here was set by the steps themselves; no slice was called.
    EXPECT_EQ(slices, 0);
}

TEST_F(RolloutDialogTest, CancelEndsARunningRolloutWithOneMoreGameAtOnce) {
    // Cancel with 5 done sets the target to 6 and calls a slice at once, then clears done and the
    // dialog flag, ending with 0.
    const int result = RunRollout({[](Handle) { rolloutTrialsDone = 5; },
                                   [](Handle d) { Command(d, kRolloutDialogCancel); }});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(slices, 1);
    EXPECT_EQ(trialsAtSlice, 6);
    EXPECT_EQ(rolloutTrialsDone, 0);
    EXPECT_EQ(rolloutFromDialog, 0);
}

TEST_F(RolloutDialogTest, TheCloseBoxActsAsCancelAndEscIsIgnored) {
    // IDCANCEL (Esc) leaves the dialog open; the close box then acts as Cancel: with 3 done the
    // slice runs with target 4.
    const int result = RunRollout({[](Handle d) {
                                       Command(d, IDCANCEL);
                                       EXPECT_TRUE(Open(d));
                                       rolloutTrialsDone = 3;
                                   },
                                   CloseBox});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(slices, 1);
    EXPECT_EQ(trialsAtSlice, 4);
    EXPECT_EQ(rolloutTrialsDone, 0);
}

TEST_F(RolloutDialogTest, ThePaintedBarsAndTheGamesPlayed) {
    RunRollout({
        [](Handle d) {
            // No game yet: both bars empty, only rows 65..67 under the base line.
            rolloutWins = 3;
            // Painting with no games played also resets rolloutWins to 0; the games box is
            // right-aligned to four characters.
            SendMessage(d, WM_PAINT, 0, 0);
            EXPECT_EQ(rolloutWins, 0);
            EXPECT_EQ(GetDlgItemText(d, kRolloutDialogGames), "   0");
            // Columns 30 and 45 are the two bars, colours 15 and 0 under the base line; row 65 is
            // the base line in colour 1, and (1, 4) gives the dialog's background.
            EXPECT_EQ(DialogPixel(d, 30, 66), CodeColour(15));
            EXPECT_EQ(DialogPixel(d, 45, 66), CodeColour(0));
            EXPECT_EQ(DialogPixel(d, 30, 65), CodeColour(1));
            EXPECT_EQ(DialogPixel(d, 30, 40), DialogPixel(d, 1, 4));
            EXPECT_EQ(DialogPixel(d, 45, 40), DialogPixel(d, 1, 4));
            EXPECT_EQ(DialogPixel(d, 19, 30), CodeColour(1));
        },
        [](Handle d) {
            // Black won all twelve games: his bar reaches 50 rows above the base line.
            rolloutTrialsDone = 12;
            rolloutWins = 12;
            SendMessage(d, WM_PAINT, 0, 0);
            EXPECT_EQ(GetDlgItemText(d, kRolloutDialogGames), "  12");
            // Twelve of twelve: the bar's top is row 15, fifty rows above the base line at 65.
            EXPECT_EQ(DialogPixel(d, 45, 15), CodeColour(0));
            EXPECT_EQ(DialogPixel(d, 45, 14), DialogPixel(d, 1, 4));
            EXPECT_EQ(DialogPixel(d, 30, 40), DialogPixel(d, 1, 4));
        },
        [](Handle d) {
            // A shrinking bar leaves no trace: 3 of 12 is 12.5 rows.
            rolloutWins = 3;
            SendMessage(d, WM_PAINT, 0, 0);
            // The old top at row 40 is background again: only 12.5 rows remain, up to row 52; the
            // other bar, nine of twelve, now reaches row 28.
            EXPECT_EQ(DialogPixel(d, 45, 40), DialogPixel(d, 1, 4));
            EXPECT_EQ(DialogPixel(d, 45, 52), CodeColour(0));
            EXPECT_EQ(DialogPixel(d, 45, 51), DialogPixel(d, 1, 4));
            EXPECT_EQ(DialogPixel(d, 30, 28), CodeColour(15));
            // At 9999 games the four characters leave no leading space.
            rolloutTrialsDone = 9999;
            SendMessage(d, WM_PAINT, 0, 0);
            EXPECT_EQ(GetDlgItemText(d, kRolloutDialogGames), "9999");
            rolloutTrialsDone = 0;
        },
        CloseBox,
    });
}

// ---------------------------------------------------------------------------
// Tournament match dialog

class MatchDialogTest : public ShellTest {
protected:
    // The dialog opens only while no game runs.
    void SetUp() override {
        ShellTest::SetUp();
        // programMode 0 stands for no game in progress.
        programMode = 0;
    }
    int RunMatch(std::vector<Step> play) { return RunDialog(window, MatchDialogSpec(), &MATCHDLGWNDPROC, std::move(play)); }
};

// Against the computer, opening resets the Crawford state and both scores, fills the first name
// with Corvell and offers a length of 3; OK without typing takes those, names the empty second
// player Player2 and sets playMode 2.
TEST_F(MatchDialogTest, AgainstTheComputerPlayerOneIsCorvellAndTheBoxesOfferThreePoints) {
    opponentHuman = 0;
    matchLength = 0;
    crawfordState = 2;
    blackScore = 3;
    whiteScore = 4;
    blackName = "Someone";
    whiteName = "";
    const int result = RunMatch({
        [](Handle d) {
            EXPECT_EQ(crawfordState, 0);
            EXPECT_EQ(blackScore, 0);
            EXPECT_EQ(whiteScore, 0);
            EXPECT_EQ(GetDlgItemText(d, kMatchDialogName1), "Corvell");
            EXPECT_FALSE(platform::WindowWidget(d)->isHidden());
            EXPECT_EQ(GetDlgItemText(d, kMatchDialogLength), "3");
            EXPECT_EQ(GetDlgItemText(d, kMatchDialogScore1), "0");
            EXPECT_EQ(GetDlgItemText(d, kMatchDialogScore2), "0");
            EXPECT_EQ(GetDlgItemText(d, kMatchDialogName2), "");
            EXPECT_FALSE(IsDlgButtonChecked(d, kMatchDialogCrawford));
        },
        [](Handle d) { Command(d, kMatchDialogOk); },
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(matchLength, 3);
    EXPECT_EQ(blackName, "Corvell");
    EXPECT_EQ(whiteName, "Player2");
    EXPECT_EQ(playMode, 2);
    EXPECT_EQ(diceBoxShown, 0);
}

TEST_F(MatchDialogTest, OkReadsTheBoxesAndStaysOpenForWhatCannotStartAMatch) {
    struct Case {
        const char* length;
        const char* score1;
        const char* score2;
        bool starts;
        int wantLength, wantBlack, wantWhite;
    };
    // Length: first three characters read, halves to even (2.5 gives 2, 3.5 gives 4), 1 to 255
    // accepted; scores: unreadable text counts as 0, a leading space is skipped, each must lie
    // from 0 to one below the length (5 of 5 and -1 refused).
    const Case cases[] = {
        {"7", "2", "5", true, 7, 2, 5},
        {"", "0", "0", false, 0, 0, 0},
        {"0", "0", "0", false, 0, 0, 0},
        {"-3", "0", "0", false, 0, 0, 0},
        {"abc", "0", "0", false, 0, 0, 0},
        {"1234", "0", "0", true, 123, 0, 0},
        {"2.5", "1", "0", true, 2, 1, 0},
        {"3.5", "0", "3", true, 4, 0, 3},
        {"5", "x", " 4", true, 5, 0, 4},
        {"5", "5", "0", false, 0, 0, 0},
        {"5", "0", "-1", false, 0, 0, 0},
        {"1", "0", "0", true, 1, 0, 0},
        {"255", "254", "0", true, 255, 254, 0},  // the files hold one byte per word
        {"256", "0", "0", false, 0, 0, 0},
        {"999", "0", "0", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "'" << c.length << "' '" << c.score1 << "' '" << c.score2 << "'");
        matchLength = 0;
        playMode = 0;
        opponentHuman = 1;
        bool stayedOpen = false;
        const int result = RunMatch({[&](Handle d) {
            Type(d, kMatchDialogLength, c.length);
            Type(d, kMatchDialogScore1, c.score1);
            Type(d, kMatchDialogScore2, c.score2);
            Command(d, kMatchDialogOk);
            stayedOpen = Open(d);
        }});
        // A refused case leaves the dialog open until the script closes it with 77, and
        // matchLength and playMode untouched.
        EXPECT_EQ(stayedOpen, !c.starts);
        EXPECT_EQ(result, c.starts ? 0 : 77);
        EXPECT_EQ(matchLength, c.wantLength);
        if (c.starts) {
            EXPECT_EQ(blackScore, c.wantBlack);
            EXPECT_EQ(whiteScore, c.wantWhite);
            EXPECT_EQ(playMode, 2);
        } else {
            EXPECT_EQ(playMode, 0);
        }
    }
}

TEST_F(MatchDialogTest, NamesOfTwoPersons) {
    struct Case {
        const char* name1;
        const char* name2;
        const char* black;
        const char* white;
    };
    // Names keep their spaces and are cut to 24 bytes; an empty box gives Player1 or Player2.
    const Case cases[] = {
        {"", "", "Player1", "Player2"},
        {"  Ann ", "Bob", "  Ann ", "Bob"},
        {"Abcdefghijklmnopqrstuvwxyz", "B", "Abcdefghijklmnopqrstuvwx", "B"},
        // Cut before a character of two bytes that would not fit whole.
        {"Abcdefghijklmnopqrstuvw\xC3\xA9xyz", "B", "Abcdefghijklmnopqrstuvw", "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name1);
        opponentHuman = 1;
        matchLength = 0;
        RunMatch({[&](Handle d) {
            // The dialog has child widgets, i.e. its boxes exist to be typed into.
            EXPECT_TRUE(platform::WindowWidget(d)->findChildren<QWidget*>().size() > 0);
            Type(d, kMatchDialogName1, c.name1);
            Type(d, kMatchDialogName2, c.name2);
            Command(d, kMatchDialogOk);
        }});
        EXPECT_EQ(blackName, c.black);
        EXPECT_EQ(whiteName, c.white);
    }
    // NUL characters are dropped from the name, and a name of only NULs takes the default.
    EXPECT_EQ(PlayerNameFromBox(std::string("\0Al\0", 4), "Player1"), "Al");
    EXPECT_EQ(PlayerNameFromBox(std::string("\0\0", 2), "Player2"), "Player2");
}

TEST_F(MatchDialogTest, TheCrawfordBoxTakesEffectAtOnceAndCancelKeepsARunningMatch) {
    opponentHuman = 1;
    matchLength = 7;
    blackScore = 2;
    whiteScore = 3;
    crawfordState = 1;
    // Opening shows the box checked from crawfordState 1 but fills length and scores with 3 and 0,
    // not the running 7 at 2 to 3.
    const int result = RunMatch({
        [](Handle d) {
            EXPECT_TRUE(IsDlgButtonChecked(d, kMatchDialogCrawford));
            EXPECT_EQ(GetDlgItemText(d, kMatchDialogLength), "3");
            EXPECT_EQ(GetDlgItemText(d, kMatchDialogScore1), "0");
            // Each click flips crawfordState at once, before OK or Cancel; three clicks leave it
            // 0.
            Command(d, kMatchDialogCrawford);
            EXPECT_EQ(crawfordState, 0);
            Command(d, kMatchDialogCrawford);
            EXPECT_EQ(crawfordState, 1);
            Command(d, kMatchDialogCrawford);
            Command(d, IDCANCEL);  // Esc: not handled
            EXPECT_TRUE(Open(d));
        },
        [](Handle d) { Command(d, kMatchDialogCancel); },
    });
    // Cancel returns 0 and keeps the running match and its scores, but not the Crawford box's
    // earlier state.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(crawfordState, 0);
    EXPECT_EQ(matchLength, 7);
    EXPECT_EQ(blackScore, 2);
    EXPECT_EQ(whiteScore, 3);

    // Checking the box with no match set, then closing: the rule stays on.
    matchLength = 0;
    // A click with no match set turns the rule on and closing leaves it on; no match is created.
    RunMatch({[](Handle d) { Command(d, kMatchDialogCrawford); }, CloseBox});
    EXPECT_EQ(crawfordState, 1);
    EXPECT_EQ(matchLength, 0);
}

}  // namespace
}  // namespace corvell::testing
