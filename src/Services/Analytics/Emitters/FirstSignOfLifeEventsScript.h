#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {

class Analytics;
class IDeviceInformation;

/// Reports the cold start, and each return from the background after it.
class FirstSignOfLifeEventsScript final : public Component {
public:
    void Construct(Analytics& analytics, IDeviceInformation& device);

private:
    void Start() override;

    Analytics* _analytics = nullptr;
    IDeviceInformation* _device = nullptr;
};

} // namespace Brindle
