#pragma once

namespace Brindle {

class ContentBuild;

/// Turns each `*.score` into its clips and MIDI files.
void AddScores(ContentBuild& build);
/// Turns each `*.voice.json` into its spoken clips.
void AddSpokenClips(ContentBuild& build);

} // namespace Brindle
