// The record handed in with a report, in its two forms: the scan's after two presses and after
// eight, as the breakdown and the main window show them, written out as a user reads them in an
// editor and as a word processor takes them; and what any record does with its texts and parts.

#include "EightPresses.h"
#include "Exercise.h"
#include "ExerciseRecord.h"
#include "Record.h"
#include "ScanRecord.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using zorvik::Line;
using zorvik::Record;
using zorvik::RecordPart;
using zorvik::Row;
using zorvik::Span;

namespace {

// The colours the windows draw with: the document's own where they draw in the text's colour.
constexpr zorvik::TColor Default = 0x20000000;
constexpr zorvik::TColor Red = 0x0000FF;   // 255, 0, 0
constexpr zorvik::TColor Blue = 0xFF0000;  // 0, 0, 255
constexpr zorvik::TColor Green = 0x008000; // 0, 128, 0

// The breakdown's rows, top to bottom, and the colour a bit of each is drawn in: a faulty set's 0
// red in the service row, a call's 1 blue, a hang-up's 1 green.
struct RowKind {
    const char* caption;
    zorvik::TColor zero = Default;
    zorvik::TColor one = Default;
};
const RowKind Rows[] = {
    {"Исправность", Red},
    {"Текущий скан"},
    {"Предыдущий скан"},
    {"Изменения: текущий XOR предыдущий"},
    {"Учтённые: изменения AND исправность"},
    {"Вызовы: учтённые AND текущий", Default, Blue},
    {"Отбои: учтённые XOR вызовы", Default, Green},
};

// Each group's bytes in the rows' order, as the breakdown shows them.
const char* const GroupBytes[8][7] = {
    {"FF", "57", "55", "02", "02", "02", "00"}, {"FB", "2A", "AA", "80", "80", "00", "80"},
    {"FF", "55", "55", "00", "00", "00", "00"}, {"CF", "AA", "AA", "00", "00", "00", "00"},
    {"FF", "55", "55", "00", "00", "00", "00"}, {"EF", "BA", "AA", "10", "00", "00", "00"},
    {"FF", "54", "55", "01", "01", "00", "01"}, {"FF", "AA", "AA", "00", "00", "00", "00"},
};

// The scan's record after so many presses, as the windows would give it: for each group its
// heading, the breakdown's head and rows (set 7 first), and the main window's line of each set.
Record scanRecord(int presses) {
    Record record{"Зорвик: протокол сканирования", {}};
    for (int group = 0; group < presses; ++group) {
        RecordPart part{"Группа " + std::to_string(group), {{"Комплект"}}, {}, {}};
        for (int set = 7; set >= 0; --set)
            part.Head.push_back({std::to_string(set)});
        part.Head.push_back({"Код"});
        for (std::size_t r = 0; r < std::size(Rows); ++r) {
            const char* hex = GroupBytes[group][r];
            const int byte = std::stoi(hex, nullptr, 16);
            Row row{{Rows[r].caption}};
            for (int set = 7; set >= 0; --set) {
                const bool one = byte >> set & 1;
                row.push_back({one ? "1" : "0", one ? Rows[r].one : Rows[r].zero});
            }
            row.push_back({hex});
            part.Rows.push_back(row);
        }
        const auto& press = zorvik::expected::EightPresses[std::size_t(group)];
        for (int set = 0; set < 8; ++set) {
            Span message{"Изменений не происходило"};
            for (const auto& mark : press.marks)
                if (mark.set == set)
                    message = {std::string(mark.message), mark.colour};
            part.Lines.push_back({{"Комплект " + std::to_string(set) + ": "}, message});
        }
        record.Parts.push_back(part);
    }
    return record;
}

TEST(ScanRecord, AfterTwoPressesAndAfterEightAsAnEditorAndAWordProcessorTakeIt) {
    struct Case {
        int presses;
        const char* text;
        const char* html;
    };
    for (const Case& c : {Case{2, zorvik::expected::TextAfter2, zorvik::expected::HtmlAfter2},
                          Case{8, zorvik::expected::TextAfter8, zorvik::expected::HtmlAfter8}}) {
        SCOPED_TRACE(std::to_string(c.presses) + " presses");
        const Record record = scanRecord(c.presses);
        EXPECT_EQ(record.PlainText(), c.text);
        EXPECT_EQ(record.Html(), c.html);
    }
}

// Any record, as the exercise's summary will be one: texts that look like markup, parts without
// a heading, a table or lines, rows of other lengths, and colours of every kind.
struct AnyRecord {
    const char* what;
    Record record;
    const char* text;
    const char* html;
};

const AnyRecord AnyRecords[] = {
    {"a title alone", {"Зорвик: итоги", {}}, "Зорвик: итоги\n", "<p><b>Зорвик: итоги</b></p>\n"},
    {"markup in every text",
     {"A & B", {{"<Группа>", {{"&lt;"}, {"x"}}, {{{"a<b"}, {"c>d", Red}}}, {{{"1 & 2 > 0"}}}}}},
     "A & B\n\n<Группа>\n&lt;\tx\na<b \tc>d\n1 & 2 > 0\n",
     "<p><b>A &amp; B</b></p>\n<p><b>&lt;Группа&gt;</b></p>\n"
     "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
     "<tr><th align=\"left\">&amp;lt;</th><th>x</th></tr>\n"
     "<tr><td>a&lt;b</td><td align=\"center\"><span style=\"color:#FF0000\">c&gt;d</span></td>"
     "</tr>\n</table>\n<p>1 &amp; 2 &gt; 0</p>\n"},
    {"a heading alone, lines alone",
     {"Итоги", {{"Вариант 7", {}, {}, {}}, {"", {}, {}, {{{"Всего: 11 из 16"}}}}}},
     "Итоги\n\nВариант 7\n\nВсего: 11 из 16\n",
     "<p><b>Итоги</b></p>\n<p><b>Вариант 7</b></p>\n<p>Всего: 11 из 16</p>\n"},
    // Columns count characters, not bytes; a row's last cell, followed by no tab, is neither
    // padded nor counted. The heads' row is optional.
    {"rows of other lengths",
     {"Т", {{"", {}, {{{"Ж"}, {"ЖЖЖ"}, {"1"}}, {{"AB"}, {"C"}}, {{"ЁЁЁ"}}}, {}}}},
     "Т\n\nЖ \tЖЖЖ\t1\nAB\tC\nЁЁЁ\n",
     "<p><b>Т</b></p>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
     "<tr><td>Ж</td><td align=\"center\">ЖЖЖ</td><td align=\"center\">1</td></tr>\n"
     "<tr><td>AB</td><td align=\"center\">C</td></tr>\n<tr><td>ЁЁЁ</td></tr>\n</table>\n"},
    // Red is the lowest byte of a colour value, blue the third; black is a colour of its own,
    // a system colour the document's.
    {"colours",
     {"Т",
      {{"",
        {},
        {},
        {{{"a", 0x00FF8040}, {"b", 0x00000000}, {"c", 0x8000000D}, {"d", Default}, {"e", Blue}}}}}},
     "Т\n\nabcde\n",
     "<p><b>Т</b></p>\n<p><span style=\"color:#4080FF\">a</span>"
     "<span style=\"color:#000000\">b</span>cd<span style=\"color:#0000FF\">e</span></p>\n"},
};

TEST(Record, AnyRecordsTextsPartsAndColours) {
    for (const AnyRecord& row : AnyRecords) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.record.PlainText(), row.text);
        EXPECT_EQ(row.record.Html(), row.html);
    }
}

} // namespace

