#include "EightPresses.h"
#include "GroupBytes.h"
#include "ScanSequencer.h"
#include "ScanTables.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zorvik;
using expected::EightPresses;
using expected::Groups;
using expected::SetState;

namespace {

// One write to the display, its colour as the value handed over.
std::string write(int set, std::string_view text, TColor colour) {
    char value[9];
    std::snprintf(value, sizeof value, "%08X", unsigned(colour));
    return "set " + std::to_string(set) + " " + std::string(text) + " " + value;
}

// Remembers what the scan showed, the colours as they are drawn, and every write in the order
// it came.
class RecordingDisplay : public LineDisplay {
public:
    std::string groupNumber;
    std::string caption;
    bool enabled = true;
    std::array<SetState, 8> sets{};
    std::vector<std::string> writes;

    void ShowGroupNumber(std::string_view text) override {
        groupNumber = text;
        writes.push_back("group " + groupNumber);
    }
    void SetButtonCaption(std::string_view text) override {
        caption = text;
        writes.push_back("caption " + caption);
    }
    void DisableButton() override {
        enabled = false;
        writes.push_back("disable");
    }

protected:
    // A value below 80000000 holds red, green and blue in its three low bytes; text drawing
    // ignores the byte above them.
    void showSetState(int set, TColor colour, std::string_view text) override {
        sets[std::size_t(set)] = {std::string(text), colour & 0x00FFFFFF};
        writes.push_back(write(set, text, colour));
    }
};

} // namespace

TEST(Evaluation, BuiltInTablesGiveTheDocumentedResults) {
    for (int g = 0; g < 8; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        const expected::GroupBytes& want = Groups[std::size_t(g)];
        EXPECT_EQ(ServiceMask[g], want.service);
        EXPECT_EQ(CurrentScan[g], want.current);
        EXPECT_EQ(PreviousScan[g], want.previous);
        const auto e = evaluate(want.service, want.current, want.previous);
        EXPECT_EQ(e.ChangeBits, want.changes);
        EXPECT_EQ(e.ValidChangeBits, want.counted);
        EXPECT_EQ(e.CallBits, want.calls);
        EXPECT_EQ(e.HangUpBits, want.hangUps);
        EXPECT_EQ(e.FaultBits, want.service);
    }
}

// The rules of the evaluation in words, each written out here, for every input.
TEST(Evaluation, FollowsTheRulesForEveryInput) {
    int failures = 0;
    for (unsigned s = 0; s < 256 && failures < 10; ++s)
        for (unsigned n = 0; n < 256; ++n)
            for (unsigned p = 0; p < 256; ++p) {
                const GroupByte changes = GroupByte(n ^ p);        // the line state differs
                const GroupByte counted = GroupByte(changes & s);  // on a set in service
                const GroupByte calls = GroupByte(counted & n);    // now off-hook
                const GroupByte hangUps = GroupByte(counted & ~n); // now on-hook
                const auto e = evaluate(GroupByte(s), GroupByte(n), GroupByte(p));
                const bool ok = e.ChangeBits == changes && e.ValidChangeBits == counted &&
                                e.CallBits == calls && e.HangUpBits == hangUps &&
                                e.HangUpBits == GroupByte(counted ^ calls) && e.FaultBits == s;
                if (!ok && ++failures <= 10)
                    ADD_FAILURE() << "service " << s << " current " << n << " previous " << p;
            }
    EXPECT_EQ(failures, 0);
}

TEST(Evaluation, PerSetTruthTable) {
    // service, now, before -> call, hang-up
    struct Row {
        bool service, now, before, call, hangUp;
    };
    const Row rows[] = {
        {true, true, false, true, false},   {true, false, true, false, true},
        {true, true, true, false, false},   {true, false, false, false, false},
        {false, true, false, false, false}, {false, false, true, false, false},
        {false, true, true, false, false},  {false, false, false, false, false},
    };
    for (const auto& r : rows)
        for (int set = 0; set < 8; ++set) {
            const GroupByte bit = GroupByte(1u << set);
            const auto e = evaluate(r.service ? bit : 0, r.now ? bit : 0, r.before ? bit : 0);
            EXPECT_EQ(e.CallBits, r.call ? bit : 0) << "set " << set;
            EXPECT_EQ(e.HangUpBits, r.hangUp ? bit : 0) << "set " << set;
        }
}

