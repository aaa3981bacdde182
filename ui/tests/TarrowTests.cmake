# The test program's own resources (a second module's menu templates and strings), and the tiny
# extension of the start-up tests: frame-bar factories and a default controller that records.
roroz_resources(${P}TarrowTests "${CMAKE_CURRENT_LIST_DIR}/res/TarrowTests.rzrc")
roroz_test_module(${P}TarrowStartExt SOURCES "${CMAKE_CURRENT_LIST_DIR}/modules/StartExtension.cpp"
                  LINKS ${P}Tarrow Fennix Brume RzMfc)
set_target_properties(${P}TarrowStartExt PROPERTIES OUTPUT_NAME TarrowStartExt BUILD_WITH_INSTALL_RPATH ON
                      INSTALL_RPATH "$ORIGIN:$ORIGIN/..")
# The conversion manager of the shell's end test on screen: converting while a file exists.
roroz_test_module(${P}TarrowFakeConvert SOURCES "${CMAKE_CURRENT_LIST_DIR}/modules/FakeConvert.cpp"
                  LINKS Moldo Garnox Brume RzWin32)
set_target_properties(${P}TarrowFakeConvert PROPERTIES OUTPUT_NAME TarrowFakeConvert BUILD_WITH_INSTALL_RPATH ON
                      INSTALL_RPATH "$ORIGIN:$ORIGIN/..")
# The script of the shipped shell's headless run: it answers the dialogs and reports the frame.
roroz_test_module(${P}TarrowRunScript SOURCES "${CMAKE_CURRENT_LIST_DIR}/modules/RunScript.cpp"
                  LINKS ${P}Tarrow Fennix Brume RzMfc RzOutBar)
set_target_properties(${P}TarrowRunScript PROPERTIES OUTPUT_NAME TarrowRunScript BUILD_WITH_INSTALL_RPATH ON
                      INSTALL_RPATH "$ORIGIN:$ORIGIN/..")
add_dependencies(${P}TarrowTests ${P}TarrowStartExt ${P}TarrowRunScript Ombrel Ombrel4001 Garnox Fennix Moldo RzDisplayGtk IK6COM IK6FILE)
# The imaging kit's header and the sample pictures; the kit itself is loaded from the
# application folder by the binding's test.
target_include_directories(${P}TarrowTests PRIVATE "${CMAKE_SOURCE_DIR}/platform/ikit/include")
target_link_libraries(${P}TarrowTests PRIVATE RzImageSamples IK6CTRL IK6COM RzPdfCtrl)
# the inspected tree's shared internal steps are tested on their own
target_include_directories(${P}TarrowTests PRIVATE "${CMAKE_SOURCE_DIR}/ui/observers/src")
target_link_libraries(${P}TarrowTests PRIVATE Sabrel)
# The markup program's stand-in, which the revision tests copy into an application folder of their own.
add_dependencies(${P}TarrowTests Rudkin)
target_compile_definitions(${P}TarrowTests PRIVATE "ROROZ_MARKUP_STUB=\"$<TARGET_FILE:Rudkin>\"")
