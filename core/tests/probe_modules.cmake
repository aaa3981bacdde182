# A tiny library for the core tests: managers whose code lives outside the test program, and
# a string table of its own.
roroz_test_module(BrumeProbe SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/modules/BrumeProbe.cpp" LINKS Brume)
add_dependencies(BrumeTests BrumeProbe)
