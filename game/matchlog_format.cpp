// The match-log formats: recognition of the three dialects a log is written in
// (the program's own numbered two-column log, the board-line log and the game
// server's log), the conversion of a whole log into the replay script (one string
// of tokens each followed by "@"), and the reading and checking of a turn's
// moves. No file, window or game routine is used here, so that the fuzz build
// compiles these alone.
//
// A log is outside input. Every position taken from a line stays within the
// line, a repeated move is copied at most as often as a turn can hold it, and a
// script that grows past what the replay's 16-bit positions can address is kept
// no longer than that: the log is refused unless a later line starts the script
// anew, and reading stops once no later line can.
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>
#include <string>

#include "engine/numbers.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/matchlog.h"
#include "game/words.h"

namespace corvell {

namespace {

constexpr std::size_t npos = std::string::npos;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string LTrim(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

std::string Trim(const std::string& s) {
    std::string t = LTrim(s);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != npos; }

bool StartsWith(const std::string& s, const char* part) { return s.rfind(part, 0) == 0; }

// The text of s from position pos on, empty past the end.
std::string From(const std::string& s, std::size_t pos) { return pos < s.size() ? s.substr(pos) : std::string(); }

// At most n characters of s from position pos, empty past the end.
std::string Part(const std::string& s, std::size_t pos, std::size_t n) {
    return pos < s.size() ? s.substr(pos, n) : std::string();
}

// A number of a line stored into a word: half to even, -32768 out of range.
word WordAt(const std::string& s, std::size_t pos) { return static_cast<word>(ROUND(LeadNumber(s, pos))); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What separates the items of a turn.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The next word of s from pos on, the blanks before it passed over; pos is
// left at its end. "" when only blanks are left.
std::string NextWord(const std::string& s, std::size_t& pos) {
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < s.size() && !IsBlank(s[pos])) ++pos;
    return s.substr(start, pos - start);
}

// Whether s holds word, in any case, at position pos.
bool HoldsAnyCase(const std::string& s, std::size_t pos, const char* word) {
    return Lower(Part(s, pos, std::char_traits<char>::length(word))) == word;
}

// The digits of s from position pos on: how many there are, and their value
// in value. The value stops growing at 9999, far above any point, so that a
// long run of digits stays a number no point matches.
std::size_t ReadDigits(const std::string& s, std::size_t pos, int& value) {
    value = 0;
    std::size_t n = 0;
    while (pos + n < s.size() && IsDigit(s[pos + n])) {
        value = value > 999 ? 9999 : value * 10 + (s[pos + n] - '0');
        ++n;
    }
    return n;
}

// No line of a log the replay can use comes near this length; the rest of a
// longer line is passed over, so that a file without line ends cannot fill the
// memory.
constexpr std::size_t kMaxLineLength = 64 * 1024;

// One line of the file without its line end; false at the end of the file.
bool NextLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) return false;
    bool any = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) break;
        any = true;
        if (c == '\n') break;
        if (line.size() < kMaxLineLength) line += static_cast<char>(c);
    }
    if (!any) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// The script being built: emitting a token appends it and the separator.
class Script {
public:
    void Emit(const std::string& token) {
        text_ += token;
        text_ += kScriptSeparator;
    }
    void Append(const std::string& s) { text_ += s; }
    std::string& text() { return text_; }
    // Whether the script, with pending characters still to come, is longer
    // than the replay can address.
    bool TooLong(std::size_t pending = 0) const { return text_.size() + pending > kMaxScriptLength; }
    // A script that is too long is kept at one character over the limit: what
    // it holds no longer matters, only that it is neither empty nor "XXX" (the
    // board-line log's mark) until a line starts it anew.
    void KeepTooLong() {
        if (text_.size() > kMaxScriptLength + 1) text_.resize(kMaxScriptLength + 1);
    }

private:
    std::string text_;
};

// ---------------------------------------------------------------------------
// The program's own log: numbered lines, White's turn left, Black's turn from
// column 34.
// ---------------------------------------------------------------------------

std::string WithoutColons(const std::string& s) {
    std::string kept;
    for (char c : s)
        if (c != ':') kept += c;
    return kept;
}

