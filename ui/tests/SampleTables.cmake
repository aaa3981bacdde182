# Media written by the tests themselves from tables of their own (ui/tests/tables): deliveries the
# wizard refuses, which the sample tables of every reading (samples/tables) must not hold.
target_link_libraries(${P}TarrowTests PRIVATE RorozSampleMedia)
