/*
 * Checks the sections of UserData against the JSON records they are kept in. Tests change a
 * section through its setters, or a record through RecordStore or the disk, and then look at the
 * other side. Calling StartData again acts as the next launch: the sections are loaded anew from
 * the records, and a record that cannot be used gives way to defaults.
 */
#include "DataTest.h"

#include "Data/Local/UserData.h"
#include "Engine/Core/Json.h"
#include "Platform/Security/SecretStore.h"
#include "Platform/Storage/RecordStore.h"

namespace Brindle {

namespace {

class SaveSectionTest : public DataTest {
protected:
    void SetUp() override { StartData(); }

    Json Record(std::string_view identifier) {
        Json record;
        // The callback copies the record out, because it is handed a reference. If it is not
        // called, the result stays a null Json.
        Get<RecordStore>().Read(identifier, [&](const Json& stored) { record = stored; });
        return record;
    }
};

} // namespace

TEST_F(SaveSectionTest, AFirstStartStoresEverySectionWithItsDefaults) {
    EXPECT_EQ(Record("settings_save_data"), Json::parse(R"({"PushNotificationsEnabled": true})"));
    EXPECT_EQ(Record("cooking_save_data"), Json::parse(R"({"SuccessfulOrderCount": 0})"));
    EXPECT_EQ(Record("runner_save_data"), Json::parse(R"({"BoostReminderDelay": 15.0})"));

    const Json hub = Record("city_wrapper_save_data");
    const std::set<std::string> expectedKeys{"Emotion",
                                             "DeviceId",
                                             "Email",
                                             "DisplayName",
                                             "FirstApplicationLaunch",
                                             "NotificationDialogResult",
                                             "SignInOption",
                                             "ReferralLink",
                                             "Gender",
                                             "GenderIsConfirmed",
                                             "OnboardingIsComplete"};
    // Keys are gathered into a set, so an added or a dropped field fails the comparison whatever
    // the order. Password is deliberately absent from the expected ones.
    std::set<std::string> keys;
    for (const auto& [key, value] : hub.items()) {
        keys.insert(key);
    }
    EXPECT_EQ(keys, expectedKeys) << hub.dump();
    EXPECT_EQ(hub["FirstApplicationLaunch"], true);
    EXPECT_EQ(hub["NotificationDialogResult"], true);
    EXPECT_EQ(hub["GenderIsConfirmed"], false);
    // Texts that were never set are stored as null, not as empty strings.
    for (const char* text : {"DeviceId", "Email", "DisplayName", "SignInOption", "ReferralLink"}) {
        EXPECT_TRUE(hub[text].is_null()) << text;
    }

    const CityWrapperData& section = Get<UserData>().CityWrapper;
    EXPECT_EQ(section.GetCharacterEmotion(), CharacterEmotionState::Excited);
    EXPECT_EQ(section.Gender(), CharacterTypes::Both);
    EXPECT_FLOAT_EQ(Get<UserData>().Runner.BoostReminderDelay(), 15);
}

TEST_F(SaveSectionTest, StarsSetTheMoodAndOtherCountsChangeNothing) {
    CityWrapperData& section = Get<UserData>().CityWrapper;
    // The order matters, because the section keeps its mood from case to case: 0 follows 1 and
    // must leave Sad, 4 follows 2 and must leave Happy. 3 comes last because the mood starts as
    // Excited, and at the front it would pass even if it set nothing.
    const struct {
        int Stars;
        CharacterEmotionState Expected;
    } cases[] = {{1, CharacterEmotionState::Sad},
                 {0, CharacterEmotionState::Sad},
                 {2, CharacterEmotionState::Happy},
                 {4, CharacterEmotionState::Happy},
                 {3, CharacterEmotionState::Excited}};
    for (const auto& each : cases) {
        section.SetCharacterEmotionState(each.Stars);
        EXPECT_EQ(section.GetCharacterEmotion(), each.Expected) << each.Stars;
    }
}

TEST_F(SaveSectionTest, ThePasswordStaysOutOfTheRecordAndAnOldRecordLosesIt) {
    Get<UserData>().CityWrapper.SetPassword("s3cret-pass");
    Get<UserData>().CityWrapper.SetEmail("kid@example.org");
    EXPECT_FALSE(Record("city_wrapper_save_data").contains("Password"));

    // Builds a record that still carries a Password field by adding one to the current record, so
    // the remaining fields stay valid and Email can be checked after the restart.
    Json old = Record("city_wrapper_save_data");
    old["Password"] = "from-an-old-version";
    Get<RecordStore>().Save("city_wrapper_save_data", old);
    StartData();
    // The password in the old record wins over the one given to SetPassword above. Loading takes
    // it over and also rewrites the record without it.
    EXPECT_EQ(Get<UserData>().CityWrapper.Password(), "from-an-old-version");
    EXPECT_EQ(Get<UserData>().CityWrapper.Email(), "kid@example.org");
    EXPECT_FALSE(Record("city_wrapper_save_data").contains("Password"));
}

TEST_F(SaveSectionTest, ADamagedSectionStartsTheAppWithDefaults) {
    // Saved as 5 first, so that reading 0 later shows the default at work and not a leftover
    // count.
    Get<UserData>().Cooking.SetSuccessfulOrderCount(5);
    StopEngine();
    // Four kinds of damage: an empty file, JSON cut off in the middle, valid JSON that is not an
    // object, and the right key with a value of the wrong type.
    for (const std::string damaged :
         {"", "{\"SuccessfulOrderCount\": ", "[1, 2]", "{\"SuccessfulOrderCount\": \"x\"}"}) {
        WriteToDisk("Records/cooking_save_data.json", damaged);
        // Without this, the warning from the previous pass would satisfy the check for this one.
        LogLines.clear();
        StartData();
        EXPECT_EQ(Get<UserData>().Cooking.SuccessfulOrderCount(), 0) << damaged;
        EXPECT_TRUE(HasLogged(LogLevel::Warning, "cooking_save_data.json is damaged")) << damaged;
        TakeFailures();
        StopEngine();
    }
}

TEST_F(SaveSectionTest, ErasingRestoresDefaultsInMemoryAndOnDisk) {
    UserData& data = Get<UserData>();
    // Moves the values off their defaults, so that finding defaults after the erase proves
    // something: the delay goes from 15 to 3 and the order count from 0 to 8.
    data.Runner.SetBoostReminderDelay(3);
    data.Cooking.SetSuccessfulOrderCount(8);
    data.CityWrapper.SetDisplayName("Ana");
    data.CityWrapper.SetPassword("pw-123");
    data.CityWrapper.TrackApplicationLaunch();

    data.EraseUserData();
    EXPECT_FLOAT_EQ(data.Runner.BoostReminderDelay(), 15);
    EXPECT_EQ(data.Cooking.SuccessfulOrderCount(), 0);
    EXPECT_EQ(data.CityWrapper.DisplayName(), "");
    EXPECT_EQ(data.CityWrapper.Password(), "");
    EXPECT_TRUE(data.CityWrapper.IsFirstLaunch());

    // Loads the sections again to show that the erase reached the disk too. UserData is fetched
    // anew from here on; `data` belongs to the earlier start.
    StartData();
    EXPECT_TRUE(Get<UserData>().CityWrapper.IsFirstLaunch());
    EXPECT_EQ(Get<UserData>().CityWrapper.Password(), "");
}

} // namespace Brindle
