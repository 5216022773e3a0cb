/*
 * Reads a form's layout, a JSON object kept in the program's Qt resources under the form's class
 * name, and builds the form's window from it: caption, border, icon, style and menu bar first,
 * then the controls, nested through panels. Each JSON object is read through Props, which rejects
 * any key its kind does not allow and any value of the wrong type, and throws Error saying where
 * in the layout the fault lies. build() runs the steps in a fixed order: window and controls, then
 * tab order, then the form's Bind, then connectHandlers. Controls are stored by name in the form's
 * m_controls, and Binder looks them up there.
 */
#include "FormBuilder.h"

#include "Application.h"
#include "Looks.h"
#include "Pictures.h"
#include "Widgets.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLayout>
#include <QMenuBar>
#include <algorithm>
#include <functional>
#include <set>

namespace forms {

namespace {

// Only wraps the text in double quotes for messages; a quote inside the text is not escaped.
std::string quoted(const QString& s) {
    return "\"" + s.toStdString() + "\"";
}

// Where the program's built-in data lives, by kind and file name.
QString builtIn(const char* kind, const QString& name) {
    // The leading colon makes QFile read compiled-in resources: kind "layouts" and name
    // "TMain.json" give ":/layouts/TMain.json".
    return QStringLiteral(":/%1/%2").arg(QLatin1String(kind), name);
}

} // namespace

// One object of a layout: its keys checked against those its kind allows, its values read
// with their types checked. Every complaint says where in the layout it is.
class Props {
public:
    // Every key is checked here, even keys that no reader asks for, so a stray property fails at
    // once. For example, "OnClick" on a label fails because the label's list does not include it.
    // Matching is exact and case-sensitive.
    Props(const QJsonObject& object, std::string where, std::initializer_list<const char*> keys)
        : m_object(object)
        , m_where(std::move(where)) {
        const std::set<QString> allowed(keys.begin(), keys.end());
        for (const QString& key : object.keys())
            if (!allowed.contains(key))
                fail("unknown property " + quoted(key));
    }

    const std::string& where() const { return m_where; }

    // Where a child object of this one is, named by its "name".
    std::string child(const char* kind, const QJsonObject& object) const {
        // Gives text such as: Layout of TMain, control "OkButton". A child with no text "name"
        // shows as "".
        return m_where + ", " + kind + " " + quoted(object.value("name").toString());
    }

    bool has(const char* key) const { return m_object.contains(QLatin1String(key)); }

    int integer(const char* key) const {
        const QJsonValue v = value(key);
        // JSON numbers are doubles. Comparing the value with its int conversion rejects a fraction
        // such as 12.5, which would not come back unchanged.
        if (!v.isDouble() || v.toDouble() != double(v.toInt()))
            fail(std::string(key) + " must be a whole number");
        return v.toInt();
    }
    // The fallback is used only when the key is absent; a key that is present with the wrong type
    // still fails.
    int integer(const char* key, int fallback) const { return has(key) ? integer(key) : fallback; }

    QString text(const char* key) const {
        const QJsonValue v = value(key);
        if (!v.isString())
            fail(std::string(key) + " must be a text");
        return v.toString();
    }
    QString text(const char* key, const QString& fallback) const {
        return has(key) ? text(key) : fallback;
    }

    // A missing flag reads as false, but a present value must be a JSON boolean: the text "true"
    // fails.
    bool flag(const char* key) const {
        if (!has(key))
            return false;
        const QJsonValue v = value(key);
        if (!v.isBool())
            fail(std::string(key) + " must be true or false");
        return v.toBool();
    }

    // An absent key takes the fallback, which must itself be among the choices. A listed value is
    // returned as written, so BorderStyle "bsNone" fails with its location.
    QString choice(const char* key, std::initializer_list<const char*> choices,
                   const char* fallback) const {
        const QString v = text(key, QLatin1String(fallback));
        if (std::none_of(choices.begin(), choices.end(), [&](const char* c) { return v == c; }))
            fail(std::string(key) + " cannot be " + quoted(v));
        return v;
    }

    // The colour must be named in text; any name that colourNamed cannot resolve fails.
    zorvik::TColor colour(const char* key) const {
        const QString name = text(key);
        const auto c = zorvik::colourNamed(name.toStdString());
        if (!c)
            fail(std::string(key) + ": unknown colour " + quoted(name));
        return *c;
    }

    QJsonObject object(const char* key) const {
        const QJsonValue v = value(key);
        if (!v.isObject())
            fail(std::string(key) + " must be an object");
        return v.toObject();
    }

