#pragma once

// A window built from its layout, which the program carries built in and finds by the form's
// class name. The form's code names the controls and handlers it needs in Bind(); building
// fails, naming the form and the name, when the layout and the code disagree.

#include "Controls.h"
#include "Error.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace forms {

class TApplication;
class FormBuilder;
class FormWindow;

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// Hands a form its controls and takes its handlers, by the names the layout uses.
class Binder {
public:
    template <class Control> void Bind(std::string_view name, Control*& field) {
        field = dynamic_cast<Control*>(&find(name));
        if (!field)
            wrongClass(name, Control::ClassName);
    }
    void Handler(std::string_view name, std::function<void()> handler);

private:
    friend class FormBuilder;
    explicit Binder(FormBuilder& builder)
        : m_builder(builder) {}
    TControl& find(std::string_view name) const;
    [[noreturn]] void wrongClass(std::string_view name, std::string_view className) const;

    FormBuilder& m_builder;
};

class TForm {
public:
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    const std::string& ClassName() const { return m_className; }
    TApplication& Owner() const { return m_owner; }

    void Show();
    // Shows the form and returns when it closes, with its modal result; every other form of
    // the application is disabled meanwhile.
    int ShowModal();
    void Close();

protected:
    TForm(TApplication& owner, std::string className);

    // Called once while the form is built, after its controls exist.
    virtual void Bind(Binder& binder) = 0;

private:
    friend class TApplication;
    friend class FormBuilder;
    friend class FormWindow;

    // Builds the window from the layout; separate from construction so that whoever keeps a
    // reference to the form has it before building starts.
    void Build();
    // A button was clicked: its handler runs, then a modal result closes the form.
    void clicked(const std::function<void()>& handler, int modalResult);
    // The window has closed, by Close() or by its close box.
    void closed();

    TApplication& m_owner;
    std::string m_className;
    std::unique_ptr<FormWindow> m_window;
    std::map<std::string, std::unique_ptr<TControl>, std::less<>> m_controls;
    bool m_centred = false;
    int m_modalResult = mrNone;
    std::function<void()> m_endModal; // set while shown modally
};

} // namespace forms
