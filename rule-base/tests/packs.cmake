# Tiny rule packs in a test application folder (app/RULES beside the test program): a good pack
# (also under a double-byte name whose second byte is a backslash), one without getRules, one
# whose getRules answers null, one whose getRules throws and one whose load fails.
set(_packs "${CMAKE_CURRENT_SOURCE_DIR}/packs")
roroz_test_module(AxiometGoodPack SOURCES "${_packs}/good_pack.cpp" LINKS Axiomet DEST app/RULES)
roroz_test_module(AxiometKanjiPack SOURCES "${_packs}/good_pack.cpp" LINKS Axiomet DEST app/RULES)
set_target_properties(AxiometKanjiPack PROPERTIES OUTPUT_NAME "表")
roroz_test_module(AxiometNoRulesPack SOURCES "${_packs}/no_rules_pack.cpp" LINKS Axiomet DEST app/RULES)
roroz_test_module(AxiometNullRulesPack SOURCES "${_packs}/null_rules_pack.cpp" LINKS Axiomet DEST app/RULES)
roroz_test_module(AxiometThrowingRulesPack SOURCES "${_packs}/throwing_rules_pack.cpp" LINKS Axiomet DEST app/RULES)
roroz_test_module(AxiometFailingLoadPack SOURCES "${_packs}/failing_load_pack.cpp" LINKS Axiomet DEST app/RULES)
add_dependencies(AxiometTests AxiometGoodPack AxiometKanjiPack AxiometNoRulesPack AxiometNullRulesPack
                 AxiometThrowingRulesPack AxiometFailingLoadPack)
