# Cross-build for 64-bit Windows with Debian's mingw-w64 (POSIX threads), tests run under Wine.
# The libraries come from scripts/windows-deps; their folder is PLORVANE_WINDOWS_DEPS (cache
# variable or environment), by default ~/.cache/plorvane-windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(PLORVANE_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${PLORVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PLORVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PLORVANE_MINGW_TRIPLET}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

if(NOT PLORVANE_WINDOWS_DEPS)
  if(DEFINED ENV{PLORVANE_WINDOWS_DEPS})
    set(PLORVANE_WINDOWS_DEPS "$ENV{PLORVANE_WINDOWS_DEPS}")
  else()
    set(PLORVANE_WINDOWS_DEPS "$ENV{HOME}/.cache/plorvane-windows")
  endif()
endif()
set(PLORVANE_WINDOWS_DEPS "${PLORVANE_WINDOWS_DEPS}" CACHE PATH "Libraries built for Windows")
set(PLORVANE_WINDOWS_ROOT "${PLORVANE_WINDOWS_DEPS}/root")
# try_compile projects see the same folders.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PLORVANE_WINDOWS_DEPS)

set(CMAKE_FIND_ROOT_PATH "${PLORVANE_WINDOWS_ROOT}" /usr/${PLORVANE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${PLORVANE_WINDOWS_ROOT}/lib/pkgconfig:/usr/${PLORVANE_MINGW_TRIPLET}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(ENV{PKG_CONFIG_PATH} "")

# Test programs and generators run under Wine; the wrapper finds the libraries' DLLs.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run")
