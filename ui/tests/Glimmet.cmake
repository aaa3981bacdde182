# The viewer's stand-in, beside the test program; the tests put it into the "Viewer" folder of an
# application folder of their own.
add_executable(Glimmet "${CMAKE_CURRENT_LIST_DIR}/modules/Glimmet.cpp")
roroz_apply_common(Glimmet)
set_target_properties(Glimmet PROPERTIES RUNTIME_OUTPUT_DIRECTORY "$<TARGET_FILE_DIR:TarrowTests>")
add_dependencies(TarrowTests Glimmet)
