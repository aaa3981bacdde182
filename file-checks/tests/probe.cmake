# A program that loads and frees the library in a process of its own (load trace).
add_executable(SentrelLoadProbe "${CMAKE_CURRENT_SOURCE_DIR}/probe/sentrel_load_probe.cpp")
roroz_apply_common(SentrelLoadProbe)
target_link_libraries(SentrelLoadProbe PRIVATE Brume RzWin32)
add_dependencies(SentrelTests SentrelLoadProbe Sentrel)
target_compile_definitions(SentrelTests PRIVATE
  SENTREL_LOAD_PROBE="$<TARGET_FILE:SentrelLoadProbe>"
  SENTREL_LIBRARY="$<TARGET_FILE:Sentrel>")
