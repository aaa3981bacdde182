# The conversion worker's stand-in, as "Morphex" in this test program's application folder.
add_subdirectory(stubs)
add_dependencies(MoldoTests StubMorphex)
