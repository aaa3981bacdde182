# Writers of the drawings, attribute files and archives the tests use.
target_sources(DraftlinkTests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/SxfFixtures.cpp")
