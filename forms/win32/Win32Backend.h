#pragma once

// The native Win32 backend of forms: user32, gdi32 and comctl32 (version 6, through the
// program's manifest), and COM with oleacc for screen readers, nothing else. Private to the
// backend and its tests; the only header of forms that includes windows.h.
//
// [X] Platform: the executable's name (GetModuleFileNameW), the event loop (GetMessageW,
//     waiting without polling), Quit, the error box (MessageBoxW, OK and the stop icon, in
//     front), failures in the system's words (FormatMessageW), built-in files from the
//     executable's resources (RCDATA named by the key's path; an icon's .ico file made again
//     from its RT_GROUP_ICON, named by the icon's name, and its RT_ICON images), UTF-8 texts
//     as UTF-16.
// [X] Windows: a sizeable frame with the layout's minimise and maximise boxes, or a fixed dialog
//     frame with a close box only; at the designed place or centred with the frame on the
//     primary monitor; the layout's client size below the menu bar; the icon as large and
//     small icon; the background colour; a native menu with its '&' letters; modal showing
//     in a nested loop; the close box reports the closing, the window stays until freed.
// [X] Labels: STATIC child windows, so that screen readers read them; opaque in their
//     colour, in their font colour, no '&' letters, sized to their text (word-wrapped ones
//     keep their width and fit their height); anchors to the right and bottom edges.
// [X] Buttons: BUTTON child windows, the default frame on the focused button or else on the
//     default one, the hand cursor, the layout's tab order; the first one focused when the
//     window opens, the focus kept by clicks beside it and over deactivation, handed to the
//     window when it is disabled; Enter presses the focused button or else the default one,
//     Space the focused one, Tab and Shift+Tab move between them, Esc does nothing.
// [X] Panels: filled with their colour inside their two bevels (DrawEdge).
// [X] Images: the decoded picture, stretched without smoothing or at its own size; the layout's
//     hint as the window's text, which screen readers read as the picture's name.
// [X] Screen readers: a dialog's window has the dialog role, a picture the graphic one (oleacc's
//     dynamic annotation, which Wine's oleacc does not keep).
// [X] Fonts and colours: the layout's faces, pixel heights and character sets; the system's
//     message font where a layout names none; a face without a glyph for every character of
//     a caption (GetGlyphIndicesW) replaced by "Microsoft Sans Serif", else the message font;
//     system colours from GetSysColor.
// [X] Density: positions, sizes and font heights scaled by the window's DPI over 96 when the
//     window is built, and built again at a new density (WM_DPICHANGED) in the place the
//     system suggests, icons too.
// [ ] Font colours of buttons: native buttons draw their captions in the system's colours.
// [ ] The program's identity (version, desktop name): Windows reads it from the resources.

#include "Backend.h"
#include "WindowRules.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
// The system's own names (cursors, resource types) in UTF-16, as every call here takes them.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
// The backend interface names its own CreateWindow.
#undef CreateWindow

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// A built-in file from the executable's resources: an icon's .ico file from the icon group
// named by the icon and its images, raw data named by its path otherwise.
std::optional<std::string> BuiltInResource(const BuiltInKey& key);
// A resource's bytes, or nothing where the executable has no such resource.
std::optional<std::string> Resource(const wchar_t* name, const wchar_t* type);

// The .ico file that windres made an icon group and its images of.
std::optional<std::string> IconFileResource(const std::wstring& name);
// The image of an .ico file that the system takes for the size, made that size; null where the
// file has none.
HICON IconOfSize(const std::vector<std::uint8_t>& ico, int width, int height);

// What the system says of an error code, without its line break.
std::string SystemErrorText(DWORD error);
// "<what> cannot be created: " and the system's text of the last error.
std::string CannotBeCreated(const std::string& what);

// Registers one of the backend's window classes, with the arrow cursor; fails with the
// system's reason.
// With the icons a window of the class shows, where it has them.
void RegisterWindowClass(HINSTANCE instance, WNDPROC proc, const wchar_t* name,
                         HICON icon = nullptr, HICON smallIcon = nullptr);
