# The application folder of the job tests (app/ beside the test program): the shipped TamrikA, the
# index pack of the media's index file (OstraA) and Velder linked into its RULES (one library each in the process, whichever name loads it) and the
# pack of the tests' survey sub-management file, built there; the shipped sub-file packs TamrikE (topographic) and TamrikH (river).
set(_tamrik_rules "${CMAKE_CURRENT_BINARY_DIR}/app/RULES")
roroz_rule_pack(TamrikSubTestPack SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/packs/sub_pack.cpp"
                LINKS Moldo PACKS TamrikA RULES_DIR "${_tamrik_rules}")
add_custom_command(TARGET TamrikSubTestPack POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E create_symlink "$<TARGET_FILE:TamrikA>" "${_tamrik_rules}/TamrikA.so"
  COMMAND ${CMAKE_COMMAND} -E create_symlink "$<TARGET_FILE:OstraA>" "${_tamrik_rules}/OstraA.so"
  COMMAND ${CMAKE_COMMAND} -E create_symlink "$<TARGET_FILE:Velder>" "${_tamrik_rules}/Velder.so"
  COMMAND ${CMAKE_COMMAND} -E create_symlink "$<TARGET_FILE:TamrikE>" "${_tamrik_rules}/TamrikE.so"
  COMMAND ${CMAKE_COMMAND} -E create_symlink "$<TARGET_FILE:TamrikH>" "${_tamrik_rules}/TamrikH.so")
add_dependencies(TamrikTests TamrikSubTestPack)
# The packs of the check jobs' sub-management file: the agency factory of TamrikA, and TamrikB's.
roroz_rule_pack(TamrikSubDependPack SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/packs/sub_pack.cpp"
                LINKS Moldo PACKS TamrikA RULES_DIR "${_tamrik_rules}")
target_compile_definitions(TamrikSubDependPack PRIVATE TAMRIK_FACTORY_DEPEND)
roroz_rule_pack(TamrikSub0200Pack SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/packs/sub_pack.cpp"
                LINKS Moldo PACKS TamrikA TamrikB RULES_DIR "${_tamrik_rules}")
target_compile_definitions(TamrikSub0200Pack PRIVATE TAMRIK_FACTORY_0200)
add_custom_command(TARGET TamrikSub0200Pack POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E create_symlink "$<TARGET_FILE:TamrikB>" "${_tamrik_rules}/TamrikB.so")
add_dependencies(TamrikTests TamrikSubDependPack TamrikSub0200Pack)
