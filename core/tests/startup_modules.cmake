# Tiny libraries for the start-up tests: one with createManager, one with getExtension (and
# createResouce), one whose extension load fails, one without any entry point, one add-in. They
# report what they did into one shared record that the test program reads.
add_library(StartupProbeLog SHARED "${CMAKE_CURRENT_SOURCE_DIR}/modules/StartupProbeLog.cpp")
roroz_apply_common(StartupProbeLog)
target_link_libraries(BrumeTests PRIVATE StartupProbeLog)
target_include_directories(BrumeTests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/modules")
foreach(m StartupManagers StartupExtension StartupBadExtension StartupPlain StartupAddIn)
  roroz_test_module(${m} SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/modules/${m}.cpp" LINKS Brume StartupProbeLog)
  add_dependencies(BrumeTests ${m})
endforeach()
