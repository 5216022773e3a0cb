#include "MainWindowTest.h"

#include <QApplication>
#include <QPixmapCache>
#include <QScreen>
#include <malloc.h>

// AddressSanitizer brings its own allocator, whose blocks mallinfo2() does not see.
#if defined(__SANITIZE_ADDRESS__)
#define ZORVIK_ASAN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORVIK_ASAN_ALLOCATOR 1
#endif
#endif
#ifdef ZORVIK_ASAN_ALLOCATOR
// From the sanitizer runtime's interface; GCC installs no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace uitest;
using zorvik::expected::EightPresses;

namespace {

class AboutBoxTest : public MainWindowTest {
protected:
    static QPushButton& ok(const QWidget& box) { return child<QPushButton>(box, "OKButton"); }
};

// The bytes the program holds on the heap, as its allocator counts them: glibc's counts
// the blocks it maps on their own, the large ones, apart from the rest.
std::size_t heapInUse() {
#ifdef ZORVIK_ASAN_ALLOCATOR
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

TEST_F(AboutBoxTest, IsBuiltAsLaidOut) {
    withAboutBox([](QWidget& box) {
        EXPECT_EQ(box.windowTitle(), "О программе...");
        EXPECT_EQ(box.size(), QSize(298, 213));
        EXPECT_EQ(box.minimumSize(), box.maximumSize()); // not resizable
        EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(box.palette().color(QPalette::Window), QColor(128, 128, 128)); // grey
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The frame's middle, in halves of a pixel, within one pixel of the screen's.
        const QRect frame = box.frameGeometry();
        EXPECT_LE(std::abs(2 * frame.x() + frame.width() - 2 * screen.x() - screen.width()), 2);
        EXPECT_LE(std::abs(2 * frame.y() + frame.height() - 2 * screen.y() - screen.height()), 2);
        EXPECT_GE(box.x(), 0);
        EXPECT_GE(box.y(), 0);
        EXPECT_FALSE(box.windowIcon().isNull());

        const QWidget& panel = child<QWidget>(box, "Panel1");
        EXPECT_EQ(panel.geometry(), QRect(8, 8, 281, 161));
        const QColor desktop = panel.palette().color(QPalette::Window);
        struct Row {
            const char* name;
            QPoint place;
        };
        const Row rows[] = {{"ProductName", {128, 16}},
                            {"Label1", {128, 32}},
                            {"Version", {128, 64}},
                            {"Comments", {8, 104}},
                            {"Label2", {64, 104}}};
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            const auto& label = child<QLabel>(panel, row.name);
            EXPECT_EQ(label.parentWidget(), &panel);
            EXPECT_EQ(label.pos(), row.place);
            EXPECT_EQ(label.palette().color(QPalette::Window), desktop); // the panel's colour
        }
        EXPECT_EQ(child<QLabel>(panel, "Label1").font().pixelSize(), 12);
        const auto& wrapped = child<QLabel>(panel, "Label2");
        EXPECT_TRUE(wrapped.wordWrap());
        EXPECT_EQ(wrapped.width(), 211);
        EXPECT_LE(wrapped.geometry().bottom(), panel.height() - 2); // inside the bevels

        QPushButton& button = ok(box);
        EXPECT_EQ(button.geometry(), QRect(111, 180, 75, 25));
        EXPECT_TRUE(button.isDefault());
        EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(button.font().pixelSize(), 11);
        click(button);
    });
}

TEST_F(AboutBoxTest, PictureIsStretchedWithoutSmoothing) {
    withAboutBox([](QWidget& box) {
        QImage picture(":/pictures/about.jpg");
        ASSERT_EQ(picture.size(), QSize(200, 150));
        QWidget& image = child<QWidget>(box, "ProgramIcon");
        EXPECT_EQ(image.geometry(), QRect(8, 8, 113, 89));
        const QImage drawn = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal scale = image.devicePixelRatioF();
        ASSERT_EQ(drawn.size(), QSize(113, 89) * scale);
        // Nearest neighbour: every drawn pixel is a pixel of the picture's own (Qt's decoder
        // stands in as the reference). Smoothing would blend neighbours instead.
        const QImage nearest =
            picture.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor a = drawn.pixelColor(x, y), b = nearest.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue()) >
                    12)
                    ++differing;
            }
        EXPECT_LT(differing, drawn.width() * drawn.height() / 50);
        click(ok(box));
    });
}

TEST_F(AboutBoxTest, TheKeypadsEnterClosesIt) {
    withAboutBox([](QWidget&) { key(Qt::Key_Enter, Qt::KeypadModifier); });
}

TEST_F(AboutBoxTest, AClickOnThePanelLeavesOKTheFocus) {
    withAboutBox([](QWidget& box) {
        const QWidget& panel = child<QWidget>(box, "Panel1");
        const QPoint beside(panel.width() - 6, 40); // right of the labels, inside the bevels
        ASSERT_EQ(panel.childAt(beside), nullptr);
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, panel.mapTo(&box, beside));
        EXPECT_TRUE(ok(box).hasFocus());
        if (ok(box).hasFocus())
            key(Qt::Key_Space); // presses the focused button
        else
            click(ok(box));
    });
}

// Counts the close events a window gets.
class CloseCounter : public QObject {
public:
    int closes = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        closes += event->type() == QEvent::Close;
        return false;
    }
};

TEST_F(AboutBoxTest, OneClickOnOKClosesItOnce) {
    CloseCounter counter;
    withAboutBox([&counter](QWidget& box) {
        box.installEventFilter(&counter);
        click(ok(box));
    });
    EXPECT_EQ(counter.closes, 1);
}

TEST_F(AboutBoxTest, TheDisabledMainWindowTakesNoClicks) {
    click(button());
    withAboutBox([this](QWidget& box) {
        click(button());
        click(ok(box));
    });
    EXPECT_EQ(MainW->Scan().GroupNumber(), 0);
}

TEST_F(AboutBoxTest, OpeningItManyTimesLeavesNothingBehind) {
    const std::size_t forms = app().FormCount();
    const int windows = QApplication::topLevelWidgets().size();
    auto openAndClose = [&](int times) {
        for (int i = 0; i < times; ++i)
            withAboutBox([](QWidget&) { key(Qt::Key_Return); });
    };
    // The style caches what it draws by palette, and every dialog has palettes of its own:
    // the cache is bounded, and emptied before each reading so that only leaks remain.
    auto inUse = [] {
        QPixmapCache::clear();
        return heapInUse();
    };
    openAndClose(10); // fonts and styles settle
    const std::size_t before = inUse();
    ASSERT_GT(before, 1000u * 1000) << "the heap is not measured";
    openAndClose(100);
    EXPECT_EQ(app().FormCount(), forms);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    // A leaked dialog costs far more than ten kilobytes, its picture alone 90; on X11 the
    // window system's own bookkeeping grows by about one a showing.
    EXPECT_LT(inUse(), before + 100 * 10 * 1024);
}

} // namespace
