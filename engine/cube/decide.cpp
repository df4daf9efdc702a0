// The cube decision's frame: guards, analysis, the choice of rule block, the
// common tail of special, match-play and demo rules, the verification rollout
// and the mapping of the doubler's winning chance to the verdict.
#include "engine/cube/frame.h"

#include "engine/clock.h"
#include "engine/engine.h"
#include "game/words.h"
#include "platform/api.h"

namespace corvell {

namespace cube {

namespace {

void redoubleRule() {
    if (sideToMove == 0 && cubeOwner < 0 && myCheckers == 15 && demoTicks == 0) {
        winChance = 0;
        verifyFlag = 0;
        if (featEffectiveRaceLeadBefore < -40 || (B(0) > 0 && oppPrimeLow > 1)) verifyFlag = 99;
        if (featMyBack == 0 && oppPrimeLength > 5 && featMyBackPastPrime > featOppBackOutfield) verifyFlag = 0;
        if (featEffectiveRaceLeadBefore < -10) {
            if (oppPrimeLow == 1 && featOppBack == oppPrimeHigh) verifyFlag = 0;
            if (featMyBack > featOppBack) verifyFlag = 0;
        }
        if (myPrimeLength > 5 && featOppBack > myPrimeHigh) verifyFlag = 0;
        if (featOppBack == 25) {
            if (B(25) < -1 || oppEscapeChance < 20) verifyFlag = 0;
        }
    }
}

void matchPlayRules() {
    if (!(matchLength > 0)) return;
    if (featMyBack > featOppBack && raceLead < 8) verifyFlag = 99;
    if (sideToMove == 0) {
        if (whiteScore + cubeValue >= matchLength && blackScore + cubeValue < matchLength) {
            verifyFlag = 0;
            winChance = 100;
        }
        if (blackScore + cubeValue >= matchLength) {
            verifyFlag = 0;
            winChance = 0;
        }
    }
    if (sideToMove == 1) {
        if (whiteScore + cubeValue >= matchLength && featMyBack < featOppBack) {
            verifyFlag = 0;
            winChance = 0;
            cubeDecision = 2;
        }
    }
}

}  // namespace

void commonTail() {
    cubeDecision = 0;
    redoubleRule();
    if (playMode == 1) verifyFlag = 0;
    matchPlayRules();
    if (demoTicks > 0 && winChance > 60 && sideToMove == 0) verifyFlag = 99;
    if (cubeValue > 32) verifyFlag = 0;
}

namespace {

// The taker of the person's double has already won more than 40% of more than 36
// games: a clear take, no need to play on.
bool clearTake() {
    return sideToMove == 1 && rolloutTrialsDone > 36 && rolloutWins * (100.0L / rolloutTrialsDone) > 40;
}

}  // namespace

void verificationRollout() {
    if (!(verifyFlag == 99 && rolloutTrialsDone == 0 && myCheckers > 0 && oppCheckers > 0)) return;
    SetCursor(LoadCursor(IDC_WAIT));
    rolloutTrials = static_cast<word>(120 - 3 * (myCheckers + oppCheckers));
    if (rolloutTrials < 36) rolloutTrials = 36;
    // The deadline runs on the monotonic clock, as the rollout slice does, so that
    // a rollout started shortly before midnight still ends on time.
    rolloutDeadline = theClock().MonotonicSeconds() + 6;
    if (sideToMove == 1) {
        rolloutDeadline = rolloutDeadline + 4;
        if (rolloutTrials < 99) rolloutTrials = 99;
    }
    for (;;) {
        rolloutStep();
        if (clearTake()) break;
        if (rolloutTrialsDone == rolloutTrials) break;
        if (theClock().MonotonicSeconds() > rolloutDeadline && rolloutTrialsDone > 3) break;
    }
    if (rolloutTrialsDone < rolloutTrials) {
        rolloutTrials = static_cast<word>(rolloutTrialsDone + 1);
        rolloutStep();
    }
    SetCursor(LoadCursor(IDC_ARROW));
    winChance = static_cast<word>(ROUND(rolloutWins * (100.0L / rolloutTrials)));
    if (sideToMove == 1) winChance = static_cast<word>(100 - winChance);
    rolloutTrialsDone = 0;
    AnalysePosition();
    if (sideToMove == 0 && cubeOwner < 0 && myCheckers == 15 && matchLength == 0 && rolloutGammonWins > 0 &&
        winChance > 74) {
        winChance = 0;
    }
}

void mapToVerdict() {
    if (!(winChance > 60)) return;
    cubeDecision = 1;
    if (winChance < 72) cubeDecision = 2;
    if (matchLength > 0 && sideToMove == 1) {
        cubeDecision = 1;
        if (whiteScore + cubeValue >= matchLength && winChance < 100) cubeDecision = 2;
    }
    if (matchLength > 0 && sideToMove == 0) {
        if (winChance < 70 && featMyBack < featOppBack) cubeDecision = 0;
    }
}

}  // namespace cube

void DecideCube() {
    if (opponentHuman == 1 || cubeOff == 1) {
        cubeDecision = 0;
        return;
    }
    moveStep1[0] = 0;
    AnalysePosition();
    verifyFlag = 0;
    cubeOuterPoints = 0;
    for (int p = 13; p <= 18; ++p) {
        if (p < myPrimeLow && B(p) > 1) cubeOuterPoints = static_cast<word>(cubeOuterPoints + 1);
    }
    // Both situations read the doubler's lead in these two cells.
    if (sideToMove == 0) {
        featRaceLead = static_cast<word>(-featRaceLead);
        featEffectiveRaceLead = static_cast<word>(-featEffectiveRaceLead);
    }
    if (myBackBefore > oppBackBefore) {
        CubeRaceBlock();
    } else {
        CubeContactPrelude();
        if (sideToMove == 1) {
            CubePersonDoubleRules();
        } else if (skillLevel > 0) {
            CubeReducedRules();
        } else {
            CubeFullRuleBase();
        }
    }
    cube::commonTail();
    cube::verificationRollout();
    cube::mapToVerdict();
}

}  // namespace corvell
