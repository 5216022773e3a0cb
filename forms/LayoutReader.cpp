/*
 * Turns a form's layout text, JSON, into a layout::Form. ReadLayout parses it, wraps the root in
 * Props, which rejects unknown keys and checks each value's type, then reads the window's frame,
 * its optional menu and its controls through ControlReader, which resolves inherited fonts and
 * colours and numbers the tab order; checkNames last demands unique control names. Every failure
 * is a forms::Error whose message begins with the place in the layout, built up by child() as the
 * reading descends.
 */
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
    // Unknown keys fail here, before any is read, so a misspelt one such as "Capton" is refused
    // rather than quietly ignored.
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
        // The name is taken loosely, as an empty one where it is missing or not a text, because
        // this place is built before the name is checked. Example: "Layout of TMain", "control"
        // and name "Ok" give: Layout of TMain, control "Ok".
        const auto name = object.find("name");
        const std::string text =
            name != object.end() && name->is_string() ? name->get<std::string>() : "";
        return m_where + ", " + kind + " " + inQuotes(text);
    }

    bool has(const char* key) const { return m_object.contains(key); }

    int integer(const char* key) const {
        const Json& v = value(key);
        // Checked through double so that 3 and 3.0 pass while 2.5, and 3e9 beyond int's range,
        // fail; true and false are not numbers here.
        const bool whole = v.is_number() && v.get<double>() == std::floor(v.get<double>()) &&
                           v.get<double>() >= std::numeric_limits<int>::min() &&
                           v.get<double>() <= std::numeric_limits<int>::max();
        if (!whole)
            fail(std::string(key) + " must be a whole number");
        return int(v.get<double>());
    }
    // The fallback serves only a missing key; a key that is present with the wrong type still
    // fails.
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
        // A missing flag reads as false.
        if (!has(key))
            return false;
        const Json& v = value(key);
        if (!v.is_boolean())
            fail(std::string(key) + " must be true or false");
        return v.get<bool>();
    }

    // Sets the flag of each name listed under the key; a name may come with no flag, which
    // allows it and means nothing.
    void flags(const char* key, std::initializer_list<std::pair<const char*, bool*>> flags) const {
        // Flags are only ever set, never cleared, so each must start false; a repeated name just
        // sets it again.
        for (const std::string& name : texts(key)) {
            const auto it = std::find_if(flags.begin(), flags.end(),
                                         [&name](const auto& flag) { return name == flag.first; });
            if (it == flags.end())
                fail(std::string(key) + " cannot hold " + inQuotes(name));
            if (it->second)
                *it->second = true;
        }
    }

    // One of the named choices, given as its value; fallback when the key is missing.
    template <class T>
    T choice(const char* key, std::initializer_list<std::pair<const char*, T>> choices,
             T fallback) const {
        // The value must be a text naming one of the choices; fail never returns, so nothing is
        // needed after the loop.
        if (!has(key))
            return fallback;
        const std::string v = text(key);
        for (const auto& [name, result] : choices)
            if (v == name)
                return result;
        fail(std::string(key) + " cannot be " + inQuotes(v));
    }

    zorvik::TColor colour(const char* key) const {
        // A colour is given by name and looked up by zorvik::colourNamed; an unknown name fails.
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
        // A missing key yields this one static empty list, so callers can hold a reference without
        // a copy. Every entry's type is checked before any is used, so one stray entry fails the
        // whole list.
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
        // Keys read through here are required: a missing one fails with "needs" and the key.
        if (it == m_object.end())
            fail(std::string("needs ") + key);
        return *it;
    }

    const Json& m_object;
    std::string m_where;
};

Json parse(const std::string& where, std::string_view text) {
    try {
        // error.byte gives the offset; the message keeps what follows its first ": ", or the whole
        // of it where there is none.
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // nlohmann's message without its "[json.exception...] parse error at ..." prefix.
        const std::string_view what = error.what();
        const auto colon = what.find(": ");
        throw Error(where + ": not valid JSON at offset " + std::to_string(error.byte) + ": " +
                    std::string(colon == std::string_view::npos ? what : what.substr(colon + 2)));
    }
}

// A control's own font and colour over those it inherits.
void readStyle(const Props& p, Font& font, zorvik::TColor& colour) {
    // Only what the object names is overwritten, so the rest stays as inherited. A Font given
    // without Charset sets Default, whatever the parent's charset was.
    if (p.has("Color"))
        colour = p.colour("Color");
    if (!p.has("Font"))
        return;
    const Props f(p.object("Font"), p.where() + ", Font", {"Name", "Height", "Color", "Charset"});
    font.charset = f.choice(
        "Charset", {{"DEFAULT_CHARSET", Charset::Default}, {"RUSSIAN_CHARSET", Charset::Russian}},
        Charset::Default);
    if (f.has("Name"))
        font.name = f.text("Name");
    if (f.has("Height"))
        font.height = f.integer("Height");
    if (f.has("Color"))
        font.colour = f.colour("Color");
}

