// The sections of the local save, each a JSON record in the data folder. This reads a record as `RecordStore::Read`
// does (its parse, then the section's conversion), without the files round it.
#include "Data/Configuration/ABConfigs.h"
#include "Data/Local/UserData.h"
#include "Engine/Core/Json.h"
#include "FuzzTarget.h"

#include <stdexcept>

namespace {

using namespace Brindle;

template <class Record>
void Load(const Json& json) {
    Record record{};
    record = json.get<Record>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brindle::Fuzz::QuietLog();
    const Fuzz::Choice choice = Fuzz::Choose(data, size, 6);
    try {
        const std::optional<Json> json = TryParseJson(choice.Text);
        if (!json) {
            return 0;
        }
        switch (choice.Reader) {
        case 0: Load<SettingsSaveData>(*json); break;
        case 1:
            Load<CityWrapperSaveData>(*json);
            // An older save kept the password in the record.
            (void)json->value("Password", Json());
            break;
        case 2: Load<CookingSaveData>(*json); break;
        case 3: Load<RunnerSaveData>(*json); break;
        case 4: Load<ABLogInData>(*json); break;
        default: Load<RateAppConfigData>(*json); break;
        }
    } catch (const std::exception&) {
        // The store keeps the record aside, and the section starts afresh.
    }
    return 0;
}
