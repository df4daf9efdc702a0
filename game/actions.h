// The action codes of game control: every command, key, click and automatic step
// reaches the dispatcher as one of these codes in pendingAction.
#pragma once

namespace corvell {

constexpr int ActionNone = 0;
// 1..6: a die (a checker move, a manual die, or the editor's dice).
constexpr int ActionDie1 = 1;
constexpr int ActionDie6 = 6;
// The answer yes of a double (the message box's result code).
constexpr int ActionAccepted = 6;
constexpr int ActionArrowMarker = 10;
constexpr int ActionContinue = 13;
constexpr int ActionQuit = 27;
constexpr int ActionEditPlus = 43;
constexpr int ActionEditMinus = 45;
// 49..54: the digit buttons of the dice box, folded to 1..6.
constexpr int ActionDigitKey1 = 49;
constexpr int ActionDigitKey6 = 54;
constexpr int ActionDiceColour = 67;
constexpr int ActionDouble = 68;
constexpr int ActionEditBoard = 69;
constexpr int ActionHelp = 72;
constexpr int ActionScoreboard = 73;
constexpr int ActionResetMatchStats = 77;
constexpr int ActionResetGameStats = 78;
constexpr int ActionDemo = 79;
constexpr int ActionClearBoard = 82;
constexpr int ActionStartGame = 83;
constexpr int ActionUndo = 85;
constexpr int ActionUndoAlt = 90;
constexpr int ActionDiceBox = 96;
constexpr int ActionRelayout = 99;
constexpr int ActionDesignerApply = 340;
constexpr int ActionCannotMove = 350;
constexpr int ActionArchiveHelp = 370;
constexpr int ActionArchiveRecall = 371;
constexpr int ActionArchiveNext = 373;
constexpr int ActionArchiveBox = 375;
constexpr int ActionArchiveEnd = 379;
constexpr int ActionArchivePrevious = 381;
constexpr int ActionArchiveStore = 382;
constexpr int ActionArchiveErase = 383;
constexpr int ActionSavePosition = 390;
constexpr int ActionLoadPosition = 391;
constexpr int ActionReplayStep = 411;
constexpr int ActionReplayNextGame = 412;
constexpr int ActionReplayPlay = 418;
// Also the match side panel's "Cancel": leaves the tournament match.
constexpr int ActionReplayClose = 419;
constexpr int ActionPointerLeft = 1001;
constexpr int ActionPointerMiddle = 1002;
constexpr int ActionPointerRight = 1003;
constexpr int ActionPointerMove = 1010;
constexpr int ActionRefresh = 9999;

// Message box answers as they arrive in pendingAction.
constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;

}  // namespace corvell
