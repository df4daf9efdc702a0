// Whole games and matches played through game control with the match log on,
// and the written log replayed by the program's own replay. While a game is
// played the harness keeps what happened: every turn (the mover, the roll and
// the board after it) and the result (winner and points). While the log is
// replayed it keeps the same from the replay. The tests compare the two.
//
// The person's part is sent as action codes: continue (the engine moves for
// him), the double, the start command while a game runs (the resignation
// question) and the answers to the message boxes.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/matchlog.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/script.h"
#include "tests/game/dispatcher_fixture.h"
#include "tests/support/libengine/timeofday_hook.h"

namespace corvell::roundtrip {

using Board = std::array<int, 26>;

inline Board CurrentBoard() {
    Board b{};
    for (int p = 0; p <= 25; ++p) b[p] = board[p];
    return b;
}

inline std::string BoardText(const Board& b) {
    std::ostringstream out;
    for (int p = 0; p <= 25; ++p) out << (p ? " " : "") << b[p];
    return out.str();
}

// One turn: the side that moved (0 White, 1 Black), the roll (low die first)
// and the position after it.
struct Turn {
    int side = 0;
    int low = 0;
    int high = 0;
    Board after{};
    bool operator==(const Turn&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Turn& t) {
    return out << (t.side == 0 ? "White " : "Black ") << t.high << t.low << " -> " << BoardText(t.after);
}

// One game: its turns and its result (winner 0 White, 1 Black, -1 none seen).
struct GameRecord {
    std::vector<Turn> turns;
    int winner = -1;
    int points = 0;
    bool matchEnds = false;
};

// What a person does at a turn boundary (no dice out, the game running): the
// side about to roll doubles, or the start command while the game runs asks
// for a resignation, answered yes (against the computer White resigns; between
// two persons the side about to roll resigns). A cue is done at the first
// boundary after the given number of turns of the game at which the given side
// is about to roll; cues of the same boundary follow each other.
enum class CueKind { Double, Resign };

struct Cue {
    int afterTurns = 0;
    CueKind kind = CueKind::Resign;
    int roller = 0;  // the side about to roll: 0 White, 1 Black
    // The answer of the doubled person: IDYES takes, IDNO drops (against the
    // computer only the person's answer to the computer's double is scripted).
    int answer = IDYES;
};

inline Cue WhiteDoubles(int afterTurns, int answer = IDYES) { return {afterTurns, CueKind::Double, 0, answer}; }
inline Cue BlackDoubles(int afterTurns, int answer = IDYES) { return {afterTurns, CueKind::Double, 1, answer}; }
inline Cue ResignBeforeWhiteRolls(int afterTurns) { return {afterTurns, CueKind::Resign, 0}; }
inline Cue ResignBeforeBlackRolls(int afterTurns) { return {afterTurns, CueKind::Resign, 1}; }

struct GamePlan {
    // The dice seed of the game (reused as with "Replay with same dice").
    std::int32_t seed = 1;
    // The opening roll (White's die, Black's die) instead of the seed's.
    std::optional<std::pair<int, int>> opening;
    std::vector<Cue> cues;
    // The person's answers to the computer's doubles, in order (take when
    // none is left).
    std::vector<int> answersToComputerDoubles;
    // Doublets for a side bearing off (all its checkers in its home board):
    // 1-1, 2-2, 3-3 in turn, given by the dice library instead of the seed.
    bool bearOffDoublets = false;
    // Once in the game, a doublet that White plays by hand with four checkers
    // that each move once, between points 10 and 25 of his own numbering, one
    // of them hitting: a turn of 33 characters or more in the log. Whenever
    // such a play would be legal with some doublet, White gets that doublet
    // from the dice library, until he has played it.
    bool longWhiteTurn = false;
};

// A doublet d with which White, about to roll, could play four checkers once
// each within points 10..25 of his own numbering, one of them hitting (0: none).
inline int DoubletForLongTurn() {
    for (int d = 1; d <= 6; ++d) {
        // The points whose checkers could make such a move, with their counts.
        std::vector<int> from;
        for (int f = 0; f <= 15 - d; ++f) {
            if (board[f] <= 0 || board[f + d] < -1) continue;
            for (int k = 0; k < board[f] && k < 4; ++k) from.push_back(f);
        }
        if (board[0] > 0 && (from.empty() || from[0] != 0)) continue;  // the bar is entered first
        const int n = static_cast<int>(from.size());
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    for (int e = c + 1; e < n; ++e) {
                        const int pick[4] = {from[a], from[b], from[c], from[e]};
                        bool ok = true;
                        bool hit = false;
                        int bar = 0;
                        for (int x : pick) {
                            bar += x == 0;
                            hit |= board[x + d] == -1;
                            for (int y : pick) ok &= x + d != y;
                        }
                        if (ok && hit && bar >= std::min<int>(board[0], 4)) return d;
                    }
    }
    return 0;
}

// The length of White's log line for candidate i of the legal plays (the
// number field, the dice and one item per checker move), or 0 when it is not
// four checkers moving once each within points 10..25 of his own numbering
// with a hit among them.
inline int LongTurnLength(int i) {
    const word codes[4] = {moveStep1[i], moveStep2[i], moveStep3[i], moveStep4[i]};
    int b[26];
    for (int p = 0; p <= 25; ++p) b[p] = board[p];
    int length = 5 + 3;
    bool hit = false;
    for (int k = 0; k < 4; ++k) {
        if (codes[k] <= 0) return 0;
        const int from = codes[k] / 10;
        const int to = from + codes[k] % 10;
        for (int j = 0; j < 4; ++j)
            if (codes[j] / 10 == to) return 0;  // a checker that moves on
        if (25 - to < 10 || to > 24) return 0;
        length += 1 + static_cast<int>(std::to_string(25 - from).size()) + 1 +
                  static_cast<int>(std::to_string(25 - to).size());
        b[from] -= 1;
        if (b[to] == -1) {
            hit = true;
            length += 1;
            b[to] = 1;
        } else {
            b[to] += 1;
        }
    }
    return hit ? length : 0;
}

// Whether all checkers of side (0 White) still on the board stand in its home
// board.
inline bool AllHome(int side) {
    for (int p = 0; p <= 25; ++p) {
        const bool home = side == 0 ? p >= 19 && p <= 24 : p >= 1 && p <= 6;
        if (!home && (side == 0 ? board[p] > 0 : board[p] < 0)) return false;
    }
    return true;
}

// What the plan asked for and what happened, beyond the records.
struct PlayNotes {
    int cuesDone = 0;
    int computerDoubles = 0;
    int computerResigned = 0;  // 1 after Black's own turn, 2 after White's
};

class RoundTripTest : public dispatchtest::DispatcherTest {
protected:
    static constexpr int kMaxEvents = 3000;
    static constexpr int kMaxSteps = 4000;

