// The board's help panels: the panel the state asks for, its title, frame and
// button rows in each language, the move line, and the buttons posting their
// codes through the tracker.
#include <utility>
#include <vector>

#include "game/actions.h"
#include "tests/ui/panels/panel_fixture.h"
#include "ui/panels/board_help.h"

namespace corvell::testing {
namespace {

// Fixture for the board help tests. It saves the twelve shared words the help reads, sets a fixed
// game state for each test and writes the saved values back afterwards.
class BoardHelpTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The order here must match the words array in TearDown entry by entry, because the
        // restore pairs saved_[i] with words[i]. A word added to one list must go into the other
        // at the same position.
        saved_ = {programMode, whiteOff, blackOff, die1,      die2,      rolledDie1, rolledDie2,
                  diceToPlay,  sideToMove, cubeOwner, cubeValue, language};
        // A game in progress, White to roll, the cube centred.
        programMode = 1;
        whiteOff = blackOff = 0;
        // With die1 at 0 and neither side holding 15 off, ChooseBoardHelpPanel answers Roll, as
        // the case {1, 0, 0, 0} below shows, so Roll is the panel a test gets unless it changes
        // these words.
        die1 = die2 = rolledDie1 = rolledDie2 = 0;
        diceToPlay = 0;
        sideToMove = 1;
        cubeOwner = 0;
        cubeValue = 1;
        language = 0;
    }
    void TearDown() override {
        word* words[] = {&programMode, &whiteOff, &blackOff, &die1,      &die2,      &rolledDie1, &rolledDie2,
                         &diceToPlay,  &sideToMove, &cubeOwner, &cubeValue, &language};
        // The loop runs over saved_.size(), so the two lists must stay the same length or the
        // restore reads past one of them.
        for (std::size_t i = 0; i < saved_.size(); ++i) *words[i] = saved_[i];
        PanelTest::TearDown();
    }

    // The arguments are the current dice, the count still to play and the dice as rolled. A
    // current die can differ from its rolled die once a move has used it, as in the move-line case
    // {3, 3, 1, 3, 5}.
    static void Dice(int d1, int d2, int toPlay, int rolled1, int rolled2) {
        die1 = static_cast<word>(d1);
        die2 = static_cast<word>(d2);
        diceToPlay = static_cast<word>(toPlay);
        rolledDie1 = static_cast<word>(rolled1);
        rolledDie2 = static_cast<word>(rolled2);
    }

    // The registered rows, each as (dx, dy, width, height, action) from the
    // panel's corner.
    static std::vector<std::array<int, 5>> Rows(const BoardHelpLayout& l) {
        std::vector<std::array<int, 5>> rows;
        for (const ButtonRow& r : buttonTable) {
            // A left edge of 0 marks a free row. FreeAllButtons clears only that column, so the
            // other columns of a skipped row may still hold old values.
            if (r[kButtonLeft] == 0) continue;
            // Each row becomes corner-relative, with a width and height, so the expectations do
            // not depend on where the panel lands. For example, {x0 + 184, y0 + 30, x0 + 234, y0 +
            // 52, ActionClearBoard} becomes {184, 30, 50, 22, ActionClearBoard}.
            rows.push_back({r[kButtonLeft] - l.x0, r[kButtonTop] - l.y0, r[kButtonRight] - r[kButtonLeft],
                            r[kButtonBottom] - r[kButtonTop], r[kButtonAction]});
        }
        return rows;
    }

    // Draws the help on a fresh surface and a free table; answers its layout.
    BoardHelpLayout Show() {
        // The fresh fill matters because the tracker reacts only to buttons whose frame is visible
        // on the surface, and pixel checks must not see an earlier panel.
        Surface().fill(platform::ToQRgb(kBackground));
        // Freeing the table first means Rows answers only this panel's buttons, in the order this
        // show registered them.
        FreeAllButtons();
        // The help is requested through ActionHelp, and the tests expect pendingAction back at 0
        // after the show, so ShowBoardHelp consumes the request.
        pendingAction = ActionHelp;
        ShowBoardHelp();
        // The layout is taken after drawing and from the same shared words, so it describes the
        // panel just drawn.
        return LayoutBoardHelp();
    }

    static std::vector<std::string> Texts(const BoardHelpLayout& l) {
        std::vector<std::string> texts;
        // Only Text elements are kept, in layout order, so index 0 is the panel's first line of
        // text.
        for (const BoardHelpElement& e : l.elements)
            if (e.kind == BoardHelpElement::Text) texts.push_back(e.text);
        return texts;
    }

private:
    std::vector<word> saved_;
};

