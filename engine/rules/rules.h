// The phase rule sets and score combiners: each scores the candidate under
// evaluation into candidateScore and sets evalPath.
#pragma once

#include "engine/words.h"

namespace corvell {

// Look-ahead over the mover's 36 next rolls from the candidate position.
// Checkers borne off per roll (rollTable 11..66), bring-home marks (110..165) and
// the sums scoreTerm1..scoreTerm3.
void CountBearOffRolls();
// Checkers brought into the home board per roll (rollTable 11..66), sum in scoreTerm4.
void CountBearInRolls();

void CombineContactScore();   // evalPath 1..6
void ScoreTrapped();          // 21
void ScoreClosedBoard();      // 60
// Grades the mover's 21 distinct next rolls from the candidate position by how
// they play without breaking home points (0..50 each) and adds the grades to
// scoreTerm1. Uses rollTable cells 0..36 as a scratch board.
void RateClosedBoardRolls();
void ScorePrimeGame();        // 61
void ScoreLateContact();      // 95
void ScoreBearIn();           // 96
void ScoreBearOffContact();   // 97
void ScoreRace();             // 98
void ScoreBearOff();          // 99

// Whether the bear-off against contact skips its level ladder for the last
// checkers: some candidate of the turn leaves at most ten shots and the mover is
// not both short of 20 in the effective race (start position) and more than five
// checkers ahead before the move.
bool SkipsTheLevelLadder(int minShotsOfTurn, int effectiveRaceLeadBefore, int checkersAheadBefore);

// The value of the mover's back checkers after the candidate, for the late-contact
// rule set: the caller passes 0 in value and gets the value back in it.
void ScoreBackCheckers(word& value);

}  // namespace corvell