    // Also between the cases of one test: the clock starts again, so that
    // every case plays the same game whichever cases ran before it.
    void SetUp() override {
        DispatcherTest::SetUp();
        clock_ = FakeClock{};
        blackGamesVsComputer = 5;  // past the beginner's help panel
        TessaronSetTimeOfDayForTests(36000.25);
    }
    void TearDown() override {
        TessaronSetTimeOfDayForTests(-1.0);
        DispatcherTest::TearDown();
    }

    // Texts drawn since index from.
    static std::vector<headless::TextDrawn> TextsSince(std::size_t from) {
        const auto& t = Shell().texts;
        return std::vector<headless::TextDrawn>(t.begin() + static_cast<std::ptrdiff_t>(from), t.end());
    }

    // Whether the end of a turn (its pip counts, the last thing the turn cycle
    // draws) was drawn among these texts.
    static bool TurnEnded(const std::vector<headless::TextDrawn>& texts) {
        int n = 0;
        for (const auto& t : texts) n += t.y == boardTop && t.colour == 11 && t.sizeCode == 17;
        return n > 0;
    }

    static int Points(int side) {
        if (opponentHuman == 0) return side == 0 ? whitePointsVsComputer : blackPointsVsComputer;
        return side == 0 ? whitePointsVsHuman : blackPointsVsHuman;
    }

