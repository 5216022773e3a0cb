#pragma once

// The exercise's variants: for each number from 0 to 999, three tables of a module to work out.
// Variant 0 is the module's own tables; every other number has tables of its own, made from the
// number alone, the same on every platform and in every version, so that a teacher who hands out
// numbers can check any answer on their own copy. Reading the number out of what the student
// typed is here too; showing the field is left to the window.

#include "ScanTables.h"

#include <optional>
#include <string_view>

namespace zorvik {

inline constexpr int LastVariant = 999;

struct VariantTables {
    GroupTable ServiceMask{};
    GroupTable CurrentScan{};
    GroupTable PreviousScan{};
    bool operator==(const VariantTables&) const = default;
};

// Precondition: 0 <= variant <= LastVariant.
VariantTables variantTables(int variant);

// The variant the field's text names: one to three digits and nothing else, so "007" is 7 and
// empty, letters, a sign, spaces or "1000" name none.
std::optional<int> parseVariant(std::string_view text);

} // namespace zorvik
