# GoogleTest: the installed package, or - for cross builds, where no package for the target is installed -
# built here from its sources (ZELTA_GTEST_SOURCE: by default, in a cross build, Debian's in /usr/src).
if(CMAKE_CROSSCOMPILING)
    set(zelta_gtest_source_default /usr/src/googletest)
else()
    set(zelta_gtest_source_default "")
endif()
set(ZELTA_GTEST_SOURCE "${zelta_gtest_source_default}" CACHE PATH
    "Build GoogleTest from these sources instead of finding the package")
if(ZELTA_GTEST_SOURCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    if(EMSCRIPTEN)
        set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    endif()
    add_subdirectory(${ZELTA_GTEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)  # defines GTest::gtest(_main)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# zelta_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI])
# Builds one GoogleTest executable and registers its cases with CTest. GUI tests get a headless Qt platform.
function(zelta_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE GTest::gtest)
        set(env "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu")
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
        set(env "")
    endif()
    # Under an emulator the listing of the tests starts it too, and wine's first start sets up its prefix.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES ENVIRONMENT "${env}"
                         TIMEOUT 300)
endfunction()
