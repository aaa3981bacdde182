# The lazy-link tests: an outside library (by path, so that only its own entries find it) and a
# library that calls it through entries made from lazy/lazy.list.in, loaded by the test by path.
add_library(RzLazyOutside SHARED "${CMAKE_CURRENT_SOURCE_DIR}/lazy/outside.cpp")
roroz_apply_common(RzLazyOutside)
set_target_properties(RzLazyOutside PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/lazy")
set(RZ_LAZY_OUTSIDE "${CMAKE_CURRENT_BINARY_DIR}/lazy/${CMAKE_SHARED_LIBRARY_PREFIX}RzLazyOutside${CMAKE_SHARED_LIBRARY_SUFFIX}")
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/lazy/lazy.list.in" "${CMAKE_CURRENT_BINARY_DIR}/lazy/lazy.list" @ONLY)
roroz_test_module(RzLazyUser SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/lazy/user.cpp" LINKS RzWin32)
rz_lazy_links(RzLazyUser "${CMAKE_CURRENT_BINARY_DIR}/lazy/lazy.list" RZ_LAZY_USER)
add_dependencies(RzWin32Tests RzLazyOutside RzLazyUser)
if(RZ_LAZY_USER)
  target_compile_definitions(RzWin32Tests PRIVATE "RZ_LAZY_USER=\"$<TARGET_FILE:RzLazyUser>\""
                             "RZ_LAZY_OUTSIDE=\"${RZ_LAZY_OUTSIDE}\"")
endif()
