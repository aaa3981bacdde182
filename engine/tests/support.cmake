# The shared fixture: the mini guideline's writer and the engine tests' product set-up.
target_sources(MoldoTests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/support/MiniGuideline.cpp"
                                  "${CMAKE_CURRENT_SOURCE_DIR}/support/RecordBuilder.cpp"
                                  "${CMAKE_CURRENT_SOURCE_DIR}/support/CheckerFixture.cpp")
target_include_directories(MoldoTests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/support")
