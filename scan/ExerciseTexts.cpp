/*
 * Builds the texts of the exercise that carry a number: headings, the wrong-bits message, points
 * and the total. Wherever a count is followed by a noun, plural picks the noun's Russian form from
 * the count's last digits.
 */
#include "ExerciseTexts.h"

#include <cassert>

namespace zorvik::exercise_texts {

std::string_view plural(int count, std::string_view one, std::string_view few,
                        std::string_view many) {
    assert(count >= 0);
    const int lastTwo = count % 100, last = count % 10;
    // 11 to 14 take the many form whatever their last digit.
    if (lastTwo >= 11 && lastTwo <= 14)
        return many;
    // Past the teens, only the last digit decides: 112 has lastTwo 12 and takes many, 121 takes
    // one, 0 falls through to many.
    if (last == 1)
        return one;
    if (last >= 2 && last <= 4)
        return few;
    return many;
}

std::string groupHeading(int variant, int group) {
    return "Вариант " + std::to_string(variant) + ". Группа " + std::to_string(group);
}

std::string wrongBits(int count) {
    // The one and many forms are both "бит", so 1 and 5 read "бит" and 3 reads "бита".
    return "Неверно: " + std::to_string(count) + " " +
           std::string(plural(count, "бит", "бита", "бит")) + ". Попробуйте ещё раз.";
}

std::string summaryHeading(int variant) {
    return "Вариант " + std::to_string(variant);
}

std::string groupPoints(int group, int points) {
    return "Группа " + std::to_string(group) + ": " + std::to_string(points) + " " +
           std::string(plural(points, "балл", "балла", "баллов"));
}

std::string total(int points, int outOf) {
    return "Всего: " + std::to_string(points) + " из " + std::to_string(outOf);
}

} // namespace zorvik::exercise_texts
