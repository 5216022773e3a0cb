# GoogleTest for the Windows and the browser's tests, cross-built from the sources Debian's
# googletest package puts in /usr/src/googletest.
# Provides GTest::gtest and GTest::gtest_main, the targets that find_package(GTest) gives on
# Linux.
if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are missing: install the Debian package googletest")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
if(EMSCRIPTEN)
    # Threads in WebAssembly need shared memory and workers; the tests use none.
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
endif()
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