void UnregisterWindowClass(HINSTANCE instance, const wchar_t* name);

// The error box: OK and the stop icon, in front; on standard error where there is no desktop.
void ShowErrorBox(HWND owner, const std::string& title, const std::string& text);

// An RGB value with its high byte dropped (so clDefault is black), a system colour from
// GetSysColor.
COLORREF ToColourRef(zorvik::TColor colour);

// Handles one message as the program's event loop does: a form window's keys first, then
// the usual translation and dispatch.
void HandleMessage(MSG& message);

class FormWindow;

// A memory surface that text is drawn on to be looked at, made once for a window's measuring.
class Scratch {
public:
    Scratch() = default;
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    HDC Dc();
    // The DC with a surface of at least this size selected, filled white there; its pixels as
    // XRGB rows of Stride() each, or null when no surface can be had.
    const std::uint32_t* Surface(int width, int height);
    int Stride() const { return m_width; }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_original = nullptr;
    void* m_bits = nullptr;
    int m_width = 0;
    int m_height = 0;
};

// A control's child window, what every kind of control has: its place, kept at each density and
// by its anchors. Each kind makes the window, of its class and style; it goes with the control.
class ControlWindow {
public:
    virtual ~ControlWindow();
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;

    HWND Handle() const { return m_hwnd; }
    const layout::Control& Layout() const { return m_layout; }
    FormWindow& Form() const { return m_form; }

    // The control of one of our child windows, or null.
    static ControlWindow* Of(HWND hwnd);

    // Placed and sized again at another density of its window, which has it now.
    virtual void Rescale(int fromDpi, int toDpi);
    // Keeps the anchored edges at their distance from the parent's, once it has this size.
    void FollowParent(int width, int height);

protected:
    ControlWindow(FormWindow& form, const layout::Control& layout, HWND parent,
                  const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);
    // What the kind does once its anchors have moved an edge.
    virtual void followed() {}

    FormWindow& m_form;
    const layout::Control& m_layout;
    HWND m_hwnd = nullptr;

private:
    rules::Gaps m_gaps;
};

// A label or a button: a native control's text, in the layout's font or one that has every
// character of it.
class TextWindow : public ControlWindow {
public:
    void Rescale(int fromDpi, int toDpi) override;

protected:
    TextWindow(FormWindow& form, const layout::Control& layout, HWND parent,
               const wchar_t* windowClass, DWORD style);
    void setText(std::string_view text);

    HFONT m_font = nullptr;
    std::wstring m_caption;

private:
    void setFont();
};

// A STATIC window, so that screen readers read it; '&' is a letter like any.
class Label : public TextWindow, public LabelPeer {
public:
    Label(FormWindow& form, const layout::Control& layout, HWND parent);

    void SetCaption(std::string_view text) override;
    void SetFontColour(zorvik::TColor colour) override;
    // Colours it for WM_CTLCOLORSTATIC: its font colour on its own background.
    HBRUSH Colour(HDC dc) const;
    void Rescale(int fromDpi, int toDpi) override;

protected:
    void followed() override;

private:
    void fitToText();

    zorvik::TColor m_fontColour;
};

// A BUTTON window, whose default frame follows the focus.
class Button : public TextWindow, public ButtonPeer {
public:
    Button(FormWindow& form, const layout::Control& layout, HWND parent);

    void SetCaption(std::string_view text) override;
    void SetEnabled(bool enabled) override;
};

// A control of a window class of the backend's own, which paints itself: a panel or an image.
class PaintedWindow : public ControlWindow {
public:
    static void RegisterClasses(HINSTANCE instance);
    static void UnregisterClasses(HINSTANCE instance);

protected:
    using ControlWindow::ControlWindow;
    virtual void paint(HDC dc) const = 0;
    // Whether what it paints covers it all, so that no background is filled first.
    virtual bool coversBackground() const { return false; }

private:
    static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

// Filled with its colour inside its two bevels (DrawEdge), and holds controls as its form does.
class Panel : public PaintedWindow {
public:
    Panel(FormWindow& form, const layout::Control& layout, HWND parent);

protected:
    void paint(HDC dc) const override;
};

// The decoded picture, stretched without smoothing or at its own size; none without a picture.
class Image : public PaintedWindow {
public:
    Image(FormWindow& form, const layout::Control& layout, HWND parent, const Bitmap* picture);

protected:
    void paint(HDC dc) const override;
    bool coversBackground() const override;

private:
    void makePicture(const Bitmap& picture);

