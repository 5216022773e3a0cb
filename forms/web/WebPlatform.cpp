#include "EmbeddedFiles.h"
#include "WebBackend.h"

#include <algorithm>
#include <cstdio>
#include <emscripten/emscripten.h>
#include <optional>
#include <utility>

namespace forms::web {

namespace {

WebPlatform* current = nullptr;

val events() {
    return val::module_property("zorvik");
}

val document() {
    return val::global("document");
}

val create(const char* tag, const char* className) {
    val element = document().call<val>("createElement", val(tag));
    element.set("className", val(className));
    return element;
}

} // namespace

layout::Rect Viewport() {
    const val page = val::global("window");
    return {0, 0, page["innerWidth"].as<int>(), page["innerHeight"].as<int>()};
}

WebPlatform::WebPlatform()
    : m_desktop(create("div", "zv-desktop"))
    , m_standIn(document().call<val>("querySelector", val(".zv-stand-in"))) {
    current = this;
    // The site's page has the looks already, for the main window it shows until the program
    // does.
    if (document().call<val>("getElementById", val("zv-style")).isNull()) {
        val style = create("style", "");
        style.set("id", val("zv-style"));
        style.set("textContent", val(StyleSheet()));
        document()["head"].call<void>("appendChild", style);
    }
    val holder = document().call<val>("getElementById", val("zorvik"));
    (holder.isNull() ? document()["body"] : holder).call<void>("appendChild", m_desktop);
}

WebPlatform::~WebPlatform() {
    dropStandIn();
    m_desktop.call<void>("remove");
    current = nullptr;
}

WebPlatform& WebPlatform::Current() {
    return *current;
}

std::optional<std::string> WebPlatform::BuiltInFile(const BuiltInKey& key) const {
    const auto files = EmbeddedFiles();
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&key](const EmbeddedFile& f) { return f.path == key.path; });
    if (found == files.end())
        return std::nullopt;
    return std::string(found->data);
}

std::unique_ptr<WindowPeer> WebPlatform::CreateWindow(const layout::Form& form,
                                                      const Pictures& pictures, IconFile icon,
                                                      WindowEvents& events) {
    return std::make_unique<WebWindow>(*this, form, pictures, icon, events);
}

int WebPlatform::Add(WebWindow& window) {
    m_windows.emplace(++m_lastId, &window);
    return m_lastId;
}

void WebPlatform::Remove(int id) {
    const auto found = m_windows.find(id);
    if (found == m_windows.end())
        return;
    if (m_active == found->second)
        m_active = nullptr;
    m_windows.erase(found);
}

WebWindow* WebPlatform::WindowById(int id) const {
    const auto found = m_windows.find(id);
    return found == m_windows.end() ? nullptr : found->second;
}

void WebPlatform::SetActive(WebWindow* window) {
    if (m_active == window)
        return;
    if (m_active)
        m_active->ShowActive(false);
    m_active = window;
    if (m_active)
        m_active->ShowActive(true);
}

void WebPlatform::Run(std::function<void(int code)> ended) {
    m_ended = std::move(ended);
    Start();
}

// What the user gave the stand-in is taken first; the page paints once this returns, with the
// program's own windows in it.
void WebPlatform::Start() {
    TakeEvents();
    dropStandIn();
    events().call<void>("run");
}

void WebPlatform::Quit(int code) {
    m_code = code;
    m_quit = true;
    events().call<void>("soon");
}

// The page gets its turn before the task, so that a task waiting for the page sees it change.
void WebPlatform::Post(std::function<void()> task) {
    m_tasks.push_back(std::move(task));
    events().call<void>("soon");
}

void WebPlatform::TakeEvents() {
    const val taken = events().call<val>("take");
    // The tasks posted before this round; those they post wait for the next.
    std::size_t due = m_tasks.size();
    const int count = taken["length"].as<int>();
    for (int i = 0; i < count; ++i)
        dispatch(taken[i]);
    for (; due > 0 && !m_tasks.empty(); --due) {
        const std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        task();
    }
}

// Quit is followed by a call from the page (soon), which ends the run once nothing of the
// program is on the stack.
std::function<void()> WebPlatform::TakeEnd() {
    if (!m_quit || !m_ended)
        return nullptr;
    m_quit = false;
    return [ended = std::exchange(m_ended, nullptr), code = m_code] {
        // The program's end, as the page learns it; the page may have no ear for it.
        const val hook = val::module_property("zorvikEnded");
        if (hook.typeOf().as<std::string>() == "function")
            hook(code);
        ended(code);
    };
}

// The site's page shows the main window from its markup while the program loads; an inert
// picture of it, which goes as the program's own windows come.
void WebPlatform::dropStandIn() {
    if (!m_standIn.isNull()) {
        m_standIn.call<void>("remove");
        m_standIn = val::null();
    }
}

