# Builds with clang, for libFuzzer and its sanitizers: ZELTA_CLANG_CXX names the compiler, by default the
# first of the unversioned clang++ and the versioned ones (Debian 12 installs clang++-14) found on the path.
find_program(ZELTA_CLANG_CXX NAMES clang++ clang++-19 clang++-18 clang++-17 clang++-16 clang++-15 clang++-14
             DOC "The clang++ that builds the fuzz targets")
if(NOT ZELTA_CLANG_CXX)
    message(FATAL_ERROR "no clang++ found: install clang (script/bootstrap build test) or set ZELTA_CLANG_CXX")
endif()
set(CMAKE_CXX_COMPILER ${ZELTA_CLANG_CXX})