// Where Black's turn starts in a move line whose White turn fills its column:
// npos when it does not, the line's length when no Black turn follows. A White turn of 33
// characters or more is written whole, then one space and Black's turn; older
// logs cut it at 33 characters with Black's dice right behind. Black's turn is
// the first word from column 34 on that is not a checker move ("42:",
// "Doubles"): every move item of White's holds a "/".
std::size_t BlackTurnAfterFullColumn(const std::string& line) {
    constexpr std::size_t kBlackColumn = 33;
    if (line.size() <= kBlackColumn || line[kBlackColumn - 1] == ' ') return npos;
    const auto digit = [&](std::size_t i) { return i < line.size() && line[i] >= '0' && line[i] <= '9'; };
    if (digit(kBlackColumn) && digit(kBlackColumn + 1) && kBlackColumn + 2 < line.size() &&
        line[kBlackColumn + 2] == ':') {
        return kBlackColumn;
    }
    for (std::size_t s = kBlackColumn; s < line.size(); ++s) {
        if (line[s] == ' ' || line[s - 1] != ' ') continue;
        const std::size_t end = line.find(' ', s);
        if (line.substr(s, end == npos ? npos : end - s).find('/') == npos) return s;
    }
    return line.size();
}

void NumberedMoveLine(Script& script, std::string line) {
    if (Contains(Lower(line), "point match")) {
        script.text().clear();
        script.Emit(NumText(WordAt(line, 0)));
        line.clear();
    }
    if (line.size() <= 3) return;

    if (LeadNumber(line, 0) > 0) {
        // The move number, when the left column holds a turn.
        const std::size_t bracket = Part(line, 0, 4).find(')');
        const std::size_t k = bracket == npos ? 0 : bracket + 1;
        if (k > 0 && LeadNumber(line, k) > 0) script.Emit(line.substr(1, k - 1));
        const std::size_t black = Contains(Lower(line), "wins ") ? npos : BlackTurnAfterFullColumn(line);
        if (k > 0 && black != npos) {
            script.Emit(Trim(WithoutColons(line.substr(k, black - k))));
            const std::string right = Trim(WithoutColons(From(line, black)));
            if (!right.empty()) script.Emit(right);
            return;
        }
        line = WithoutColons(From(line, k));
        // An empty left column: the second player moved first.
        if (StartsWith(line, "     ")) line = std::string("next") + kScriptSeparator + LTrim(line);
    }

    if (line.size() < 30 || Contains(line, "next")) {
        script.Emit(LTrim(line));
    } else if (Contains(Lower(line), "wins ")) {
        script.Emit(line);
    } else {
        script.Emit(Trim(Part(line, 0, 28)));
        const std::string right = Trim(From(line, 28));
        if (!right.empty()) script.Emit(right);
    }
}

// ---------------------------------------------------------------------------
// The board-line log: score lines, "board:" lines, "X:" and "O:" turn lines.
// ---------------------------------------------------------------------------

struct BoardLineState {
    bool matchEnded = false;  // " and the match" remembered
    word gameCounter = 0;
    word moveCounter = 0;
};

// Reads the 24 points of a "board:" line into workArray cells 1..24 and answers
// whether the position is symmetric (the standard start is).
bool ReadBoardLine(const std::string& line, const std::string& lower) {
    std::size_t pos = lower.find("board:") + 6;
    for (int i = 1; i <= 24; ++i) {
        if (line.empty() || pos >= line.size() - 1) break;
        workArray[i] = WordAt(line, pos);
        const std::size_t comma = line.find(',', pos);
        pos = comma == npos ? 0 : comma + 1;
    }
    for (int i = 1; i <= 12; ++i) {
        if (workArray[i] + workArray[25 - i] != 0) return false;
    }
    return true;
}

void ScoreLine(Script& script, BoardLineState& st, const std::string& line, const std::string& lower) {
    const std::size_t dash = line.find('-');
    const std::size_t before = dash == npos || dash < 2 ? 0 : dash - 2;
    const std::size_t after = dash == npos ? 0 : dash + 1;
    word a = WordAt(line, before);
    word b = WordAt(line, after);
    const word previousA = replayWhiteScore;
    const word previousB = replayBlackScore;

    if (script.text().empty()) {
        // The match header.
        const std::size_t in_a = lower.find(" in a ");
        script.Emit(NumText(WordAt(line, in_a == npos ? line.size() : in_a + 6)));
        st.gameCounter = 0;
    } else {
        // The end of a game: the points are the growth of the winner's score.
        if (Contains(lower, "wins")) {
            std::swap(a, b);
            st.matchEnded = true;
        }
        word points;
        if (b == previousB) {
            script.Append(std::string(24, ' '));
            points = static_cast<word>(a - previousA);
        } else {
            points = static_cast<word>(b - previousB);
        }
        script.Emit("wins" + NumText(points) + " points" + (st.matchEnded ? " and the match" : ""));
    }

    st.gameCounter = static_cast<word>(st.gameCounter + 1);
    st.moveCounter = 0;
    cubeValue = 1;
    if (!st.matchEnded) script.Emit("Game" + NumText(st.gameCounter));
    replayWhiteScore = a;
    replayBlackScore = b;
}

