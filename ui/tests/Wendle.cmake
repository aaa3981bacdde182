# Command 0x61B1 starts this build's Wendle from the application folder.
add_dependencies(${P}TarrowTests Wendle)
