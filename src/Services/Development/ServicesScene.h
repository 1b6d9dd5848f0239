#pragma once

namespace Brindle {

class Scene;

/// A button for each popup and dialog of this layer. The line at the bottom tells how the last one ended.
void BuildServicesScene(Scene& scene);

} // namespace Brindle
