#pragma once

namespace Brindle {

class Scene;

/// Every control of the UI kit. The line at the bottom tells what was last done.
void BuildUiKitScene(Scene& scene);

} // namespace Brindle
