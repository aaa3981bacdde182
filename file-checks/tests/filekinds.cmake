# The PDF, photograph and original-file checks: the PDF analyser's own fixtures, photographs built
# with libexif, zipped documents built with minizip, and the hash program's stand-in.
target_sources(SentrelTests PRIVATE "${CMAKE_CURRENT_LIST_DIR}/../../pdf-check/tests/PdfFixtures.cpp")
target_include_directories(SentrelTests PRIVATE "${CMAKE_CURRENT_LIST_DIR}/../../pdf-check/tests")
target_link_libraries(SentrelTests PRIVATE PagewardenAnalysis PkgConfig::LIBEXIF PkgConfig::SENTREL_MINIZIP)
add_dependencies(SentrelTests hashchker)
