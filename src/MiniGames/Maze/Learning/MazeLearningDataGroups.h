#pragma once

namespace Brindle::Maze {

/// The maze's groups in a session's learning info.
namespace MazeLearningDataGroups {
/// The first sentence of a junction's question; its blanks take the junction's words.
inline constexpr char InitialPrompts[] = "InitialPrompts";
inline constexpr char WhichWayNowPrompts[] = "WhichWayNowPrompts";
/// The words on the arrows and cards.
inline constexpr char SignObjects[] = "SignObjects";
inline constexpr char ConfirmationsPart1[] = "ConfirmationsPart1";
inline constexpr char ConfirmationsPart2[] = "ConfirmationsPart2";
/// With the words as blanks, what comes with the popup of words; without, what follows one failed answer.
inline constexpr char Clarifications[] = "Clarifications";
inline constexpr char TryAgainPromptsPart1[] = "TryAgainPromptsPart1";
inline constexpr char TryAgainPromptsPart2[] = "TryAgainPromptsPart2";
inline constexpr char TryAgainPromptsPart3[] = "TryAgainPromptsPart3";
inline constexpr char IntroductionDialogue[] = "IntroductionDialogue";
inline constexpr char IdleNotifications[] = "IdleNotifications";
inline constexpr char Exclamations[] = "Exclamations";
} // namespace MazeLearningDataGroups

} // namespace Brindle::Maze
