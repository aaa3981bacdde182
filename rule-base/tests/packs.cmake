# Tiny rule packs in a test application folder (app/RULES beside the test program): a good pack
# (also under a double-byte name whose second byte is a backslash), one without getRules, one
# whose getRules answers null, one whose getRules throws, one whose load fails, and two built from
# one source whose rule is held in a header, the second linking the first as a later pack of a
# family links an earlier one.
set(_packs "${CMAKE_CURRENT_SOURCE_DIR}/packs")
set(_rules "${CMAKE_CURRENT_BINARY_DIR}/app/RULES")
roroz_rule_pack(AxiometGoodPack SOURCES "${_packs}/good_pack.cpp" LINKS Axiomet RULES_DIR "${_rules}")
roroz_rule_pack(AxiometKanjiPack SOURCES "${_packs}/good_pack.cpp" LINKS Axiomet RULES_DIR "${_rules}")
set_target_properties(AxiometKanjiPack PROPERTIES OUTPUT_NAME "表")
roroz_rule_pack(AxiometNoRulesPack SOURCES "${_packs}/no_rules_pack.cpp" LINKS Axiomet RULES_DIR "${_rules}")
roroz_rule_pack(AxiometNullRulesPack SOURCES "${_packs}/null_rules_pack.cpp" LINKS Axiomet RULES_DIR "${_rules}")
roroz_rule_pack(AxiometThrowingRulesPack SOURCES "${_packs}/throwing_rules_pack.cpp" LINKS Axiomet
                RULES_DIR "${_rules}")
roroz_rule_pack(AxiometFailingLoadPack SOURCES "${_packs}/failing_load_pack.cpp" LINKS Axiomet RULES_DIR "${_rules}")
roroz_rule_pack(AxiometHeaderHeldPackA SOURCES "${_packs}/header_held_pack.cpp" LINKS Axiomet RULES_DIR "${_rules}")
roroz_rule_pack(AxiometHeaderHeldPackB SOURCES "${_packs}/header_held_pack.cpp" LINKS Axiomet AxiometHeaderHeldPackA
                RULES_DIR "${_rules}")
target_compile_definitions(AxiometHeaderHeldPackB PRIVATE HEADER_HELD_LATER_PACK)
add_dependencies(AxiometTests AxiometGoodPack AxiometKanjiPack AxiometNoRulesPack AxiometNullRulesPack
                 AxiometThrowingRulesPack AxiometFailingLoadPack AxiometHeaderHeldPackA AxiometHeaderHeldPackB)