    // The objects or texts listed under a key; none when the key is missing.
    std::vector<QJsonObject> objects(const char* key) const {
        return list<QJsonObject>(key, "an object", &QJsonValue::isObject,
                                 [](const QJsonValue& v) { return v.toObject(); });
    }

    std::vector<QString> texts(const char* key) const {
        return list<QString>(key, "a text", &QJsonValue::isString,
                             [](const QJsonValue& v) { return v.toString(); });
    }

    [[noreturn]] void fail(const std::string& what) const { throw Error(m_where + ": " + what); }

private:
    // `is` may be a member-function pointer, which is why std::invoke is used. One bad entry fails
    // the whole list, and entries keep their layout order.
    template <class T, class Is, class To>
    std::vector<T> list(const char* key, const char* kind, Is is, To to) const {
        std::vector<T> result;
        if (!has(key))
            return result;
        const QJsonValue v = value(key);
        if (!v.isArray())
            fail(std::string(key) + " must be a list");
        for (const QJsonValue& entry : v.toArray()) {
            if (!std::invoke(is, entry))
                fail("every entry of " + std::string(key) + " must be " + kind);
            result.push_back(std::invoke(to, entry));
        }
        return result;
    }

    // Every required read passes through here, so a missing key fails as "needs Caption" and
    // similar.
    QJsonValue value(const char* key) const {
        if (!has(key))
            fail(std::string("needs ") + key);
        return m_object.value(QLatin1String(key));
    }

