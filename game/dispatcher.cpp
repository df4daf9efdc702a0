// The one entry of game control. The window shell turns every command, key,
// mouse button and automatic step into an action code in pendingAction and calls
// HandleGameEvent. One call handles one event: a fixed sequence of blocks, each
// guarded by the code and the game state; a block may rewrite the code, and the
// later blocks of the same call act on the new code. So a click becomes a die or
// a double, the '>' button becomes a continue, the demo command becomes a start,
// and a roll for the computer is followed in the same call by its move.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/dispatcher.h"
#include "game/filewrite.h"
#include "game/game.h"
#include "game/panel_state.h"
#include "game/positionfile.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"

namespace corvell {

namespace {

// The resume file: written at quit while a game or a scored match is unfinished.
constexpr const char* kResumeFile = "TESSARON.LPS";

// The menu item of the first board design; design n is item kDesignMenuBase + n.
constexpr int kDesignMenuBase = 5510;

// Where programMode is parked while the dice are redrawn only.
constexpr int kParkedMode = 60;

bool IsDie(int code) { return code >= ActionDie1 && code <= ActionDie6; }

void Toggle(word& side) { side = side == 0 ? 1 : 0; }

// The dice display redrawn from die1 and die2 without a roll (programMode
// parked and set to the redraw mode around the call).
void RedrawDiceOnly() {
    workArray[kParkedMode] = programMode;
    programMode = 8;
    RollDice();
    programMode = workArray[kParkedMode];
}

// A new seed from the time of day, in hundredths of a second.
std::int32_t SeedFromClock() {
    return static_cast<std::int32_t>(roundEvenWide(100.0L * static_cast<ext>(theClock().TimeOfDay())));
}

void RedrawStatusBar() {
    const Handle dc = GetDC(mainWindow);
    DrawStatusBar(dc);
    ReleaseDC(mainWindow, dc);
}

// The settings file at quit; a running match log is stored as requested.
void WriteSettingsAtQuit() {
    if (logCursor > 1) logCursor = 1;
    WriteSettingsFile();
}

// The cube-used toggle's refresh: closes an open information panel and shows
// the board again. It never counts as a click at the last pointer position. A
// held button or the open designer is left alone.
void RefreshBoard() {
    if (panelState == kPanelDesigner || (panelState > kPanelOpen && panelState != kPanelMessage)) return;
    if (figureState > 0) {
        figureState = 1;
        AnimatePointerFigure();
    }
    PresentBoard();
    pendingAction = 0;
}

// ---------------------------------------------------------------------------
// Command stage blocks
// ---------------------------------------------------------------------------

void ClosePanelsAndFigure() {
    if (figureState > 0) {
        figureState = 1;
        AnimatePointerFigure();
    }
    if (panelState != 0) PresentBoard();
}

// Dice-box digits become dice values, lower-case letters upper-case ones.
void FoldCode() {
    if (pendingAction >= ActionDigitKey1 && pendingAction <= ActionDigitKey6) {
        pendingAction = static_cast<word>(pendingAction - 48);
    } else if (pendingAction >= 97 && pendingAction <= 122) {
        pendingAction = static_cast<word>(pendingAction - 32);
    }
}

// The board designer's "ok": its frame and point colours become the board's.
// Unchanged colours keep the menu design (with a beep); changed ones make the
// colours the user's own.
void ApplyDesignerColours() {
    if (boardDesign > -1) {
        if (designerFrameColour == frameColour && designerPointColourA == pointColourA &&
            designerPointColourB == pointColourB && designerSurfaceSaved == surfaceColour) {
            Beep();
        } else {
            CheckMenuItem(GetMenu(mainWindow), kDesignMenuBase + boardDesign, MF_UNCHECKED);
            boardDesign = -1;
        }
    }
    frameColour = designerFrameColour;
    pointColourA = designerPointColourA;
    pointColourB = designerPointColourB;
    BuildBoardImage();
}

// While a log is replayed only quit, the archive's store and the replay codes
// act; Enter and the demo command step the replay.
void RouteReplayCode() {
    if (pendingAction == ActionArchiveStore || pendingAction == ActionQuit) return;
    if (pendingAction == ActionReplayPlay) pendingAction = ActionDemo;
    if (pendingAction == ActionDemo) {
        pendingAction = ActionReplayStep;
        demoTicks = 3;
    }
    if (pendingAction == ActionContinue) pendingAction = ActionReplayStep;
    if (pendingAction >= 410 && pendingAction <= 419) {
        word flag = 0;
        ReplayMatchLog(flag);
    }
    pendingAction = 0;
}

// During a tournament match: Cancel leaves the match; no dice box and no
// archive box.
void RouteMatchCode() {
    if (pendingAction == ActionReplayClose) {
        pendingAction = 0;
        programMode = 0;
        matchLength = 0;
        playMode = 0;
        blackName.clear();
        whiteName.clear();
        crawfordState = 0;
        PaintMainWindow();
    }
    if (pendingAction == ActionDiceBox || pendingAction == ActionArchiveBox) pendingAction = 0;
}

// The first event after a start plays the opening roll, whatever it was. When
// the computer begins, a pause of a second and its move in this call follow.
void PlayOpeningRoll() {
    programMode = 1;
    pendingAction = 0;
    RollDice();
    if (pendingAction == ActionContinue) WaitOnTimeOfDay(1.0);
}

void EnterEditor() {
    programMode = 9;
    DrawDiceBox(2);
    die1 = rolledDie1;
    die2 = rolledDie2;
}

// The demo: a new game with a new seed when none is on the board, otherwise the
// engine takes over the running game. The timer then sends continue codes.
void StartDemo() {
    if (blackOff == 15 || whiteOff == 15) {
        demoTicks = 3;
        diceSeed = SeedFromClock();
        pendingAction = ActionStartGame;
    } else {
        ShowMessagePanel("DEMO", "Computer vs. Computer", 90);
        demoTicks = 1;
    }
}

// A new game: a seed marked for reuse is taken, otherwise a new one is drawn;
// the generator is seeded before the new game decides anything.
void StartGame() {
    if (diceSeed < 0) {
        diceSeed = NegatedSeed(diceSeed);
    } else {
        diceSeed = SeedFromClock();
    }
    Randomize(diceSeed);
    NewGame();
    RedrawStatusBar();
}

void ResetMatchCounters() {
    if (opponentHuman == 0) {
        whiteMatchesVsComputer = 0;
        blackMatchesVsComputer = 0;
    } else {
        whiteMatchesVsHuman = 0;
        blackMatchesVsHuman = 0;
    }
    SaveResultCounters();
    pendingAction = ActionScoreboard;
}

void ResetGameCounters() {
    if (opponentHuman == 0) {
        whitePointsVsComputer = 0;
        whiteGamesVsComputer = 0;
        blackPointsVsComputer = 0;
        blackGamesVsComputer = 0;
    }
    if (opponentHuman == 1) {
        whitePointsVsHuman = 0;
        whiteGamesVsHuman = 0;
        blackPointsVsHuman = 0;
        blackGamesVsHuman = 0;
    }
    SaveResultCounters();
    pendingAction = ActionScoreboard;
}

// Undo: an untouched roll outside a game is taken back (the side that rolled is
// again about to roll, and no further undo), half of a manual roll is cleared,
// and otherwise the position of the start of the turn comes back with its dice.
void Undo() {
    if (programMode != 1 && die1 == rolledDie1 && die2 == rolledDie2 && diceToPlay == turnMoves) {
        die1 = -1;
        die2 = 0;
        diceToPlay = 0;
        Toggle(sideToMove);
        RedrawDiceOnly();
        die1 = 0;
        die2 = 0;
        turnMoves = -1;
        sideToMove = sideToMove == 1 ? 0 : 1;
    } else if (die1 == 0 && die2 > 0) {
        die1 = -1;
        die2 = 0;
        RedrawDiceOnly();
        die1 = 0;
        die2 = 0;
        turnMoves = 0;
        Toggle(sideToMove);
    } else {
        RestoreTurnStart();
    }
}

void ClearBoard() {
    RestoreTurnStart();
    NewGame();
    if (programMode == 9) {
        die1 = rolledDie1;
        die2 = rolledDie2;
    }
}

// Continue with no dice out: the computer's pending double first, then the roll.
void ContinueWithoutDice() {
    OfferPendingDouble(true);
    if (pendingAction == ActionContinue) RollDice();
}

// A digit with no dice out during play: the computer's pending double first,
// then the die is entered by hand.
void EnterDie() {
    const word d = pendingAction;
    OfferPendingDouble(false);
    pendingAction = d;
    EnterDieByHand();
}

void RouteArchiveCode() {
    switch (pendingAction) {
        case ActionArchiveBox: DrawArchiveBox(1); break;
        case ActionArchiveHelp: ShowArchiveHelp(); break;
        case ActionArchivePrevious:
        case ActionArchiveEnd:
        case ActionArchiveNext:
        case ActionArchiveRecall: RecallArchivePosition(); break;
        case ActionArchiveStore: StoreArchivePosition(); break;
        case ActionArchiveErase: EraseArchivePosition(); break;
        default: break;
    }
}

// Continue with dice out: the engine makes the whole move of the side to move,
// also for a person (a partial move is taken back first).
void EnginePlaysSideToMove() {
    if (0 < diceToPlay && diceToPlay < turnMoves) RestoreTurnStart();
    EngineMove();
    diceToPlay = 0;
}

// Quit: the resume file while a game or a scored match is unfinished (otherwise
// an old one is deleted), then the settings file. The code stays 27 so that the
// window shell closes the program. A resume file that exists and cannot be read
// whole is kept: it is neither written over (that save fails with the message
// naming it) nor deleted.
void Quit() {
    std::string resume;
    const KeptFileRead found = ReadKeptFile(kResumeFile, resume, kMaxPositionFileBytes);
    if (programMode == 1 || (matchLength > 0 && whiteScore + blackScore > 0)) {
        if (MayWriteOver(found)) {
            fileName = kResumeFile;
            pendingAction = ActionSavePosition;
            TransferPositionFile();
            pendingAction = ActionQuit;
        } else {
            ReportUnsavedFile(kResumeFile);
        }
    } else if (found == KeptFileRead::Whole) {
        std::remove(kResumeFile);
    }
    WriteSettingsAtQuit();
}

}  // namespace

void RunCommandStage() {
    ClosePanelsAndFigure();
    FoldCode();

    if (pendingAction == ActionDesignerApply) {
        ApplyDesignerColours();
    } else {
        if (playMode == 1) RouteReplayCode();
        if (playMode == 2) RouteMatchCode();
    }

    if (programMode == -1) PlayOpeningRoll();
    if (programMode == 9) HandleDiceBoxInput();
    if (pendingAction == ActionEditBoard) EnterEditor();
    if (pendingAction == ActionDemo) StartDemo();
    if (pendingAction == ActionStartGame && programMode < 9) StartGame();
    if (pendingAction == ActionResetMatchStats) ResetMatchCounters();
    if (pendingAction == ActionResetGameStats) ResetGameCounters();
    if (pendingAction == ActionHelp) ShowBoardHelp();
    if (pendingAction == ActionScoreboard && programMode < 9) {
        ScoreGame();
        pendingAction = 0;
    }
    if ((pendingAction == ActionUndo || pendingAction == ActionUndoAlt) && programMode < 9 && turnMoves > -1) Undo();
    if (pendingAction == ActionClearBoard) ClearBoard();
    if (pendingAction == ActionDiceBox) DrawDiceBox(1);
    if (pendingAction == ActionDouble) HandleDoubleRequest();
    if (pendingAction == ActionContinue && die1 == 0) ContinueWithoutDice();
    if (IsDie(pendingAction) && die1 == 0 && programMode < 9) EnterDie();
    RouteArchiveCode();
    if (pendingAction == ActionSavePosition || pendingAction == ActionLoadPosition) TransferPositionFile();
    if (pendingAction == ActionContinue && die1 > 0) EnginePlaysSideToMove();
    if (pendingAction == ActionCannotMove) ReportCannotMove();
    if (IsDie(pendingAction) && die1 > 0) PlayHumanMove();
    if (pendingAction == ActionQuit) Quit();
}

void HandleGameEvent() {
    // A rollout started from the rollout dialog no longer takes timer slices.
    rolloutFromDialog = 0;

    // Any action but a continue stops the demo and does nothing else. Quit
    // still keeps the settings changed since start.
    if (demoTicks > 0 && pendingAction != ActionContinue) {
        demoTicks = 0;
        Beep();
        if (pendingAction == ActionQuit) WriteSettingsAtQuit();
        return;
    }

    if (pendingAction == ActionRefresh) {
        RefreshBoard();
        return;
    }

    if (pendingAction > 1000 && !RunPointerStage()) return;
    RunCommandStage();
}

}  // namespace corvell
