# The stand-in for the CAD program that a revision drawing is handed to (support/DrovakStub.cpp),
# and its resource library, which is only ever read as data. The tests lay out an installation
# folder of the two and register it in the test registry.
add_executable(${P}DrovakStub "${CMAKE_CURRENT_LIST_DIR}/support/DrovakStub.cpp")
roroz_apply_common(${P}DrovakStub)
target_link_libraries(${P}DrovakStub PRIVATE RzWin32)
set_target_properties(${P}DrovakStub PROPERTIES OUTPUT_NAME DrovakStub)
add_library(${P}DrovakStubRes MODULE "${CMAKE_CURRENT_LIST_DIR}/support/DrovakStubRes.cpp")
roroz_apply_common(${P}DrovakStubRes)
roroz_resources(${P}DrovakStubRes "${CMAKE_CURRENT_LIST_DIR}/support/DrovakStub.rzrc")
target_link_libraries(${P}DrovakStubRes PRIVATE RzWin32)
set_target_properties(${P}DrovakStubRes PROPERTIES PREFIX "" SUFFIX ".so" OUTPUT_NAME DrovakStubRes)
add_dependencies(${P}TarrowTests ${P}DrovakStub ${P}DrovakStubRes)
target_compile_definitions(${P}TarrowTests PRIVATE "ROROZ_DROVAK_STUB=\"$<TARGET_FILE:${P}DrovakStub>\""
                           "ROROZ_DROVAK_STUB_RES=\"$<TARGET_FILE:${P}DrovakStubRes>\"")
