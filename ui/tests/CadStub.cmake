# The CAD program's stand-in that the open command starts for drawings (support/CadStub.cpp);
# the tests register its folder and name in the test registry.
add_executable(${P}CadStub "${CMAKE_CURRENT_LIST_DIR}/support/CadStub.cpp")
set_target_properties(${P}CadStub PROPERTIES OUTPUT_NAME CadStub)
add_dependencies(${P}TarrowTests ${P}CadStub)
target_compile_definitions(${P}TarrowTests PRIVATE "ROROZ_CAD_STUB_DIR=\"$<TARGET_FILE_DIR:${P}CadStub>\"")
