// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a fuzz target asserts about a result: a failed check aborts, which libFuzzer reports as a
// crash and the replay test as a failure.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