    // The picture as a top-down BGR DIB, its rows padded to four bytes.
    BITMAPINFO m_info{};
    std::vector<BYTE> m_bits;
};

// A form's top-level window with all its controls.
class FormWindow : public WindowPeer {
public:
    FormWindow(const layout::Form& form, const Pictures& pictures, IconFile icon,
               WindowEvents& events);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    LabelPeer* Label(std::string_view name) override;
    ButtonPeer* Button(std::string_view name) override;
    // The child window of the layout's control of that name, or null.
    ControlWindow* Control(std::string_view name) const;
    void Show() override;
    void Close() override;
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    bool IsActive() const override;
    void Activate() override;
    void ShowModal(WindowPeer* owner) override;
    void EndModal() override;

    HWND Handle() const { return m_hwnd; }
    const layout::Form& Layout() const { return m_layout; }
    // One of our form windows, or null.
    static FormWindow* Of(HWND hwnd);
    static void RegisterClasses(HINSTANCE instance);
    static void UnregisterClasses(HINSTANCE instance);

    // Layout pixels in this window's pixels.
    int Scale(int pixels) const;
    // The layout's font, or one at its height that has every character of the text.
    HFONT Font(const layout::Font& font, std::wstring_view text);
    HBRUSH Brush(zorvik::TColor colour);
    Scratch& Measuring() { return m_scratch; }
    // Fills a window of this form with a colour, as its background.
    void Fill(HWND hwnd, HDC dc, zorvik::TColor colour);

    // A key, before the message reaches the focused control, as the window's rules answer it;
    // false where the message goes on.
    bool HandleKey(WPARAM key);
    // What a form and a panel do alike for the controls they hold.
    bool HandleChildMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam,
                            LRESULT& result);
    // The focus moves to the window itself, as when its focused control is disabled.
    void FocusWindow();
    // The button that Enter is for wears the default frame, as the dialog manager does it.
    void MarkDefault(HWND focusedButton);

private:
    static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    HFONT made(const layout::Font& font);
    HMENU makeMenu();
    // The class the window is made of at that density: its icon's, or the plain one.
    std::wstring windowClass(int dpi) const;
    void setIcons();
    void setClientSize();
    void rescale(int dpi, const RECT& suggested);
    void addControls(const std::vector<layout::Control>& controls, HWND parent,
                     const Pictures& pictures);
    std::unique_ptr<ControlWindow> makeControl(const layout::Control& control, HWND parent,
                                               const Pictures& pictures);
    // The buttons that take the focus as they are now, and which of them has this window.
    std::vector<rules::FocusStop> focusStops() const;
    std::optional<std::size_t> stopAt(HWND hwnd) const;
    void centre();
    void closed();
    void destroy();
    void saveFocus();

    const layout::Form& m_layout;
    WindowEvents& m_events;
    HWND m_hwnd = nullptr;
    int m_dpi = 96;
    std::vector<const layout::MenuItem*> m_menuItems; // by command id, from 1
    std::vector<std::unique_ptr<ControlWindow>> m_controls;
    std::vector<win32::Button*> m_stops; // in the focus order
    HWND m_focus = nullptr;              // kept while the window is inactive
    std::vector<BYTE> m_icon;            // the .ico file, made again at each density
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
    struct FontKey {
        std::string name;
        int height;
        layout::Charset charset;
        bool operator==(const FontKey&) const = default;
    };
    std::vector<std::pair<FontKey, HFONT>> m_fonts;
    std::vector<std::pair<COLORREF, HBRUSH>> m_brushes;
    Scratch m_scratch;
    bool m_modal = false;
};

} // namespace forms::win32