    // Plays one game from the start command to its end.
    GameRecord PlayGame(const GamePlan& plan, PlayNotes* notes = nullptr) {
        PlayNotes local;
        PlayNotes& n = notes ? *notes : local;
        GameRecord g;
        const int white0 = Points(0);
        const int black0 = Points(1);
        const int whiteMatches0 = opponentHuman == 0 ? whiteMatchesVsComputer : whiteMatchesVsHuman;
        const int blackMatches0 = opponentHuman == 0 ? blackMatchesVsComputer : blackMatchesVsHuman;

        diceSeed = -plan.seed;
        if (plan.opening) script().diceLibrary = std::deque<int>{plan.opening->first, plan.opening->second};
        Send(ActionStartGame);
        script().diceLibrary.reset();
        if (programMode != -1) {
            ADD_FAILURE() << "the game did not start";
            return g;
        }

        std::size_t nextCue = 0;
        std::size_t nextAnswer = 0;
        int doublets = 0;
        bool longTurnPlayed = false;
        bool started = false;
        std::vector<headless::TextDrawn> endTexts;
        for (int events = 0; events < kMaxEvents; ++events) {
            if (programMode == 1) started = true;
            if (started && programMode != 1) break;
            const std::size_t from = Shell().texts.size();
            if (programMode == 1 && die1 == 0) {
                // The person's cues for this boundary.
                while (nextCue < plan.cues.size() && programMode == 1 &&
                       plan.cues[nextCue].afterTurns <= static_cast<int>(g.turns.size()) &&
                       plan.cues[nextCue].roller == (sideToMove == 1 ? 0 : 1)) {
                    const Cue& c = plan.cues[nextCue++];
                    ++n.cuesDone;
                    if (c.kind == CueKind::Resign) {
                        script().messageBoxAnswers.push_back(IDYES);
                        Send(ActionStartGame);
                        EXPECT_NE(programMode, 1) << "the resignation at turn " << g.turns.size() << " was not taken";
                    } else {
                        if (opponentHuman == 1 || c.roller == 1) script().messageBoxAnswers.push_back(c.answer);
                        const int cube0 = cubeValue;
                        Send(ActionDouble);
                        EXPECT_TRUE(cubeValue == 2 * cube0 || programMode != 1)
                            << "the double at turn " << g.turns.size() << " was not made";
                    }
                    script().messageBoxAnswers.clear();
                }
                if (programMode != 1) {
                    endTexts = TextsSince(from);
                    break;
                }
                // The computer's double, pending from the end of White's turn.
                if (opponentHuman == 0 && cubeDecision > 0 && sideToMove == 0 && cubeOwner < 1 &&
                    doublingAllowed > 0 && cubeValue < 64) {
                    ++n.computerDoubles;
                    script().messageBoxAnswers.push_back(
                        nextAnswer < plan.answersToComputerDoubles.size() ? plan.answersToComputerDoubles[nextAnswer++]
                                                                          : IDYES);
                }
            }
            // White's long turn, by hand.
            if (plan.longWhiteTurn && !longTurnPlayed && programMode == 1 && sideToMove == 0 && die1 > 0 &&
                die1 == die2 && diceToPlay == 4) {
                int best = -1;
                for (int i = 0; i <= lastCandidate; ++i)
                    if (LongTurnLength(i) >= 33 && (best < 0 || LongTurnLength(i) > LongTurnLength(best))) best = i;
                if (best >= 0) {
                    longTurnPlayed = true;
                    const word codes[4] = {moveStep1[best], moveStep2[best], moveStep3[best], moveStep4[best]};
                    const int d = die1;
                    for (word code : codes) {
                        clickPoint = static_cast<word>(code / 10);
                        Send(d);
                    }
                    g.turns.push_back({sideToMove, rolledDie1, rolledDie2, CurrentBoard()});
                    EXPECT_EQ(die1, 0) << "the long turn did not end";
                    continue;
                }
            }
            // The dice of the coming roll.
            if (plan.longWhiteTurn && !longTurnPlayed && programMode == 1 && die1 == 0 && sideToMove == 1) {
                const int d = DoubletForLongTurn();
                if (d > 0) script().diceLibrary = std::deque<int>{d, d};
            }
            if (plan.bearOffDoublets && programMode == 1 && die1 == 0 && AllHome(sideToMove == 1 ? 0 : 1)) {
                const int d = 1 + doublets++ % 3;
                script().diceLibrary = std::deque<int>{d, d};
            }
            const std::size_t boxes0 = script().messageBoxes.size();
            Send(ActionContinue);
            script().diceLibrary.reset();
            script().messageBoxAnswers.clear();
            const auto texts = TextsSince(from);
            if (TurnEnded(texts)) g.turns.push_back({sideToMove, rolledDie1, rolledDie2, CurrentBoard()});
            for (std::size_t i = boxes0; i < script().messageBoxes.size(); ++i) {
                if (script().messageBoxes[i].text.rfind("Black resigns", 0) == 0)
                    n.computerResigned = sideToMove == 1 ? 1 : 2;
            }
            if (programMode != 1 && started) {
                endTexts = texts;
                break;
            }
        }
        EXPECT_NE(programMode, 1) << "the game did not end";
        if (plan.longWhiteTurn) {
            EXPECT_TRUE(longTurnPlayed) << "no long turn for White";
        }

        // The result as game control scored it.
        if (playMode == 2) {
            for (const auto& t : endTexts) {
                if (t.text == "White has won") g.winner = 0;
                if (t.text == "Black has won") g.winner = 1;
                const auto at = t.text.find(" point(s)");
                if (at != std::string::npos) g.points = static_cast<int>(LeadNumber(t.text, 0));
                if (t.text == "and the match!") g.matchEnds = true;
            }
            const int whiteMatches = opponentHuman == 0 ? whiteMatchesVsComputer : whiteMatchesVsHuman;
            const int blackMatches = opponentHuman == 0 ? blackMatchesVsComputer : blackMatchesVsHuman;
            EXPECT_EQ(g.matchEnds, whiteMatches + blackMatches > whiteMatches0 + blackMatches0);
        } else {
            if (Points(0) > white0) {
                g.winner = 0;
                g.points = Points(0) - white0;
            } else if (Points(1) > black0) {
                g.winner = 1;
                g.points = Points(1) - black0;
            }
        }
        // The scoring panel: closed before the next start.
        if (panelState != 0) ClickPoint(ActionPointerLeft, 12);
        return g;
    }

