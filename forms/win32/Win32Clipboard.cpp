#include "Win32Backend.h"

#include <cstring>
#include <optional>

namespace forms::win32 {

namespace {

// An offset of the header: ten digits, so that the header's length is known before they are.
std::string offset(std::size_t bytes) {
    const std::string digits = std::to_string(bytes);
    return std::string(digits.size() < 10 ? 10 - digits.size() : 0, '0') + digits;
}

std::string htmlHeader(std::size_t startHtml, std::size_t endHtml, std::size_t startFragment,
                       std::size_t endFragment) {
    return "Version:0.9\r\nStartHTML:" + offset(startHtml) + "\r\nEndHTML:" + offset(endHtml) +
           "\r\nStartFragment:" + offset(startFragment) + "\r\nEndFragment:" + offset(endFragment) +
           "\r\n";
}

// The system's reason for the last error of a clipboard call.
std::string lastError() {
    return SystemErrorText(GetLastError());
}

// One format of the clipboard, from a copy of the bytes in memory that the clipboard then owns;
// the system's reason where it cannot be set.
std::optional<std::string> put(UINT format, const void* bytes, std::size_t size) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block)
        return lastError();
    void* locked = GlobalLock(block);
    if (!locked) {
        const std::string reason = lastError();
        GlobalFree(block);
        return reason;
    }
    std::memcpy(locked, bytes, size);
    GlobalUnlock(block);
    if (!SetClipboardData(format, block)) {
        const std::string reason = lastError();
        GlobalFree(block);
        return reason;
    }
    return std::nullopt;
}

// Another program may hold the clipboard open for a moment, as clipboard managers do when they
// read what was copied; it is asked again a few times before the copy is refused.
bool openClipboard(HWND owner) {
    constexpr int Tries = 5;
    for (int tried = 1;; ++tried) {
        if (OpenClipboard(owner))
            return true;
        if (tried == Tries)
            return false;
        Sleep(5);
    }
}

} // namespace

std::string HtmlFormat(std::string_view fragment) {
    constexpr std::string_view Before =
        "<html>\r\n<head><meta charset=\"utf-8\"></head>\r\n<body>\r\n"
        "<!--StartFragment-->";
    constexpr std::string_view After = "<!--EndFragment-->\r\n</body>\r\n</html>\r\n";
    const std::size_t startHtml = htmlHeader(0, 0, 0, 0).size();
    const std::size_t startFragment = startHtml + Before.size();
    const std::size_t endFragment = startFragment + fragment.size();
    const std::size_t endHtml = endFragment + After.size();
    std::string format = htmlHeader(startHtml, endHtml, startFragment, endFragment);
    format += Before;
    format += fragment;
    format += After;
    return format;
}

CopyOutcome PutOnClipboard(HWND owner, const ClipboardContent& content) {
    const UINT htmlFormat = RegisterClipboardFormatW(L"HTML Format");
    if (!htmlFormat)
        return {lastError()};
    if (!openClipboard(owner))
        return {lastError()};
    std::optional<std::string> refused;
    if (!EmptyClipboard())
        refused = lastError();
    if (!refused) {
        const std::wstring text = Wide(content.text);
        refused = put(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    }
    if (!refused) {
        const std::string html = HtmlFormat(content.html);
        refused = put(htmlFormat, html.c_str(), html.size() + 1);
    }
    // A copy cut short leaves nothing of the record behind, so that no half of it is pasted.
    if (refused)
        EmptyClipboard();
    CloseClipboard();
    return {refused};
}

} // namespace forms::win32