// The window itself: its caption, frame, place, size and looks.
void readFrame(const Props& p, Form& f) {
    // Caption, ClientWidth and ClientHeight are required; the rest have fallbacks.
    f.caption = p.text("Caption");
    f.borderStyle = p.choice("BorderStyle",
                             {{"Sizeable", BorderStyle::Sizeable}, {"Dialog", BorderStyle::Dialog}},
                             BorderStyle::Sizeable);
    p.flags("BorderIcons", {{"SystemMenu", &f.systemMenu},
                            {"Minimize", &f.minimizeBox},
                            {"Maximize", &f.maximizeBox}});
    f.icon = p.text("Icon", "");
    // The frame's own defaults go in before readStyle, so the form's Color and Font override them;
    // what results is what its controls inherit.
    f.colour = zorvik::clBtnFace;
    f.font.colour = zorvik::clWindowText;
    readStyle(p, f.font, f.colour);
    f.clientWidth = p.integer("ClientWidth");
    f.clientHeight = p.integer("ClientHeight");
    f.position = p.choice("Position",
                          {{"Designed", Position::Designed},
                           {"ScreenCenter", Position::ScreenCenter},
                           {"BesideMainForm", Position::BesideMainForm}},
                          Position::Designed);
    // Left and Top are required only for a designed position; otherwise they are allowed but not
    // read, and stay 0.
    if (f.position == Position::Designed) {
        f.left = p.integer("Left");
        f.top = p.integer("Top");
    }
}

void readMenu(const Props& p, Form& f) {
    f.menuBarName = p.text("name");
    for (const Json* object : p.objects("Items")) {
        // Each menu and item gets its own Props, so places nest, as in: Layout of TMain, menu,
        // menu "File", item "Open".
        const Props sub(*object, p.child("menu", *object), {"name", "Caption", "Items"});
        Menu& m = f.menus.emplace_back();
        m.name = sub.text("name");
        m.caption = sub.text("Caption");
        for (const Json* itemObject : sub.objects("Items")) {
            const Props item(*itemObject, sub.child("item", *itemObject),
                             {"name", "Caption", "OnClick"});
            m.items.push_back(
                {item.text("name"), item.where(), item.text("Caption"), item.text("OnClick", "")});
        }
    }
}

// The controls of one form, panels with what they hold, numbered in the form's tab order.
class ControlReader {
public:
    std::vector<Control> read(const Props& owner, const Font& font, zorvik::TColor colour) {
        std::vector<Control> result;
        for (const Json* object : owner.objects("Controls")) {
            // The class is read loosely first, so that the control's place is known for the
            // message that rejects an unknown one.
            const auto name = object->find("class");
            const std::string className =
                name != object->end() && name->is_string() ? name->get<std::string>() : "";
            Control& c = result.emplace_back();
            // Each control starts from its parent's resolved font and colour; readStyle in place
            // then lays its own over them.
            c.font = font;
            c.colour = colour;
            c.where = owner.child("control", *object);
            const auto kind = ControlClassNamed(className);
            if (!kind)
                throw Error(c.where + ": unknown control class " + inQuotes(className));
            c.kind = *kind;
            switch (c.kind) {
            case ControlClass::Label:
                label(*object, c);
                break;
            case ControlClass::Button:
                button(*object, c);
                break;
            case ControlClass::Panel:
                panel(*object, c);
                break;
            case ControlClass::Image:
                image(*object, c);
                break;
            case ControlClass::Edit:
                edit(*object, c);
                break;
            case ControlClass::BitCell:
                bitCell(*object, c);
                break;
            }
        }
        return result;
    }

private:
    // A label takes no TabOrder, so its tab path stays empty and TabOrder leaves it out.
    static void label(const Json& object, Control& c) {
        const Props p(object, c.where,
                      {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Caption",
                       "Font", "Color", "WordWrap", "Live", "Visible"});
        place(p, c);
        c.wordWrap = p.flag("WordWrap");
        c.live = p.flag("Live");
        c.caption = p.text("Caption", "");
    }

    void button(const Json& object, Control& c) {
        const Props p(object, c.where,
                      {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Caption",
                       "Font", "Cursor", "Default", "Cancel", "ModalResult", "TabOrder", "OnClick",
                       "Visible"});
        place(p, c);
        c.caption = p.text("Caption", "");
        c.cursor =
            p.choice("Cursor", {{"Default", Cursor::Default}, {"HandPoint", Cursor::HandPoint}},
                     Cursor::Default);
        c.isDefault = p.flag("Default");
        c.isCancel = p.flag("Cancel");
        // ModalResult is optional, 0 where missing.
        c.modalResult = p.integer("ModalResult", 0);
        inTabOrder(p, c);
        c.onClick = p.text("OnClick", "");
    }

