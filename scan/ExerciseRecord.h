#pragma once

// The exercise's record handed in with a report: what a teacher checks a student's work by on
// their own copy of the variant.

#include "Exercise.h"
#include "Record.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zorvik {

// The window's seven rows' captions, top to bottom: the three given, then the four worked out.
inline constexpr std::size_t ExerciseRowCount = 3 + AnswerRowCount;
using ExerciseCaptions = std::array<std::string_view, ExerciseRowCount>;

// The variant in the title; for each group finished, its given bytes in its heading, the four
// rows' codes at each check beside the right ones, a wrong code in red, and its points as the
// summary writes them; then the total. A group not finished is not in it.
Record exerciseRecord(const Exercise& exercise, const ExerciseCaptions& captions);

} // namespace zorvik
