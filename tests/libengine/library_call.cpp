/*
 * Builds backgammon boards in the mover's view, where positive cells are the mover's checkers
 * moving from 0 (his bar) toward 25 and negative cells are the opponent's, with cell 25 holding
 * the opponent's hit checkers. Call copies a White-view board into the 16-bit arrays OLD takes,
 * fills the step lists with markers, runs OLD and reads the board back. DrawAt, PickAt and
 * TimeForPick predict OLD's pick from a time of day. Rules judges the returned plays on its own:
 * Check compares the move count against MostMoves, which searches every order of the dice.
 */
#include "tests/libengine/library_call.h"

#include <algorithm>

namespace libtest {

// Fifteen a side, 2+5+3+5, and each opponent cell mirrors a mover's cell at 25 - p.
Board StartPosition() {
    Board b{};
    b[1] = 2;
    b[12] = 5;
    b[17] = 3;
    b[19] = 5;
    b[24] = -2;
    b[13] = -5;
    b[8] = -3;
    b[6] = -5;
    return b;
}

Board Turned(const Board& b) {
    Board t{};
    for (int p = 0; p <= 25; ++p) t[p] = -b[25 - p];
    return t;
}

Call::Call(int s, const Board& whiteView, int d1, int d2) : side(s), die1(d1), die2(d2) {
    for (int p = 0; p <= 25; ++p) board[p] = static_cast<std::int16_t>(whiteView[p]);
    // Cells 26..30 are outside the game board, so the marker shows whether OLD writes them.
    for (int p = 26; p <= 30; ++p) board[p] = kMarker;
    step1.fill(kMarker);
    step2.fill(kMarker);
    step3.fill(kMarker);
    step4.fill(kMarker);
}

void Call::Run() {
    OLD(&side, &chosen, &movesPerPlay, &die1, &die2, board.data(), step1.data(), step2.data(),
        step3.data(), step4.data());
}

Board Call::BoardBack() const {
    Board b{};
    for (int p = 0; p <= 25; ++p) b[p] = board[p];
    return b;
}

double DrawAt(double timeOfDay) {
    // A fresh generator on each call, so the draw depends only on the time of day.
    corvell::RandomGenerator g;
    g.Seed(timeOfDay);
    return g.Next();
}

int PickAt(double timeOfDay, int tiedPlays) {
    // For example, 6 tied plays and a draw of 0.95 give 4.75, which picks play 5.
    return corvell::ROUND(static_cast<corvell::ext>(tiedPlays - 1) * static_cast<corvell::ext>(DrawAt(timeOfDay)));
}

double TimeForPick(int tiedPlays, int want) {
    // Scans fourteen hours of whole milliseconds from 36000 s; -1 means no time in that span gives
    // the wanted pick.
    for (int ms = 0; ms < 14 * 3600 * 1000; ++ms) {
        const double t = 36000.0 + ms / 1000.0;
        if (PickAt(t, tiedPlays) == want) return t;
    }
    return -1.0;
}

bool Rules::LegalSingle(const Board& b, int from, int die) {
    if (from < 0 || from > 24 || die < 1 || die > 6 || b[from] <= 0) return false;
    if (b[0] > 0 && from != 0) return false;  // the bar first
    const int to = from + die;
    if (to <= 24) return b[to] >= -1;  // not onto two or more opponent checkers
    for (int p = 0; p <= 18; ++p)
        if (b[p] > 0) return false;  // bearing off only with every checker home
    if (to == 25) return true;
    for (int p = 19; p < from; ++p)
        if (b[p] > 0) return false;  // a larger number only from the rearmost point
    return true;
}

void Rules::Apply(Board& b, int from, int die) {
    b[from] -= 1;
    const int to = from + die;
    // A move to 25 or beyond bears the checker off, so it leaves the board.
    if (to > 24) return;
    // A lone opponent checker is hit: it joins cell 25 as one more negative, and the point becomes
    // the mover's.
    if (b[to] == -1) {
        b[to] = 0;
        b[25] -= 1;
    }
    b[to] += 1;
}

namespace {

// Returns the most moves the dice allow from b by trying each remaining die from every point and
// recursing on the rest.
int Most(const Board& b, std::vector<int> dice) {
    int best = 0;
    for (std::size_t k = 0; k < dice.size(); ++k) {
        // The dice are sorted, so an equal neighbour would give the same subtree and is skipped.
        if (k > 0 && dice[k] == dice[k - 1]) continue;
        for (int from = 0; from <= 24; ++from) {
            if (!Rules::LegalSingle(b, from, dice[k])) continue;
            Board n = b;
            Rules::Apply(n, from, dice[k]);
            std::vector<int> rest = dice;
            rest.erase(rest.begin() + static_cast<long>(k));
            best = std::max(best, 1 + Most(n, rest));
            // Stops as soon as every die is used, since no play can make more moves.
            if (best == static_cast<int>(dice.size()) + 0) return best;
        }
    }
    return best;
}

std::vector<int> Dice(int d1, int d2) {
    if (d1 == d2) return {d1, d1, d1, d1};
    return {std::min(d1, d2), std::max(d1, d2)};
}

}  // namespace

int Rules::MostMoves() const { return Most(b, Dice(die1, die2)); }

std::string Rules::Check(const std::array<int, 4>& codes) const {
    const int most = MostMoves();
    int n = 0;
    while (n < 4 && codes[n] != 0) ++n;
    for (int k = n; k < 4; ++k)
        if (codes[k] != 0) return "a move after an empty one";
    if (n != most) return "plays " + std::to_string(n) + " moves where " + std::to_string(most) + " can be played";
    std::vector<int> dice = Dice(die1, die2);
    Board w = b;
    for (int k = 0; k < n; ++k) {
        // A code is the point times ten plus the die: 176 moves from 17 with a 6, and 5 enters
        // from the bar with a 5.
        const int from = codes[k] / 10, die = codes[k] % 10;
        auto it = std::find(dice.begin(), dice.end(), die);
        if (it == dice.end()) return "move " + std::to_string(codes[k]) + " uses a die not rolled";
        dice.erase(it);
        if (!LegalSingle(w, from, die)) return "move " + std::to_string(codes[k]) + " is not legal there";
        Apply(w, from, die);
    }
    // If only one move is made from two different dice, that move must use the larger die whenever
    // the larger die can be played from the starting board.
    if (n == 1 && die1 != die2) {
        const int larger = std::max(die1, die2);
        bool largerPlayable = false;
        for (int from = 0; from <= 24; ++from) largerPlayable = largerPlayable || LegalSingle(b, from, larger);
        if (largerPlayable && codes[0] % 10 != larger) return "the larger die can be played";
    }
    return "";
}

}  // namespace libtest
