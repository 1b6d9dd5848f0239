#pragma once

namespace Brindle {

class Scene;

/// Speaks sentences built from templates at a tap: one recorded whole, one joined from its words. It is how the
/// seams between clips are heard and measured.
void BuildVoiceOverScene(Scene& scene);

} // namespace Brindle
