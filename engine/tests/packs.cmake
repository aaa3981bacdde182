# The mini guideline's packs in the test application folder (app/RULES beside the test program):
# one working pack per control that has one (the same source under several names; the broken
# control's has no last reader) and one whose rule is no RuleImpl; and the default pack Velder
# itself, from its own sources, as every reading needs it. MoldoTnxPack answers the ordering
# documents' reader of the intermediate work file.
set(_packs "${CMAKE_CURRENT_SOURCE_DIR}/packs")
set(_rules "${CMAKE_CURRENT_BINARY_DIR}/app/RULES")
foreach(_pack MoldoTestPack MoldoTestPack2 MoldoBrokenPack MoldoDmPack MoldoDmPack2)
  roroz_rule_pack(${_pack} SOURCES "${_packs}/mini_pack.cpp" LINKS Moldo RULES_DIR "${_rules}")
endforeach()
target_compile_definitions(MoldoBrokenPack PRIVATE MINI_PACK_WITHOUT_LAST_READER)
roroz_rule_pack(MoldoTnxPack SOURCES "${_packs}/tnx_pack.cpp" LINKS Moldo Tholm Garnox Brume RULES_DIR "${_rules}")
roroz_rule_pack(MoldoForeignPack SOURCES "${_packs}/foreign_pack.cpp" LINKS Axiomet RULES_DIR "${_rules}")
target_include_directories(MoldoForeignPack PRIVATE "${CMAKE_SOURCE_DIR}/rule-base/tests/packs")
file(GLOB _velder_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/rules/Velder/src/*.cpp")
roroz_rule_pack(MoldoTestVelder RULE VelderRule RULE_HEADER VelderRule.h FILE_NAME Velder SOURCES ${_velder_sources}
                LINKS Brume Garnox Axiomet Moldo RULES_DIR "${_rules}")
target_include_directories(MoldoTestVelder PRIVATE "${CMAKE_SOURCE_DIR}/rules/Velder/src")
add_dependencies(MoldoTests MoldoTestPack MoldoTestPack2 MoldoBrokenPack MoldoDmPack MoldoDmPack2 MoldoForeignPack
                 MoldoTestVelder MoldoTnxPack)
