# Tiny extension libraries for the extension-command tests: one exports createExtentionCommand,
# one throws from it, one lacks it.
roroz_test_module(FennixExtCommand SOURCES ${CMAKE_CURRENT_LIST_DIR}/modules/ExtCommand.cpp LINKS Fennix)
roroz_test_module(FennixExtThrows SOURCES ${CMAKE_CURRENT_LIST_DIR}/modules/ExtThrows.cpp LINKS Fennix)
roroz_test_module(FennixExtNone SOURCES ${CMAKE_CURRENT_LIST_DIR}/modules/ExtNone.cpp)
add_dependencies(FennixTests FennixExtCommand FennixExtThrows FennixExtNone)
