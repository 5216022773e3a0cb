#include "LayoutReader.h"

#include "Error.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace forms::layout {

namespace {

using Json = nlohmann::json;

std::string inQuotes(std::string_view s) {
    std::string quoted(1, '"');
    quoted.append(s).push_back('"');
    return quoted;
}

// One object of a layout: its keys checked against those its kind allows, its values read
// with their types checked. Every complaint says where in the layout it is.
class Props {
public:
    Props(const Json& object, std::string where, std::initializer_list<const char*> keys)
        : m_object(object)
        , m_where(std::move(where)) {
        const std::set<std::string_view> allowed(keys.begin(), keys.end());
        for (const auto& [key, value] : object.items())
            if (!allowed.contains(key))
                fail("unknown property " + inQuotes(key));
    }

    const std::string& where() const { return m_where; }

    // Where a child object of this one is, named by its "name".
    std::string child(const char* kind, const Json& object) const {
        const auto name = object.find("name");
        const std::string text =
            name != object.end() && name->is_string() ? name->get<std::string>() : "";
        return m_where + ", " + kind + " " + inQuotes(text);
    }

    bool has(const char* key) const { return m_object.contains(key); }

    int integer(const char* key) const {
        const Json& v = value(key);
        const double number = v.is_number() ? v.get<double>() : 0.5;
        if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            fail(std::string(key) + " must be a whole number");
        return int(number);
    }
    int integer(const char* key, int fallback) const { return has(key) ? integer(key) : fallback; }

    std::string text(const char* key) const {
        const Json& v = value(key);
        if (!v.is_string())
            fail(std::string(key) + " must be a text");
        return v.get<std::string>();
    }
    std::string text(const char* key, std::string_view fallback) const {
        return has(key) ? text(key) : std::string(fallback);
    }

    bool flag(const char* key) const {
        if (!has(key))
            return false;
        const Json& v = value(key);
        if (!v.is_boolean())
            fail(std::string(key) + " must be true or false");
        return v.get<bool>();
    }

    // One of the named choices, given as its value; fallback when the key is missing.
    template <class T>
    T choice(const char* key, std::initializer_list<std::pair<const char*, T>> choices,
             T fallback) const {
        if (!has(key))
            return fallback;
        const std::string v = text(key);
        for (const auto& [name, result] : choices)
            if (v == name)
                return result;
        fail(std::string(key) + " cannot be " + inQuotes(v));
    }

    zorvik::TColor colour(const char* key) const {
        const std::string name = text(key);
        const auto c = zorvik::colourNamed(name);
        if (!c)
            fail(std::string(key) + ": unknown colour " + inQuotes(name));
        return *c;
    }

    const Json& object(const char* key) const {
        const Json& v = value(key);
        if (!v.is_object())
            fail(std::string(key) + " must be an object");
        return v;
    }

    // The objects or texts listed under a key; none when the key is missing.
    std::vector<const Json*> objects(const char* key) const {
        std::vector<const Json*> result;
        for (const Json& entry : list(key, "an object", &Json::is_object))
            result.push_back(&entry);
        return result;
    }

    std::vector<std::string> texts(const char* key) const {
        std::vector<std::string> result;
        for (const Json& entry : list(key, "a text", &Json::is_string))
            result.push_back(entry.get<std::string>());
        return result;
    }

    [[noreturn]] void fail(const std::string& what) const { throw Error(m_where + ": " + what); }

private:
    const Json& list(const char* key, const char* kind, bool (Json::*is)() const noexcept) const {
        static const Json none = Json::array();
        if (!has(key))
            return none;
        const Json& v = value(key);
        if (!v.is_array())
            fail(std::string(key) + " must be a list");
        if (!std::all_of(v.begin(), v.end(), [is](const Json& entry) { return (entry.*is)(); }))
            fail("every entry of " + std::string(key) + " must be " + kind);
        return v;
    }

    const Json& value(const char* key) const {
        const auto it = m_object.find(key);
        if (it == m_object.end())
            fail(std::string("needs ") + key);
        return *it;
    }

    const Json& m_object;
    std::string m_where;
};

class Reader {
public:
    explicit Reader(std::string_view className)
        : m_where("Layout of " + std::string(className)) {}