    // ---------------------------------------------------------------------
    // The replay
    // ---------------------------------------------------------------------

    struct Replayed {
        std::vector<GameRecord> games;
        std::vector<std::string> errors;  // "Log file error !" and the like
        bool endOfFile = false;
    };

    static bool AtGameToken() {
        const std::size_t at = static_cast<std::size_t>(replayCursor);
        return at < fileName.size() && fileName.compare(at, 4, "Game") == 0;
    }

    // One action of the replay and what it showed: a new roll starts a turn,
    // every action leaves the board of the turn shown last, a result closes
    // the game.
    static void Observe(Replayed& r, const std::function<void()>& action, const std::string& whiteName0) {
        const std::size_t texts0 = Shell().texts.size();
        const std::size_t panels0 = Shell().panels.size();
        action();
        GameRecord& g = r.games.back();
        for (const auto& t : TextsSince(texts0)) {
            if (t.text.rfind("To play :", 0) == 0) g.turns.push_back({sideToMove, rolledDie1, rolledDie2, {}});
            if (t.text == "Log file error !")
                r.errors.push_back("game " + std::to_string(r.games.size()) + ", after turn " +
                                   std::to_string(g.turns.size()) + ": Log file error !");
            if (t.text == "End of file !") r.endOfFile = true;
        }
        if (!g.turns.empty()) g.turns.back().after = CurrentBoard();
        for (std::size_t i = panels0; i < Shell().panels.size(); ++i) {
            const auto& p = Shell().panels[i];
            if (p.title != "game over") continue;
            // "# " + name + " -  " + "wins N point" (+ " ## and the match!") + "#"
            const std::size_t dash = p.text.find(" -  ");
            std::string name = p.text.substr(2, dash == std::string::npos ? 0 : dash - 2);
            while (!name.empty() && name.back() == ' ') name.pop_back();
            if (g.winner >= 0) r.errors.push_back("game " + std::to_string(r.games.size()) + ": a second result");
            g.winner = name == whiteName0 ? 0 : 1;
            const std::size_t wins = p.text.find("wins ");
            g.points = wins == std::string::npos ? 0 : static_cast<int>(LeadNumber(p.text, wins + 4));
            g.matchEnds = p.text.find("and the match") != std::string::npos;
        }
    }

