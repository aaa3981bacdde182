# A library whose class is registered for creation by name while it is loaded.
roroz_test_module(RzMfcClassMod SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/modules/classmod.cpp" LINKS RzMfc RzWin32)
add_dependencies(RzMfcTests RzMfcClassMod)
