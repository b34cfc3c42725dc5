#pragma once

#include <cstdio>
#include <cstdlib>

// What a reader promises, checked on every input: a broken promise ends the run as
// a crash, so that libFuzzer keeps the input that broke it.
#define EXIGER(condition)                                                                                              \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                              \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
