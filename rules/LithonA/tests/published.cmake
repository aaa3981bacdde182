# The geology files written in the shapes the guidelines publish, validated by xmllint against the
# shipped DTDs.
find_program(XMLLINT_PROGRAM xmllint REQUIRED)
target_compile_definitions(LithonTests PRIVATE XMLLINT_PROGRAM="${XMLLINT_PROGRAM}"
                           SHIPPED_MASTER_DIR="${ROROZ_APP_DIR}/Master/4003"
                           PUBLISHED_SHAPES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/published")
