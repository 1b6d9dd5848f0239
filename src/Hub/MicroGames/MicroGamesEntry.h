#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Games/MiniGamesDatabase.h"

namespace Brindle {
class ABTestingController;
class IABConfig;
} // namespace Brindle

namespace Brindle::Hub {

/// Shows the micro-games entry on the map only while the remote switch allows it.
class MicroGamesWrapperButtonAvailabilityScript final : public Component {
public:
    explicit MicroGamesWrapperButtonAvailabilityScript(SceneObject& entry) : _entry(entry) {}

    void Construct(ABTestingController* abTestingController);

private:
    void OnConfigLoaded(IABConfig* config);

    SceneObject& _entry;
    ABTestingController* _abTestingController = nullptr;
};

/// Sets the entry up each time it is shown: its gate, its button and its download progress.
class MicroGamesWrapperButtonScript final : public Component {
public:
    explicit MicroGamesWrapperButtonScript(MiniGameDataScriptableObject wrapperData)
        : _wrapperData(std::move(wrapperData)) {}

protected:
    void OnEnable() override;

private:
    MiniGameDataScriptableObject _wrapperData;
};

} // namespace Brindle::Hub
