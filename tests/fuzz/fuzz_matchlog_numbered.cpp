// Fuzz target of the match-log reader for the program's own numbered two-column log: conversion of
// any input into the replay script, and the replay of that script.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_matchlog_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return corvell::fuzz::RunDialect(corvell::NumberedMoveDialect, data, size);
}