void PlayersLine(Script& script, const std::string& line, const std::string& lower) {
    const std::size_t is_x = lower.find(" is x ");
    const std::string x = Trim(line.substr(0, is_x));
    std::string o;
    const std::size_t dash = line.find(" - ");
    if (dash != npos) {
        o = LTrim(line.substr(dash + 3));
        o = o.substr(0, o.find(' '));
    }
    blackName = x;
    whiteName = o;
    script.Emit(o + " :" + NumText(replayBlackScore));
    script.Emit(x + " :" + NumText(replayWhiteScore));
}

// A point of a board-line turn item: 1..24, written in digits; 0 when the
// text is none.
int BoardLinePoint(const std::string& text) {
    int value = 0;
    if (text.empty() || ReadDigits(text, 0, value) != text.size() || value > 24) return 0;
    return value;
}

// One checker move of a board-line turn as the line writes it: a point or
// "bar", "-", then a point with an optional hit mark "*", or "off" (any case).
// The points are in the line's own numbering, "bar" and "off" as the mover's
// (the X player's bar is 0, its bear-off 25). false for any other item.
bool ReadBoardLineItem(const std::string& item, bool xPlayer, word& from, word& to) {
    const std::size_t dash = item.find('-');
    if (dash == npos) return false;
    const std::string source = Lower(item.substr(0, dash));
    std::string target = Lower(item.substr(dash + 1));
    if (source == "bar") {
        from = xPlayer ? 0 : 25;
    } else {
        from = static_cast<word>(BoardLinePoint(source));
        if (from == 0) return false;
    }
    if (target == "off") {
        to = xPlayer ? 25 : 0;
        return source != "bar";
    }
    if (!target.empty() && target.back() == '*') target.pop_back();
    to = static_cast<word>(BoardLinePoint(target));
    return to != 0;
}

void TurnLine(Script& script, BoardLineState& st, const std::string& line, const std::string& lower) {
    const bool xPlayer = Contains(lower, "x:");
    if (st.moveCounter >= 0) {
        st.moveCounter = static_cast<word>(st.moveCounter + 1);
        script.Emit(NumText(st.moveCounter) + ")");
        if (st.moveCounter == 1 && xPlayer) script.Emit("next");
    }
    st.moveCounter = static_cast<word>(-st.moveCounter);
    // A script that is too long only waits for a line that drops it: the
    // turn's token would be lost with it.
    if (script.TooLong()) return;

    const std::size_t dice = line.find(": (") + 3;
    std::string token = Part(line, dice, 1) + Part(line, dice + 2, 1);
    // The items after the dice; a word without a "-" is no checker move.
    std::size_t pos = dice + 3;
    if (pos < line.size() && line[pos] == ')') ++pos;
    while (pos < line.size()) {
        const std::string item = NextWord(line, pos);
        if (item.find('-') == npos) continue;
        word from = 0;
        word to = 0;
        if (!ReadBoardLineItem(item, xPlayer, from, to)) {
            // A damaged item ends the turn as an item without points, which
            // the replay refuses like a move cut after its "/": the rest of
            // the turn is not played in part.
            token += " /";
            break;
        }
        if (from < to) {
            // A turn of the X player, numbered the other way.
            from = static_cast<word>(25 - from);
            to = static_cast<word>(25 - to);
        }
        token += NumText(from) + "/" + std::to_string(to);
    }
    script.Emit(token);
}

void BoardLineLine(Script& script, BoardLineState& st, const std::string& line) {
    const std::string lower = Lower(line);
    if (script.text() == "XXX") {
        if (Contains(lower, " wins")) script.text().clear();
        return;
    }
    if (Contains(lower, "board:")) {
        if (!ReadBoardLine(line, lower)) script.text() = "XXX";
    } else if (Contains(lower, " point match")) {
        ScoreLine(script, st, line, lower);
    } else if (Contains(lower, " is x ")) {
        PlayersLine(script, line, lower);
    } else if (Contains(line, ": (")) {
        TurnLine(script, st, line, lower);
    } else if (Contains(lower, " double")) {
        cubeValue = static_cast<word>(2 * cubeValue);
        script.Emit("Doubles =>" + NumText(cubeValue));
    } else if (Contains(lower, " accept")) {
        script.Emit("Takes");
    } else if (Contains(lower, " reject")) {
        script.Emit("Drops");
    }
}