// The order of the choice is the editor, then an empty side, then the dice.
TEST_F(BoardHelpTest, PanelIsChosenByEditorEmptySideDiceInThatOrder) {
    struct Case {
        int mode, whiteOff, blackOff, die1;
        BoardHelpPanel panel;
    };
    // The order of the choice: mode 9 wins whatever else is set; otherwise 15 off on either side
    // gives SetUp even with dice out; otherwise die1 at 0 gives Roll; any other die1, negative
    // included, gives Move. Modes 0 and -5 are not the editor.
    const Case cases[] = {
        {9, 15, 15, 0, BoardHelpPanel::Editor},  // the editor, whatever the board and dice
        {9, 0, 0, 3, BoardHelpPanel::Editor},
        {1, 15, 15, 0, BoardHelpPanel::SetUp},   // a cleared board
        {1, 0, 15, 4, BoardHelpPanel::SetUp},    // Black has borne off all, dice still out
        {1, 15, 0, 4, BoardHelpPanel::SetUp},
        {1, 0, 0, 0, BoardHelpPanel::Roll},
        {0, 3, 2, 0, BoardHelpPanel::Roll},
        {1, 0, 0, 2, BoardHelpPanel::Move},
        {1, 0, 0, -1, BoardHelpPanel::Move},     // a pending clear of the dice counts as dice
        {-5, 14, 0, 6, BoardHelpPanel::Move},
    };
    for (const Case& c : cases) {
        // Each case sets only these four words; dice counts, side and cube stay as SetUp left
        // them.
        programMode = static_cast<word>(c.mode);
        whiteOff = static_cast<word>(c.whiteOff);
        blackOff = static_cast<word>(c.blackOff);
        die1 = static_cast<word>(c.die1);
        EXPECT_EQ(ChooseBoardHelpPanel(), c.panel) << c.mode << " " << c.whiteOff << " " << c.blackOff << " " << c.die1;
    }
}

