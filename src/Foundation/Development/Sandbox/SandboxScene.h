#pragma once

namespace Brindle {

class Scene;

/// A small world for trying the cameras and the crowd scripts. The keys 1 to 4 choose the camera: flying, riding a
/// path, moving freely, and turning on the spot. F5 loads it anew, where the riding camera goes on from where it was.
void BuildSandboxScene(Scene& scene);

} // namespace Brindle
