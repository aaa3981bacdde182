# The fuzzing build (ROROZ_FUZZ): every target is compiled for libFuzzer's coverage, on top of the
# AddressSanitizer build, and the libraries' fuzz/ folders add their fuzz targets.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ROROZ_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link)
set(ROROZ_FUZZ_DIR "${CMAKE_BINARY_DIR}/fuzz" CACHE PATH "Where the fuzz targets are built")

# roroz_fuzz_target(<name> SOURCES ... [LINKS ...] [DICT <file>] [MAX_LEN <bytes>] [EXACT_STACKS]):
# a libFuzzer program in ${ROROZ_FUZZ_DIR} that finds the application folder's libraries (the
# extension libraries of EXTENSION/ among them). Its
# seeds are the files of seeds/<name> beside the sources. Its dictionary, longest input (default
# 4096) and EXACT_STACKS are written beside the program for scripts/fuzz, which then looks for
# leaks in a second pass with whole allocation stacks: the fast unwinder stops in Xerces, which
# keeps no frame pointers, so only whole stacks tell Xerces' own leaks from ours.
function(roroz_fuzz_target name)
  cmake_parse_arguments(A "EXACT_STACKS" "DICT;MAX_LEN" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  roroz_apply_common(${name})
  target_link_libraries(${name} PRIVATE RorozFuzzKit ${A_LINKS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${ROROZ_FUZZ_DIR}"
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "${ROROZ_APP_DIR};${ROROZ_APP_DIR}/EXTENSION")
  set_property(GLOBAL APPEND PROPERTY ROROZ_FUZZ_TARGETS ${name})
  if(NOT A_MAX_LEN)
    set(A_MAX_LEN 4096)
  endif()
  set(_asan "")
  if(A_EXACT_STACKS)
    set(_asan "fast_unwind_on_malloc=0")
  endif()
  file(WRITE "${ROROZ_FUZZ_DIR}/${name}.seeds"
       "${CMAKE_CURRENT_SOURCE_DIR}/seeds/${name}\n${A_DICT}\n${A_MAX_LEN}\n${_asan}\n")
endfunction()
