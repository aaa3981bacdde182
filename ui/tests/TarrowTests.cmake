# The test program's own resources (a second module's menu templates and strings), and the tiny
# extension of the start-up tests: frame-bar factories and a default controller that records.
roroz_resources(TarrowTests "${CMAKE_CURRENT_LIST_DIR}/res/TarrowTests.rzrc")
roroz_test_module(TarrowStartExt SOURCES "${CMAKE_CURRENT_LIST_DIR}/modules/StartExtension.cpp" LINKS Fennix Brume RzMfc)
set_target_properties(TarrowStartExt PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN:$ORIGIN/..")
add_dependencies(TarrowTests TarrowStartExt Ombrel Garnox Fennix Moldo RzDisplayGtk)
