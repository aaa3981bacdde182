# The test program's own resources (a second module's menu templates and strings), and the tiny
# extension of the start-up test: frame-bar factories and a default controller that records.
roroz_resources(TarrowTests "${CMAKE_CURRENT_LIST_DIR}/res/TarrowTests.rzrc")
