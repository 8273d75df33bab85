# Cross build of zelta7-calc for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads variant, which
# GoogleTest needs); the tests run under wine where it is installed. Everything is linked statically, so the
# .exe needs no DLL beside it. There long double is the x87's, but the program's own extended number does
# not depend on it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZELTA_MINGW_PREFIX x86_64-w64-mingw32- CACHE STRING "Prefix of the cross compiler's programs")
set(ZELTA_MINGW_SUFFIX -posix CACHE STRING "Suffix of the compiler's name: its threads variant")
set(ZELTA_MINGW_ROOT /usr/x86_64-w64-mingw32 CACHE PATH "The target's libraries and headers")
set(CMAKE_C_COMPILER ${ZELTA_MINGW_PREFIX}gcc${ZELTA_MINGW_SUFFIX})
set(CMAKE_CXX_COMPILER ${ZELTA_MINGW_PREFIX}g++${ZELTA_MINGW_SUFFIX})
set(CMAKE_RC_COMPILER ${ZELTA_MINGW_PREFIX}windres)
set(CMAKE_FIND_ROOT_PATH ${ZELTA_MINGW_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# wine runs the tests, quietly, in a prefix of the build's own so that no user's wine settings matter.
find_program(ZELTA_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(ZELTA_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEDEBUG=-all WINEPREFIX=${CMAKE_BINARY_DIR}/wine
                                      ${ZELTA_WINE})
endif()
