# The register's thumbnail tests convert a small SXF drawing written by the SXF fixtures.
target_link_libraries(${P}TarrowTests PRIVATE SxfFixtures)
