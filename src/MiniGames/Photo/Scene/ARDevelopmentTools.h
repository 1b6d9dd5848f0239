#pragma once

#include <functional>

namespace Brindle {
class Scene;
}

namespace Brindle::Photo {

/// Bound by a development launch: adds its tools to the game's scene as the scene is built.
struct ARDevelopmentTools {
    std::function<void(Scene&)> AddTo;
};

} // namespace Brindle::Photo
