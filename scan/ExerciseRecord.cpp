/*
 * Builds a Record from an Exercise's finished groups. The title names the variant, and each group
 * gets a part: its given bytes in the heading, then one row per answer row with the code at each
 * check, red where it differs from the right byte, then the right code. A points line closes each
 * part. A final part carries only the total.
 */
#include "ExerciseRecord.h"

#include "ByteText.h"
#include "ExerciseTexts.h"

#include <iterator>
#include <string>
#include <utility>

namespace zorvik {

namespace {

// A group is checked once, or twice after a wrong first check.
constexpr std::size_t Checks = 2;

// "Группа 0 (Исправность: DF, Текущий скан: A3, Предыдущий скан: C1)"
std::string headingOf(const GroupRecord& group, const ExerciseCaptions& captions) {
    // Captions 0 to 2 name the given rows in this same order: service, current, previous.
    const GroupByte given[] = {group.Given.Service, group.Given.Current, group.Given.Previous};
    std::string heading = "Группа " + std::to_string(group.Group) + " (";
    for (std::size_t r = 0; r < std::size(given); ++r)
        heading += (r ? ", " : "") + std::string(captions[r]) + ": " + byteCode(given[r]);
    return heading + ")";
}

} // namespace

Record exerciseRecord(const Exercise& exercise, const ExerciseCaptions& captions) {
    Record record{"Зорвик: Проверь себя, вариант " + std::to_string(exercise.Variant()), {}};
    const Row head{{""}, {"Проверка 1"}, {"Проверка 2"}, {"Правильный ответ"}};
    for (const GroupRecord& group : exercise.Record()) {
        RecordPart part{headingOf(group, captions), head, {}, {}};
        for (std::size_t r = 0; r < AnswerRowCount; ++r) {
            const GroupByte right = group.Right[r];
            // The answer rows' captions follow the three given ones, starting at index 3.
            Row row{{std::string(captions[3 + r])}};
            for (std::size_t check = 0; check < Checks; ++check) {
                // A group that was right at its first check has one checked answer, so its second
                // column is left empty.
                if (check >= group.Checked.size()) {
                    row.push_back({""});
                    continue;
                }
                const GroupByte answered = group.Checked[check][r];
                row.push_back({byteCode(answered), answered == right ? clDefault : clRed});
            }
            row.push_back({byteCode(right)});
            part.Rows.push_back(std::move(row));
        }
        part.Lines.push_back({{exercise_texts::groupPoints(group.Group, group.Points)}});
        record.Parts.push_back(std::move(part));
    }
    // The last part has an empty heading and no head or rows, only the total line.
    record.Parts.push_back(
        {"", {}, {}, {{{exercise_texts::total(exercise.TotalPoints(), Exercise::MaxPoints)}}}});
    return record;
}

} // namespace zorvik
