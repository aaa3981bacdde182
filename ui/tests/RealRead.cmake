# The frame bars after a real reading: a sample medium read through the reading steps of the
# headless driver, by the shipped product in a child process of the test program (with the rule
# packs of the compliant H20_05 design sample); the run from a reading to the end reads with the
# driver itself.
# the mail library the inspection-result list loads, linked to read what it was handed
target_link_libraries(${P}TarrowTests PRIVATE RorozReading MAPI32)
target_compile_definitions(${P}TarrowTests PRIVATE ROROZ_SAMPLES_DIR="${CMAKE_BINARY_DIR}/samples")
add_dependencies(${P}TarrowTests SampleMedia ShippedMaster Tholm Axiomet Sentrel VeskMoldo Velder OstraD PlenarReport
                 PlenarPhoto RorozReadCheck)
