# The system library of the application folder, loaded by path.
add_dependencies(RzWin32Tests ntdll)
target_compile_definitions(RzWin32Tests PRIVATE RZ_TEST_NTDLL="$<TARGET_FILE:ntdll>")
