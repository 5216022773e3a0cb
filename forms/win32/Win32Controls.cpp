/*
 * Builds the child windows behind a form's controls. A base creates each window, tags it with a
 * property that points back to its peer, and places it at scaled coordinates. Text windows keep a
 * wide caption and ask the form for a font that fits it, and the label, button, edit, cell, panel
 * and image kinds build on them. Win32Scratch is an offscreen white surface where a label draws
 * its caption to find ink past its measured width. Panels and images use two registered classes
 * whose shared procedure finds the peer through the property and passes messages to the form
 * first; RegisterClasses must have run, or their windows cannot be created.
 */
#include "Error.h"
#include "Win32Backend.h"

#include <algorithm>
#include <commctrl.h>
#include <cstdint>

namespace forms::win32 {

namespace {

// Registered by RegisterClasses and unregistered by UnregisterClasses; both use
// Win32PaintedWindow::proc.
const wchar_t PanelClass[] = L"ZorvikPanel";
const wchar_t ImageClass[] = L"ZorvikImage";
// Marks our controls' windows and leads to their peers.
const wchar_t ControlProperty[] = L"Zorvik.Control";

// Raised or Lowered gives the flag passed for it; None, or any other value, gives 0, so DrawEdge
// draws nothing for that part of the bevel.
UINT edge(layout::Bevel bevel, UINT raised, UINT sunken) {
    switch (bevel) {
    case layout::Bevel::Raised:
        return raised;
    case layout::Bevel::Lowered:
        return sunken;
    case layout::Bevel::None:
        break;
    }
    return 0;
}

} // namespace

// The DC's first bitmap is selected back before the DIB section is deleted, because a bitmap still
// selected into a DC cannot be deleted. The DC goes last.
Win32Scratch::~Win32Scratch() {
    if (m_dc && m_original)
        SelectObject(m_dc, m_original);
    if (m_bitmap)
        DeleteObject(m_bitmap);
    if (m_dc)
        DeleteDC(m_dc);
}

HDC Win32Scratch::Dc() {
    // Made once, compatible with the screen, and kept. If creation fails the handle stays null and
    // the next call tries again.
    if (!m_dc)
        m_dc = CreateCompatibleDC(nullptr);
    return m_dc;
}

// Returns a top-down 32-bit surface at least width by height, with its top-left width by height
// area white. Returns null for a non-positive size or a failed DIB, and then the old surface is
// kept.
const std::uint32_t* Win32Scratch::Surface(int width, int height) {
    if (!Dc() || width <= 0 || height <= 0)
        return nullptr;
    // The surface only grows, side by side: asking for 100 by 20 after 200 by 10 makes 200 by 20.
    if (width > m_width || height > m_height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = std::max(width, m_width);
        // A negative height makes the DIB top-down, so row 0 is the top row.
        info.bmiHeader.biHeight = -std::max(height, m_height);
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        const HBITMAP bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!bitmap)
            return nullptr;
        const HGDIOBJ previous = SelectObject(m_dc, bitmap);
        // Only the first selection returns the DC's own bitmap. Keeping that one is what lets the
        // destructor restore it, rather than a DIB already deleted.
        if (!m_original)
            m_original = previous;
        // The old DIB is deleted only now, once the new one has replaced it in the DC.
        if (m_bitmap)
            DeleteObject(m_bitmap);
        m_bitmap = bitmap;
        m_bits = bits;
        m_width = int(info.bmiHeader.biWidth);
        m_height = -int(info.bmiHeader.biHeight);
    }
    const RECT area{0, 0, width, height};
    // Only the requested area is whitened. Pixels beyond it keep whatever earlier calls drew.
    FillRect(m_dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Batched GDI drawing must reach the bits before the caller reads them directly.
    GdiFlush();
    return static_cast<const std::uint32_t*>(m_bits);
}

Win32ControlWindow* Win32ControlWindow::Of(HWND hwnd) {
    // Null for a null handle, and for any window that has no property, such as one not made here.
    return hwnd ? static_cast<Win32ControlWindow*>(GetPropW(hwnd, ControlProperty)) : nullptr;
}

Win32ControlWindow::Win32ControlWindow(Win32Window& form, const layout::Control& layout,
                                       HWND parent, const wchar_t* windowClass, DWORD style,
                                       DWORD exStyle)
    : m_form(form)
    , m_layout(layout) {
    // A picture and a panel draw no text: the window's text is what screen readers name it, as
    // they name any window by its text.
    const bool hinted =
        layout.kind == layout::ControlClass::Image || layout.kind == layout::ControlClass::Panel;
    // The other kinds take the caption, which is also the text they draw.
    const std::wstring text = Wide(hinted ? layout.hint : layout.caption);
    // Placed once the core has laid the window out.
    m_hwnd = CreateWindowExW(exStyle, windowClass, text.c_str(),
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, parent,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    // A constructor that throws runs no destructor, but nothing exists yet that needs one.
    if (!m_hwnd)
        throw Error(CannotBeCreated(layout.where + ": its window"));
    // A kind that fails after this takes the window with it, as this destructor runs: nothing
    // is left that leads to the control.
    SetPropW(m_hwnd, ControlProperty, this);
}

Win32ControlWindow::~Win32ControlWindow() {
    // IsWindow skips a window that is already gone, for example with its parent. The property is
    // removed first, so Of finds no peer for messages sent during destruction.
    if (IsWindow(m_hwnd)) {
        RemovePropW(m_hwnd, ControlProperty);
        DestroyWindow(m_hwnd);
    }
}

void Win32ControlWindow::SetVisible(bool visible) {
    // SW_SHOWNA shows the control without activating anything.
    ShowWindow(m_hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32ControlWindow::Place(const layout::Rect& bounds) {
    // The bounds' size is scaled here and its position in placeAt. Win32Label passes its own pixel
    // size instead.
    placeAt(bounds, m_form.Scale(bounds.width), m_form.Scale(bounds.height));
}

void Win32ControlWindow::placeAt(const layout::Rect& bounds, int width, int height) {
    // width and height arrive as device pixels, while left and top are still layout units and are
    // scaled here.
    SetWindowPos(m_hwnd, nullptr, m_form.Scale(bounds.left), m_form.Scale(bounds.top), width,
                 height, SWP_NOZORDER | SWP_NOACTIVATE);
}

Win32TextWindow::Win32TextWindow(Win32Window& form, const layout::Control& layout, HWND parent,
                                 const wchar_t* windowClass, DWORD style, DWORD exStyle)
    : Win32ControlWindow(form, layout, parent, windowClass, style, exStyle)
    , m_caption(Wide(layout.caption)) {
    // The font depends on the caption as well as the layout's font, because the face must have the
    // caption's glyphs.
    setFont();
}

void Win32TextWindow::setFont() {
    m_font = m_form.Font(m_layout.font, m_caption);
    // FALSE: the new font is not drawn until the next repaint.
    SendMessageW(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
}

void Win32TextWindow::takeCaption(std::string_view text) {
    m_caption = Wide(text);
    // The font is resent only when the new caption needs a different one.
    if (m_form.Font(m_layout.font, m_caption) != m_font)
        setFont();
}

void Win32TextWindow::setText(std::string_view text) {
    takeCaption(text);
    SetWindowTextW(m_hwnd, m_caption.c_str());
}

void Win32TextWindow::Rescaled() {
    // The font is sent again even when the handle has not changed.
    setFont();
}

Win32Label::Win32Label(Win32Window& form, const layout::Control& layout, HWND parent)
    : Win32TextWindow(form, layout, parent, L"STATIC",
                      SS_NOPREFIX | (layout.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP))
    , m_fontColour(layout.font.colour) {}

void Win32Label::SetCaption(std::string_view text) {
    setText(text);
    // For a live label, screen readers are told that both its name and its live region changed, so
    // they can announce the new caption.
    if (m_layout.live)
        for (const DWORD event :
             {DWORD(EVENT_OBJECT_NAMECHANGE), DWORD(EVENT_OBJECT_LIVEREGIONCHANGED)})
            NotifyWinEvent(event, m_hwnd, OBJID_CLIENT, CHILDID_SELF);
}

void Win32Label::SetFontColour(zorvik::TColor colour) {
    m_fontColour = colour;
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

HBRUSH Win32Label::Colour(HDC dc) const {
    // Sets the colours of the DC the static control paints with, and returns the layout colour's
    // brush, which fills the rest.
    SetTextColor(dc, ToColourRef(m_fontColour));
    SetBkColor(dc, ToColourRef(m_layout.colour));
    return m_form.Brush(m_layout.colour);
}

namespace {

// What the static control draws a label with, besides breaking lines: SS_NOPREFIX and the
// left-aligned styles.
constexpr UINT LabelFormat = DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX;

// How far to the right one line of text has ink when drawn at 0: its glyphs as the system
// renders them may reach past the sum of their advances (Wine's do, by a pixel or two), so it
// is drawn and looked at.
int inkRight(Win32Scratch& scratch, HFONT font, const std::wstring& text, int width, int height) {
    const std::uint32_t* pixels = scratch.Surface(width, height);
    if (!pixels)
        return 0;
    const HDC dc = scratch.Dc();
    const HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all{0, 0, width, height};
    // Black on white, drawn transparently, so only the glyphs' pixels differ from white.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), int(text.size()), &all, LabelFormat);
    GdiFlush();
    SelectObject(dc, oldFont);
    int right = 0;
    // Each row is scanned from the right edge and stops at the furthest ink found so far. Alpha is
    // masked off, and a pixel is ink when its RGB is not white. Example: with width 40 and ink
    // ending at x 27 on row 3, right becomes 28, and later rows look only at x 39 down to 28.
    for (int y = 0; y < height; ++y)
        for (int x = width - 1; x >= right; --x)
            if ((pixels[std::size_t(y) * scratch.Stride() + x] & 0xFFFFFFu) != 0xFFFFFFu) {
                right = x + 1;
                break;
            }
    // 0 when nothing was drawn or no surface could be had; the caller keeps its measure then.
    return right;
}

} // namespace

// As the static control draws it: a line, or lines broken between words within the width.
rules::Size Win32Label::TextSize(int width) {
    const bool wrap = m_layout.wordWrap;
    // With wrapping, lines are broken within the scaled width. Without it, a right edge of 0 lets
    // DT_CALCRECT widen the rectangle to the line's length.
    RECT text{0, 0, wrap ? m_form.Scale(width) : 0, 0};
    // The control's own DC and font are used, so the measure matches what it draws.
    const HDC dc = GetDC(m_hwnd);
    const HGDIOBJ old = SelectObject(dc, m_font);
    DrawTextW(dc, m_caption.c_str(), int(m_caption.size()), &text,
              DT_CALCRECT | LabelFormat | (wrap ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, old);
    // A line may have ink beyond its measure; the label holds it all. Blanks have none.
    if (!wrap && m_caption.find_first_not_of(L' ') != std::wstring::npos)
        text.right = std::max<LONG>(text.right, inkRight(m_form.Measuring(), m_font, m_caption,
                                                         2 * text.right + 16, int(text.bottom)));
    ReleaseDC(m_hwnd, dc);
    // Both the pixels and their size in layout units are kept; Place compares the laid-out size
    // with the held one.
    m_textPixels = {int(text.right), int(text.bottom)};
    m_textHeld = {m_form.Holding(m_textPixels.width), m_form.Holding(m_textPixels.height)};
    return m_textHeld;
}

void Win32Label::Place(const layout::Rect& bounds) {
    // A side the core laid out at exactly the held text size takes the measured pixels, so
    // rounding between units and pixels cannot clip the text. Any other side is scaled.
    const auto side = [this](int layout, int held, int pixels) {
        return layout == held ? pixels : m_form.Scale(layout);
    };
    placeAt(bounds, side(bounds.width, m_textHeld.width, m_textPixels.width),
            side(bounds.height, m_textHeld.height, m_textPixels.height));
}

void Win32ControlWindow::reportFocus() {
    // The peer's address is the subclass data through which focusReported reaches the form.
    SetWindowSubclass(m_hwnd, &Win32ControlWindow::focusReported, 0,
                      reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK Win32ControlWindow::focusReported(HWND hwnd, UINT message, WPARAM wParam,
                                                   LPARAM lParam, UINT_PTR, DWORD_PTR control) {
    // Default processing runs first, so the form hears of the focus after the control has it.
    const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_SETFOCUS) {
        const auto& self = *reinterpret_cast<const Win32ControlWindow*>(control);
        self.m_form.Events().FocusTaken(self.m_layout);
    } else if (message == WM_NCDESTROY) {
        // WM_NCDESTROY is the window's last message, so the subclass is removed there.
        RemoveWindowSubclass(hwnd, &Win32ControlWindow::focusReported, 0);
    }
    return result;
}

// Built without the default frame, which the core puts on it.
Win32Button::Win32Button(Win32Window& form, const layout::Control& layout, HWND parent)
    : Win32TextWindow(form, layout, parent, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON) {
    reportFocus();
}

void Win32Button::SetCaption(std::string_view text) {
    setText(text);
}

void Win32Button::SetEnabled(bool enabled) {
    EnableWindow(m_hwnd, enabled);
}

// Taking the focus would make an inactive window active; the core focuses the button again as
// its window is activated.
void Win32Button::Focus() {
    if (m_form.IsActive())
        SetFocus(m_hwnd);
}

void Win32Button::ShowDefault(bool framed) {
    // TRUE redraws the button in its new style at once.
    SendMessageW(m_hwnd, BM_SETSTYLE, WPARAM(framed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), TRUE);
}

Win32Edit::Win32Edit(Win32Window& form, const layout::Control& layout, HWND parent)
    : Win32TextWindow(form, layout, parent, L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,
                      WS_EX_CLIENTEDGE) {
    // Set only for a positive length; 0 leaves the edit control's own limit.
    if (layout.maxLength > 0)
        SendMessageW(m_hwnd, EM_LIMITTEXT, WPARAM(layout.maxLength), 0);
    reportFocus();
}

void Win32Edit::SetText(std::string_view text) {
    // m_setting makes Changed ignore any change that this text sets off, so only the user's edits
    // are reported.
    m_setting = true;
    setText(text);
    m_setting = false;
}

void Win32Edit::SelectAll() {
    // A range from 0 to -1 selects all the text.
    SendMessageW(m_hwnd, EM_SETSEL, 0, -1);
}

// As a button's: the core focuses it again as its window is activated.
void Win32Edit::Focus() {
    if (m_form.IsActive())
        SetFocus(m_hwnd);
}

HBRUSH Win32Edit::Colour(HDC dc) const {
    SetTextColor(dc, ToColourRef(m_layout.font.colour));
    SetBkColor(dc, ToColourRef(m_layout.colour));
    return m_form.Brush(m_layout.colour);
}

void Win32Edit::Changed() {
    if (m_setting)
        return;
    // The buffer has room for the terminator. It is then cut to the count actually copied, which
    // may be fewer.
    std::wstring text(std::size_t(GetWindowTextLengthW(m_hwnd)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(m_hwnd, text.data(), int(text.size()))));
    m_form.Events().TextEdited(m_layout, Utf8(text));
}

// Its text is "0" until the form names it.
Win32Cell::Win32Cell(Win32Window& form, const layout::Control& layout, HWND parent)
    : Win32TextWindow(form, layout, parent, L"BUTTON", WS_TABSTOP | BS_OWNERDRAW) {
    reportFocus();
    // The subclass has no data: it only rewrites double clicks.
    SetWindowSubclass(m_hwnd, &Win32Cell::subclass, 0, 0);
}

LRESULT CALLBACK Win32Cell::subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR) {
    if (message == WM_LBUTTONDBLCLK)
        message = WM_LBUTTONDOWN;
    else if (message == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, &Win32Cell::subclass, 0);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

void Win32Cell::SetCaption(std::string_view text) {
    takeCaption(text);
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void Win32Cell::SetMarked(bool marked) {
    m_marked = marked;
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void Win32Cell::SetSpokenName(std::string_view name) {
    // Only the window's text is set, and screen readers read that. The drawn caption, m_caption,
    // is untouched.
    SetWindowTextW(m_hwnd, Wide(name).c_str());
}

// As a button's: the core focuses it again as its window is activated.
void Win32Cell::Focus() {
    if (m_form.IsActive())
        SetFocus(m_hwnd);
}

std::string Win32Cell::Caption() const {
    return Utf8(m_caption);
}

COLORREF Win32Cell::TextColour() const {
    return m_marked ? RGB(255, 0, 0) : ToColourRef(m_layout.font.colour);
}

// Fills the cell with its parent's colour, or the form's colour when the parent is not one of
// these controls. A marked cell gets a red frame, otherwise a raised edge that turns sunken while
// pressed. The caption is centred on one line and shifted by a pixel while pressed.
void Win32Cell::Draw(const DRAWITEMSTRUCT& item) const {
    const HDC dc = item.hDC;
    RECT area = item.rcItem;
    const Win32ControlWindow* holder = Of(GetParent(m_hwnd));
    m_form.Fill(m_hwnd, dc, holder ? holder->Layout().colour : m_form.Layout().colour);
    const bool pressed = item.itemState & ODS_SELECTED;
    if (m_marked) {
        const HBRUSH red = m_form.Brush(zorvik::clRed);
        // Scale(1) frames thick, each one pixel inside the last: where Scale(1) is 2, two frames
        // are drawn.
        for (int line = 0; line < m_form.Scale(1); ++line) {
            FrameRect(dc, &area, red);
            InflateRect(&area, -1, -1);
        }
    } else {
        // BF_ADJUST shrinks the area inside the edge, so the caption and the focus rectangle sit
        // within it.
        DrawEdge(dc, &area, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    }
    RECT text = area;
    if (pressed)
        OffsetRect(&text, 1, 1);
    const HGDIOBJ old = SelectObject(dc, m_font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColour());
    DrawTextW(dc, m_caption.c_str(), int(m_caption.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    // ODS_NOFOCUSRECT hides the focus rectangle while keyboard cues are off.
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        InflateRect(&area, -1, -1);
        DrawFocusRect(dc, &area);
    }
}

void Win32PaintedWindow::RegisterClasses(HINSTANCE instance) {
    for (const wchar_t* name : {PanelClass, ImageClass})
        RegisterWindowClass(instance, &Win32PaintedWindow::proc, name);
}

void Win32PaintedWindow::UnregisterClasses(HINSTANCE instance) {
    for (const wchar_t* name : {PanelClass, ImageClass})
        UnregisterWindowClass(instance, name);
}

// Panels hold controls: what their form does for its own controls, they do for theirs.
LRESULT CALLBACK Win32PaintedWindow::proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The cast is null for a window with no painted peer, including messages that arrive before
    // SetPropW in the constructor, and those go to DefWindowProcW.
    if (auto* self = dynamic_cast<Win32PaintedWindow*>(Of(hwnd))) {
        LRESULT result = 0;
        if (self->m_form.HandleChildMessage(message, wParam, lParam, result))
            return result;
        switch (message) {
        case WM_ERASEBKGND:
            // Returning 1 marks the background as erased even when nothing was filled because the
            // picture covers it all.
            if (!self->coversBackground())
                self->m_form.Fill(hwnd, reinterpret_cast<HDC>(wParam), self->m_layout.colour);
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            self->paint(BeginPaint(hwnd, &ps));
            EndPaint(hwnd, &ps);
            return 0;
        }
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

Win32Panel::Win32Panel(Win32Window& form, const layout::Control& layout, HWND parent)
    : Win32PaintedWindow(form, layout, parent, PanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT) {}

void Win32Panel::SetHint(std::string_view hint) {
    SetWindowTextW(m_hwnd, Wide(hint).c_str());
}

void Win32Panel::paint(HDC dc) const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    // The outer and inner bevels are combined into one edge; a None bevel adds nothing.
    DrawEdge(dc, &client,
             edge(m_layout.bevelOuter, BDR_RAISEDOUTER, BDR_SUNKENOUTER) |
                 edge(m_layout.bevelInner, BDR_RAISEDINNER, BDR_SUNKENINNER),
             BF_RECT);
}

Win32Image::Win32Image(Win32Window& form, const layout::Control& layout, HWND parent,
                       const Bitmap* picture)
    : Win32PaintedWindow(form, layout, parent, ImageClass, 0) {
    // Without a picture m_bits stays empty, and paint draws nothing.
    if (picture)
        makePicture(*picture);
}

// A stretched picture covers it all; beside one at its own size the parent's colour shows.
bool Win32Image::coversBackground() const {
    return m_layout.stretch && !m_bits.empty();
}

void Win32Image::makePicture(const Bitmap& picture) {
    // Exactly three bytes per pixel, rows packed: 4 by 2 pixels need 24 bytes.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != std::size_t(picture.width) * std::size_t(picture.height) * 3)
        throw Error(m_layout.where + ": its picture cannot be made from " +
                    std::to_string(picture.rgb.size()) + " bytes for " +
                    std::to_string(picture.width) + " by " + std::to_string(picture.height) +
                    " pixels");
    m_info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    m_info.bmiHeader.biWidth = picture.width;
    m_info.bmiHeader.biHeight = -picture.height; // rows top to bottom
    m_info.bmiHeader.biPlanes = 1;
    m_info.bmiHeader.biBitCount = 24;
    m_info.bmiHeader.biCompression = BI_RGB;
    // Each DIB row is padded to a multiple of four bytes, and the padding stays 0: a width of 5
    // needs 15 bytes, stored as 16.
    const std::size_t stride = (std::size_t(picture.width) * 3 + 3) & ~std::size_t(3);
    m_bits.assign(stride * std::size_t(picture.height), 0);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* from = picture.rgb.data() + std::size_t(y) * picture.width * 3;
        BYTE* to = m_bits.data() + std::size_t(y) * stride;
        for (int x = 0; x < picture.width; ++x, from += 3, to += 3) {
            // The source gives R, G, B and a 24-bit DIB stores B, G, R, so the outer bytes swap.
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
}

void Win32Image::paint(HDC dc) const {
    if (m_bits.empty())
        return;
    RECT client;
    GetClientRect(m_hwnd, &client);
    const int width = m_info.bmiHeader.biWidth;
    const int height = -m_info.bmiHeader.biHeight;
    // Each pixel drawn is one of the picture's own: no smoothing.
    SetStretchBltMode(dc, COLORONCOLOR);
    // Stretched to the client area, or drawn at its own size from the top-left corner.
    StretchDIBits(dc, 0, 0, m_layout.stretch ? client.right : width,
                  m_layout.stretch ? client.bottom : height, 0, 0, width, height, m_bits.data(),
                  &m_info, DIB_RGB_COLORS, SRCCOPY);
}

} // namespace forms::win32
