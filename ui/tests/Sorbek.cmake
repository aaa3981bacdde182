# The spreadsheet helper's stand-in, beside the test program (no helper ships with the product).
add_executable(Sorbek "${CMAKE_CURRENT_LIST_DIR}/modules/Sorbek.cpp")
roroz_apply_common(Sorbek)
set_target_properties(Sorbek PROPERTIES RUNTIME_OUTPUT_DIRECTORY "$<TARGET_FILE_DIR:TarrowTests>")
add_dependencies(TarrowTests Sorbek)
