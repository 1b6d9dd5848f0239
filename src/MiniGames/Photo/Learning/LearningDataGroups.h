/*
 * Holds group identifiers as compile-time strings, `inline` so that all including sources share
 * one definition; negative feedback spans two groups, positive feedback one.
 */
#pragma once

/// The photo game's learning data groups.
namespace Brindle::Photo::LearningDataGroups {
inline constexpr char PhotoPrompt[] = "PhotoPrompt";
inline constexpr char Objects[] = "Objects";
inline constexpr char Hints[] = "Hints";
inline constexpr char NegativeFeedbackPart1[] = "NegativeFeedbackPart1";
inline constexpr char NegativeFeedbackPart2[] = "NegativeFeedbackPart2";
inline constexpr char PositiveFeedback[] = "PositiveFeedback";
} // namespace Brindle::Photo::LearningDataGroups
