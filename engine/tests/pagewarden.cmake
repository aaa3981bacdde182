# The PDF checker's test with the real PDF check library: the library's file, the application
# folder that holds Kettrel and the font lister, and the PDF fixtures of the library's own tests.
add_dependencies(MoldoTests Pagewarden Kettrel PdfFontsLink)
target_link_libraries(MoldoTests PRIVATE PagewardenFixtures)
target_compile_definitions(MoldoTests PRIVATE ROROZ_PAGEWARDEN_LIBRARY="$<TARGET_FILE:Pagewarden>"
                                              ROROZ_BUILT_APP_DIR="${ROROZ_APP_DIR}")
