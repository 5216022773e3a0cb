#include "MainWindowTest.h"

#include <QApplication>
#include <QMenu>
#include <cstdlib>
#include <random>

using namespace uitest;

namespace {

// A long, seeded stream of what a restless student might do to the window. Set
// ZORVIK_RANDOM_SEED to replay the stream that a failure names.
class RandomInputTest : public MainWindowTest {
protected:
    // What must hold after every event, whatever came before.
    void checkInvariants(int& lastGroup) {
        const int group = MainW->Scan().GroupNumber();
        ASSERT_TRUE(group == lastGroup || group == lastGroup + 1)
            << "from group " << lastGroup << " to " << group;
        ASSERT_LE(group, 7);
        lastGroup = group;

        const QString blank(41, QLatin1Char(' '));
        const std::pair<const char*, QColor> states[] = {
            {"Изменений не происходило", QColor(0, 0, 0)},
            {"Комплект неисправен", QColor(255, 0, 0)},
            {"Зафиксирован вызов", QColor(0, 0, 255)},
            {"Зафиксирован отбой", QColor(0, 128, 0)},
        };
        for (int set = 0; set < 8; ++set) {
            const QLabel& line = state(set);
            const bool known =
                (group == -1 && line.text() == blank) ||
                std::any_of(std::begin(states), std::end(states), [&](const auto& s) {
                    return line.text() == QString::fromUtf8(s.first) &&
                           textColour(line) == s.second;
                });
            ASSERT_TRUE(known) << "set " << set << " shows " << line.text().toStdString();
        }

        const QPushButton& b = button();
        if (group < 7) {
            ASSERT_TRUE(b.isEnabled());
            ASSERT_EQ(b.text(), group == -1 ? "Начать сканирование"
                                            : "Состояние следующей группы комплектов");
        } else {
            ASSERT_FALSE(b.isEnabled());
            ASSERT_EQ(b.text(), "Сканирование завершено");
        }
        ASSERT_EQ(findWindow("TAboutBox"), nullptr);
        ASSERT_TRUE(window->isVisible()); // still running
    }

    // A popup menu that an event opened is closed by the next one, so that no random key
    // picks the Exit item and ends the run.
    void closeAnyMenu() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, Qt::Key_Escape);
            ASSERT_TRUE(
                QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        }
    }
};

TEST_F(RandomInputTest, NothingBreaksWhatEverThePupilDoes) {
    const char* replay = std::getenv("ZORVIK_RANDOM_SEED");
    const unsigned seed =
        replay ? unsigned(std::strtoul(replay, nullptr, 10)) : std::random_device{}();
    SCOPED_TRACE("ZORVIK_RANDOM_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };

    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Space, Qt::Key_Tab,
                            Qt::Key_Escape, Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,
                            Qt::Key_Down,   Qt::Key_Backtab};
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                               Qt::ControlModifier};
    const char* const altLetters[] = {"ф", "п", "ы", "о", "a", "x"};

    int lastGroup = -1;
    for (int event = 0; event < 1000; ++event) {
        SCOPED_TRACE("event " + std::to_string(event));
        // A click beside the window, or a closed menu on some platforms, leaves no window
        // with the focus until the pupil comes back to the window.
        if (QGuiApplication::focusWindow() != window->windowHandle())
            window->windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        switch (pick(4)) {
        case 0:
            key(keys[pick(std::size(keys))], modifiers[pick(std::size(modifiers))]);
            break;
        case 1:
            altLetter(QString::fromUtf8(altLetters[pick(std::size(altLetters))]));
            break;
        case 2: {
            // Anywhere in the window, the menu bar included, or a little beyond its edges.
            const QPoint at(pick(window->width() + 40) - 20, pick(window->height() + 40) - 20);
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
            break;
        }
        case 3:
            withAboutBox([&](QWidget& box) {
                EXPECT_FALSE(window->isEnabled());
                if (pick(2) == 0)
                    QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
                if (pick(2) == 0)
                    key(Qt::Key_Return);
                else
                    box.windowHandle()->close();
            });
            break;
        }
        closeAnyMenu();
        checkInvariants(lastGroup);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
