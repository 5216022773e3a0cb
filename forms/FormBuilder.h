#pragma once

// Builds a form's window and controls from the form's built-in layout, then binds the
// controls and handlers the form's code names. Private to the layer.

#include "Colour.h"
#include "Form.h"

#include <QFont>
#include <QJsonObject>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace forms {

class Props;

class FormBuilder {
public:
    explicit FormBuilder(TForm& form);
    void build();

private:
    friend class Binder;
    using Handler = std::function<void()>;

    // What a control without a font or colour of its own takes from its parent.
    struct Style {
        QFont font;
        zorvik::TColor fontColour;
        zorvik::TColor colour;
    };
    // A handler named in the layout, connected once the form has bound its handlers.
    struct HandlerUse {
        std::string where;
        std::string handler;
        std::function<void(Handler)> connect;
    };

    QJsonObject readLayout() const;
    void form(const Props& p);
    Style styleOf(const Props& p, const Style& parent) const;
    void menu(const Props& p);
    void controls(const Props& owner, QWidget& parent, const Style& inherited);
    void place(const Props& p, QWidget& widget, const Style& style);
    void label(const Props& p, QWidget& parent, const Style& inherited);
    void button(const Props& p, QWidget& parent, const Style& inherited);
    void panel(const Props& p, QWidget& parent, const Style& inherited);
    void image(const Props& p, QWidget& parent, const Style& inherited);
    void inTabOrder(const Props& p, QWidget& widget);
    void add(const Props& p, std::unique_ptr<TControl> control);
    void use(const Props& p, const char* event, std::function<void(Handler)> connect);
    void tabOrder();
    void connectHandlers();

    TControl& find(std::string_view name) const;
    void bindHandler(std::string_view name, Handler handler);

    TForm& m_form;
    const std::string m_where;
    // Each control's tab order within its parent, prefixed by its parents' orders.
    std::vector<std::pair<std::vector<int>, QWidget*>> m_tabOrder;
    std::vector<int> m_tabPath;
    std::vector<HandlerUse> m_uses;
    std::map<std::string, Handler, std::less<>> m_handlers;
};

} // namespace forms