// ---------------------------------------------------------------------------
// The game server's log: "Game n" lines with the score, TAB lines with the turns
// and cube actions, and the result lines.
// ---------------------------------------------------------------------------

struct ServerState {
    std::string previous;
    std::string firstName;
    std::string secondName;
    word moveCounter = 0;
};

// A turn line's moves: hit marks and commas dropped, "bar" and "off" read as 25
// and 0, and "(n)" repeating the last move until the turn holds n of it.
// Answers false when the script would grow too long.
bool CopyServerMoves(const Script& script, std::string& token, const std::string& line, std::size_t colon) {
    for (std::size_t i = colon + 1; i < line.size(); ++i) {
        const char c = line[i];
        const char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == ',' || c == '*') continue;
        if (lc == 'b') {
            token += "25";
        } else if (lc == 'o') {
            token += "0";
        } else if (c == '(') {
            std::size_t d = i + 1;
            while (d < line.size() && (line[d] == ' ' || line[d] == '\t')) ++d;
            if (d >= line.size() || !std::isdigit(static_cast<unsigned char>(line[d]))) break;
            word n = WordAt(line, i + 1);
            // A turn holds a checker move at most four times.
            if (n > 4) n = 4;
            const std::size_t space = token.rfind(' ');
            const std::string last = space == npos ? std::string() : token.substr(space);
            for (int copy = 1; copy < n; ++copy) token += last;
            i += 2;
        } else {
            token += c;
        }
        if (script.TooLong(token.size())) return false;
    }
    return true;
}

bool ServerLine(Script& script, ServerState& st, const std::string& line) {
    if (line == st.previous) return true;
    const std::string lower = Lower(line);

    const std::size_t vs = line.find(" vs. ");
    if (vs != npos) {
        st.firstName = Trim(line.substr(0, vs));
        st.secondName = Trim(line.substr(vs + 5));
        blackName = st.firstName;
        whiteName = st.secondName;
    }
    if (StartsWith(lower, "match length:")) replayText = NumText(WordAt(line, 13));

    if (StartsWith(lower, "game ")) {
        const word n = WordAt(line, 4);
        script.Append(replayText);
        script.Append(std::string(1, kScriptSeparator));
        script.Emit("Game" + NumText(n));
        st.moveCounter = 0;
        const std::size_t dash = line.find('-');
        const std::size_t before = dash == npos || dash < 3 ? 0 : dash - 3;
        const std::size_t after = dash == npos ? 0 : dash + 1;
        script.Emit(st.firstName + " :" + NumText(WordAt(line, before)));
        script.Emit(st.secondName + " :" + NumText(WordAt(line, after)));
    } else if (Contains(lower, "wins")) {
        if (Contains(lower, "match")) {
            if (!script.text().empty()) script.text().pop_back();
            script.Append(" and the match.");
        } else {
            if (Contains(lower, Lower(st.secondName).c_str())) script.Append(std::string(24, ' '));
            script.Append(line.substr(lower.find("wins")));
        }
    } else if (Contains(line, "\t")) {
        const std::size_t colon = line.find(':');
        if (colon != npos && (Contains(line, "/") || Contains(line, "-"))) {
            const word number = WordAt(line, 0);
            if (number > st.moveCounter) {
                st.moveCounter = number;
                script.Emit(NumText(number) + ")");
            }
            std::string token = line.substr(colon < 2 ? 0 : colon - 2, colon < 2 ? colon : 2);
            if (Contains(line, "/") && !CopyServerMoves(script, token, line, colon)) return false;
            script.Emit(token);
            replayText.clear();
        } else if (Contains(lower, "double")) {
            const std::size_t to = line.find(" to ");
            if (to != npos) script.Emit("Doubles =>" + Part(line, to + 4, 2));
        } else if (Contains(lower, "accept")) {
            script.Emit("Takes");
        } else if (Contains(lower, "reject")) {
            script.Emit("Drops");
        }
    }

    st.previous = line;
    return true;
}

// ---------------------------------------------------------------------------
// The legality of a turn's moves
// ---------------------------------------------------------------------------

// A position seen from the mover: mine[p] its checkers on its own point p (25
// its bar), theirs[p] the opponent's checkers there.
struct MoverView {
    int mine[26];
    int theirs[26];
};

