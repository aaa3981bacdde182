# The load trace is read in a process of its own: a probe loads the library by its path and frees it.
if(NOT TARGET InkraLoadProbe)
  add_executable(InkraLoadProbe "${CMAKE_CURRENT_LIST_DIR}/support/LoadProbe.cpp")
  roroz_apply_common(InkraLoadProbe)
  target_link_libraries(InkraLoadProbe PRIVATE RzWin32)
endif()
target_compile_definitions(${P}InkraTests PRIVATE INKRA_LOAD_PROBE="$<TARGET_FILE:InkraLoadProbe>"
                           INKRA_LIBRARY="$<TARGET_FILE:${P}Inkra>")
add_dependencies(${P}InkraTests InkraLoadProbe)
# The preview's buttons are followed through the shell's own frame.
target_link_libraries(${P}InkraTests PRIVATE OmbrelShell)
target_sources(${P}InkraTests PRIVATE "${CMAKE_CURRENT_LIST_DIR}/support/PrintJobs.cpp")
