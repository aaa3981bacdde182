// Test libraries of the two editions, one source built twice (RZ_TEST_EDITION, RZ_TEST_NAME).
#include <win32/module.h>

RZ_LIBRARY_TRACE(RZ_TEST_NAME)
RZ_LIBRARY_EDITION(RZ_TEST_EDITION)

extern "C" const char* rzEdition() { return RZ_TEST_EDITION; }
