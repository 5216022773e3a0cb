#pragma once

// The browser program's built-in files, compiled into it (cmake/EmbedFiles.cmake writes the
// table): each program links one table, the real program its resources, a test program its own.

#include <span>
#include <string_view>

namespace forms::web {

struct EmbeddedFile {
    std::string_view path; // as a built-in key has it: "layouts/TMainW.json"
    std::string_view data;
};

std::span<const EmbeddedFile> EmbeddedFiles();

} // namespace forms::web
