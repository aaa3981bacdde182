# The tiny ZamberV of the binding tests, and the stand-in it runs beside.
roroz_test_module(ZamberV SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/modules/ZamberVProbe.cpp" LINKS RzMfc RzWin32)
target_include_directories(ZamberV PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/../include")
add_dependencies(SentrelTests ZamberV ZamberFunc Pellick Hexley ZamberCheck)
target_compile_definitions(SentrelTests PRIVATE SENTREL_TEST_MODULES="${CMAKE_CURRENT_BINARY_DIR}/testmods")
