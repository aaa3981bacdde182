# A program that loads and frees the engine library in a process of its own (load trace, XSLT start).
add_executable(MoldoLoadProbe "${CMAKE_CURRENT_SOURCE_DIR}/probe/moldo_load_probe.cpp")
roroz_apply_common(MoldoLoadProbe)
target_link_libraries(MoldoLoadProbe PRIVATE RzWin32 XalanC::XalanC XercesC::XercesC)
add_dependencies(MoldoTests MoldoLoadProbe Moldo)
target_compile_definitions(MoldoTests PRIVATE
  MOLDO_LOAD_PROBE="$<TARGET_FILE:MoldoLoadProbe>"
  MOLDO_LIBRARY="$<TARGET_FILE:Moldo>")
