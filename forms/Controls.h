#pragma once

// The controls a form's code can reach once the form is built: it sets what changes at run
// time, while everything else (place, size, font, looks) comes from the form's layout.

#include "Colour.h"

#include <string>
#include <string_view>

class QWidget;

namespace forms {

class TControl {
public:
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return m_name; }

protected:
    TControl(std::string name, QWidget& widget)
        : m_name(std::move(name))
        , m_widget(widget) {}
    QWidget& widget() const { return m_widget; }

private:
    std::string m_name;
    QWidget& m_widget; // owned by the form's window
};

// Text that sizes itself to its caption, keeping its left and top edges.
class TLabel : public TControl {
public:
    static constexpr std::string_view ClassName = "TLabel";
    TLabel(std::string name, QWidget& widget)
        : TControl(std::move(name), widget) {}

    void SetCaption(std::string_view text);
    void SetFontColor(zorvik::TColor colour);
};

class TButton : public TControl {
public:
    static constexpr std::string_view ClassName = "TButton";
    TButton(std::string name, QWidget& widget)
        : TControl(std::move(name), widget) {}

    void SetCaption(std::string_view text);
    // A disabled button that had the keyboard focus hands it to its window.
    void SetEnabled(bool enabled);
};

// A bevelled panel that holds other controls.
class TPanel : public TControl {
public:
    static constexpr std::string_view ClassName = "TPanel";
    TPanel(std::string name, QWidget& widget)
        : TControl(std::move(name), widget) {}
};

// A built-in picture, drawn at its size or stretched to the control's bounds.
class TImage : public TControl {
public:
    static constexpr std::string_view ClassName = "TImage";
    TImage(std::string name, QWidget& widget)
        : TControl(std::move(name), widget) {}
};

} // namespace forms
