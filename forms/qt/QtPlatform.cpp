#include "Error.h"
#include "QtBackend.h"
#include "QtLooks.h"
#include "QtWidgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace forms::qt {

namespace {

const char NoDisplay[] = "no display to show the window on";

// Qt ends the process with a message of its own when it can reach no display. While Qt
// starts, its messages are held back; a fatal one becomes the one clear line and exit code 1
// that the core gives a start-up that finds no display. It cannot be handed to the core as an
// error: Qt ends the process once this returns, and its own frames, which an exception must
// not cross, lie between here and the core.
struct StartupMessages {
    static inline std::vector<std::pair<QtMsgType, QString>> held;

    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtFatalMsg) {
            held.emplace_back(type, message);
            return;
        }
        const QString reason =
            (held.empty() ? message.section(QLatin1Char('\n'), 0, 0) : held.front().second)
                .trimmed();
        ShowStartUpError(ExecutableName(),
                         std::string(NoDisplay) + " (" + reason.toLocal8Bit().toStdString() + ")");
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

// The program takes no command line, so Qt sees the program's name alone, and the window
// system when the program chooses it. Qt keeps the pointers for its whole life.
int qtArgc = 1;
std::string qtProgramName;
char platformOption[] = "-platform";
std::string qtPlatform;
char* qtArgv[] = {nullptr, nullptr, nullptr, nullptr};

// The plugin behind Qt's platform "wayland".
bool waylandPluginInstalled() {
    QStringList places = QCoreApplication::libraryPaths();
    for (QString& place : places)
        place += QStringLiteral("/platforms");
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
        places += qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    return std::any_of(places.cbegin(), places.cend(), [](const QString& place) {
        return !QDir(place)
                    .entryList({QStringLiteral("libqwayland-generic.*")}, QDir::Files)
                    .isEmpty();
    });
}

// The window system, unless the user chose one through Qt's own QT_QPA_PLATFORM. X11 wherever
// there is an X server, XWayland included, since only there are windows placed where their
// layouts say; Wayland natively when it is alone. Empty leaves the choice to Qt, which then
// finds no display.
std::string choosePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {};
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return "xcb";
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    if (!waylandPluginInstalled())
        throw Error(std::string(NoDisplay) +
                    " (Wayland needs Qt's Wayland plugin, in the package qt6-wayland)");
    return "wayland";
}

} // namespace

QtPlatform::QtPlatform(const Identity& identity) {
    qtProgramName = ExecutableName();
    qtArgv[0] = qtProgramName.data();
    qtPlatform = choosePlatform();
    if (!qtPlatform.empty()) {
        qtArgv[1] = platformOption;
        qtArgv[2] = qtPlatform.data();
        qtArgc = 3;
    }
    // Named before Qt starts, so that the window class on X11 carries the name too.
    QApplication::setApplicationName(QString::fromStdString(qtProgramName));
    QApplication::setApplicationVersion(toQString(identity.version));
    QGuiApplication::setDesktopFileName(QStringLiteral(FORMS_QT_DESKTOP_FILE_NAME));
    qInstallMessageHandler(&StartupMessages::handle);
    m_qt = std::make_unique<QApplication>(qtArgc, qtArgv);
    StartupMessages::release();
    // The main form's closing ends the run, not the last window's.
    QApplication::setQuitOnLastWindowClosed(false);
    installAccessibleForms();
}

QtPlatform::~QtPlatform() = default;

std::optional<std::string> QtPlatform::BuiltInFile(const BuiltInKey& key) const {
    QFile file(QStringLiteral(":/") + QString::fromStdString(key.path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

std::unique_ptr<WindowPeer> QtPlatform::CreateWindow(const layout::Form& form,
                                                     const Pictures& pictures, IconFile icon,
                                                     WindowEvents& events) {
    return std::make_unique<QtWindow>(form, pictures, icon, events);
}

void QtPlatform::Run(std::function<void(int code)> ended) {
    ended(QApplication::exec());
}

void QtPlatform::Quit(int code) {
    QApplication::exit(code);
}

void QtPlatform::Post(std::function<void()> task) {
    QTimer::singleShot(0, m_qt.get(), std::move(task));
}

// Application-modal as Qt's boxes are, and shown without a loop of its own; placed as a box
// without an owner is. Freed once it has closed.
void QtPlatform::ShowError(const std::string& title, const std::string& text, WindowPeer*,
                           std::function<void()> closed) {
    auto* box = new QMessageBox(QMessageBox::Critical, QString::fromStdString(title),
                                toQString(text), QMessageBox::Ok);
    box->setObjectName(QStringLiteral("ErrorBox"));
    box->setTextFormat(Qt::PlainText); // the message as it is, even where it looks like markup
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] { closed(); });
    box->show();
}

} // namespace forms::qt

std::string forms::ExecutableName() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("application") : path.stem().string();
}

std::unique_ptr<forms::Platform> forms::CreatePlatform(const Identity& identity) {
    return std::make_unique<qt::QtPlatform>(identity);
}

// Qt's boxes need the display that was not there.
void forms::ShowStartUpError(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}
