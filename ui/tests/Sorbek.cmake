# The spreadsheet helper's stand-in, beside the test program (no helper ships with the product).
add_executable(${P}Sorbek "${CMAKE_CURRENT_LIST_DIR}/modules/Sorbek.cpp")
roroz_apply_common(${P}Sorbek)
set_target_properties(${P}Sorbek PROPERTIES OUTPUT_NAME Sorbek RUNTIME_OUTPUT_DIRECTORY "$<TARGET_FILE_DIR:${P}TarrowTests>")
add_dependencies(${P}TarrowTests ${P}Sorbek)
