# Writers of the archives the tests use and the loaded library; the drawings come from SxfFixtures.
target_sources(DraftlinkTests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/DraftlinkFixtures.cpp")
target_link_libraries(DraftlinkTests PRIVATE SxfFixtures)