void WebPlatform::Copy(const ClipboardContent& content, std::function<void(CopyOutcome)> answer) {
    m_copies.emplace(++m_lastCopy, std::move(answer));
    events().call<void>("copy", m_lastCopy, val(content.text), val(content.html));
}

void WebPlatform::dispatch(const val& event) {
    const std::string kind = event[std::string(page::field::Kind)].as<std::string>();
    if (kind == page::Copied.kind) {
        const auto asked = m_copies.find(event[std::string(page::field::Asked)].as<int>());
        if (asked == m_copies.end())
            return;
        const auto answer = std::move(asked->second);
        m_copies.erase(asked);
        const val refused = event[std::string(page::field::Refused)];
        answer({refused.isNull() ? std::nullopt : std::optional(refused.as<std::string>())});
        return;
    }
    if (kind == page::Ok.kind) {
        // The box in front: the others are inert. Gone before what follows it, which sees it
        // no longer.
        if (!m_boxes.empty()) {
            auto [box, closed] = std::move(m_boxes.back());
            m_boxes.pop_back();
            box.call<void>("remove");
            closed();
        }
        return;
    }
    if (WebWindow* window = WindowById(event[std::string(page::field::Window)].as<int>()))
        window->Handle(event);
}

// The box is the active window while it shows; the core makes the others inert.
void WebPlatform::ShowError(const std::string& title, const std::string& text, WindowPeer*,
                            std::function<void()> closed) {
    SetActive(nullptr);

    val box = create("div", "zv-window zv-placed zv-active zv-box");
    box["style"].set("zIndex", val(Front()));
    box.call<void>("setAttribute", val("role"), val("alertdialog"));
    box.call<void>("setAttribute", val("aria-modal"), val("true"));
    box.call<void>("setAttribute", val("data-box"), val("error"));
    val caption = create("div", "zv-title");
    val name = create("span", "");
    name.set("id", val("zv-box-title"));
    name.set("textContent", val(title));
    caption.call<void>("appendChild", name);
    box.call<void>("setAttribute", val("aria-labelledby"), val("zv-box-title"));
    box.call<void>("setAttribute", val("aria-describedby"), val("zv-box-text"));
    val icon = create("div", "zv-stop");
    icon.call<void>("setAttribute", val("aria-hidden"), val("true"));
    val message = create("p", "zv-box-text");
    message.set("id", val("zv-box-text"));
    message.set("textContent", val(text)); // as it is, even where it looks like markup
    val buttons = create("div", "zv-box-buttons");
    val ok = create("button", "");
    ok.set("textContent", val("OK"));
    ok.call<void>("setAttribute", val("data-name"), val("OK"));
    buttons.call<void>("appendChild", ok);
    for (val* part : {&caption, &icon, &message, &buttons})
        box.call<void>("appendChild", *part);
    events().call<void>("box", ok);
    m_desktop.call<void>("appendChild", box);
    const int width = box["offsetWidth"].as<int>();
    const int height = box["offsetHeight"].as<int>();
    const layout::Rect placed = rules::CentredFrame(Viewport(), width, height);
    box["style"].set("left", val(CssPixels(placed.left)));
    box["style"].set("top", val(CssPixels(placed.top)));
    ok.call<void>("focus");
    m_boxes.emplace_back(box, std::move(closed));
}

} // namespace forms::web

// What the page's listeners call (events.js.in; PageProtocol.h): plain exports. The two that the
// program must answer at once run no handler; zorvik_take hands the program the page's events.
extern "C" {

// The events queued and the tasks due; where they ended the run, its end follows from here, with
// nothing of the platform's on the stack, since the end frees the platform.
EMSCRIPTEN_KEEPALIVE void zorvik_take() {
    using namespace forms::web;
    if (!current)
        return;
    current->TakeEvents();
    if (const std::function<void()> ended = current->TakeEnd())
        ended();
}

EMSCRIPTEN_KEEPALIVE int zorvik_answer_key(int window, int key, bool shift, bool control, bool alt,
                                           bool meta) {
    using namespace forms::web;
    WebWindow* w = current ? current->WindowById(window) : nullptr;
    if (!w)
        return 0;
    return w->AnswerKey({page::KeyNumbered(key), shift, control, alt, meta});
}

EMSCRIPTEN_KEEPALIVE void zorvik_focus_taken(int window, int button) {
    using namespace forms::web;
    if (WebWindow* w = current ? current->WindowById(window) : nullptr)
        w->FocusTaken(button);
}

} // extern "C"

// A page's program is named by its build: the page has no executable whose name it could read.
std::string forms::ExecutableName() {
    return FORMS_WEB_EXECUTABLE_NAME;
}

// The program is built for a page (-sENVIRONMENT=web), which it always has: this never fails.
std::unique_ptr<forms::Platform> forms::CreatePlatform(const Identity&) {
    return std::make_unique<web::WebPlatform>();
}

// As the page always opens, the core has no start-up of that kind to report here; were there
// one, it would have no box to show, only a line on the console.
void forms::ShowStartUpError(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}