TEST(Evaluation, EvaluateGroupSetsOnlyThatGroupAndRepeatsItself) {
    // Results that already hold other bits, a different pattern in each array, so that an
    // evaluation that merges into them, or writes one array into another, shows.
    GroupResults dirty;
    dirty.CallBits.fill(0x5A);
    dirty.HangUpBits.fill(0xA5);
    dirty.FaultBits.fill(0x3C);
    for (int g = 0; g < 8; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        GroupResults results = dirty;
        EvaluateGroup(g, results);
        GroupResults want = dirty;
        want.CallBits[g] = Groups[g].calls;
        want.HangUpBits[g] = Groups[g].hangUps;
        want.FaultBits[g] = Groups[g].service;
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE("evaluated " + std::to_string(time) + " times");
            EXPECT_EQ(results.CallBits, want.CallBits);
            EXPECT_EQ(results.HangUpBits, want.HangUpBits);
            EXPECT_EQ(results.FaultBits, want.FaultBits);
            EvaluateGroup(g, results);
        }
    }
    GroupResults results;
    EXPECT_EQ(results.CallBits, GroupTable{});
    EXPECT_EQ(results.HangUpBits, GroupTable{});
    EXPECT_EQ(results.FaultBits, GroupTable{});
    EvaluateGroup(5, results);
    EXPECT_EQ(results.FaultBits[5], 0xEF);
    EXPECT_EQ(results.CallBits[5], 0); // set 4 changed but is out of service
    EXPECT_EQ(results.HangUpBits[5], 0);
    EvaluateGroup(1, results);
    EXPECT_EQ(results.HangUpBits[1], 0x80);
    EXPECT_EQ(results.CallBits[1], 0);
}

TEST(Sequencer, StartsBeforeTheFirstGroupAndShowsNothing) {
    RecordingDisplay display;
    ScanSequencer scan(display);
    EXPECT_EQ(scan.GroupNumber(), -1);
    EXPECT_TRUE(scan.StateText().empty());
    EXPECT_TRUE(display.writes.empty());
}

TEST(Sequencer, EightPressesShowTheEightGroups) {
    RecordingDisplay display;
    ScanSequencer scan(display);
    for (std::size_t press = 0; press < EightPresses.size(); ++press) {
        SCOPED_TRACE("press " + std::to_string(press + 1));
        const auto& want = EightPresses[press];
        scan.Step();
        EXPECT_EQ(scan.GroupNumber(), int(press));
        EXPECT_EQ(display.groupNumber, want.groupNumber);
        EXPECT_EQ(display.caption, want.caption);
        EXPECT_EQ(display.enabled, want.enabled);
        EXPECT_EQ(display.sets, expected::setsAfter(want));
        // Reporting consumes the stored bytes; a group with every set in service keeps its
        // service byte, since its faults are never reported.
        EXPECT_EQ(scan.Results().CallBits[press], 0);
        EXPECT_EQ(scan.Results().HangUpBits[press], 0);
        EXPECT_EQ(scan.Results().FaultBits[press], Groups[press].service == 0xFF ? 0xFF : 0);
    }
    EXPECT_EQ(scan.StateText(), "Зафиксирован отбой"); // group 6 marked last
}

