#pragma once

namespace Brindle {

class Scene;

/// A button for each shared screen, beside the cast and the talk button. It has screens and a user of its own, so it
/// needs no sign-in.
void BuildScreensScene(Scene& scene);

} // namespace Brindle
