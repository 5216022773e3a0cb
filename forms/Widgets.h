#pragma once

// The Qt widgets behind the forms layer's controls. Private to the layer.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QMenuBar;
class QVBoxLayout;

namespace forms {

class TForm;

// A form's top-level window: an optional menu bar above a client area in which the controls
// sit at their designed pixel positions.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form);

    QWidget& client() const { return *m_client; }
    QMenuBar* menuBar() const { return m_menuBar; }
    void setMenuBar(QMenuBar* menuBar);
    // Pressed by Enter (without Shift, Ctrl or Alt) wherever the focus is.
    void setDefaultButton(QPushButton* button) { m_defaultButton = button; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TForm& m_form;
    QVBoxLayout* m_layout;
    QWidget* m_client;
    QMenuBar* m_menuBar = nullptr;
    QPushButton* m_defaultButton = nullptr;
};

// An opaque label that sizes itself to its text, keeping its left and top edges; a label
// that wraps its words keeps its width and fits its height.
class Label : public QLabel {
public:
    explicit Label(QWidget& parent);
    void setCaption(const QString& text);
    void fitToText();
};

// A push button that Enter presses as well as Space. Its form runs the handler and applies the
// modal result when it is clicked.
class Button : public QPushButton {
public:
    explicit Button(QWidget& parent);

    std::function<void()> onClick;
    int modalResult = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Enter or Return with no modifier but the keypad's.
bool isPlainEnter(const QKeyEvent& event);

} // namespace forms
