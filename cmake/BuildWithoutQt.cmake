# Configures, builds and tests the calculation core, the number text and the pages with Qt switched off: they
# must need nothing but the standard library (and GoogleTest for their tests).
# Run as: cmake -DSOURCE=<dir> -DBINARY=<dir> -P BuildWithoutQt.cmake
foreach(step
        "${CMAKE_COMMAND};-S;${SOURCE};-B;${BINARY};-G;Ninja;-DZELTA_WITH_QT=OFF;-DZELTA_BUILD_TESTS=ON;-DZELTA_BUILD_BENCH=OFF;-DCMAKE_COMPILE_WARNING_AS_ERROR=ON"
        "${CMAKE_COMMAND};--build;${BINARY};-j;2"
        "${CMAKE_CTEST_COMMAND};--test-dir;${BINARY};--output-on-failure")
    execute_process(COMMAND ${step} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "building or testing without Qt failed")
    endif()
endforeach()