MoverView ViewFor(int side, const int (&b)[26]) {
    MoverView v{};
    for (int p = 0; p <= 25; ++p) {
        // White's own point p is cell 25 - p (its bar, 25, is cell 0); Black's
        // own numbering is the board's (its bar is cell 25).
        const int count = side == 0 ? b[25 - p] : -b[p];
        v.mine[p] = count > 0 ? count : 0;
        v.theirs[p] = count < 0 ? -count : 0;
    }
    return v;
}

// One checker of the mover from its point p by die d, when the rules allow it.
// A hit needs no bookkeeping here: the point it empties blocked nothing before.
bool LegalStep(MoverView& v, int p, int d) {
    if (p < 1 || p > 25 || v.mine[p] < 1) return false;
    // While a checker is on the bar, no other checker moves.
    if (p != 25 && v.mine[25] > 0) return false;
    const int q = p - d;
    if (q >= 1) {
        if (v.theirs[q] >= 2) return false;
        v.mine[p] -= 1;
        v.mine[q] += 1;
        return true;
    }
    // Bearing off: every checker in the home board, and a die larger than
    // needed only from the rearmost point.
    for (int i = 7; i <= 25; ++i) {
        if (v.mine[i] > 0) return false;
    }
    if (q < 0) {
        for (int i = p + 1; i <= 6; ++i) {
            if (v.mine[i] > 0) return false;
        }
    }
    v.mine[p] -= 1;
    return true;
}

// The moves of one turn and the dice of its roll.
struct LegalPlay {
    const std::vector<LogMove>* moves = nullptr;
    int dice[4] = {};
    int count = 0;
};

// Whether the single steps of the moves can be made in some order with the
// dice not in used, each a legal step: at[i] is where move i's checker stands
// (its from-point before the first step, 0 once borne off). A move never passes
// its to-point, and only a bear-off may overshoot. The steps of different moves
// may interleave: the program's own log prints the moves of a turn rearmost
// first, and one checker's steps as one move, so a turn that was legal can be
// written as "18/0 10/4" for 6-6 (the checker on 10 came home first).
bool StepsFit(const LegalPlay& play, int (&at)[4], const MoverView& v, unsigned used) {
    const std::vector<LogMove>& moves = *play.moves;
    bool finished = true;
    for (std::size_t i = 0; i < moves.size(); ++i) finished = finished && at[i] == moves[i].to;
    if (finished) return true;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const LogMove& m = moves[i];
        if (at[i] == m.to) continue;
        for (int k = 0; k < play.count; ++k) {
            if ((used & (1u << k)) != 0) continue;
            const int d = play.dice[k];
            // Equal dice give the same steps: the first unused one stands for all.
            bool tried = false;
            for (int e = 0; e < k; ++e) tried = tried || ((used & (1u << e)) == 0 && play.dice[e] == d);
            if (tried) continue;
            const int q = at[i] - d;
            if (m.to > 0 && q < m.to) continue;
            MoverView next = v;
            if (!LegalStep(next, at[i], d)) continue;
            const int from = at[i];
            at[i] = q < 1 ? 0 : q;
            if (StepsFit(play, at, next, used | (1u << k))) return true;
            at[i] = from;
        }
    }
    return false;
}

// Whether the moves can be made in the order written, each in one go as the
// replay makes them: every from-point holds a checker of the mover when its
// move comes, and no to-point is held by two or more of the opponent's
// checkers.
bool MovesInOrder(const std::vector<LogMove>& moves, MoverView v) {
    for (const LogMove& m : moves) {
        if (v.mine[m.from] < 1) return false;
        v.mine[m.from] -= 1;
        if (m.to == 0) continue;
        if (v.theirs[m.to] >= 2) return false;
        v.mine[m.to] += 1;
    }
    return true;
}

// One checker move of a turn token: from-point "/" to-point, with an optional
// hit mark "*" after it. The server's log spells the bar "25ar" and a bear-off
// "0ff" (its "bar" and "off" read with a number for the first letter). Any
// other item is incomplete: a point missing before or after the "/" (a log
// cut in the middle of a move), a mark or sign before the from-point, a count
// after the move, a from-point of 0.
std::optional<LogMove> ReadLogItem(const std::string& item) {
    LogMove move;
    std::size_t pos = ReadDigits(item, 0, move.from);
    if (pos == 0 || move.from < 1) return std::nullopt;
    if (item.compare(0, pos, "25") == 0 && HoldsAnyCase(item, pos, "ar")) pos += 2;
    if (pos >= item.size() || item[pos] != '/') return std::nullopt;
    const std::size_t to = pos + 1;
    const std::size_t digits = ReadDigits(item, to, move.to);
    if (digits == 0) return std::nullopt;
    pos = to + digits;
    if (item.compare(to, digits, "0") == 0 && HoldsAnyCase(item, pos, "ff")) pos += 2;
    if (pos < item.size() && item[pos] == '*') ++pos;
    if (pos != item.size()) return std::nullopt;
    return move;
}

}  // namespace

