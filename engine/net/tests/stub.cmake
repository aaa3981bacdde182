# The worker stand-in talks to the library from another process.
add_dependencies(RorozNetTests StubMorphex)
target_compile_definitions(RorozNetTests PRIVATE STUB_WORKER="$<TARGET_FILE:StubMorphex>")
