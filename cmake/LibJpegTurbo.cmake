# libjpeg-turbo 3.1.4.1, built here from source, static: for the Windows program, as Debian has
# no MinGW build of it, and for the browser, each with the build's own toolchain; and for the
# fuzzer, instrumented like the code under test. Its sources come from the checked archive beside
# the project where that is at hand, otherwise from the same pinned commit upstream; the
# repository holds none of them.
# Provides JPEG::JPEG, the target that find_package(JPEG) gives on Linux.
#
# A project that builds it without a toolchain file sets, before including this,
# LIBJPEG_TURBO_C_COMPILER; LIBJPEG_TURBO_C_FLAGS adds flags to the library's own C code only.
include(ExternalProject)

# Beside the project's root, found from this file so that a project in a subfolder finds it too;
# a tree kept elsewhere (a git worktree in a folder of its own) names it in LIBJPEG_TURBO_ARCHIVE.
get_filename_component(libjpeg_beside
    ${CMAKE_CURRENT_LIST_DIR}/../../shared/third_party/libjpeg-turbo-3.1.4.1.tar.gz ABSOLUTE)
set(LIBJPEG_TURBO_ARCHIVE ${libjpeg_beside} CACHE FILEPATH
    "The checked libjpeg-turbo archive; where there is none, the pinned commit is fetched")
if(EXISTS ${LIBJPEG_TURBO_ARCHIVE})
    set(libjpeg_source
        URL ${LIBJPEG_TURBO_ARCHIVE}
        URL_HASH SHA256=fdf006a630b45b48b1a317bd9ccc1bcc3c270550e6edac1d2d0207ad2cd2c6a6
        DOWNLOAD_EXTRACT_TIMESTAMP ON)
else()
    set(libjpeg_source
        GIT_REPOSITORY https://github.com/libjpeg-turbo/libjpeg-turbo.git
        GIT_TAG 9217719d3a58633923b096af4c1d50d304768a64)
endif()

set(libjpeg_args)
if(CMAKE_TOOLCHAIN_FILE)
    list(APPEND libjpeg_args -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
endif()
if(LIBJPEG_TURBO_C_COMPILER)
    list(APPEND libjpeg_args -DCMAKE_C_COMPILER=${LIBJPEG_TURBO_C_COMPILER})
endif()
if(LIBJPEG_TURBO_C_FLAGS)
    list(APPEND libjpeg_args "-DCMAKE_C_FLAGS=${LIBJPEG_TURBO_C_FLAGS}")
endif()
set(libjpeg_build_type Release)
if(EMSCRIPTEN)
    # Debian's emscripten 3.1.6 makes CMake's check_type_size answer 9 for size_t, and the
    # library then cannot tell its word size.
    list(APPEND libjpeg_args -DSIZE_T=4 -DHAVE_SIZE_T=TRUE)
    # The page fetches the code: built for size, and without arithmetic coding, which no
    # picture the program carries uses.
    set(libjpeg_build_type MinSizeRel)
    list(APPEND libjpeg_args -DWITH_ARITH_DEC=OFF -DWITH_ARITH_ENC=OFF)
endif()

# Its configure step fails on the c:/ default install prefix, so the prefix is an absolute path
# in the build tree. Only the library is built: neither its tools nor its own tests.
set(libjpeg_prefix ${CMAKE_BINARY_DIR}/libjpeg-turbo)
ExternalProject_Add(libjpeg_turbo
    ${libjpeg_source}
    PREFIX ${libjpeg_prefix}
    INSTALL_DIR ${libjpeg_prefix}/install
    CMAKE_ARGS
        ${libjpeg_args}
        -DCMAKE_BUILD_TYPE=${libjpeg_build_type}
        -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
        -DCMAKE_INSTALL_LIBDIR=lib
        -DCMAKE_INSTALL_INCLUDEDIR=include
        -DENABLE_SHARED=OFF
        -DWITH_TURBOJPEG=OFF
        -DWITH_SIMD=OFF
        -DWITH_TOOLS=OFF
        -DWITH_TESTS=OFF
    BUILD_BYPRODUCTS <INSTALL_DIR>/lib/libjpeg.a)

ExternalProject_Get_Property(libjpeg_turbo INSTALL_DIR)
# An imported target's include folder must exist when the build is configured.
file(MAKE_DIRECTORY ${INSTALL_DIR}/include)
add_library(JPEG::JPEG STATIC IMPORTED GLOBAL)
set_target_properties(JPEG::JPEG PROPERTIES
    IMPORTED_LOCATION ${INSTALL_DIR}/lib/libjpeg.a
    INTERFACE_INCLUDE_DIRECTORIES ${INSTALL_DIR}/include)
add_dependencies(JPEG::JPEG libjpeg_turbo)
