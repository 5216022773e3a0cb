#include "Form.h"

#include "Application.h"
#include "FormBuilder.h"
#include "Widgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <vector>

namespace forms {

namespace {

// Disables every other window of the application while a modal form is shown, and gives them
// back, with the one that was active activated again, however the showing ends.
class ModalGuard {
public:
    explicit ModalGuard(const QWidget& modal)
        : m_active(QApplication::activeWindow()) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &modal && window->isEnabled()) {
                window->setEnabled(false);
                m_disabled.emplace_back(window);
            }
    }
    ~ModalGuard() {
        for (const auto& window : m_disabled)
            if (window)
                window->setEnabled(true);
        if (m_active)
            m_active->activateWindow();
    }
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;

private:
    QPointer<QWidget> m_active;
    std::vector<QPointer<QWidget>> m_disabled;
};

} // namespace

TForm::TForm(TApplication& owner, std::string className)
    : m_owner(owner)
    , m_className(std::move(className))
    , m_window(std::make_unique<FormWindow>(*this)) {}

TForm::~TForm() = default;

void TForm::Build() {
    FormBuilder(*this).build();
}

void TForm::Show() {
    if (m_centred) {
        const TForm* main = m_owner.m_mainForm;
        m_window->centreOnScreen(main && main != this ? main->m_window.get() : nullptr);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

int TForm::ShowModal() {
    m_modalResult = mrNone;
    const ModalGuard guard(*m_window);
    QEventLoop loop;
    m_endModal = [&loop] { loop.quit(); };
    m_window->setWindowModality(Qt::ApplicationModal);
    Show();
    loop.exec(QEventLoop::DialogExec);
    m_endModal = nullptr;
    return m_modalResult;
}

void TForm::Close() {
    // A form closes once, though both a handler and its button's modal result may ask.
    if (m_window->isVisible())
        m_window->close();
}

void TForm::clicked(const std::function<void()>& handler, int modalResult) {
    if (modalResult != mrNone)
        m_modalResult = modalResult;
    if (handler)
        m_owner.Invoke(handler);
    if (modalResult != mrNone)
        Close();
}

void TForm::closed() {
    if (m_endModal) {
        if (m_modalResult == mrNone)
            m_modalResult = mrCancel;
        m_endModal();
    } else {
        m_owner.formClosed(*this);
    }
}

} // namespace forms
