# Tiny libraries for the loader and resource tests: one beside the test program (found by bare
# name), one in a folder of its own (loaded by path). Both export the same names.
roroz_test_module(RzModAlpha SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/modules/alpha.cpp" LINKS RzWin32 DEST .)
roroz_test_module(RzModBeta SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/modules/beta.cpp" LINKS RzWin32)
add_dependencies(RzWin32Tests RzModAlpha RzModBeta)
