// The application shell as only the Linux program has it: the order in which a run frees its
// forms, a run without a display or under Wayland, and what is built into the program. Error
// boxes, start-up failures and the ends of a run are the window suite's.

#include "MainWindow.h"
#include "TestForm.h"
#include "UiTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

using namespace uitest;
using testforms::TTestForm;

namespace {

// The forms record their own end in a process of their own, whose application then ends.
TEST(Exit, TheApplicationFreesTheFormsLeftLastCreatedFirst) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child build its application without any display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(EXIT_ORDER), {});
    // Twenty seconds at most, so a hung child fails the test instead of blocking it.
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    // SkipEmptyParts drops the empty piece after the last newline.
    const QStringList freed =
        QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // second is freed at once by Release, and the marker is pushed before the scope closes. The
    // application's destructor then frees the rest newest first: fourth, third, first.
    EXPECT_EQ(freed, (QStringList{"second", "(application ends)", "fourth", "third", "first"}))
        << freed.join(", ").toStdString();
}

// start returns before the program has run, so every caller must wait for it to finish.
QProcess& startProgram(QProcess& process, const QProcessEnvironment& environment) {
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZORVIK_EXECUTABLE), {});
    return process;
}

TEST(NoDisplay, TheProgramSaysSoInOneLineAndExitsWith1) {
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    // With all three removed there is no display to find. The second run points DISPLAY at one
    // where no server answers.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        base.remove(QLatin1String(name));
    QProcessEnvironment unreachable = base;
    unreachable.insert("DISPLAY", ":987");
    for (const QProcessEnvironment& environment : {base, unreachable}) {
        QProcess process;
        startProgram(process, environment);
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit); // no abort, no core
        EXPECT_EQ(process.exitCode(), 1);
        const QString error = QString::fromLocal8Bit(process.readAllStandardError());
        // Exactly one newline means a single message, with nothing printed before or after it.
        EXPECT_EQ(error.count(QLatin1Char('\n')), 1) << error.toStdString();
        EXPECT_TRUE(error.startsWith("zorvik: no display")) << error.toStdString();
    }
}

// Whether Qt's platform "wayland" can be loaded here.
bool waylandPluginInstalled() {
    for (const QString& place : QCoreApplication::libraryPaths())
        if (!QDir(place + "/platforms").entryList({"libqwayland-generic.*"}, QDir::Files).isEmpty())
            return true;
    return false;
}

// In a Wayland session, with and without an X server beside it, and with the user's own
// choice of platform. No server is reachable here, so each run ends at once with one line
// that tells which window system it tried.
TEST(NoDisplay, UnderWaylandTheProgramTakesX11WhereItCan) {
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        base.remove(QLatin1String(name));
    const QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    base.insert("XDG_RUNTIME_DIR", runtime.path());
    base.insert("XDG_SESSION_TYPE", "wayland"); // which makes Qt try Wayland first
    // The rows expect different messages depending on whether the plugin is present.
    const bool plugin = waylandPluginInstalled();
    struct Row {
        const char* what;
        std::vector<std::pair<const char*, const char*>> environment;
        const char* says;
        const char* never;
    };
    // For each row, says must appear in the error and never must not appear, whatever its case.
    const Row rows[] = {
        {"X11 and Wayland",
         {{"DISPLAY", ":987"}, {"WAYLAND_DISPLAY", "zorvik-none"}},
         "could not connect to display :987",
         "wayland"},
        {"X11 and Wayland, Wayland chosen",
         {{"DISPLAY", ":987"}, {"WAYLAND_DISPLAY", "zorvik-none"}, {"QT_QPA_PLATFORM", "wayland"}},
         plugin ? "wl_display" : "\"wayland\"",
         ":987"},
        {"Wayland alone",
         {{"WAYLAND_DISPLAY", "zorvik-none"}},
         plugin ? "wl_display" : "Wayland needs Qt's Wayland plugin, in the package qt6-wayland",
         plugin ? "qt6-wayland" : "wl_display"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QProcessEnvironment environment = base;
        for (const auto& [name, value] : row.environment)
            environment.insert(name, value);
        QProcess process;
        startProgram(process, environment);
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        const QString error = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(error.count(QLatin1Char('\n')), 1) << error.toStdString();
        EXPECT_TRUE(error.startsWith("zorvik: no display")) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(row.says))) << error.toStdString();
        // Ignoring case makes a forbidden "wayland" also rule out "Wayland".
        EXPECT_FALSE(error.contains(QString::fromUtf8(row.never), Qt::CaseInsensitive))
            << error.toStdString();
    }
}