    void panel(const Json& object, Control& c) {
        const Props p(object, c.where,
                      {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Font",
                       "Color", "BevelOuter", "BevelInner", "TabOrder", "ReadAsOneLine", "Controls",
                       "Visible"});
        place(p, c);
        c.readAsOneLine = p.flag("ReadAsOneLine");
        c.bevelOuter = bevel(p, "BevelOuter");
        c.bevelInner = bevel(p, "BevelInner");
        inTabOrder(p, c);
        // What the panel holds comes after it in the tab order, within its place.
        m_tabPath.push_back(c.tabPath.back());
        // The contents inherit the panel's font and colour as its own Font and Color left them.
        c.controls = read(p, c.font, c.colour);
        m_tabPath.pop_back();
    }

    static void image(const Json& object, Control& c) {
        const Props p(object, c.where,
                      {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Picture",
                       "Stretch", "Hint", "Visible"});
        place(p, c);
        c.picture = p.text("Picture", "");
        c.stretch = p.flag("Stretch");
        c.hint = p.text("Hint", "");
    }

    void edit(const Json& object, Control& c) {
        const Props p(object, c.where,
                      {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Font",
                       "Color", "Text", "MaxLength", "TabOrder", "Visible"});
        place(p, c);
        c.caption = p.text("Text", "");
        c.maxLength = p.integer("MaxLength", 0);
        // 0 means any length, so only negatives are refused.
        if (c.maxLength < 0)
            p.fail("MaxLength cannot be less than 0");
        inTabOrder(p, c);
    }

    void bitCell(const Json& object, Control& c) {
        const Props p(object, c.where,
                      {"class", "name", "Left", "Top", "Width", "Height", "Font", "Caption", "Row",
                       "Column", "TabOrder", "Visible"});
        place(p, c);
        // A bit cell shows "0" unless told otherwise; its Row and Column are required, and it
        // takes no Anchors.
        c.caption = p.text("Caption", "0");
        c.gridRow = p.integer("Row");
        c.gridColumn = p.integer("Column");
        inTabOrder(p, c);
    }

    static void place(const Props& p, Control& c) {
        c.name = p.text("name");
        // All four bounds are required; Visible, where missing, means shown.
        c.bounds = {p.integer("Left"), p.integer("Top"), p.integer("Width"), p.integer("Height")};
        c.visible = !p.has("Visible") || p.flag("Visible");
        // Images take no Font or Color keys, so they keep what they inherit.
        if (c.kind != ControlClass::Image)
            readStyle(p, c.font, c.colour);
        // Left and top are where every control keeps its distance anyway.
        p.flags("Anchors", {{"akLeft", nullptr},
                            {"akTop", nullptr},
                            {"akRight", &c.anchorRight},
                            {"akBottom", &c.anchorBottom}});
    }

    // A missing bevel is none; any name other than the three fails.
    static Bevel bevel(const Props& p, const char* key) {
        return p.choice(
            key,
            {{"bvNone", Bevel::None}, {"bvRaised", Bevel::Raised}, {"bvLowered", Bevel::Lowered}},
            Bevel::None);
    }

    // A control without a TabOrder of its own comes after those placed so far.
    void inTabOrder(const Props& p, Control& c) {
        c.tabPath = m_tabPath;
        // An explicit TabOrder wins but the counter still advances, so an explicit number can
        // equal a default one; the stable sort in TabOrder then keeps reading order between them.
        c.tabPath.push_back(p.integer("TabOrder", m_tabCount));
        ++m_tabCount;
    }

    std::vector<int> m_tabPath;
    int m_tabCount = 0;
};

void checkNames(const Form& f) {
    // Names must be unique across the whole form, panels' contents included; the second control
    // met in ForEachControl's order is the one reported.
    std::set<std::string_view> names;
    ForEachControl(f.controls, [&](const Control& c) {
        // The views point into f's names, which stay put while the set lives.
        if (!names.insert(c.name).second)
            throw Error(c.where + ": a second control is named " + inQuotes(c.name));
    });
}

} // namespace

Form ReadLayout(std::string_view className, std::string_view text) {
    // This prefix starts every message the reading throws.
    const std::string where = "Layout of " + std::string(className);
    const Json document = parse(where, text);
    if (!document.is_object())
        throw Error(where + ": must be an object");
    const Props p(document, where,
                  {"class", "Caption", "Left", "Top", "ClientWidth", "ClientHeight", "BorderStyle",
                   "BorderIcons", "Position", "Color", "Font", "Icon", "Menu", "Controls"});
    Form f;
    f.className = p.text("class");
    // The layout's class must match the form it is read for.
    if (f.className != className)
        p.fail("class is " + inQuotes(f.className) + ", not " + std::string(className));
    readFrame(p, f);
    if (p.has("Menu"))
        readMenu(Props(p.object("Menu"), where + ", menu", {"name", "Items"}), f);
    // Controls are read after the frame because they inherit the form's resolved font and colour.
    f.controls = ControlReader().read(p, f.font, f.colour);
    checkNames(f);
    return f;
}

} // namespace forms::layout
