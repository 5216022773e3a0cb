/*
 * Makes the key of a built-in file from its kind and name. A name is accepted only if it cannot
 * leave its kind's folder. The path puts the kind's folder in front of the name, and for layouts
 * and icons also adds a file extension.
 */
#include "BuiltIn.h"

#include <algorithm>

namespace forms {

namespace {

bool isPlainFileName(std::string_view name) {
    const auto allowed = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
    };
    // For example, "TMainW" passes, while "../x", "a/b", ".ico" and "" fail: the slash is not an
    // allowed character, and a leading dot or an empty name is rejected outright.
    return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), allowed);
}

} // namespace

std::optional<BuiltInKey> MakeBuiltInKey(BuiltInKind kind, std::string_view name) {
    if (!isPlainFileName(name))
        return std::nullopt;
    const std::string file(name);
    switch (kind) {
    case BuiltInKind::Layout:
        return BuiltInKey{kind, file, "layouts/" + file + ".json"};
    case BuiltInKind::Icon:
        return BuiltInKey{kind, file, "icons/" + file + ".ico"};
    case BuiltInKind::Picture:
        return BuiltInKey{kind, file, "pictures/" + file};
    }
    // Reached only for a kind value that matches none of the enumerators, such as one made by a
    // cast.
    return std::nullopt;
}

} // namespace forms
