#include "Application.h"

#include "Looks.h"
#include "Pictures.h"
#include "Widgets.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace forms {

namespace {

TApplication* running = nullptr;

std::string executableName() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("application") : path.stem().string();
}

// Qt ends the process with a message of its own when it can reach no display. While Qt
// starts, its messages are held back; a fatal one becomes one clear line and exit code 1.
struct StartupMessages {
    static inline std::string program;
    static inline std::vector<std::pair<QtMsgType, QString>> held;

    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtFatalMsg) {
            held.emplace_back(type, message);
            return;
        }
        const QString reason =
            (held.empty() ? message.section(QLatin1Char('\n'), 0, 0) : held.front().second)
                .trimmed();
        std::fprintf(stderr, "%s: no display to show the window on (%s)\n", program.c_str(),
                     reason.toLocal8Bit().constData());
        std::_Exit(1);
    }

    // Passes on what was held back once Qt has started.
    static void release() {
        qInstallMessageHandler(nullptr);
        for (const auto& [type, message] : held)
            if (type == QtWarningMsg || type == QtCriticalMsg)
                qWarning("%s", qPrintable(message));
        held.clear();
    }
};

// The program takes no command line, so Qt sees the program's name alone. Qt keeps the
// pointers for its whole life.
int qtArgc = 1;
std::string qtProgramName;
char* qtArgv[] = {nullptr, nullptr};

} // namespace

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    // In UTF-8 a character beyond ASCII ends in a byte above '.', as it sorts above it.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

TApplication::TApplication(const Identity& identity)
    : m_title(executableName()) {
    StartupMessages::program = m_title;
    qtProgramName = m_title;
    qtArgv[0] = qtProgramName.data();
    // Named before Qt starts, so that the window class on X11 carries the name too.
    QApplication::setApplicationName(QString::fromStdString(m_title));
    QApplication::setApplicationVersion(toQString(identity.version));
    QGuiApplication::setDesktopFileName(toQString(identity.desktopFileName));
    qInstallMessageHandler(&StartupMessages::handle);
    m_qt = std::make_unique<QApplication>(qtArgc, qtArgv);
    StartupMessages::release();
    // The main form's closing ends the run, not the last window's.
    QApplication::setQuitOnLastWindowClosed(false);
    registerPictureFormat(QStringLiteral("jpg"), &decodeJpeg);
    installAccessibleForms();
    running = this;
}

TApplication::~TApplication() {
    while (!m_forms.empty())
        m_forms.pop_back();
    running = nullptr;
}

TApplication& Application() {
    if (!running)
        throw Error("The application is not running");
    return *running;
}

void TApplication::adopt(std::unique_ptr<TForm> form) {
    TForm& adopted = *form;
    m_forms.push_back(std::move(form));
    if (!m_mainForm)
        m_mainForm = &adopted;
    try {
        adopted.Build();
    } catch (...) {
        Release(adopted);
        throw;
    }
}

void TApplication::Release(TForm& form) {
    if (m_mainForm == &form)
        m_mainForm = nullptr;
    std::erase_if(m_forms, [&form](const auto& owned) { return owned.get() == &form; });
}

int TApplication::Execute(const std::function<void(TApplication&)>& startUp) {
    try {
        startUp(*this);
        if (!m_mainForm)
            throw Error("No main window was created");
        m_mainForm->Show();
    } catch (const std::exception& error) {
        ShowError(error.what());
        return 1;
    }
    return QApplication::exec();
}

void TApplication::Terminate() {
    QApplication::exit(0);
}

void TApplication::formClosed(TForm& form) {
    if (&form == m_mainForm)
        Terminate();
}

void TApplication::Invoke(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowError(error.what());
    } catch (...) {
        ShowError("Unknown error");
    }
}

void TApplication::ShowError(std::string_view message) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(m_title),
                    toQString(errorBoxText(message)), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

} // namespace forms
