# The viewer's stand-in, beside the test program; the tests put it into the "Viewer" folder of an
# application folder of their own.
add_executable(${P}Glimmet "${CMAKE_CURRENT_LIST_DIR}/modules/Glimmet.cpp")
roroz_apply_common(${P}Glimmet)
set_target_properties(${P}Glimmet PROPERTIES OUTPUT_NAME Glimmet RUNTIME_OUTPUT_DIRECTORY "$<TARGET_FILE_DIR:${P}TarrowTests>")
add_dependencies(${P}TarrowTests ${P}Glimmet)
