# Cross build for 64-bit Arm Linux, with Debian's g++-aarch64-linux-gnu by default; the tests run under
# qemu-user with the target's libraries from the sysroot. There long double is a 128-bit IEEE quad, so the
# program's extended number is the software one.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ZELTA_AARCH64_PREFIX aarch64-linux-gnu- CACHE STRING "Prefix of the cross compiler's programs")
set(ZELTA_AARCH64_SYSROOT /usr/aarch64-linux-gnu CACHE PATH "The target's libraries and headers")
set(ZELTA_AARCH64_EMULATOR qemu-aarch64 CACHE STRING "Runs the target's programs here")
set(CMAKE_C_COMPILER ${ZELTA_AARCH64_PREFIX}gcc)
set(CMAKE_CXX_COMPILER ${ZELTA_AARCH64_PREFIX}g++)
set(CMAKE_FIND_ROOT_PATH ${ZELTA_AARCH64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZELTA_AARCH64_EMULATOR} -L ${ZELTA_AARCH64_SYSROOT})
