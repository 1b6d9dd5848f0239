#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Brindle {
class Image;
}

namespace Brindle::DressUp {

/// A cloud that drifts to and fro between two points, changing its shape on each way.
class CloudScript final : public Component {
public:
    CloudScript(Image& cloudImage, std::vector<Vec2> points, std::vector<std::string> cloudSprites)
        : _cloudImage(cloudImage), _points(std::move(points)), _cloudSprites(std::move(cloudSprites)) {}

    float MinMoveTime = 15;
    float MaxMoveTime = 30;
    int CurrentTarget() const { return _currentTarget; }

private:
    void Start() override;
    void MoveCloud();

    Image& _cloudImage;
    std::vector<Vec2> _points;
    std::vector<std::string> _cloudSprites;
    int _currentTarget = 0;
};

} // namespace Brindle::DressUp