    // Loads the log and steps through it to its end; at each game boundary the
    // next-game button starts the next game.
    static Replayed Replay(const std::string& log, const std::string& whiteName0 = "Player2") {
        Replayed r;
        Shell().Clear();
        fileName = log;
        playMode = -1;
        word mode = 0;
        ReplayMatchLog(mode);
        if (playMode != 1) {
            r.errors.push_back("the log was refused");
            return r;
        }
        r.games.emplace_back();
        Observe(r, [] {
            word flag = 1;
            ReplayMatchLog(flag);
        }, whiteName0);
        for (int i = 0; i < kMaxSteps && !r.endOfFile; ++i) {
            if (AtGameToken()) {
                r.games.emplace_back();
                Observe(r, [] {
                    pendingAction = ActionReplayNextGame;
                    word flag = 0;
                    ReplayMatchLog(flag);
                }, whiteName0);
                continue;
            }
            Observe(r, [] {
                pendingAction = ActionReplayStep;
                word flag = 0;
                ReplayMatchLog(flag);
            }, whiteName0);
        }
        // Close the replay: the board words return to a game's.
        pendingAction = ActionReplayClose;
        word flag = 0;
        ReplayMatchLog(flag);
        return r;
    }

    // The differences between the games played and the games replayed, one
    // line each (empty when they agree).
    static std::vector<std::string> Differences(const std::vector<GameRecord>& played, const Replayed& replayed) {
        std::vector<std::string> out = replayed.errors;
        if (played.size() != replayed.games.size())
            out.push_back("games played " + std::to_string(played.size()) + ", replayed " +
                          std::to_string(replayed.games.size()));
        for (std::size_t i = 0; i < played.size() && i < replayed.games.size(); ++i) {
            const GameRecord& p = played[i];
            const GameRecord& r = replayed.games[i];
            const std::string game = "game " + std::to_string(i + 1) + ": ";
            const std::size_t n = std::min(p.turns.size(), r.turns.size());
            for (std::size_t k = 0; k < n; ++k) {
                if (p.turns[k] == r.turns[k]) continue;
                std::ostringstream s;
                s << game << "turn " << k + 1 << " played " << p.turns[k] << ", replayed " << r.turns[k];
                out.push_back(s.str());
                break;
            }
            if (p.turns.size() != r.turns.size())
                out.push_back(game + "turns played " + std::to_string(p.turns.size()) + ", replayed " +
                              std::to_string(r.turns.size()));
            if (p.winner != r.winner || p.points != r.points || p.matchEnds != r.matchEnds) {
                auto who = [](int w) { return std::string(w == 0 ? "White" : w == 1 ? "Black" : "nobody"); };
                out.push_back(game + "played " + who(p.winner) + " wins " + std::to_string(p.points) +
                              (p.matchEnds ? " and the match" : "") + ", replayed " + who(r.winner) + " wins " +
                              std::to_string(r.points) + (r.matchEnds ? " and the match" : ""));
            }
        }
        return out;
    }
};

}  // namespace corvell::roundtrip
