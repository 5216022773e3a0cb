/*
 * Writes a group byte as two capital hexadecimal digits, and as a screen-reader line that lists
 * its bits from set 7 down, then that code.
 */
#include "ByteText.h"

namespace zorvik {

std::string byteCode(GroupByte byte) {
    static const char digits[] = "0123456789ABCDEF";
    return {digits[byte >> 4], digits[byte & 0xF]};
}

std::string spokenRow(std::string_view caption, GroupByte byte) {
    std::string line(caption);
    line += ":";
    for (int set = SetsPerGroup - 1; set >= 0; --set)
        line += byte >> set & 1 ? " 1" : " 0";
    return line + ", " + byteCode(byte);
}

} // namespace zorvik
