# The grid on screen (display/).
add_subdirectory(display)
