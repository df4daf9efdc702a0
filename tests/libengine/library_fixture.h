// A small fixture for tests of the library's routines on its own words: it creates
// the library's arrays, clears the boards, the candidate lists and the work array,
// and sets the two boards from mover's-view cells 0..25.
#pragma once

#include <gtest/gtest.h>

#include "libengine/engine.h"
#include "tests/libengine/library_call.h"

namespace libtest {

class LibraryWords : public ::testing::Test {
protected:
    void SetUp() override {
        tessaron::DimensionModuleArrays();
        for (int p = 0; p <= 30; ++p) {
            tessaron::board[p] = 0;
            tessaron::workBoard[p] = 0;
        }
        tessaron::moveStep1.clear(0, 800);
        tessaron::moveStep2.clear(0, 800);
        tessaron::moveStep3.clear(0, 800);
        tessaron::moveStep4.clear(0, 800);
        tessaron::workArray.clear(0, 900);
        tessaron::rollTable.clear(0, 800);
        tessaron::scratchBoard.clear(0, 800);
        tessaron::hitRollCount = 0;
        tessaron::lastCandidate = 0;
        tessaron::evalPath = tessaron::EvalPathCode::None;
    }

    // `board` (the start of the turn), mover's view.
    static void SetBefore(const Board& b) {
        for (int p = 0; p <= 25; ++p) tessaron::board[p] = static_cast<tessaron::word>(b[p]);
    }
    // `workBoard` (after the candidate), mover's view.
    static void SetAfter(const Board& w) {
        for (int p = 0; p <= 25; ++p) tessaron::workBoard[p] = static_cast<tessaron::word>(w[p]);
    }
    // Both boards the same: a candidate that changes nothing.
    static void SetBoth(const Board& b) {
        SetBefore(b);
        SetAfter(b);
    }
};

}  // namespace libtest
