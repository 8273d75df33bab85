# Configures, builds and tests the calculation core, the number text, the pages and the command line with Qt
# switched off: they must need nothing but the standard library (and GoogleTest for their tests). The command
# line must install too.
# Run as: cmake -DSOURCE=<dir> -DBINARY=<dir> -P BuildWithoutQt.cmake
foreach(step
        "${CMAKE_COMMAND};-S;${SOURCE};-B;${BINARY};-G;Ninja;-DZELTA_WITH_QT=OFF;-DZELTA_BUILD_TESTS=ON;-DZELTA_BUILD_BENCH=OFF;-DCMAKE_COMPILE_WARNING_AS_ERROR=ON"
        "${CMAKE_COMMAND};--build;${BINARY}"
        "${CMAKE_CTEST_COMMAND};--test-dir;${BINARY};--output-on-failure"
        "${CMAKE_COMMAND};--install;${BINARY};--prefix;${BINARY}/install-root"
        "${BINARY}/install-root/bin/zelta7-calc;--version"
        "test;-f;${BINARY}/install-root/share/man/man1/zelta7-calc.1.gz"
        "test;-f;${BINARY}/install-root/share/man/ru/man1/zelta7-calc.1.gz")
    execute_process(COMMAND ${step} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "building, testing or installing without Qt failed: ${step}")
    endif()
endforeach()
