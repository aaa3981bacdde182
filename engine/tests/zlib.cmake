# The CRC tests compare with zlib itself.
target_link_libraries(MoldoTests PRIVATE ZLIB::ZLIB)