// The exercise's record as a teacher reads it: variant 1's first three groups, right at the first
// check, right at the second, wrong twice; a student's wrong code red; the groups not finished
// left out, and the total so far.
TEST(ExerciseRecord, HoldsEachGroupsChecksBesideTheRightAnswerAndThePoints) {
    zorvik::Exercise exercise;
    ASSERT_TRUE(exercise.Start("1"));
    const auto answer = [&exercise](std::array<int, 4> rows) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int set = 0; set < 8; ++set)
                exercise.SetCell(zorvik::AnswerRow(r), set, (rows[r] >> set & 1) != 0);
        exercise.Check();
    };
    answer({0x62, 0x42, 0x02, 0x40});
    exercise.NextGroup();
    answer({0x01, 0x00, 0x00, 0x00});
    answer({0x00, 0x00, 0x00, 0x00});
    exercise.NextGroup();
    answer({0x81, 0x81, 0x00, 0x00});
    answer({0x81, 0x01, 0x80, 0x01});
    exercise.NextGroup();
    answer({0x00, 0x00, 0x00, 0x00}); // group 3 open, not finished

    const zorvik::Record record = zorvik::exerciseRecord(
        exercise, {"Исправность", "Текущий скан", "Предыдущий скан",
                   "Изменения: текущий XOR предыдущий", "Учтённые: изменения AND исправность",
                   "Вызовы: учтённые AND текущий", "Отбои: учтённые XOR вызовы"});
    EXPECT_EQ(record.PlainText(),
              "Зорвик: Проверь себя, вариант 1\n"
              "\nГруппа 0 (Исправность: DF, Текущий скан: A3, Предыдущий скан: C1)\n"
              "                                   \tПроверка 1\tПроверка 2\tПравильный ответ\n"
              "Изменения: текущий XOR предыдущий  \t62        \t          \t62\n"
              "Учтённые: изменения AND исправность\t42        \t          \t42\n"
              "Вызовы: учтённые AND текущий       \t02        \t          \t02\n"
              "Отбои: учтённые XOR вызовы         \t40        \t          \t40\n"
              "Группа 0: 2 балла\n"
              "\nГруппа 1 (Исправность: FF, Текущий скан: 75, Предыдущий скан: 75)\n"
              "                                   \tПроверка 1\tПроверка 2\tПравильный ответ\n"
              "Изменения: текущий XOR предыдущий  \t01        \t00        \t00\n"
              "Учтённые: изменения AND исправность\t00        \t00        \t00\n"
              "Вызовы: учтённые AND текущий       \t00        \t00        \t00\n"
              "Отбои: учтённые XOR вызовы         \t00        \t00        \t00\n"
              "Группа 1: 1 балл\n"
              "\nГруппа 2 (Исправность: F7, Текущий скан: E0, Предыдущий скан: 61)\n"
              "                                   \tПроверка 1\tПроверка 2\tПравильный ответ\n"
              "Изменения: текущий XOR предыдущий  \t81        \t81        \t81\n"
              "Учтённые: изменения AND исправность\t81        \t01        \t81\n"
              "Вызовы: учтённые AND текущий       \t00        \t80        \t80\n"
              "Отбои: учтённые XOR вызовы         \t00        \t01        \t01\n"
              "Группа 2: 0 баллов\n"
              "\nВсего: 3 из 16\n");
    EXPECT_EQ(record.Html(),
              "<p><b>Зорвик: Проверь себя, вариант 1</b></p>\n"
              "<p><b>Группа 0 (Исправность: DF, Текущий скан: A3, Предыдущий скан: C1)</b></p>\n"
              "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
              "<tr><th align=\"left\"></th><th>Проверка 1</th><th>Проверка 2</th>"
              "<th>Правильный ответ</th></tr>\n"
              "<tr><td>Изменения: текущий XOR предыдущий</td><td align=\"center\">62</td><td "
              "align=\"center\"></td>"
              "<td align=\"center\">62</td></tr>\n"
              "<tr><td>Учтённые: изменения AND исправность</td><td align=\"center\">42</td><td "
              "align=\"center\"></td>"
              "<td align=\"center\">42</td></tr>\n"
              "<tr><td>Вызовы: учтённые AND текущий</td><td align=\"center\">02</td><td "
              "align=\"center\"></td>"
              "<td align=\"center\">02</td></tr>\n"
              "<tr><td>Отбои: учтённые XOR вызовы</td><td align=\"center\">40</td><td "
              "align=\"center\"></td>"
              "<td align=\"center\">40</td></tr>\n"
              "</table>\n<p>Группа 0: 2 балла</p>\n"
              "<p><b>Группа 1 (Исправность: FF, Текущий скан: 75, Предыдущий скан: 75)</b></p>\n"
              "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
              "<tr><th align=\"left\"></th><th>Проверка 1</th><th>Проверка 2</th>"
              "<th>Правильный ответ</th></tr>\n"
              "<tr><td>Изменения: текущий XOR предыдущий</td><td align=\"center\"><span "
              "style=\"color:#FF0000\">01</span></td><td align=\"center\">00</td>"
              "<td align=\"center\">00</td></tr>\n"
              "<tr><td>Учтённые: изменения AND исправность</td><td align=\"center\">00</td><td "
              "align=\"center\">00</td>"
              "<td align=\"center\">00</td></tr>\n"
              "<tr><td>Вызовы: учтённые AND текущий</td><td align=\"center\">00</td><td "
              "align=\"center\">00</td>"
              "<td align=\"center\">00</td></tr>\n"
              "<tr><td>Отбои: учтённые XOR вызовы</td><td align=\"center\">00</td><td "
              "align=\"center\">00</td>"
              "<td align=\"center\">00</td></tr>\n"
              "</table>\n<p>Группа 1: 1 балл</p>\n"
              "<p><b>Группа 2 (Исправность: F7, Текущий скан: E0, Предыдущий скан: 61)</b></p>\n"
              "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
              "<tr><th align=\"left\"></th><th>Проверка 1</th><th>Проверка 2</th>"
              "<th>Правильный ответ</th></tr>\n"
              "<tr><td>Изменения: текущий XOR предыдущий</td><td align=\"center\">81</td><td "
              "align=\"center\">81</td>"
              "<td align=\"center\">81</td></tr>\n"
              "<tr><td>Учтённые: изменения AND исправность</td><td align=\"center\">81</td><td "
              "align=\"center\"><span style=\"color:#FF0000\">01</span></td>"
              "<td align=\"center\">81</td></tr>\n"
              "<tr><td>Вызовы: учтённые AND текущий</td><td align=\"center\"><span "
              "style=\"color:#FF0000\">00</span></td><td align=\"center\">80</td>"
              "<td align=\"center\">80</td></tr>\n"
              "<tr><td>Отбои: учтённые XOR вызовы</td><td align=\"center\"><span "
              "style=\"color:#FF0000\">00</span></td><td align=\"center\">01</td>"
              "<td align=\"center\">01</td></tr>\n"
              "</table>\n<p>Группа 2: 0 баллов</p>\n"
              "<p>Всего: 3 из 16</p>\n");
}