// Covers every panel in both languages.
TEST_F(BoardHelpTest, TitlesFramesAndButtonRowsPerPanelAndLanguage) {
    using RowList = std::vector<std::array<int, 5>>;
    struct Case {
        BoardHelpPanel panel;
        int language;
        const char* title;
        int placeW, placeH, frameW, frameH;
        RowList rows;
    };
    // Placement and frame sizes are independent values. The English SetUp frame is 104 high but is
    // placed as 120, and the English Move frame is 240 high against a placement of 180, so a frame
    // can reach below the placement size.
    const Case cases[] = {
        {BoardHelpPanel::Editor, 0, "1Edit a position", 240, 220, 240, 220,
         RowList{{184, 30, 50, 22, ActionClearBoard}, {184, 144, 24, 24, ActionContinue}, {92, 184, 54, 22, ActionNone}}},
        {BoardHelpPanel::Editor, 1, "1Stellung aufbauen", 240, 220, 240, 220,
         RowList{{184, 30, 50, 22, ActionClearBoard}, {190, 144, 24, 24, ActionContinue}, {92, 184, 50, 22, ActionNone}}},
        {BoardHelpPanel::SetUp, 0, "1Set up a position", 250, 120, 250, 104,
         RowList{{190, 30, 50, 22, ActionStartGame}, {190, 70, 50, 22, ActionEditBoard}}},
        {BoardHelpPanel::SetUp, 1, "1Spiel aufstellen", 250, 120, 250, 120,
         RowList{{190, 30, 50, 22, ActionStartGame}, {190, 88, 50, 22, ActionEditBoard}}},
        {BoardHelpPanel::Roll, 0, "1Toss the dice", 250, 220, 250, 186,
         RowList{{190, 153, 50, 22, ActionDouble},
              {190, 125, 50, 22, ActionUndo},
              {216, 52, 24, 24, ActionContinue},
              {216, 85, 24, 24, ActionDiceBox}}},
        {BoardHelpPanel::Roll, 1, "1Würfeln", 250, 220, 250, 184,
         RowList{{190, 143, 50, 22, ActionDouble},
              {190, 119, 50, 22, ActionUndo},
              {216, 52, 24, 24, ActionContinue},
              {216, 85, 24, 24, ActionDiceBox}}},
        {BoardHelpPanel::Move, 0, "1How to move ...", 250, 180, 250, 240, RowList{{200, 204, 24, 24, ActionContinue}}},
        {BoardHelpPanel::Move, 1, "1Zug ausführen", 250, 180, 250, 180, RowList{{160, 144, 24, 24, ActionContinue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        language = static_cast<word>(c.language);
        // The state is derived from the wanted panel: mode 9 for Editor, 15 White checkers off for
        // SetUp, dice 3 and 5 for Move, and no dice otherwise, which yields Roll.
        programMode = c.panel == BoardHelpPanel::Editor ? 9 : 1;
        whiteOff = c.panel == BoardHelpPanel::SetUp ? 15 : 0;
        if (c.panel == BoardHelpPanel::Move) {
            Dice(3, 5, 2, 3, 5);
        } else {
            Dice(0, 0, 0, 0, 0);
        }
        // Reset because the previous case's show left panelState at kPanelOpen.
        panelState = 0;
        const BoardHelpLayout l = Show();
        ASSERT_EQ(l.panel, c.panel);
        EXPECT_EQ(l.title, c.title);
        EXPECT_EQ(l.placeWidth, c.placeW);
        EXPECT_EQ(l.placeHeight, c.placeH);
        EXPECT_EQ(l.frameWidth, c.frameW);
        EXPECT_EQ(l.frameHeight, c.frameH);
        // Centred on (boardLeft + 7 units + 30, boardTop + 5 units + 24) by the
        // placement size, not the frame size.
        EXPECT_EQ(l.x0, 20 + 7 * 32 + 30 - c.placeW / 2);
        EXPECT_EQ(l.y0, 40 + 5 * 32 + 24 - c.placeH / 2);
        // The comparison is ordered, so the panel must register its buttons in the listed order,
        // not merely the same set.
        EXPECT_EQ(Rows(l), c.rows);
        EXPECT_EQ(pendingAction, 0);
        EXPECT_EQ(panelState, kPanelOpen);
        // The frame drawn: the title bar at its top left, the close box at its
        // right edge, the black bottom line of the raised frame at its height.
        EXPECT_EQ(Px(l.x0 + 4, l.y0 + 4), CodeColour(128));
        EXPECT_EQ(Px(l.x0 + c.frameW - 5, l.y0 + 12), CodeColour(0));
        EXPECT_EQ(Px(l.x0 + 10, l.y0 + c.frameH), CodeColour(0));
        // Just above the black bottom line lies the frame's colour-8 line, which pins the frame
        // height to the exact pixel.
        EXPECT_EQ(Px(l.x0 + 10, l.y0 + c.frameH - 1), CodeColour(8));
    }
}

// Only White, meaning side 1 or 2, is offered the double.
TEST_F(BoardHelpTest, RollPanelNamesTheSideAndOffersTheDoubleOnlyToWhite) {
    struct Case {
        int side, owner, value, language;
        const char* first;
        int dy;           // of the start or double button, 0 when none
        int action;
        std::size_t rows;
    };
    // The double is offered only to side 1 or 2, and only while Black (owner -1) does not hold the
    // cube and the cube is below 64. Black to roll gets Start in its place even with owner -1 and
    // value 64. Without that button the panel has 3 rows instead of 4, and the button's dy depends
    // on the language: 153 in English, 148 or 143 in German.
    const Case cases[] = {
        {0, 0, 1, 0, "Black is now on to roll !", 153, ActionStartGame, 4},
        {0, -1, 64, 0, "Black is now on to roll !", 153, ActionStartGame, 4},
        {0, 0, 1, 1, "Schwarz muss jetzt würfeln !", 148, ActionStartGame, 4},
        {1, 0, 1, 0, "White is now on to roll !", 153, ActionDouble, 4},
        {1, 1, 32, 0, "White is now on to roll !", 153, ActionDouble, 4},
        {1, -1, 2, 0, "White is now on to roll !", 0, 0, 3},   // Black owns the cube
        {1, 1, 64, 0, "White is now on to roll !", 0, 0, 3},   // no double beyond 64
        {2, 0, 1, 0, "White is now on to roll !", 153, ActionDouble, 4},  // before the opening roll
        {2, 0, 1, 1, "Weiss muss jetzt würfeln !", 143, ActionDouble, 4},
        {1, -1, 2, 1, "Weiss muss jetzt würfeln !", 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.side << " " << c.owner << " " << c.value << " " << c.language);
        sideToMove = static_cast<word>(c.side);
        cubeOwner = static_cast<word>(c.owner);
        cubeValue = static_cast<word>(c.value);
        language = static_cast<word>(c.language);
        const BoardHelpLayout l = Show();
        ASSERT_EQ(l.panel, BoardHelpPanel::Roll);
        // The first text line names the side to roll.
        EXPECT_EQ(Texts(l).front(), c.first);
        const auto rows = Rows(l);
        EXPECT_EQ(rows.size(), c.rows);
        // A dy of 0 marks the case with no start or double button, so only the row count is
        // checked there.
        if (c.dy != 0) {
            // The start or double button is the first row registered, ahead of Undo and the two
            // small buttons.
            EXPECT_EQ(rows.front(), (std::array<int, 5>{190, c.dy, 50, 22, c.action}));
        }
    }
}

TEST_F(BoardHelpTest, StartAndDoubleShareTheirPlaceAndEachPostsItsOwnCode) {
    sideToMove = 0;
    const BoardHelpLayout l = Show();
    // This is the centre of the 50 by 22 button at (190, 153): 190 + 25 and 153 + 11.
    const int x = l.x0 + 190 + 25;
    const int y = l.y0 + 153 + 11;
    // White about to roll now: the double button is drawn where "Start" was,
    // without a layout in between, and takes the row over.
    sideToMove = 1;
    Surface().fill(platform::ToQRgb(kBackground));
    pendingAction = ActionHelp;
    ShowBoardHelp();
    int rowsAtCorner = 0;
    // The bool comparison adds 0 or 1, counting the rows registered at that corner.
    for (const ButtonRow& r : buttonTable) rowsAtCorner += r[kButtonLeft] == l.x0 + 190 && r[kButtonTop] == l.y0 + 153;
    EXPECT_EQ(rowsAtCorner, 1);
    // The first call presses the button and raises panelState by kButtonHeldStep; the second
    // releases it and posts the row's code.
    Mouse(x, y);
    EXPECT_EQ(panelState, kPanelOpen + kButtonHeldStep);
    Mouse(x, y);
    EXPECT_EQ(panelState, kPanelOpen);
    EXPECT_EQ(pendingAction, ActionDouble);

    // Switching back to Black and redrawing replaces the row again, so the same spot now posts
    // ActionStartGame.
    sideToMove = 0;
    Surface().fill(platform::ToQRgb(kBackground));
    pendingAction = ActionHelp;
    ShowBoardHelp();
    Mouse(x, y);
    Mouse(x, y);
    EXPECT_EQ(pendingAction, ActionStartGame);
}

TEST_F(BoardHelpTest, DiceBoxButtonCarriesADieShowingFive) {
    const BoardHelpLayout l = Show();
    // Offsets are from the panel's corner; the dice box button sits at (216, 85) and is 24 by 24,
    // so the die face lies inside it.
    const int x = l.x0;
    const int y = l.y0;
    EXPECT_EQ(Px(x + 220, y + 89), CodeColour(0));   // the face's outline
    EXPECT_EQ(Px(x + 221, y + 97), CodeColour(230));
    // The pips sit on a 3 by 3 grid at x 224, 228, 232 and y 93, 97, 101, showing five: the four
    // corners and the centre.
    EXPECT_EQ(Px(x + 224, y + 93), CodeColour(0));   // the pips on both diagonals and in the middle
    EXPECT_EQ(Px(x + 232, y + 93), CodeColour(0));
    EXPECT_EQ(Px(x + 228, y + 97), CodeColour(0));
    EXPECT_EQ(Px(x + 224, y + 101), CodeColour(0));
    EXPECT_EQ(Px(x + 232, y + 101), CodeColour(0));
    EXPECT_EQ(Px(x + 228, y + 93), CodeColour(230));  // no pip between them
    EXPECT_EQ(Px(x + 224, y + 97), CodeColour(230));
}

TEST_F(BoardHelpTest, MoveLinesOfTheExampleStates) {
    struct Case {
        int d1, d2, toPlay, rolled1, rolled2;
        const char* english;
        const char* german;
    };
    // The higher die is named first, so a roll of 3 and 5 reads "5 and 3". Equal current dice read
    // as a doublet only when the rolled dice are equal too: {3, 3, 1, 3, 5} names the single 3
    // left. With four to play there is no "still". With one die of an unequal roll playable, only
    // the English line changes.
    const Case cases[] = {
        {3, 5, 2, 3, 5, "White has to move 5 and 3", "Weiss muss die 5 und 3 ziehen !"},
        {6, 6, 4, 6, 6, "White has to move 4 x the 6", "Weiss muss 4 x die 6 ziehen !"},
        {6, 6, 3, 6, 6, "White still has to move 3 x the 6", "Weiss muss noch 3 x die 6 ziehen !"},
        {6, 6, 1, 6, 6, "White still has to move the 6", "Weiss muss noch 1 x die 6 ziehen !"},
        {3, 3, 1, 3, 5, "White still has to move the 3", "Weiss muss noch die 3 ziehen !"},  // the 5 was played
        {3, 5, 1, 3, 5, "White still has to move the 3", "Weiss muss die 5 und 3 ziehen !"},  // one die playable
    };
    for (const Case& c : cases) {
        Dice(c.d1, c.d2, c.toPlay, c.rolled1, c.rolled2);
        // Here side 0 is worded as White and side 1 (below) as Black.
        sideToMove = 0;
        // false asks for the English line and true for the German one.
        EXPECT_EQ(BoardHelpMoveLine(false), c.english);
        EXPECT_EQ(BoardHelpMoveLine(true), c.german);
    }
    Dice(2, 4, 2, 2, 4);
    sideToMove = 1;
    EXPECT_EQ(BoardHelpMoveLine(false), "Black has to move 4 and 2");
    EXPECT_EQ(BoardHelpMoveLine(true), "Schwarz muss die 4 und 2 ziehen !");
}

TEST_F(BoardHelpTest, MovePanelTellsWhichMouseKeyMovesWhichDie) {
    Dice(3, 5, 2, 3, 5);
    sideToMove = 0;
    const std::vector<std::string> english = Texts(Show());
    EXPECT_EQ(english[0], "White has to move 5 and 3");
    // With unequal dice the left key moves the higher die and the right key the lower.
    EXPECT_EQ(english[4], "Press left   mouse key to move the 5");
    EXPECT_EQ(english[5], "Press right mouse key to move the 3");
    EXPECT_EQ(english.back(), "2.  Get suggestion to move (Tip).");
    // English carries extra touch-screen lines at the end, which the German panel omits.
    EXPECT_EQ(english.size(), 10u);

    language = 1;
    const std::vector<std::string> german = Texts(Show());
    EXPECT_EQ(german[4], "Die linke  Maustaste zieht die 5");
    EXPECT_EQ(german[5], "Die rechte Maustaste zieht die 3");
    EXPECT_EQ(german.size(), 7u);  // no touch-screen lines

    // Doublets: one line for any mouse key.
    Dice(4, 4, 4, 4, 4);
    // language is still 1, so this is the German doublet panel.
    const BoardHelpLayout doubles = Show();
    EXPECT_EQ(Texts(doubles)[4], "Dann eine Maustaste drücken.");
    language = 0;
    const std::vector<std::string> englishDoubles = Texts(Show());
    EXPECT_EQ(englishDoubles[4], "Then click on any mouse key.");
    EXPECT_EQ(englishDoubles[6], "Tap the checker you want to move.");
    EXPECT_EQ(englishDoubles.size(), 8u);
}

TEST_F(BoardHelpTest, ArrowButtonPostsContinueAndOkOnlyCloses) {
    Dice(3, 5, 2, 3, 5);
    const BoardHelpLayout move = Show();
    // (212, 216) is the centre of the Move panel's 24 by 24 arrow at (200, 204); the two calls
    // press and release it.
    Mouse(move.x0 + 212, move.y0 + 216);
    Mouse(move.x0 + 212, move.y0 + 216);
    EXPECT_EQ(pendingAction, ActionContinue);
    EXPECT_EQ(panelState, kPanelOpen);

    // Mode 9 switches to the editor, whose "ok" row is (92, 184) and 54 by 22 in English, so (119,
    // 195) is its centre.
    programMode = 9;
    const BoardHelpLayout editor = Show();
    Mouse(editor.x0 + 119, editor.y0 + 195);
    Mouse(editor.x0 + 119, editor.y0 + 195);
    // The ok row carries ActionNone, so the release closes the panel without any request.
    EXPECT_EQ(pendingAction, ActionNone);
    EXPECT_EQ(panelState, kPanelOpen);
}

TEST_F(BoardHelpTest, TextsAreDrawnInBlackAtTheirLines) {
    // 15 White checkers off select the SetUp panel, whose buttons start at dx 190.
    whiteOff = 15;
    const BoardHelpLayout l = Show();
    // "Set up a new game." on its line, nothing black between the lines left of
    // the buttons.
    EXPECT_GT(Count(CodeColour(0), QRect(l.x0 + 10, l.y0 + 34, 120, 16)), 20);
    EXPECT_GT(Count(CodeColour(0), QRect(l.x0 + 10, l.y0 + 74, 150, 16)), 20);
    EXPECT_EQ(Count(CodeColour(0), QRect(l.x0 + 10, l.y0 + 50, 150, 8)), 0);
}

}  // namespace
}  // namespace corvell::testing