TEST(Sequencer, WritesOfOnePressComeInTheirFixedOrder) {
    RecordingDisplay display;
    ScanSequencer scan(display);
    scan.Step();
    display.writes.clear();
    scan.Step();
    const std::vector<std::string> want = {
        "group 1",
        "caption Состояние следующей группы комплектов",
        "set 0 Изменений не происходило 20000000",
        "set 1 Изменений не происходило 20000000",
        "set 2 Изменений не происходило 20000000",
        "set 3 Изменений не происходило 20000000",
        "set 4 Изменений не происходило 20000000",
        "set 5 Изменений не происходило 20000000",
        "set 6 Изменений не происходило 20000000",
        "set 7 Изменений не происходило 20000000",
        "set 2 Комплект неисправен 000000FF",
        "set 7 Зафиксирован отбой 00008000",
    };
    EXPECT_EQ(display.writes, want);
    EXPECT_EQ(scan.StateText(), "Зафиксирован отбой");
}

TEST(Sequencer, AStepPastTheLastGroupOnlyRepeatsTheEnd) {
    RecordingDisplay display;
    ScanSequencer scan(display);
    for (int i = 0; i < 8; ++i)
        scan.Step();
    const auto setsOfGroup7 = display.sets;
    display.writes.clear();
    scan.Step();
    EXPECT_EQ(scan.GroupNumber(), 8);
    EXPECT_EQ(display.writes,
              (std::vector<std::string>{"group 8", "caption Сканирование завершено", "disable"}));
    EXPECT_EQ(display.sets, setsOfGroup7);
}

TEST(LineDisplay, SetKomStIgnoresIndicesOutsideTheGroup) {
    RecordingDisplay display;
    for (int set : {-1, -100, 8, 1000})
        display.SetKomSt(set, 0x000000FF, "x");
    EXPECT_TRUE(display.writes.empty());
    display.SetKomSt(0, 0x000000FF, "x");
    display.SetKomSt(7, 0x00FF0000, "y");
    EXPECT_EQ(display.writes, (std::vector<std::string>{"set 0 x 000000FF", "set 7 y 00FF0000"}));
}

// The colours the layouts and the scan name, with their values as the platform has them.
TEST(Colour, EachNameHoldsItsValue) {
    const struct {
        const char* name;
        TColor value;
    } rows[] = {
        {"clRed", 0x000000FF},        {"clBlue", 0x00FF0000},       {"clGreen", 0x00008000},
        {"clLime", 0x0000FF00},       {"clGray", 0x00808080},       {"clDefault", 0x20000000},
        {"clBtnFace", 0x8000000F},    {"clBtnText", 0x80000012},    {"clHighlight", 0x8000000D},
        {"clBackground", 0x80000001}, {"clWindowText", 0x80000008},
    };
    for (const auto& row : rows)
        EXPECT_EQ(colourNamed(row.name), row.value) << row.name;
    EXPECT_EQ(colourNamed("clPurple"), std::nullopt);
}

TEST(Colour, AValueHoldsRedGreenAndBlueOrWithTheTopBitASystemIndex) {
    const struct {
        TColor value;
        int red, green, blue;
    } rgb[] = {
        {0x000000FF, 255, 0, 0},
        {0x00008000, 0, 128, 0},
        {0x00A56E3A, 0x3A, 0x6E, 0xA5},
        {0x20000000, 0, 0, 0}, // no system index: black
    };
    for (const auto& row : rgb) {
        SCOPED_TRACE(row.value);
        EXPECT_FALSE(isSystemColour(row.value));
        EXPECT_EQ(redOf(row.value), row.red);
        EXPECT_EQ(greenOf(row.value), row.green);
        EXPECT_EQ(blueOf(row.value), row.blue);
    }
    const struct {
        TColor value;
        int index;
    } system[] = {{0x8000000F, 15}, {0x80000012, 18}, {0x80000001, 1}, {0x80000008, 8}};
    for (const auto& row : system) {
        SCOPED_TRACE(row.value);
        EXPECT_TRUE(isSystemColour(row.value));
        EXPECT_EQ(systemIndex(row.value), row.index);
    }
}
