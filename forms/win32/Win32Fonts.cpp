// A window's fonts: the face the core chooses for each caption among those whose font has its
// glyphs, made once at each density.

#include "Error.h"
#include "Win32Backend.h"

#include <algorithm>

namespace forms::win32 {

namespace {

// Whether the font has a glyph of its own for every character of the text.
bool covers(HDC dc, HFONT font, std::wstring_view text) {
    if (text.empty())
        return true;
    std::vector<WORD> glyphs(text.size());
    const HGDIOBJ old = SelectObject(dc, font);
    const DWORD found = GetGlyphIndicesW(dc, text.data(), int(text.size()), glyphs.data(),
                                         GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    return found != GDI_ERROR && std::find(glyphs.begin(), glyphs.end(), 0xFFFF) == glyphs.end();
}

} // namespace

Win32Fonts::Win32Fonts(const std::string& formClass, Win32Scratch& scratch)
    : m_formClass(formClass)
    , m_scratch(scratch) {}

Win32Fonts::~Win32Fonts() {
    for (const auto& [key, font] : m_fonts)
        DeleteObject(font);
}

// A bitmap face has no glyphs but its own, and Windows takes none from another font for it:
// "MS Sans Serif" of a system whose locale is not Cyrillic draws Russian as boxes. So a face
// covers a text only where its font, at the layout's height, has every character of it.
HFONT Win32Fonts::For(const layout::Font& font, std::wstring_view text, int dpi) {
    if (font.name.empty())
        return made(font, dpi);
    layout::Font chosen = font;
    chosen.name =
        rules::FaceFor(font.name, Utf8(text), [&](std::string_view face, std::string_view caption) {
            layout::Font candidate = font;
            candidate.name = face;
            return covers(m_scratch.Dc(), made(candidate, dpi), Wide(caption));
        });
    return made(chosen, dpi); // none: the message font's face
}

void Win32Fonts::KeepOnly(int dpi) {
    const auto other = std::stable_partition(
        m_fonts.begin(), m_fonts.end(), [dpi](const auto& font) { return font.first.dpi == dpi; });
    for (auto font = other; font != m_fonts.end(); ++font)
        DeleteObject(font->second);
    m_fonts.erase(other, m_fonts.end());
}

HFONT Win32Fonts::made(const layout::Font& font, int dpi) {
    Key key{font.name, font.height, font.charset, dpi};
    for (const auto& [known, handle] : m_fonts)
        if (known == key)
            return handle;
    LOGFONTW logical = MessageFont(dpi);
    if (font.height != 0)
        logical.lfHeight = -MulDiv(font.height, dpi, 96); // the characters' height, no leading
    logical.lfWeight = FW_NORMAL;
    logical.lfItalic = FALSE;
    logical.lfCharSet =
        font.charset == layout::Charset::Russian ? RUSSIAN_CHARSET : DEFAULT_CHARSET;
    if (!font.name.empty()) {
        const std::wstring name = Wide(font.name);
        lstrcpynW(logical.lfFaceName, name.c_str(), LF_FACESIZE);
    }
    const HFONT handle = CreateFontIndirectW(&logical);
    if (!handle)
        throw Error(
            CannotBeCreated("Layout of " + m_formClass + ": the font \"" + font.name + "\""));
    m_fonts.emplace_back(std::move(key), handle);
    return handle;
}

} // namespace forms::win32
