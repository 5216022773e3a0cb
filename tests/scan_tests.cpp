#include "EightPresses.h"
#include "ScanSequencer.h"
#include "ScanTables.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zorvik;
using expected::EightPresses;
using expected::SetState;

namespace {

std::string write(int set, std::string_view text, TColor colour) {
    return "set " + std::to_string(set) + " " + std::string(text) + " " + std::to_string(colour);
}

// Remembers what the scan showed, and every write in the order it came.
class RecordingDisplay : public LineDisplay {
public:
    std::string groupNumber = "   ";
    std::string caption{messages::StartScan};
    bool enabled = true;
    std::array<SetState, SetsPerGroup> sets{};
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
    void showSetState(int set, TColor colour, std::string_view text) override {
        sets[set] = {std::string(text), colour};
        writes.push_back(write(set, text, colour));
    }
};

} // namespace

TEST(Evaluation, BuiltInTablesGiveTheDocumentedResults) {
    struct Row {
        GroupByte change, valid, call, hangUp;
    };
    const std::array<Row, GroupCount> rows{{{0x02, 0x02, 0x02, 0x00},
                                            {0x80, 0x80, 0x00, 0x80},
                                            {0x00, 0x00, 0x00, 0x00},
                                            {0x00, 0x00, 0x00, 0x00},
                                            {0x00, 0x00, 0x00, 0x00},
                                            {0x10, 0x00, 0x00, 0x00},
                                            {0x01, 0x01, 0x00, 0x01},
                                            {0x00, 0x00, 0x00, 0x00}}};
    for (int g = 0; g < GroupCount; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        const auto e = evaluate(ServiceMask[g], CurrentScan[g], PreviousScan[g]);
        EXPECT_EQ(e.ChangeBits, rows[g].change);
        EXPECT_EQ(e.ValidChangeBits, rows[g].valid);
        EXPECT_EQ(e.CallBits, rows[g].call);
        EXPECT_EQ(e.HangUpBits, rows[g].hangUp);
        EXPECT_EQ(e.FaultBits, ServiceMask[g]);
    }
}

// Every set is judged on its own three bits; check each against the rule in words.
TEST(Evaluation, FollowsTheRulesForEveryInput) {
    int failures = 0;
    for (unsigned s = 0; s < 256 && failures < 10; ++s)
        for (unsigned n = 0; n < 256; ++n)
            for (unsigned p = 0; p < 256; ++p) {
                const auto e = evaluate(s, n, p);
                const bool ok = (e.CallBits & e.HangUpBits) == 0           // never both
                                && ((e.CallBits | e.HangUpBits) & ~s) == 0 // faulty: neither
                                && (e.CallBits | e.HangUpBits) == ((n ^ p) & s) && // counted
                                (e.CallBits & ~n) == 0 && (e.HangUpBits & n) == 0 &&
                                e.FaultBits == s;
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
        for (int set = 0; set < SetsPerGroup; ++set) {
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
    for (int g = 0; g < GroupCount; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        GroupResults results = dirty;
        EvaluateGroup(g, results);
        const auto e = evaluate(ServiceMask[g], CurrentScan[g], PreviousScan[g]);
        GroupResults want = dirty;
        want.CallBits[g] = e.CallBits;
        want.HangUpBits[g] = e.HangUpBits;
        want.FaultBits[g] = e.FaultBits;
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
        EXPECT_EQ(scan.Results().FaultBits[press], ServiceMask[press] == 0xFF ? 0xFF : 0);
    }
    EXPECT_EQ(scan.StateText(), messages::HangUpRegistered); // group 6 marked last
}

TEST(Sequencer, WritesOfOnePressComeInTheirFixedOrder) {
    RecordingDisplay display;
    ScanSequencer scan(display);
    scan.Step();
    display.writes.clear();
    scan.Step();
    std::vector<std::string> want = {"group 1", "caption " + std::string(messages::NextGroup)};
    for (int set = 0; set < SetsPerGroup; ++set)
        want.push_back(write(set, messages::NoChange, clDefault));
    want.push_back(write(2, messages::SetFaulty, clRed));
    want.push_back(write(7, messages::HangUpRegistered, clGreen));
    EXPECT_EQ(display.writes, want);
    EXPECT_EQ(scan.StateText(), messages::HangUpRegistered);
}

TEST(Sequencer, AStepPastTheLastGroupOnlyRepeatsTheEnd) {
    RecordingDisplay display;
    ScanSequencer scan(display);
    for (int i = 0; i < GroupCount; ++i)
        scan.Step();
    const auto setsOfGroup7 = display.sets;
    display.writes.clear();
    scan.Step();
    EXPECT_EQ(scan.GroupNumber(), 8);
    EXPECT_EQ(display.writes,
              (std::vector<std::string>{"group 8", "caption " + std::string(messages::ScanFinished),
                                        "disable"}));
    EXPECT_EQ(display.sets, setsOfGroup7);
}

TEST(LineDisplay, SetKomStIgnoresIndicesOutsideTheGroup) {
    RecordingDisplay display;
    for (int set : {-1, -100, 8, 1000})
        display.SetKomSt(set, clRed, "x");
    EXPECT_TRUE(display.writes.empty());
    display.SetKomSt(0, clRed, "x");
    display.SetKomSt(7, clBlue, "y");
    EXPECT_EQ(display.sets[0], (SetState{"x", clRed}));
    EXPECT_EQ(display.sets[7], (SetState{"y", clBlue}));
}

TEST(Colour, ValuesDecodeAsDocumented) {
    EXPECT_EQ(redOf(clRed), 255);
    EXPECT_EQ(blueOf(clBlue), 255);
    EXPECT_EQ(greenOf(clGreen), 128);
    EXPECT_EQ(greenOf(clLime), 255);
    EXPECT_FALSE(isSystemColour(clDefault));
    EXPECT_EQ(redOf(clDefault) | greenOf(clDefault) | blueOf(clDefault), 0); // black
    EXPECT_TRUE(isSystemColour(clBtnFace));
    EXPECT_EQ(systemIndex(clBtnFace), 15);
    EXPECT_EQ(systemIndex(clBtnText), 18);
    EXPECT_EQ(systemIndex(clHighlight), 13);
    EXPECT_EQ(systemIndex(clBackground), 1);
    EXPECT_EQ(systemIndex(clWindowText), 8);
    EXPECT_EQ(colourNamed("clLime"), clLime);
    EXPECT_EQ(colourNamed("clPurple"), std::nullopt);
}
