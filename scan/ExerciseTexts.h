#pragma once

// The texts of "Проверь себя" that depend on the exercise's state, with their numbers in the
// Russian plural. Where each goes, and in which colour, is the window's business.

#include <string>
#include <string_view>

namespace zorvik::exercise_texts {

inline constexpr std::string_view EnterVariant = "Введите номер варианта от 0 до 999";
inline constexpr std::string_view Right = "Верно";
inline constexpr std::string_view AnswerShown = "Неверно. Правильный ответ показан.";
inline constexpr std::string_view NextGroup = "Следующая группа";
inline constexpr std::string_view ToSummary = "Итоги";

// "Вариант 7. Группа 3"
std::string groupHeading(int variant, int group);
// "Неверно: 5 бит. Попробуйте ещё раз."
std::string wrongBits(int count);
// "Вариант 7"
std::string summaryHeading(int variant);
// "Группа 0: 2 балла"
std::string groupPoints(int group, int points);
// "Всего: 11 из 16"
std::string total(int points, int outOf);

// The word for a count, in the form Russian gives it after that number: one ("1 бит", "21
// бит"), few ("2 бита", "34 бита") or many ("5 бит", "11 бит", "12 бит"). Precondition:
// count >= 0.
std::string_view plural(int count, std::string_view one, std::string_view few,
                        std::string_view many);

} // namespace zorvik::exercise_texts
