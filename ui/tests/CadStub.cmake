# The CAD program's stand-in that the open command starts for drawings (support/CadStub.cpp);
# the tests register its folder and name in the test registry.
add_executable(CadStub "${CMAKE_CURRENT_LIST_DIR}/support/CadStub.cpp")
add_dependencies(TarrowTests CadStub)
target_compile_definitions(TarrowTests PRIVATE "ROROZ_CAD_STUB_DIR=\"$<TARGET_FILE_DIR:CadStub>\"")
