/*
 * Sends the impression given at construction as soon as the step is entered, and finishes only
 * after the emit call has returned.
 */
#pragma once

#include "Foundation/Missions/Mission.h"
#include "Learning/Session/Impression.h"

namespace Brindle {

/// Reports an impression and finishes.
class ImpressionEventStep final : public MissionStep {
public:
    explicit ImpressionEventStep(LanguageNodeImpressionEntity impression) : _impression(std::move(impression)) {}

    void Enter() override {
        EmitImpression(_impression);
        Finish();
    }

private:
    LanguageNodeImpressionEntity _impression;
};

} // namespace Brindle
