// Creates forms, releases one by hand and leaves the rest to the application's destructor,
// then prints, one a line, the forms in the order they were freed. The shell tests run it in
// a process of its own, since a process holds only one application and theirs lives on.

#include "Application.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> freed;

// A form built from a test layout that records when it is freed.
class TRecordingForm : public forms::TForm {
public:
    TRecordingForm(forms::TApplication& owner, std::string name)
        : TForm(owner, "TTestGood")
        , m_name(std::move(name)) {}
    ~TRecordingForm() override { freed.push_back(m_name); }

private:
    void Bind(forms::Binder& binder) override {
        binder.Bind("Button1", Button1);
        binder.Handler("Button1Click", [] {});
    }
    forms::TButton* Button1 = nullptr;
    std::string m_name;
};

} // namespace

int main() {
    {
        forms::TApplication application;
        TRecordingForm* second = nullptr;
        TRecordingForm* form = nullptr;
        application.CreateForm(form, "first");
        application.CreateForm(second, "second");
        application.CreateForm(form, "third");
        application.CreateForm(form, "fourth");
        application.Release(*second);
        freed.push_back("(application ends)");
    }
    for (const std::string& name : freed)
        std::printf("%s\n", name.c_str());
    return 0;
}
