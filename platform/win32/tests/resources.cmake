# The test program's resource script, compiled as a library's would be; and the compiler itself
# for the tests of its errors.
roroz_resources(RzWin32Tests "${CMAKE_CURRENT_SOURCE_DIR}/res/RzWin32Tests.rzrc")
target_compile_definitions(RzWin32Tests PRIVATE ROROZ_RZRC="$<TARGET_FILE:RzRc>")
add_dependencies(RzWin32Tests RzRc)
