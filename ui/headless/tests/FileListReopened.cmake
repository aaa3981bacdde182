# The file list built on a reopened work area: the user interface's extension and its windows.
target_link_libraries(RorozReadCheckTests PRIVATE Tarrow Fennix RzMfc)
# The main frame of the preview window built on a reopened work area.
roroz_resources(RorozReadCheckTests "${CMAKE_CURRENT_LIST_DIR}/res/RorozReadCheckTests.rzrc")
add_dependencies(RorozReadCheckTests IK6COM IK6FILE IK6CTRL RzPdfCtrl)
