/*
 * Defines two sample records and a script that changes the first of them when it starts. Each
 * record's Fields pairs names with members, so a member left out of it stays unknown to code that
 * walks that list. The script gets its provider from Construct, which must run before Start uses
 * it.
 */
#pragma once

#include "Data/Users/UserAppDataProviders.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"

// Records for trying the harness's app data. Only the harness has them.
namespace Brindle {

struct SampleUserAppDataEntityTypeOne : UserAppDataEntity {
    int SampleIntegerValue = 0;
    std::vector<float> SampleFloatArray;
    bool SampleBooleanValue = false;

    static constexpr auto Fields() {
        using Self = SampleUserAppDataEntityTypeOne;
        return std::tuple{Field{"SampleIntegerValue", &Self::SampleIntegerValue},
                          Field{"SampleFloatArray", &Self::SampleFloatArray},
                          Field{"SampleBooleanValue", &Self::SampleBooleanValue}};
    }
};

struct SampleUserAppDataEntityTypeTwo : UserAppDataEntity {
    std::string SampleStringValue;

    static constexpr auto Fields() {
        return std::tuple{Field{"SampleStringValue", &SampleUserAppDataEntityTypeTwo::SampleStringValue}};
    }
};

/// Shows how a game reads, changes and pushes its record.
class SampleUserAppDataTesterScript final : public Component {
public:
    void Construct(IUserAppDataProvider& dataProvider) { _dataProvider = &dataProvider; }

private:
    void Start() override {
        // Without a record nothing is changed or pushed. Otherwise the record is changed in place
        // first and pushed afterwards: a stored 4 is pushed and logged as 5.
        if (const auto record = _dataProvider->GetData<SampleUserAppDataEntityTypeOne>()) {
            ++record->SampleIntegerValue;
            _dataProvider->PushChanges<SampleUserAppDataEntityTypeOne>();
            Log::Info("Sample value was changed to " + std::to_string(record->SampleIntegerValue));
        }
    }

    IUserAppDataProvider* _dataProvider = nullptr;
};

} // namespace Brindle
