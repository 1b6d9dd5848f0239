#pragma once

#include "Foundation/Commands/Command.h"
#include "Hub/Cutscenes/CutsceneData.h"

namespace Brindle {
class Analytics;
}

namespace Brindle::Hub {

class CutscenePlayerScript;

/// Loads the description of a cut scene for the child's avatar. It always completes, if need be without one.
class CutsceneLoadCommand final : public Command {
public:
    CutsceneLoadCommand(std::string miniGameId, const CutscenesDataProvider& cutscenesDataProvider)
        : _miniGameId(std::move(miniGameId)), _cutscenesDataProvider(cutscenesDataProvider) {}

    bool IsBundleAvailable() const { return _isBundleAvailable; }
    const std::optional<CutsceneScriptableObject>& CutsceneData() const { return _cutsceneData; }

protected:
    void HandleStart() override;

private:
    Task<> Load(Lifetime run);

    std::string _miniGameId;
    const CutscenesDataProvider& _cutscenesDataProvider;
    bool _isBundleAvailable = false;
    std::optional<CutsceneScriptableObject> _cutsceneData;
};

/// Loads a cut scene and plays it, as the intro is. The view stays up until somebody hides it. It completes at once
/// when there is nothing to play.
class CutsceneLoadAndPlayCommand final : public Command {
public:
    CutsceneLoadAndPlayCommand(std::string miniGameId, const CutscenesDataProvider& cutscenesDataProvider,
                               CutscenePlayerScript& cutscenePlayer, Analytics& analytics)
        : _miniGameId(std::move(miniGameId)), _cutscenesDataProvider(cutscenesDataProvider),
          _cutscenePlayer(cutscenePlayer), _analytics(analytics) {}

protected:
    void HandleStart() override;

private:
    Task<> LoadAndPlay(Lifetime run);

    std::string _miniGameId;
    const CutscenesDataProvider& _cutscenesDataProvider;
    CutscenePlayerScript& _cutscenePlayer;
    Analytics& _analytics;
};

} // namespace Brindle::Hub
