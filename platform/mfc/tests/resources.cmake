# The test program's dialog templates, compiled as a library's resources would be.
roroz_resources(RzMfcTests "${CMAKE_CURRENT_SOURCE_DIR}/res/RzMfcTests.rzrc")
