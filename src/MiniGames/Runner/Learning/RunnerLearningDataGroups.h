/*
 * Names the groups and phrase nodes by which the runner finds its learning data and reports what
 * was heard. The strings are compared with identifiers in that data, such as a group's
 * "Identifier" in the JSON, so changing one here alone makes its lookup miss.
 */
#pragma once

namespace Brindle::Runner {

namespace RunnerLearningDataGroups {
inline constexpr char TargetItem[] = "TargetItem";
inline constexpr char DistractorItem[] = "DistractorItem";
inline constexpr char PromptTemplate[] = "PromptTemplate";
inline constexpr char NegativeFeedbackPart1[] = "NegativeFeedbackPart1";
inline constexpr char NegativeFeedbackPart2[] = "NegativeFeedbackPart2";
inline constexpr char PositiveFeedback[] = "PositiveFeedback";
inline constexpr char HazardWarning[] = "HazardWarning";
} // namespace RunnerLearningDataGroups

namespace RunnerLanguageNodes {
// These are nodes inside the groups above: IWantA is reported under PromptTemplate, ThatsA under
// NegativeFeedbackPart1 and IWantedA under NegativeFeedbackPart2.
inline constexpr char IWantA[] = "i_want_a";
inline constexpr char IWantedA[] = "i_wanted_a";
inline constexpr char ThatsA[] = "thats_a";
inline constexpr char WatchOut[] = "watch_out";
inline constexpr char BeCareful[] = "be_careful";
} // namespace RunnerLanguageNodes

} // namespace Brindle::Runner
