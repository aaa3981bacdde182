# A stand-in for Kettrel that misbehaves as the test asks: the PDF file's name says how.
add_executable(FakeKettrel "${CMAKE_CURRENT_SOURCE_DIR}/fake/FakeKettrel.cpp")
roroz_apply_common(FakeKettrel)
set_target_properties(FakeKettrel PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
target_compile_definitions(PagewardenTests PRIVATE
  FAKE_KETTREL="${CMAKE_CURRENT_BINARY_DIR}/FakeKettrel")
