#pragma once

// What the forms layer needs of a window system, and all it needs: a backend implements these
// few peers, and the core (layouts, binding, the application's logic, modal showing) does the
// rest the same way on every platform. For backends only: the program's own code sees the
// forms through Application.h, Form.h and Controls.h.
//
// Backends: forms/qt/ (Qt 6 Widgets) and forms/win32/ (native Win32). Each defines
// CreatePlatform; the program links exactly one.

#include "BuiltIn.h"
#include "Colour.h"
#include "Identity.h"
#include "Layout.h"
#include "PictureFormats.h"
#include "WindowEvents.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace forms {

class TForm;

// The controls of a built window, each kind with only what changes of it at run time; panels
// and images change nothing. The window owns them.
class CaptionPeer {
public:
    virtual void SetCaption(std::string_view text) = 0;

protected:
    ~CaptionPeer() = default;
};

class LabelPeer : public CaptionPeer {
public:
    // The label sizes itself to a new caption, keeping its left and top edges.
    virtual void SetFontColour(zorvik::TColor colour) = 0;

protected:
    ~LabelPeer() = default;
};

class ButtonPeer : public CaptionPeer {
public:
    // A button that is disabled while it holds the keyboard focus hands it to its window.
    virtual void SetEnabled(bool enabled) = 0;

protected:
    ~ButtonPeer() = default;
};

// A form's top-level window, built with all its controls from the form's layout.
class WindowPeer {
public:
    virtual ~WindowPeer() = default;

    // The peer of the layout's label or button of that name; null where the layout has none.
    virtual LabelPeer* Label(std::string_view name) = 0;
    virtual ButtonPeer* Button(std::string_view name) = 0;

    // Shows the window where its layout places it (centred: with its frame, on the primary
    // screen) and activates it.
    virtual void Show() = 0;
    // Hides the window; Closed follows.
    virtual void Close() = 0;

    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;

    // Shows the window as Show() does, kept above its owner (the window that was active, or
    // null), and handles events until EndModal. The modality is the core's alone: it disables
    // the other forms' windows meanwhile, and activates the owner again afterwards.
    virtual void ShowModal(WindowPeer* owner) = 0;
    virtual void EndModal() = 0;
};

// A window's icon: the bytes of an .ico file, one image for each size and depth; empty where the
// layout names none. Like the pictures, only lent while the window is built.
using IconFile = std::span<const std::uint8_t>;

class Platform {
public:
    virtual ~Platform() = default;

    // The executable's file name without its extension.
    virtual std::string ExecutableName() const = 0;
    // The contents of a built-in file, or nothing when the program has no such file. An icon's
    // are those of its .ico file, however the platform stores it.
    virtual std::optional<std::string> BuiltInFile(const BuiltInKey& key) const = 0;

    // The layout and the events outlive the window; the pictures and the icon are the window's
    // to copy or decode.
    virtual std::unique_ptr<WindowPeer> CreateWindow(const layout::Form& form,
                                                     const Pictures& pictures, IconFile icon,
                                                     WindowEvents& events) = 0;

    // Handles events, waiting while there are none, until Quit; returns Quit's code.
    virtual int Run() = 0;
    virtual void Quit(int code) = 0;

    // A system colour's red, green and blue as a colour value; nothing where the platform has
    // no colour of its own for it.
    virtual std::optional<zorvik::TColor> SystemColour(std::uint8_t) const { return std::nullopt; }

    // The error box: the text exactly as given, an OK button and the stop icon; returns once
    // the user has closed it.
    virtual void ShowError(const std::string& title, const std::string& text) = 0;
};

// A built form's window, for a backend's own tests.
WindowPeer& WindowOf(const TForm& form);

// Opens the window system. Without a display it writes one line to standard error and ends
// the process with 1.
std::unique_ptr<Platform> CreatePlatform(const Identity& identity);

} // namespace forms
