// A game's word and prompt groups, the text that its learning info carries from the cloud or the offline cache.
#include "FuzzTarget.h"
#include "Learning/Core/LearningDataGroupParser.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brindle::Fuzz::QuietLog();
    using namespace Brindle;
    try {
        MiniGameLearningInfoEntity info;
        info.SetLearningDataGroups(std::string(Fuzz::AsText(data, size)));
        for (const MiniGameLearningDataGroup& group : info.LearningDataGroups) {
            (void)info.GetLearningDataGroupByIdentifier(group.Identifier);
        }
    } catch (const std::invalid_argument&) {
        // The parser's one failure, which its callers expect.
    }
    return 0;
}
