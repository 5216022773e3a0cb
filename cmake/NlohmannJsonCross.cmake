# nlohmann-json for the Windows program and the browser: the header-only Debian package, seen
# through a folder of its own. Pointing the cross compiler at /usr/include itself would bring in
# the host's C library headers.
# Provides nlohmann_json::nlohmann_json, the target that find_package(nlohmann_json) gives on
# Linux.
set(nlohmann_include ${CMAKE_BINARY_DIR}/nlohmann-include)
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    message(FATAL_ERROR "nlohmann-json is missing: install the Debian package nlohmann-json3-dev")
endif()
file(MAKE_DIRECTORY ${nlohmann_include})
file(CREATE_LINK /usr/include/nlohmann ${nlohmann_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${nlohmann_include})
