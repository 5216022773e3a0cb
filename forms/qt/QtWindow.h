#pragma once

// A form's window in Qt: the window and its controls built from the form's layout, and the
// peers through which the core changes them. Private to the Qt backend.

#include "Backend.h"
#include "Widgets.h"

#include <QEventLoop>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

namespace forms::qt {

class QtWindow : public WindowPeer {
public:
    QtWindow(const layout::Form& form, const Pictures& pictures, WindowEvents& events);
    ~QtWindow() override;

    ControlPeer& Control(std::string_view name) override;
    void Show() override;
    void Close() override;
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    bool IsActive() const override;
    void Activate() override;
    void ShowModal() override;
    void EndModal() override;

private:
    void build(const layout::Form& form, const Pictures& pictures);
    void menu(const layout::Form& form);
    void controls(const std::vector<layout::Control>& controls, QWidget& parent,
                  const Pictures& pictures);
    QWidget& widget(const layout::Control& c, QWidget& parent, const Pictures& pictures);
    void tabOrder(const layout::Form& form);

    WindowEvents& m_events;
    bool m_centred = false;
    std::unique_ptr<FormWindow> m_window;
    std::map<std::string, std::unique_ptr<ControlPeer>, std::less<>> m_controls;
    std::map<const layout::Control*, QWidget*> m_widgets;
    QPointer<QEventLoop> m_modalLoop;
};

} // namespace forms::qt
