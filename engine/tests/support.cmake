# The engine tests' support, a static library that other test programs (the default pack's) link as
# well: the mini guideline's writer, the engine tests' product set-up and what the checker and
# medium reader tests add to it. The application folder of a test is the one beside its program.
add_library(MoldoTestSupport STATIC "${CMAKE_CURRENT_SOURCE_DIR}/support/MiniGuideline.cpp"
                                    "${CMAKE_CURRENT_SOURCE_DIR}/support/RecordBuilder.cpp"
                                    "${CMAKE_CURRENT_SOURCE_DIR}/support/CheckRows.cpp"
                                    "${CMAKE_CURRENT_SOURCE_DIR}/support/CheckerFixture.cpp"
                                    "${CMAKE_CURRENT_SOURCE_DIR}/support/DmCheckerFixture.cpp"
                                    "${CMAKE_CURRENT_SOURCE_DIR}/support/DmReadingFixture.cpp"
                                    "${CMAKE_CURRENT_SOURCE_DIR}/support/ReaderFixture.cpp")
roroz_apply_common(MoldoTestSupport)
target_include_directories(MoldoTestSupport PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/support")
target_link_libraries(MoldoTestSupport PUBLIC Moldo Tholm ManagerRegistryFixture MoldoMediaWriter RorozTestKit
                                              GTest::gtest GTest::gmock)
target_compile_definitions(MoldoTestSupport PRIVATE MOLDO_TEST_FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
                                                    MOLDO_SHIPPED_MASTER_DIR="${ROROZ_APP_DIR}/Master/4003")
target_link_libraries(MoldoTests PRIVATE MoldoTestSupport)
