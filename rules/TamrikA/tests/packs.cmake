# The application folder of the job tests (app/ beside the test program): the shipped TamrikA, the
# index pack of the media's index file (OstraA) and Velder linked into its RULES (one library each in the process, whichever name loads it) and the
# pack of the tests' survey sub-management file, built there.
set(_tamrik_rules "${CMAKE_CURRENT_BINARY_DIR}/app/RULES")
roroz_rule_pack(TamrikSubTestPack SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/packs/sub_pack.cpp"
                LINKS Moldo PACKS TamrikA RULES_DIR "${_tamrik_rules}")
add_custom_command(TARGET TamrikSubTestPack POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E create_symlink "$<TARGET_FILE:TamrikA>" "${_tamrik_rules}/TamrikA.so"
  COMMAND ${CMAKE_COMMAND} -E create_symlink "$<TARGET_FILE:OstraA>" "${_tamrik_rules}/OstraA.so"
  COMMAND ${CMAKE_COMMAND} -E create_symlink "$<TARGET_FILE:Velder>" "${_tamrik_rules}/Velder.so")
add_dependencies(TamrikTests TamrikSubTestPack)
