// Results kept per candidate index with the exact inputs they came from.
//
// The search analyses and scores every candidate several times over (the passes
// of the pre-pass, then the main pass). A routine whose result depends only on
// words that stay the same between those calls keeps it here: one slot per
// candidate index (the index the search is applying, loopIndex), holding the
// inputs as they were read and the outputs as they were left. A later call uses
// the outputs only when every input is equal; otherwise it computes them anew and
// fills the slot again. Calls with no candidate index (outside the lists) always
// compute.
#pragma once

#include <memory>

namespace corvell {

template <class Inputs, class Outputs>
class CandidateMemo {
public:
    static constexpr int kSlots = 801;  // the candidate lists' size

    struct Slot {
        bool filled = false;
        Inputs in{};
        Outputs out{};
    };

    // The slot of candidate `index`, or nullptr when the index is outside the lists.
    Slot* slotFor(int index) {
        if (index < 0 || index >= kSlots) return nullptr;
        if (!slots_) slots_ = std::make_unique<Slot[]>(kSlots);
        return &slots_[index];
    }

    // The kept outputs when the slot holds exactly these inputs.
    static const Outputs* find(const Slot* slot, const Inputs& in) {
        return slot != nullptr && slot->filled && slot->in == in ? &slot->out : nullptr;
    }

private:
    std::unique_ptr<Slot[]> slots_;
};

}  // namespace corvell
