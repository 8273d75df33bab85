# Builds with emscripten, wherever it is installed: ZELTA_EMSCRIPTEN_ROOT is its folder (Debian's by default,
# or $EMSCRIPTEN_ROOT), ZELTA_NODE_MODULES the folder of the node modules its tools load (Debian keeps
# them apart from emscripten, in /usr/share/nodejs; empty where node finds them itself).
if(DEFINED ENV{EMSCRIPTEN_ROOT})
    set(zelta_emscripten_default "$ENV{EMSCRIPTEN_ROOT}")
else()
    set(zelta_emscripten_default /usr/share/emscripten)
endif()
set(ZELTA_EMSCRIPTEN_ROOT "${zelta_emscripten_default}" CACHE PATH "emscripten's folder")
set(ZELTA_NODE_MODULES /usr/share/nodejs CACHE PATH "node modules emscripten's tools need; empty for none")

# The compiler checks below run emscripten's tools already, and so does every compile, link and test.
if(ZELTA_NODE_MODULES)
    set(ENV{NODE_PATH} "${ZELTA_NODE_MODULES}")
    set(zelta_node_env ${CMAKE_COMMAND} -E env NODE_PATH=${ZELTA_NODE_MODULES})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${zelta_node_env})
    set(CMAKE_CXX_LINKER_LAUNCHER ${zelta_node_env})
endif()
include(${ZELTA_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
# Tests run under node (without its experimental fetch, which emscripten 3.1's glue mistakes for a browser's).
set(CMAKE_CROSSCOMPILING_EMULATOR ${zelta_node_env} node --no-experimental-fetch)
