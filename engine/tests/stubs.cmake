# The conversion worker's stand-in, as "Morphex" in this test program's application folder.
add_subdirectory(stubs)
add_dependencies(MoldoTests StubMorphex)
# The PDF check library's stand-ins: "Pagewarden" in this test program's app/EXTENSION, and a
# variant without its entry point in stubs/bare for the tests to put in place of it.
roroz_test_module(StubPagewarden SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/stubs/StubPagewarden.cpp" DEST app/EXTENSION LINKS RzWin32)
roroz_test_module(StubPagewardenBare SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/stubs/StubPagewarden.cpp" DEST stubs/bare LINKS RzWin32)
set_target_properties(StubPagewarden StubPagewardenBare PROPERTIES OUTPUT_NAME Pagewarden)
target_compile_definitions(StubPagewardenBare PRIVATE STUB_PAGEWARDEN_BARE)
add_dependencies(MoldoTests StubPagewarden StubPagewardenBare)
# The SXF access library's stand-ins, loaded by path: with CHKSXF at ordinal 1, and without it.
roroz_test_module(StubDraftlink SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/stubs/StubDraftlink.cpp" DEST stubs/draftlink LINKS RzWin32)
roroz_test_module(StubDraftlinkBare SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/stubs/StubDraftlink.cpp" DEST stubs/draftlink-bare LINKS RzWin32)
set_target_properties(StubDraftlink StubDraftlinkBare PROPERTIES OUTPUT_NAME Draftlink)
target_compile_definitions(StubDraftlinkBare PRIVATE STUB_DRAFTLINK_BARE)
add_dependencies(MoldoTests StubDraftlink StubDraftlinkBare)
