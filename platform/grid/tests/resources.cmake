# The test program's dialog that names the grid by its class id.
roroz_resources(RzGridTests "${CMAKE_CURRENT_SOURCE_DIR}/res/RzGridTests.rzrc")