double LeadNumber(const std::string& text, std::size_t pos) {
    std::size_t i = pos;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += c;
    }
    if (!digits) return 0;
    // The same under every locale: the decimal point is always ".".
    if (number[0] == '+') number.erase(0, 1);
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

int RecogniseLogDialect(std::istream& in) {
    int counter = 0;
    std::string line;
    while (counter < 7 && NextLine(in, line)) {
        const std::string lower = Lower(line);
        counter += 1;
        if (StartsWith(lower, "cube:") && Contains(lower, "owner:")) counter = BoardLineDialect;
        const std::size_t bracket = lower.find(") ");
        if (LeadNumber(lower, 0) > 0 && bracket != npos) {
            const double dice = LeadNumber(lower, bracket + 2);
            if (dice >= 1 && dice <= 66) counter = NumberedMoveDialect;
        }
        if (lower == "gamesgrid games server") counter = ServerDialect;
    }
    return counter;
}

std::optional<std::string> ConvertMatchLog(int dialect, std::istream& in) {
    // Each conversion starts from no score line and no match length read.
    replayWhiteScore = 0;
    replayBlackScore = 0;
    replayText.clear();
    Script script;
    BoardLineState boardLine;
    ServerState server;
    std::string line;
    while (NextLine(in, line)) {
        if (dialect == NumberedMoveDialect) {
            // A script that is too long changes only at a match header, which
            // starts it anew; every other line would only add to it.
            if (!script.TooLong() || Contains(Lower(line), "point match")) NumberedMoveLine(script, line);
        } else if (dialect == BoardLineDialect) {
            // Every line runs: the names, scores, cube value and move counter
            // it sets carry over when a game from another position drops the
            // script.
            BoardLineLine(script, boardLine, line);
        } else if (dialect == ServerDialect) {
            if (!ServerLine(script, server, line)) return std::nullopt;
        }
        if (script.TooLong()) {
            // The server's script never shrinks: the log is refused without
            // reading on.
            if (dialect == ServerDialect) return std::nullopt;
            script.KeepTooLong();
        }
    }
    // A result text of the server's log still open at the end of the file
    // becomes a token.
    if (dialect == ServerDialect && !script.text().empty() && script.text().back() != kScriptSeparator) {
        script.Append(std::string(1, kScriptSeparator));
    }
    if (script.TooLong()) return std::nullopt;
    return script.text();
}

std::optional<std::vector<LogMove>> ParseLogMoves(const std::string& moves) {
    std::vector<LogMove> list;
    std::size_t pos = 0;
    for (;;) {
        const std::string item = NextWord(moves, pos);
        if (item.empty()) break;
        if (item.find('/') != npos) {
            // Every item with a "/" is a checker move, and only the forms the
            // logs write are read: a damaged one would leave the rest of the
            // turn unplayed.
            const auto move = ReadLogItem(item);
            if (!move) return std::nullopt;
            list.push_back(*move);
        } else if (LeadNumber(item) > 0) {
            // A point without its "/": the log was cut in the middle of a move.
            return std::nullopt;
        } else {
            // A word that is no move ends the moves.
            break;
        }
    }
    return list;
}

bool LogMovesFit(const std::vector<LogMove>& moves, int side, int die1, int die2, const int (&b)[26]) {
    if (die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) return false;
    LegalPlay play;
    play.moves = &moves;
    play.count = die1 == die2 ? 4 : 2;
    for (int k = 0; k < play.count; ++k) play.dice[k] = k % 2 == 0 ? die1 : die2;
    if (moves.size() > static_cast<std::size_t>(play.count)) return false;
    for (const LogMove& m : moves) {
        if (m.from < 1 || m.from > 25 || m.to < 0 || m.to >= m.from) return false;
    }
    const MoverView view = ViewFor(side, b);
    if (!MovesInOrder(moves, view)) return false;
    int at[4] = {};
    for (std::size_t i = 0; i < moves.size(); ++i) at[i] = moves[i].from;
    return StepsFit(play, at, view, 0);
}

}  // namespace corvell
