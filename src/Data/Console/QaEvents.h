#pragma once

/// What the QA console asks of the maze, over the event bus.
namespace Brindle::QaEvents {
inline constexpr char MazeNext[] = "qa_maze_next";
/// Carries the level as an `int`.
inline constexpr char MazeSetLevel[] = "qa_maze_set_level";
} // namespace Brindle::QaEvents
