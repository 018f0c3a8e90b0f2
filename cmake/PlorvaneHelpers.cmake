# Shared build settings: warnings, sanitizers, test and fuzzer helpers.

add_library(plorvane_warnings INTERFACE)
target_compile_options(plorvane_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough
  $<$<BOOL:${PLORVANE_WERROR}>:-Werror>)

# mingw-w64's GCC 12 warns of an overlapping copy inside std::string's operator+ at -O2 and -O3
# (a false positive of that compiler's libstdc++), in code that has none.
if(MINGW)
  target_compile_options(plorvane_warnings INTERFACE -Wno-restrict)
endif()

# Resampling weights are defined by exact single-precision arithmetic: no fused multiply-add.
add_compile_options(-ffp-contract=off)

if(PLORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PLORVANE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# plorvane_add_test(NAME name SOURCES ... LIBS ... [LABELS ...])
function(plorvane_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main plorvane_warnings)
  target_compile_definitions(${T_NAME} PRIVATE
    PLORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PLORVANE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(CMAKE_CROSSCOMPILING)
    # Under an emulator (Wine) each start costs a second or more: one test per program.
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  else()
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# plorvane_add_fuzzer(NAME name SOURCES ... LIBS ... [DEFINES ...] [CORPUS dir])
function(plorvane_add_fuzzer)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;LIBS;DEFINES" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  target_compile_definitions(${F_NAME} PRIVATE ${F_DEFINES})
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  set_property(GLOBAL APPEND PROPERTY PLORVANE_FUZZERS "${F_NAME}|${F_CORPUS}")
endfunction()

# plorvane_windows_version(target "description"): the program's version resource on Windows.
function(plorvane_windows_version target description)
  if(NOT WIN32)
    return()
  endif()
  set(PLORVANE_RC_NAME ${target})
  set(PLORVANE_RC_DESCRIPTION "${description}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows_version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
endfunction()
