# Build helpers: every deliverable lands in the application folder under its own name,
# with run paths that work from the build tree and from an installed copy.

set(ROROZ_APP_DIR "${CMAKE_BINARY_DIR}/app" CACHE PATH "Application folder laid out by the build")
foreach(_sub EXTENSION RULES ADDIN Master)
  file(MAKE_DIRECTORY "${ROROZ_APP_DIR}/${_sub}")
endforeach()

# Sanitizer builds, each in a build folder of its own (scripts/sanitize makes them). The options
# apply to every target, so the programs, the libraries and the tiny test libraries agree.
option(ROROZ_SANITIZE_ADDRESS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ROROZ_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
if(ROROZ_SANITIZE_ADDRESS AND ROROZ_SANITIZE_THREAD)
  message(FATAL_ERROR "AddressSanitizer and ThreadSanitizer cannot be combined: use one build folder each")
endif()
if(ROROZ_SANITIZE_ADDRESS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(ROROZ_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# clang knows no code page for its narrow literals: its compiles go through a launcher that writes
# them as the CP932 bytes that -fexec-charset=CP932 gives with gcc.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_LIST_DIR}/clang-exec-charset.py")
endif()

set(ROROZ_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# No process-wide unique symbols (gcc makes them for statics of inline functions and templates;
# clang does not): a library that holds one could never be unloaded, so when libraries are unmapped
# would depend on the compiler.
set(ROROZ_COMPILE_OPTIONS -fexec-charset=CP932 -fvisibility=default $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)

# roroz_apply_common(target)
function(roroz_apply_common target)
  target_compile_options(${target} PRIVATE ${ROROZ_COMPILE_OPTIONS} ${ROROZ_WARNINGS})
  target_compile_features(${target} PUBLIC cxx_std_17)
endfunction()

# roroz_library(<name> [DEST <top|EXTENSION|RULES|ADDIN>] SOURCES ... [LINKS ...])
# A shared library named exactly <name> (file "<name>.so") in the application folder.
function(roroz_library name)
  cmake_parse_arguments(A "" "DEST" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  if(NOT A_DEST)
    set(A_DEST top)
  endif()
  add_library(${name} SHARED ${A_SOURCES})
  roroz_apply_common(${name})
  # A library's own functions are bound when it is linked: its calls and virtual tables then need
  # no look-up through every library loaded when a program starts or loads it.
  target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
  if(A_DEST STREQUAL "top")
    set(_out "${ROROZ_APP_DIR}")
    set(_rpath "$ORIGIN")
  else()
    set(_out "${ROROZ_APP_DIR}/${A_DEST}")
    set(_rpath "$ORIGIN:$ORIGIN/..:$ORIGIN/../EXTENSION")
  endif()
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    OUTPUT_NAME "${name}"
    LIBRARY_OUTPUT_DIRECTORY "${_out}"
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "${_rpath}")
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/include")
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/include")
  endif()
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/src")
  if(A_LINKS)
    target_link_libraries(${name} PUBLIC ${A_LINKS})
  endif()
  if(A_PRIVATE_LINKS)
    target_link_libraries(${name} PRIVATE ${A_PRIVATE_LINKS})
  endif()
endfunction()

# roroz_resources(<target> <script>): compiles the library's resource script (res/<Name>.rzrc)
# with rzrc into a C++ source of the target. The script's headers and image files are its
# dependencies; an error names the script's file and line.
function(roroz_resources target script)
  get_filename_component(_name "${script}" NAME_WE)
  set(_out "${CMAKE_CURRENT_BINARY_DIR}/${_name}_resources.cpp")
  add_custom_command(OUTPUT "${_out}"
    COMMAND RzRc "${script}" "${_out}" "${_out}.d"
    DEPENDS RzRc "${script}"
    DEPFILE "${_out}.d"
    COMMENT "Compiling the resources of ${_name}")
  target_sources(${target} PRIVATE "${_out}")
endfunction()

# roroz_rule_pack(<Name> SOURCES ... [LINKS ...] [PACKS ...] [RULE <class> RULE_HEADER <header>]
#                 [FILE_NAME <name>] [RULES_DIR <folder>])
# A rule pack: the shared library "<Name>.so" (or "<FILE_NAME>.so") in the application folder's RULES
# (tests name a RULES folder of their own). It is built with hidden visibility and, as every target
# here, without process-wide unique symbols: it exports only what its sources mark RZ_EXPORT
# (getRules through RulePack.h, its ordinal table, the classes that later packs derive from), and a
# static that two packs take from one header stays each pack's own, even where one pack links the
# other. A shared one would give both packs one object and keep a freed pack mapped until the
# process ends.
# With RULE, the pack gets the skeleton every pack shares (rules/common): getRules at ordinal 1
# answering <class>::getInstance(), the singleton <class>::m_pInstance made once under a lock,
# <class>::getModuleHandle, and the load and unload trace under the file name; the unload deletes
# the singleton when there is one. The pack's sources then hold its role table and classes only.
# PACKS names the packs it builds on; they are linked and lie in the same folder.
set(ROROZ_RULE_PACK_ENTRY "${CMAKE_CURRENT_LIST_DIR}/../rules/common/src/PackEntry.cpp.in")
function(roroz_rule_pack name)
  cmake_parse_arguments(A "" "RULES_DIR;RULE;RULE_HEADER;FILE_NAME" "SOURCES;LINKS;PACKS" ${ARGN})
  if(NOT A_FILE_NAME)
    set(A_FILE_NAME "${name}")
  endif()
  set(_sources ${A_SOURCES})
  if(A_RULE)
    if(NOT A_RULE_HEADER)
      message(FATAL_ERROR "roroz_rule_pack(${name}): RULE needs RULE_HEADER")
    endif()
    set(ROROZ_PACK_NAME "${A_FILE_NAME}")
    set(ROROZ_PACK_RULE "${A_RULE}")
    set(ROROZ_PACK_RULE_HEADER "${A_RULE_HEADER}")
    set(_entry "${CMAKE_CURRENT_BINARY_DIR}/${name}_PackEntry.cpp")
    configure_file("${ROROZ_RULE_PACK_ENTRY}" "${_entry}" @ONLY)
    list(APPEND _sources "${_entry}")
  endif()
  add_library(${name} SHARED ${_sources})
  roroz_apply_common(${name})
  target_compile_options(${name} PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden)
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME "${A_FILE_NAME}")
  if(A_RULES_DIR)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${A_RULES_DIR}")
  else()
    set_target_properties(${name} PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY "${ROROZ_APP_DIR}/RULES"
      BUILD_WITH_INSTALL_RPATH ON
      INSTALL_RPATH "$ORIGIN:$ORIGIN/..:$ORIGIN/../EXTENSION")
  endif()
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/include")
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/include")
  endif()
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/src")
    target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/src")
  endif()
  if(A_LINKS OR A_PACKS)
    target_link_libraries(${name} PUBLIC ${A_LINKS} ${A_PACKS})
  endif()
  if(A_RULE)
    target_link_libraries(${name} PRIVATE RorozRulePack)
  endif()
endfunction()

# roroz_program(<name> SOURCES ... [LINKS ...]): a program at the top of the application folder.
function(roroz_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  roroz_apply_common(${name})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${ROROZ_APP_DIR}"
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "$ORIGIN")
  if(A_LINKS)
    target_link_libraries(${name} PRIVATE ${A_LINKS})
  endif()
endfunction()

# roroz_test_module(<name> SOURCES ... [LINKS ...] [DEST <dir relative to the test folder>])
# A tiny shared library that a test loads by file name (plug-in tests).
function(roroz_test_module name)
  cmake_parse_arguments(A "" "DEST" "SOURCES;LINKS" ${ARGN})
  add_library(${name} MODULE ${A_SOURCES})
  roroz_apply_common(${name})
  if(NOT A_DEST)
    set(A_DEST "testmods")
  endif()
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/${A_DEST}")
  if(A_LINKS)
    target_link_libraries(${name} PRIVATE ${A_LINKS})
  endif()
endfunction()

# roroz_test_program(<name> SOURCES ... [LINKS ...]): a GoogleTest program with the test kit and
# the folders of its sources and build as ROROZ_TEST_SOURCE_DIR and ROROZ_TEST_BINARY_DIR, and the
# application folder that the build lays out as ROROZ_BUILT_APP_DIR (its shipped masters under
# Master/<product>; a test may point ROROZ_APP_DIR elsewhere).
function(roroz_test_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  roroz_apply_common(${name})
  target_link_libraries(${name} PRIVATE RorozTestKit ${A_LINKS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    ROROZ_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    ROROZ_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}"
    ROROZ_BUILT_APP_DIR="${ROROZ_APP_DIR}")
endfunction()

# roroz_test(<name> SOURCES ... [LINKS ...]): one GoogleTest program, registered with CTest.
# Tests that only run as a child process of another test (suites ending in "Child", or tests
# named "ChildSide") stay in the program but are not registered on their own. A folder built
# twice (the user interface's tests, once per edition) sets ROROZ_TEST_PREFIX for its second
# program's names.
function(roroz_test name)
  roroz_test_program(${name} ${ARGN})
  gtest_discover_tests(${name}
    TEST_PREFIX "${ROROZ_TEST_PREFIX}"
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "-*Child.*:*.ChildSide"
    PROPERTIES ENVIRONMENT "ROROZ_APP_DIR=${ROROZ_APP_DIR};ROROZ_DISPLAY=headless")
endfunction()

# roroz_display_test(<name> SOURCES ... [LINKS ...]): a GoogleTest program of windows on screen,
# registered as two CTest tests (label display) that each run it whole on a private X server
# (xvfb-run -a, 1280x1024 at 24 bits) with the IPA fonts alone, GDK_SCALE=1 and the simple input
# method: <name> on the bare server, <name>UnderWm with a window manager (openbox) on it, since
# placement, stacking and activation differ between the two. The program starts the GTK backend
# itself; its child processes find the same server (tests that only run as a child are left out as
# in roroz_test). ROROZ_DISPLAY_WM_SKIP, when set by the caller, names tests (a gtest filter) that
# are not yet run under the window manager.
set(ROROZ_FONT_CACHE "${CMAKE_BINARY_DIR}/display-fonts-cache")
configure_file("${CMAKE_CURRENT_LIST_DIR}/display-fonts.conf.in" "${CMAKE_BINARY_DIR}/display-fonts.conf" @ONLY)
find_program(ROROZ_XVFB_RUN xvfb-run)
find_program(ROROZ_OPENBOX openbox)
function(roroz_display_test name)
  roroz_test_program(${name} ${ARGN})
  add_dependencies(${name} RzDisplayGtk)
  if(NOT ROROZ_XVFB_RUN)
    message(WARNING "xvfb-run not found: ${name} is built but not run (scripts/install-deps)")
    return()
  endif()
  set(_rdt_server -a -s "-screen 0 1280x1024x24 -nolisten tcp")
  set(_rdt_args $<TARGET_FILE:${name}> "--gtest_filter=-*Child.*:*.ChildSide")
  add_test(NAME ${name} COMMAND "${ROROZ_XVFB_RUN}" ${_rdt_server} ${_rdt_args}
           WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  set(_rdt_tests ${name})
  if(ROROZ_OPENBOX)
    set(_rdt_wm_filter "--gtest_filter=-*Child.*:*.ChildSide")
    if(ROROZ_DISPLAY_WM_SKIP)
      set(_rdt_wm_filter "${_rdt_wm_filter}:${ROROZ_DISPLAY_WM_SKIP}")
    endif()
    add_test(NAME ${name}UnderWm
             COMMAND "${ROROZ_XVFB_RUN}" ${_rdt_server} "${PROJECT_SOURCE_DIR}/cmake/display-under-wm.sh"
                     "${ROROZ_OPENBOX}" $<TARGET_FILE:${name}> "${_rdt_wm_filter}"
             WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    list(APPEND _rdt_tests ${name}UnderWm)
  else()
    message(WARNING "openbox not found: ${name} runs without a window manager only (scripts/install-deps)")
  endif()
  set_tests_properties(${_rdt_tests} PROPERTIES
    LABELS display
    ENVIRONMENT "ROROZ_APP_DIR=${ROROZ_APP_DIR};FONTCONFIG_FILE=${CMAKE_BINARY_DIR}/display-fonts.conf;GDK_SCALE=1;GDK_DPI_SCALE=1;GDK_BACKEND=x11;GTK_IM_MODULE=gtk-im-context-simple;NO_AT_BRIDGE=1;GTK_THEME=Adwaita;ROROZ_DISPLAY=gtk")
  if(ROROZ_SANITIZE_ADDRESS)
    # Memory errors are checked, leaks not: LeakSanitizer misreads the dynamically allocated TLS
    # of the GTK and WebKit libraries and crashes. The headless tests check the same code for leaks.
    set_tests_properties(${_rdt_tests} PROPERTIES ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0")
  endif()
endfunction()

# roroz_test_folder(<name> [LINKS ...]): the test program of a library's tests/ folder, from its
# *_test.cpp files; each *.cmake file beside them adds the tiny libraries and fixtures it needs.
macro(roroz_test_folder name)
  cmake_parse_arguments(_RTF "" "" "LINKS" ${ARGN})
  file(GLOB _rtf_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  roroz_test(${name} SOURCES ${_rtf_sources} LINKS ${_RTF_LINKS})
  file(GLOB _rtf_extras CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cmake")
  foreach(_rtf_extra ${_rtf_extras})
    include(${_rtf_extra})
  endforeach()
endmacro()