    Form read(std::string_view className, std::string_view text) {
        const Json document = parse(text);
        if (!document.is_object())
            throw Error(m_where + ": must be an object");
        const Props p(document, m_where,
                      {"class", "Caption", "Left", "Top", "ClientWidth", "ClientHeight",
                       "BorderStyle", "BorderIcons", "Position", "Color", "Font", "Icon", "Menu",
                       "Controls"});
        Form f;
        f.className = p.text("class");
        if (f.className != className)
            p.fail("class is " + inQuotes(f.className) + ", not " + std::string(className));
        f.caption = p.text("Caption");
        f.borderStyle = p.choice(
            "BorderStyle", {{"Sizeable", BorderStyle::Sizeable}, {"Dialog", BorderStyle::Dialog}},
            BorderStyle::Sizeable);
        for (const std::string& icon : p.texts("BorderIcons")) {
            if (icon == "SystemMenu")
                f.systemMenu = true;
            else if (icon == "Minimize")
                f.minimizeBox = true;
            else if (icon == "Maximize")
                f.maximizeBox = true;
            else
                p.fail("BorderIcons cannot hold " + inQuotes(icon));
        }
        f.icon = p.text("Icon", "");
        f.colour = zorvik::clBtnFace;
        f.font.colour = zorvik::clWindowText;
        style(p, f.font, f.colour);
        if (p.has("Menu"))
            menu(Props(p.object("Menu"), m_where + ", menu", {"name", "Items"}), f);
        f.clientWidth = p.integer("ClientWidth");
        f.clientHeight = p.integer("ClientHeight");
        f.controls = controls(p, f.font, f.colour);
        f.position =
            p.choice("Position",
                     {{"Designed", Position::Designed}, {"ScreenCenter", Position::ScreenCenter}},
                     Position::Designed);
        if (f.position == Position::Designed) {
            f.left = p.integer("Left");
            f.top = p.integer("Top");
        }
        checkNames(f);
        return f;
    }

private:
    Json parse(std::string_view text) const {
        try {
            return Json::parse(text.begin(), text.end());
        } catch (const Json::parse_error& error) {
            throw Error(m_where + ": not valid JSON at offset " + std::to_string(error.byte) +
                        ": " + reason(error.what()));
        }
    }

    // nlohmann's message without its "[json.exception...] parse error at ..." prefix.
    static std::string reason(std::string_view what) {
        const auto colon = what.find(": ");
        return std::string(colon == std::string_view::npos ? what : what.substr(colon + 2));
    }

    // A control's own font and colour over those it inherits.
    static void style(const Props& p, Font& font, zorvik::TColor& colour) {
        if (p.has("Color"))
            colour = p.colour("Color");
        if (!p.has("Font"))
            return;
        const Props f(p.object("Font"), p.where() + ", Font",
                      {"Name", "Height", "Color", "Charset"});
        font.charset =
            f.choice("Charset",
                     {{"DEFAULT_CHARSET", Charset::Default}, {"RUSSIAN_CHARSET", Charset::Russian}},
                     Charset::Default);
        if (f.has("Name"))
            font.name = f.text("Name");
        if (f.has("Height"))
            font.height = f.integer("Height");
        if (f.has("Color"))
            font.colour = f.colour("Color");
    }

    void menu(const Props& p, Form& f) {
        f.menuBarName = p.text("name");
        for (const Json* object : p.objects("Items")) {
            const Props sub(*object, p.child("menu", *object), {"name", "Caption", "Items"});
            Menu& m = f.menus.emplace_back();
            m.name = sub.text("name");
            m.caption = sub.text("Caption");
            for (const Json* itemObject : sub.objects("Items")) {
                const Props item(*itemObject, sub.child("item", *itemObject),
                                 {"name", "Caption", "OnClick"});
                m.items.push_back({item.text("name"), item.where(), item.text("Caption"),
                                   item.text("OnClick", "")});
            }
        }
    }

