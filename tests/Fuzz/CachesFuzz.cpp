// The caches that the device keeps of the cloud: users, language nodes, the games' learning infos and the children's
// word states, each as its stored Base64 text or as its bytes.
#include "Data/Cloud/JsonCacheFormat.h"
#include "Data/Cloud/NodeStateCacheFormat.h"
#include "FuzzTarget.h"
#include "Learning/Core/MiniGameLearningInfo.h"
#include "Learning/Entities/UserEntity.h"
#include "Platform/Storage/Base64.h"

#include <stdexcept>

namespace {

using namespace Brindle;

void Decode(int format, std::string_view bytes) {
    switch (format) {
    case 0: (void)JsonCacheFormat<UserEntity>::Decode(bytes); break;
    case 1: (void)JsonCacheFormat<LanguageNodeEntity>::Decode(bytes); break;
    case 2: (void)JsonCacheFormat<MiniGameLearningInfoEntity>::Decode(bytes); break;
    default: (void)NodeStateCacheFormat::Decode(bytes); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brindle::Fuzz::QuietLog();
    const Fuzz::Choice choice = Fuzz::Choose(data, size, 8);
    try {
        // The stored text is Base64; the bytes alone reach further.
        const std::string bytes = choice.Reader < 4 ? std::string(choice.Text) : Base64::Decode(choice.Text);
        Decode(choice.Reader % 4, bytes);
    } catch (const std::exception&) {
        // The cache counts as missing.
    }
    return 0;
}
