#pragma once

// The program's built-in files (layouts, icons, pictures), found by checked keys. Each backend
// stores them its own way; the key is the same for all.

#include <optional>
#include <string>
#include <string_view>

namespace forms {

enum class BuiltInKind { Layout, Icon, Picture };

struct BuiltInKey {
    BuiltInKind kind;
    std::string name; // a form class, an icon's name, or a picture's file name
    std::string path; // kind's folder and file name: "layouts/TMainW.json"
};

// The key of a built-in file, or nothing for a name that could reach outside its folder or
// name no file (empty, a path, a leading dot).
std::optional<BuiltInKey> MakeBuiltInKey(BuiltInKind kind, std::string_view name);

} // namespace forms
