/*
 * Puts learning infos into the keyed cache, stores them in Preferences and reads them back through
 * a second cache built on the same key. The other test writes the stored text itself, an array of
 * [key, value] pairs dumped as JSON and then Base64 encoded, so it also pins down the stored
 * layout.
 */
#include "Data/Cloud/JsonCacheFormat.h"
#include "Data/Cloud/RemoteRequestCache.h"
#include "Engine/Core/Json.h"
#include "Learning/Core/MiniGameLearningInfo.h"
#include "Learning/Storage/LearningDocuments.h"
#include "Platform/Storage/Base64.h"
#include "Platform/Storage/Preferences.h"
#include "Support/PlatformTest.h"

namespace Brindle {

namespace {

using InfoPtr = std::shared_ptr<MiniGameLearningInfoEntity>;
using InfoCache = RemoteRequestCache<InfoPtr, JsonCacheFormat<MiniGameLearningInfoEntity>>;
constexpr char Key[] = "TestCacheKey";

InfoPtr Info(const std::string& id, bool visible = true) {
    auto info = std::make_shared<MiniGameLearningInfoEntity>();
    info->MiniGameIdentifier = id;
    info->SetLearningDataGroups(R"({"LearningDataGroups": []})");
    info->Visibility = visible;
    return info;
}

class RemoteRequestCacheTest : public PlatformTest {};

} // namespace

TEST_F(RemoteRequestCacheTest, TryAddKeepsTheValueItHasAndAddOrUpdateReplacesIt) {
    InfoCache cache(Get<Preferences>(), Key);
    EXPECT_TRUE(cache.TryAdd("maze", Info("maze", true)));
    EXPECT_FALSE(cache.TryAdd("maze", Info("maze", false)));
    // TryGetValue gives a pointer to the cached InfoPtr, or null for a key it does not hold, hence
    // this check and the double dereference below.
    ASSERT_NE(cache.TryGetValue("maze"), nullptr);
    EXPECT_TRUE((*cache.TryGetValue("maze"))->Visibility);

    cache.AddOrUpdate("maze", Info("maze", false));
    EXPECT_FALSE((*cache.TryGetValue("maze"))->Visibility);
    EXPECT_EQ(cache.TryGetValue("garden"), nullptr);

    // What is stored is what the next start loads, in the order of the keys.
    cache.AddOrUpdate("cooking", Info("cooking"));
    cache.Store();
    InfoCache reloaded(Get<Preferences>(), Key);
    // "cooking" sorts before "maze" although it was added later, so values[0] is cooking and
    // values[1] is the maze whose Visibility was replaced with false.
    const std::vector<InfoPtr> values = reloaded.Values();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0]->MiniGameIdentifier, "cooking");
    EXPECT_FALSE(values[1]->Visibility);
}

TEST_F(RemoteRequestCacheTest, OfTwoStoredEntriesWithOneKeyTheFirstIsLoaded) {
    // The pairs differ in Visibility alone, so the one value left tells which pair was kept: false
    // means the first.
    Json pairs = Json::array(
        {Json::array({"maze", Json(*Info("maze", false))}), Json::array({"maze", Json(*Info("maze", true))})});
    Get<Preferences>().SetString(Key, Base64::Encode(DumpJson(pairs)));
    InfoCache cache(Get<Preferences>(), Key);
    ASSERT_EQ(cache.Values().size(), 1u);
    EXPECT_FALSE(cache.Values()[0]->Visibility);
}

} // namespace Brindle
