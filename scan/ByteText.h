#pragma once

// A group's byte as the windows that work a group out write it: its code, and the line a screen
// reader hears of its row.

#include "ScanTables.h"

#include <string>
#include <string_view>

namespace zorvik {

// Two hexadecimal digits, capitals: "FB".
std::string byteCode(GroupByte byte);

// The row's caption, its bits as written from set 7 to set 0, its code:
// "Исправность: 1 1 1 1 1 0 1 1, FB".
std::string spokenRow(std::string_view caption, GroupByte byte);

} // namespace zorvik