    std::vector<Control> controls(const Props& owner, const Font& font, zorvik::TColor colour) {
        std::vector<Control> result;
        for (const Json* object : owner.objects("Controls")) {
            const auto kind = object->find("class");
            const std::string className =
                kind != object->end() && kind->is_string() ? kind->get<std::string>() : "";
            Control& c = result.emplace_back();
            c.font = font;
            c.colour = colour;
            c.where = owner.child("control", *object);
            if (className == "TLabel")
                label(*object, c);
            else if (className == "TButton")
                button(*object, c);
            else if (className == "TPanel")
                panel(*object, c);
            else if (className == "TImage")
                image(*object, c);
            else
                throw Error(c.where + ": unknown control class " + inQuotes(className));
        }
        return result;
    }

    static void label(const Json& object, Control& c) {
        const Props p(object, c.where,
                      {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Caption",
                       "Font", "Color", "WordWrap"});
        place(p, c, ControlClass::Label);
        c.wordWrap = p.flag("WordWrap");
        c.caption = p.text("Caption", "");
    }

    void button(const Json& object, Control& c) {
        const Props p(object, c.where,
                      {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Caption",
                       "Font", "Cursor", "Default", "ModalResult", "TabOrder", "OnClick"});
        place(p, c, ControlClass::Button);
        c.caption = p.text("Caption", "");
        c.cursor =
            p.choice("Cursor", {{"Default", Cursor::Default}, {"HandPoint", Cursor::HandPoint}},
                     Cursor::Default);
        c.isDefault = p.flag("Default");
        c.modalResult = p.integer("ModalResult", 0);
        inTabOrder(p, c);
        c.onClick = p.text("OnClick", "");
    }

    void panel(const Json& object, Control& c) {
        const Props p(object, c.where,
                      {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Font",
                       "Color", "BevelOuter", "BevelInner", "TabOrder", "Controls"});
        place(p, c, ControlClass::Panel);
        c.bevelOuter = bevel(p, "BevelOuter");
        c.bevelInner = bevel(p, "BevelInner");
        inTabOrder(p, c);
        // What the panel holds comes after it in the tab order, within its place.
        m_tabPath.push_back(c.tabPath.back());
        c.controls = controls(p, c.font, c.colour);
        m_tabPath.pop_back();
    }

    static void image(const Json& object, Control& c) {
        const Props p(
            object, c.where,
            {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Picture", "Stretch"});
        place(p, c, ControlClass::Image);
        c.picture = p.text("Picture", "");
        c.stretch = p.flag("Stretch");
    }

    static void place(const Props& p, Control& c, ControlClass kind) {
        c.kind = kind;
        c.name = p.text("name");
        c.bounds = {p.integer("Left"), p.integer("Top"), p.integer("Width"), p.integer("Height")};
        if (kind != ControlClass::Image)
            style(p, c.font, c.colour);
        for (const std::string& anchor : p.texts("Anchors")) {
            if (anchor == "akRight")
                c.anchorRight = true;
            else if (anchor == "akBottom")
                c.anchorBottom = true;
            else if (anchor != "akLeft" && anchor != "akTop")
                p.fail("Anchors cannot hold " + inQuotes(anchor));
        }
    }

    static Bevel bevel(const Props& p, const char* key) {
        return p.choice(
            key,
            {{"bvNone", Bevel::None}, {"bvRaised", Bevel::Raised}, {"bvLowered", Bevel::Lowered}},
            Bevel::None);
    }

    // A control without a TabOrder of its own comes after those placed so far.
    void inTabOrder(const Props& p, Control& c) {
        c.tabPath = m_tabPath;
        c.tabPath.push_back(p.integer("TabOrder", m_tabCount));
        ++m_tabCount;
    }

    void checkNames(const Form& f) const {
        std::set<std::string_view> names;
        auto once = [&](const std::string& name, const std::string& where) {
            if (!names.insert(name).second)
                throw Error(where + ": a second control is named " + inQuotes(name));
        };
        ForEachControl(f.controls, [&](const Control& c) { once(c.name, c.where); });
    }

    std::string m_where;
    std::vector<int> m_tabPath;
    int m_tabCount = 0;
};

} // namespace

Form ReadLayout(std::string_view className, std::string_view text) {
    return Reader(className).read(className, text);
}

std::vector<const Control*> TabOrder(const Form& form) {
    std::vector<const Control*> order;
    ForEachControl(form.controls, [&order](const Control& c) {
        if (!c.tabPath.empty())
            order.push_back(&c);
    });
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabPath < b->tabPath; });
    return order;
}

} // namespace forms::layout
