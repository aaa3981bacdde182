# Tiny libraries for the loader and resource tests: one beside the test program (found by bare
# name), one in a folder of its own (loaded by path). Both export the same names.
roroz_test_module(RzModAlpha SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/modules/alpha.cpp" LINKS RzWin32 DEST .)
roroz_test_module(RzModBeta SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/modules/beta.cpp" LINKS RzWin32)
add_dependencies(RzWin32Tests RzModAlpha RzModBeta)
# One library of each edition of the user interface, and a second general one.
foreach(edition general client general2)
  string(REGEX REPLACE "[0-9]$" "" _claim "${edition}")
  roroz_test_module(RzModEdition_${edition} SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/modules/edition.cpp" LINKS RzWin32)
  target_compile_definitions(RzModEdition_${edition} PRIVATE RZ_TEST_EDITION="${_claim}"
                             RZ_TEST_NAME="RzModEdition_${edition}")
  add_dependencies(RzWin32Tests RzModEdition_${edition})
endforeach()
# A library with a compiled string table, opened as a data file by path (never loaded).
roroz_test_module(RzModData SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/modules/data/datafile.cpp" DEST datamods)
roroz_resources(RzModData "${CMAKE_CURRENT_SOURCE_DIR}/modules/data/RzModData.rzrc")
target_link_libraries(RzModData PRIVATE RzWin32)
add_dependencies(RzWin32Tests RzModData)
target_compile_definitions(RzWin32Tests PRIVATE "RZ_DATA_MODULE=\"$<TARGET_FILE:RzModData>\"")