// The bytes of one section of an ELF file.
std::string elfSection(const char* path, const char* wanted) {
    std::ifstream in(path, std::ios::binary);
    // The whole file is read into memory, byte for byte.
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    // A file shorter than a header, or without the ELF magic, gives an empty string, which the
    // caller's check rejects.
    if (file.size() < sizeof(Elf64_Ehdr) || file.compare(0, 4, ELFMAG) != 0)
        return {};
    Elf64_Ehdr header;
    // The header is copied out because string data need not be aligned for the struct.
    std::memcpy(&header, file.data(), sizeof header);
    auto section = [&](std::size_t i) {
        Elf64_Shdr s;
        // Section header i begins at e_shoff plus i times e_shentsize.
        std::memcpy(&s, file.data() + header.e_shoff + i * header.e_shentsize, sizeof s);
        return s;
    };
    // e_shstrndx picks the section that holds the names, and each sh_name is an offset into it.
    const Elf64_Shdr names = section(header.e_shstrndx);
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr s = section(i);
        // The first section with a matching name is returned whole. When no name matches, the
        // result is empty.
        if (std::strcmp(file.data() + names.sh_offset + s.sh_name, wanted) == 0)
            return file.substr(s.sh_offset, s.sh_size);
    }
    return {};
}

TEST(BuiltIn, TheProgramCarriesItsVersionBlock) {
    std::string block = elfSection(ZORVIK_EXECUTABLE, ".zorvik.version");
    ASSERT_FALSE(block.empty());
    // Trimming at the first zero byte drops any padding after the text, which the JSON parser
    // would reject.
    block.resize(std::strlen(block.c_str())); // up to the terminating zero
    QJsonParseError error;
    const QJsonObject v =
        QJsonDocument::fromJson(QByteArray::fromStdString(block), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << block;
    EXPECT_EQ(v["FileVersion"], "0.0.5.1");
    EXPECT_EQ(v["ProductVersion"], "0.0.5.1");
    EXPECT_EQ(v["FileFlags"], QJsonArray({"DEBUG", "PRERELEASE", "PRIVATEBUILD"}));
    EXPECT_EQ(v["FileOS"], "WIN32");
    EXPECT_EQ(v["FileType"], "APP");
    const QJsonObject table = v["StringFileInfo"].toObject();
    EXPECT_EQ(table["Language"], "0419");
    EXPECT_EQ(table["CodePage"], 1251);
    const QJsonObject strings = table["Strings"].toObject();
    EXPECT_EQ(strings["FileVersion"], "0.0.5.1");
    EXPECT_EQ(strings["ProductVersion"], "00051");
    EXPECT_FALSE(strings["CompanyName"].toString().isEmpty());
    for (const QString& key : strings.keys()) {
        // Only these three strings may hold text, and any other key with text fails.
        const bool filled = key == "FileVersion" || key == "ProductVersion" || key == "CompanyName";
        EXPECT_EQ(strings[key].toString().isEmpty(), !filled) << key.toStdString();
    }
}

TEST(BuiltIn, TheIconHasSixImages) {
    QFile file(":/icons/MAINICON.ico");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    // Reads a little-endian 16-bit value: the bytes 0x20, 0x00 give 32.
    auto word = [&](int at) { return quint8(ico[at]) | quint8(ico[at + 1]) << 8; };
    ASSERT_GE(ico.size(), 6);
    // The second header word is the file's type, where 1 marks an icon.
    EXPECT_EQ(word(2), 1); // an icon, not a cursor
    // The third header word counts the images, and the directory below depends on it being 6.
    ASSERT_EQ(word(4), 6);
    std::set<std::pair<int, int>> images; // size, colours
    for (int i = 0; i < 6; ++i) {
        // Directory entries are 16 bytes each and follow the 6-byte header. Byte 0 is the width,
        // byte 1 the height, and the word at 6 the bits per pixel. So 4 bits gives 1 << 4 = 16
        // colours, and 8 bits gives 256.
        const int entry = 6 + 16 * i;
        const int colours = 1 << word(entry + 6);
        // Each image must be square.
        EXPECT_EQ(quint8(ico[entry]), quint8(ico[entry + 1]));
        images.emplace(quint8(ico[entry]), colours);
    }
    EXPECT_EQ(images, (std::set<std::pair<int, int>>{
                          {16, 16}, {16, 256}, {32, 16}, {32, 256}, {48, 16}, {48, 256}}));
    // The directory alone proves nothing about the image data, so each image is also decoded.
    QImageReader reader(":/icons/MAINICON.ico");
    ASSERT_EQ(reader.imageCount(), 6);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        EXPECT_FALSE(reader.read().isNull()) << "image " << i;
    }
}

} // namespace
