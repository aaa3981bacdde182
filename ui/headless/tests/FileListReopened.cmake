# The file list built on a reopened work area: the user interface's extension and its windows.
target_link_libraries(RorozReadCheckTests PRIVATE Tarrow Fennix RzMfc)
