# The file list built on a reopened work area under the client product: its user interface and windows.
target_link_libraries(RorozReadCheckTests PRIVATE VeskTarrow Fennix RzMfc)
# The main frame of the preview window built on a reopened work area.
roroz_resources(RorozReadCheckTests "${CMAKE_CURRENT_LIST_DIR}/res/RorozReadCheckTests.rzrc")
add_dependencies(RorozReadCheckTests IK6COM IK6FILE IK6CTRL RzPdfCtrl)