    QJsonObject m_object;
    std::string m_where;
};

FormBuilder::FormBuilder(TForm& form)
    : m_form(form)
    , m_where("Layout of " + form.ClassName()) {}

// A missing resource names only the class, because there is no layout to point into. A parse error
// gives the byte offset reported by Qt. The top level must be an object, not an array.
QJsonObject FormBuilder::readLayout() const {
    QFile file(builtIn("layouts", QString::fromStdString(m_form.ClassName()) + ".json"));
    if (!file.open(QIODevice::ReadOnly))
        throw Error("No layout is built in for the form class " + m_form.ClassName());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        throw Error(m_where + ": not valid JSON at offset " + std::to_string(error.offset) + ": " +
                    error.errorString().toStdString());
    if (!document.isObject())
        throw Error(m_where + ": must be an object");
    return document.object();
}

// The order matters. tabOrder() needs every entry collected while the controls were built. Bind
// needs the controls to exist so that find succeeds. connectHandlers needs the handlers Bind
// registered.
void FormBuilder::build() {
    const QJsonObject layout = readLayout();
    form(Props(layout, m_where,
               {"class", "Caption", "Left", "Top", "ClientWidth", "ClientHeight", "BorderStyle",
                "BorderIcons", "Position", "Color", "Font", "Icon", "Menu", "Controls"}));
    tabOrder();
    Binder binder(*this);
    m_form.Bind(binder);
    connectHandlers();
}

void FormBuilder::form(const Props& p) {
    // Guards against a resource whose "class" differs from the file name it was found under.
    if (p.text("class").toStdString() != m_form.ClassName())
        p.fail("class is " + quoted(p.text("class")) + ", not " + m_form.ClassName());

    // The window must already exist; building only fills it.
    FormWindow& window = *m_form.m_window;
    window.setObjectName(QString::fromStdString(m_form.ClassName()));
    window.setWindowTitle(p.text("Caption"));

    const bool dialog = p.choice("BorderStyle", {"Sizeable", "Dialog"}, "Sizeable") == "Dialog";
    // CustomizeWindowHint drops Qt's default title-bar buttons, so only those listed in
    // BorderIcons appear. With none listed, the window has a title but no close button.
    Qt::WindowFlags flags = (dialog ? Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint : Qt::Window) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    for (const QString& icon : p.texts("BorderIcons")) {
        if (icon == "SystemMenu")
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        else if (icon == "Minimize")
            flags |= Qt::WindowMinimizeButtonHint;
        else if (icon == "Maximize")
            flags |= Qt::WindowMaximizeButtonHint;
        else
            p.fail("BorderIcons cannot hold " + quoted(icon));
    }
    window.setWindowFlags(flags);

    if (p.has("Icon")) {
        // Each built-in icon is decoded once and shared by every form that shows it.
        static QHash<QString, QIcon> loaded;
        const QString path = builtIn("icons", p.text("Icon") + ".ico");
        if (!loaded.contains(path)) {
            if (!QFile::exists(path))
                p.fail("no icon " + quoted(p.text("Icon")) + " is built in");
            loaded.insert(path, QIcon(path));
        }
        window.setWindowIcon(loaded.value(path));
    }

    // The form's baseline style is the application font with window-text and button-face colours.
    // styleOf overrides it with the form's own Color and Font, and controls inherit the result.
    const Style system{QApplication::font(), zorvik::clWindowText, zorvik::clBtnFace};
    const Style style = styleOf(p, system);
    window.setFont(style.font);
    setBackground(window, style.colour);

    if (p.has("Menu"))
        menu(Props(p.object("Menu"), m_where + ", menu", {"name", "Items"}));
    const QSize client(p.integer("ClientWidth"), p.integer("ClientHeight"));
    // Sized before the controls come, so that anchors measure from the designed size.
    window.client().resize(client);
    controls(p, window.client(), style);

    const QMenuBar* bar = window.menuBar();
    // The frame adds the menu bar height to the designed client: client 400×300 with a bar hint of
    // 22 gives 400×322. A Dialog is fixed at that size.
    const QSize size = client + QSize(0, bar ? bar->sizeHint().height() : 0);
    if (dialog)
        window.setFixedSize(size);
    else
        window.resize(size);

    // Left and Top are read only for the Designed position, so a centred form may leave them out.
    m_form.m_centred =
        p.choice("Position", {"Designed", "ScreenCenter"}, "Designed") == "ScreenCenter";
    if (!m_form.m_centred)
        window.move(p.integer("Left"), p.integer("Top"));
}

// Color sets the background, while Font.Color sets the text colour. The style starts as a copy of
// the parent's, so anything unset is inherited.
FormBuilder::Style FormBuilder::styleOf(const Props& p, const Style& parent) const {
    Style style = parent;
    if (p.has("Color"))
        style.colour = p.colour("Color");
    if (!p.has("Font"))
        return style;
    const Props f(p.object("Font"), p.where() + ", Font", {"Name", "Height", "Color", "Charset"});
    // Every text is Russian: the face is resolved with Cyrillic whichever set is named.
    f.choice("Charset", {"DEFAULT_CHARSET", "RUSSIAN_CHARSET"}, "DEFAULT_CHARSET");
    if (f.has("Name"))
        style.font.setFamily(resolveFace(f.text("Name")));
    if (f.has("Height"))
        style.font.setPixelSize(f.integer("Height"));
    if (f.has("Color"))
        style.fontColour = f.colour("Color");
    return style;
}

void FormBuilder::menu(const Props& p) {
    // Only two levels are accepted, menus and their items: "Items" under an item is an unknown
    // property and fails.
    auto* bar = new QMenuBar(m_form.m_window.get());
    bar->setObjectName(p.text("name"));
    // Menus keep the system's font, not the form's.
    bar->setFont(QApplication::font());
    for (const QJsonObject& object : p.objects("Items")) {
        const Props sub(object, p.child("menu", object), {"name", "Caption", "Items"});
        QMenu* menu = bar->addMenu(sub.text("Caption"));
        menu->setObjectName(sub.text("name"));
        for (const QJsonObject& itemObject : sub.objects("Items")) {
            const Props item(itemObject, sub.child("item", itemObject),
                             {"name", "Caption", "OnClick"});
            QAction* action = menu->addAction(item.text("Caption"));
            action->setObjectName(item.text("name"));
            // OnClick is only recorded here. The connection is made in connectHandlers, once the
            // handler exists. The action is the context object, so the connection ends with it.
            // Invoke runs the handler so that its errors are shown rather than escaping.
            use(item, "OnClick", [action, &application = m_form.Owner()](Handler h) {
                QObject::connect(action, &QAction::triggered, action,
                                 [&application, h = std::move(h)] { application.Invoke(h); });
            });
        }
    }
    m_form.m_window->setMenuBar(bar);
}

void FormBuilder::controls(const Props& owner, QWidget& parent, const Style& inherited) {
    for (const QJsonObject& object : owner.objects("Controls")) {
        // A control with no "class" gives an empty kind and fails as an unknown class. Each kind
        // allows different keys: an image takes no Font, Color or TabOrder.
        const QString kind = object.value("class").toString();
        const std::string where = owner.child("control", object);
        if (kind == QLatin1String(TLabel::ClassName)) {
            label(Props(object, where,
                        {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Caption",
                         "Font", "Color", "WordWrap"}),
                  parent, inherited);
        } else if (kind == QLatin1String(TButton::ClassName)) {
            button(Props(object, where,
                         {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Caption",
                          "Font", "Cursor", "Default", "ModalResult", "TabOrder", "OnClick"}),
                   parent, inherited);
        } else if (kind == QLatin1String(TPanel::ClassName)) {
            panel(Props(object, where,
                        {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Font",
                         "Color", "BevelOuter", "BevelInner", "TabOrder", "Controls"}),
                  parent, inherited);
        } else if (kind == QLatin1String(TImage::ClassName)) {
            image(Props(object, where,
                        {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Picture",
                         "Stretch"}),
                  parent, inherited);
        } else {
            throw Error(where + ": unknown control class " + quoted(kind));
        }
    }
}

void FormBuilder::place(const Props& p, QWidget& widget, const Style& style) {
    widget.setObjectName(p.text("name"));
    // Geometry is relative to the parent widget, and all four values are required.
    widget.setGeometry(p.integer("Left"), p.integer("Top"), p.integer("Width"),
                       p.integer("Height"));
    widget.setFont(style.font);
    setFontColour(widget, style.fontColour);
    setBackground(widget, style.colour);
    bool right = false;
    bool bottom = false;
    // akLeft and akTop are accepted but change nothing, since that placement is the default. Only
    // right or bottom anchoring creates an Anchor, which measures from the designed client size
    // set before the controls were made.
    for (const QString& anchor : p.texts("Anchors")) {
        if (anchor == "akRight")
            right = true;
        else if (anchor == "akBottom")
            bottom = true;
        else if (anchor != "akLeft" && anchor != "akTop")
            p.fail("Anchors cannot hold " + quoted(anchor));
    }
    if (right || bottom)
        new Anchor(widget, right, bottom);
}

void FormBuilder::inTabOrder(const Props& p, QWidget& widget) {
    std::vector<int> path = m_tabPath;
    // The sort key is the enclosing panels' positions followed by this control's TabOrder. When
    // TabOrder is absent, the default is the number of entries collected so far across the whole
    // form. For example, a button with TabOrder 0 inside a panel with TabOrder 1 gets [1,0], which
    // sorts after [0] and before [2].
    path.push_back(p.integer("TabOrder", int(m_tabOrder.size())));
    m_tabOrder.emplace_back(std::move(path), &widget);
}

void FormBuilder::label(const Props& p, QWidget& parent, const Style& inherited) {
    auto* widget = new Label(parent);
    place(p, *widget, styleOf(p, inherited));
    widget->setWordWrap(p.flag("WordWrap"));
    widget->setCaption(p.text("Caption", {}));
    add(p, std::make_unique<TLabel>(p.text("name").toStdString(), *widget));
}

void FormBuilder::button(const Props& p, QWidget& parent, const Style& inherited) {
    auto* widget = new Button(parent);
    place(p, *widget, styleOf(p, inherited));
    widget->setText(p.text("Caption", {}));
    if (p.choice("Cursor", {"Default", "HandPoint"}, "Default") == "HandPoint")
        widget->setCursor(Qt::PointingHandCursor);
    // The default button is set on the widget and also registered with the window.
    if (p.flag("Default")) {
        widget->setDefault(true);
        m_form.m_window->setDefaultButton(widget);
    }
    widget->modalResult = p.integer("ModalResult", mrNone);
    inTabOrder(p, *widget);
    TForm& form = m_form;
    // The lambda reads onClick and modalResult when the button is clicked, so the handler set
    // later by connectHandlers is seen.
    QObject::connect(widget, &QPushButton::clicked, widget,
                     [&form, widget] { form.clicked(widget->onClick, widget->modalResult); });
    use(p, "OnClick", [widget](Handler h) { widget->onClick = std::move(h); });
    add(p, std::make_unique<TButton>(p.text("name").toStdString(), *widget));
}

void FormBuilder::panel(const Props& p, QWidget& parent, const Style& inherited) {
    // A missing bevel means none; any other value fails in choice.
    auto bevel = [&p](const char* key) {
        const QString b = p.choice(key, {"bvNone", "bvRaised", "bvLowered"}, "bvNone");
        return b == "bvRaised"    ? Panel::Bevel::Raised
               : b == "bvLowered" ? Panel::Bevel::Lowered
                                  : Panel::Bevel::None;
    };
    auto* widget = new Panel(parent, bevel("BevelOuter"), bevel("BevelInner"));
    const Style style = styleOf(p, inherited);
    place(p, *widget, style);
    inTabOrder(p, *widget);
    add(p, std::make_unique<TPanel>(p.text("name").toStdString(), *widget));
    // The back entry is the panel's own, added just above. Its TabOrder becomes the prefix for
    // every child until the pop.
    m_tabPath.push_back(m_tabOrder.back().first.back());
    controls(p, *widget, style);
    m_tabPath.pop_back();
}

// The picture is optional. A loader Error is rethrown with the image's location prefixed. Images
// use the inherited style unchanged and take no part in the tab order.
void FormBuilder::image(const Props& p, QWidget& parent, const Style& inherited) {
    QImage picture;
    if (p.has("Picture")) {
        try {
            picture = loadPicture(builtIn("pictures", p.text("Picture")));
        } catch (const Error& error) {
            p.fail(error.what());
        }
    }
    auto* widget = new PictureBox(parent, std::move(picture), p.flag("Stretch"));
    place(p, *widget, inherited);
    add(p, std::make_unique<TImage>(p.text("name").toStdString(), *widget));
}

void FormBuilder::add(const Props& p, std::unique_ptr<TControl> control) {
    const std::string name = control->Name();
    // Names must be unique across the whole form, nested panels included, because m_controls is
    // one flat map.
    if (!m_form.m_controls.emplace(name, std::move(control)).second)
        p.fail("a second control is named " + quoted(QString::fromStdString(name)));
}

void FormBuilder::use(const Props& p, const char* event, std::function<void(Handler)> connect) {
    // Only records the use, with its location for messages. connect runs later, once Bind has
    // supplied the handler.
    if (p.has(event))
        m_uses.push_back(
            {p.where() + ", " + event, p.text(event).toStdString(), std::move(connect)});
}

void FormBuilder::tabOrder() {
    // Vectors compare lexicographically, and the stable sort keeps layout order for equal keys.
    std::stable_sort(m_tabOrder.begin(), m_tabOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < m_tabOrder.size(); ++i)
        QWidget::setTabOrder(m_tabOrder[i - 1].second, m_tabOrder[i].second);
    // The first control that takes the focus has it when the window opens.
    const auto first = std::find_if(m_tabOrder.begin(), m_tabOrder.end(), [](const auto& entry) {
        return (entry.second->focusPolicy() & Qt::TabFocus) != 0;
    });
    if (first != m_tabOrder.end())
        first->second->setFocus(Qt::TabFocusReason);
}

TControl& FormBuilder::find(std::string_view name) const {
    const auto it = m_form.m_controls.find(name);
    if (it == m_form.m_controls.end())
        throw Error(m_where + ": no control is named \"" + std::string(name) + "\"");
    return *it->second;
}

// Binding a name twice fails rather than replacing the earlier handler.
void FormBuilder::bindHandler(std::string_view name, Handler handler) {
    if (!m_handlers.emplace(std::string(name), std::move(handler)).second)
        throw Error(m_where + ": the handler \"" + std::string(name) + "\" is bound twice");
}

// The check runs both ways. Every event named in the layout must have a bound handler, and every
// bound handler must be used at least once. One handler may serve several events, since `used` is
// a set.
void FormBuilder::connectHandlers() {
    std::set<std::string, std::less<>> used;
    for (HandlerUse& use : m_uses) {
        const auto it = m_handlers.find(use.handler);
        if (it == m_handlers.end())
            throw Error(use.where + ": " + m_form.ClassName() + " has no handler \"" + use.handler +
                        "\"");
        // connect takes the Handler by value, so each event gets its own copy of the handler.
        use.connect(it->second);
        used.insert(use.handler);
    }
    for (const auto& [name, handler] : m_handlers)
        if (!used.contains(name))
            throw Error(m_where + ": nothing is bound to the handler \"" + name + "\"");
}

TControl& Binder::find(std::string_view name) const {
    // Binder holds no lookup of its own; it forwards to the builder's find.
    return m_builder.find(name);
}

void Binder::wrongClass(std::string_view name, std::string_view className) const {
    // Called when the control exists but is not of the class the form's code asked for.
    throw Error("Layout of " + m_builder.m_form.ClassName() + ": control \"" + std::string(name) +
                "\" is not a " + std::string(className));
}

void Binder::Handler(std::string_view name, std::function<void()> handler) {
    // Forwards to the builder, where duplicate names fail.
    m_builder.bindHandler(name, std::move(handler));
}

} // namespace forms
