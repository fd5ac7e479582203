// Linked into every fuzz target: the readers log each bad input they refuse, and a fuzz run
// feeds them millions, so the log is quiet there. Sanitizer and libFuzzer reports do not go
// through the log and still print. TS_FUZZ_LOG=1 keeps the log, to see why one input is
// refused.
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* keep = std::getenv("TS_FUZZ_LOG");
    eng::Log::setQuiet(!(keep && std::strcmp(keep, "1") == 0));
    return 0;
}
