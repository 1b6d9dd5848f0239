/*
 * Pins down how UserFirestoreAdapter turns a backend document into a UserEntity and back, with no
 * backend running. Reading fills in defaults for missing keys, drops entries of an unknown type
 * and throws when a value has the wrong type. Writing puts out three top-level fields and leaves
 * the rest of the entity aside, so a trip through the document loses data that the entity's JSON
 * form keeps. The reading tests build their input with UserDocument and pick records out of the
 * result with Only.
 */
#include "Data/Documents/UserFirestoreAdapter.h"

#include <gtest/gtest.h>

namespace Brindle {

namespace {

// Wraps the given app data in a document whose other fields are valid and fixed, so that a test
// varies UserAppData alone. UserDevicesData and InstallLinkParams are null on purpose: a null
// field must read as absent and not as an error.
DocumentSnapshot UserDocument(DocumentArray appData) {
    return {.Id = "uid-7",
            .Exists = true,
            .Fields = {
                {"CreatedAt", FromUnixMilliseconds(1'700'000'000'000)},
                {"CreatedInAppVersion", "1.2.3"},
                {"CreatedInAppBuildNumber", 42},
                {"UserAppData", std::move(appData)},
                {"UserDevicesData", nullptr},
                {"UserGeoData", DocumentMap{{"Country", "NZ"},
                                            {"City", "Nelson"},
                                            {"TimeZone", "Pacific/Auckland"},
                                            {"FullCountryName", "New Zealand"}}},
                {"ReferralInfo",
                 DocumentMap{{"ReferralRewardsEarned", 2}, {"ReferralRewardsApplied", 1}, {"RefereeProcessed", true}}},
                {"InstallLinkParams", nullptr}}};
}

// Returns a reference into a record that the user owns. The local pointer goes at the return, so
// the user has to outlive the reference; the tests keep theirs in a named variable for that
// reason.
template <class Record>
const Record& Only(const UserEntity& user) {
    const std::shared_ptr<Record> record = user.GetUserAppData<Record>();
    EXPECT_NE(record, nullptr);
    return *record;
}

} // namespace

TEST(UserDocument, ReadsTheBackendsFieldsAndTheDefaultsOfMissingKeys) {
    const UserPtr user = UserFirestoreAdapter::Deserialize(UserDocument({
        DocumentMap{{"Type", "SettingsUserAppDataEntity"}, {"SoundEffectsEnabled", false}},
        DocumentMap{{"Type", "SharedUserAppDataEntity"}, {"Coins", 7}, {"Gender", "Male"}, {"DataContainer", nullptr}},
        DocumentMap{{"Type", "ARUserAppDataEntity"}, {"TutorialFinished", true}, {"NumberOfRun", 3}},
        DocumentMap{{"Type", "NoSuchEntity"}},
    }));

    EXPECT_EQ(user->Id, "uid-7");
    EXPECT_EQ(user->CreatedAt, FromUnixMilliseconds(1'700'000'000'000));
    ASSERT_TRUE(user->CreatedInAppVersion);
    EXPECT_EQ(user->CreatedInAppVersion->ToString(), "1.2.3");
    EXPECT_EQ(user->CreatedInAppBuildNumber, 42);
    // The key is present with a null value, and the entity is left without devices.
    EXPECT_FALSE(user->UserDevicesData);
    ASSERT_TRUE(user->UserGeoData);
    EXPECT_EQ(user->UserGeoData->FullCountryName, "New Zealand");
    ASSERT_TRUE(user->ReferralInfo);
    EXPECT_EQ(user->ReferralInfo->ReferralRewardsEarned, 2);
    EXPECT_TRUE(user->ReferralInfo->RefereeProcessed);

    // The unknown type is dropped, the others stay.
    ASSERT_EQ(user->UserAppData.size(), 3u);
    const auto& settings = Only<SettingsUserAppDataEntity>(*user);
    // The entry stores one of the three switches. The two missing ones read as true, which is the
    // entity's own default and not the false of an empty bool.
    EXPECT_TRUE(settings.BackgroundMusicEnabled);
    EXPECT_FALSE(settings.SoundEffectsEnabled);
    EXPECT_TRUE(settings.PushNotificationsEnabled);
    const auto& shared = Only<SharedUserAppDataEntity>(*user);
    EXPECT_EQ(shared.Coins, 7);
    EXPECT_EQ(shared.Gender, CharacterTypes::Male);
    EXPECT_EQ(shared.TotalCoinsEarned, 0);
    // The stored key is DataContainer while the field is GameplayDataContainer. A stored null
    // still gives a container that exists and is empty, so readers of the field need no null check
    // after a load.
    ASSERT_TRUE(shared.GameplayDataContainer);
    EXPECT_TRUE(shared.GameplayDataContainer->empty());
    const auto& ar = Only<ARUserAppDataEntity>(*user);
    EXPECT_TRUE(ar.TutorialFinished);
    EXPECT_EQ(ar.NumberOfRun, 3);
}

// The type is matched by asking whether a class name contains the stored text, trying the classes
// in a fixed order. The empty string and the shared ending "UserAppDataEntity" are contained in
// the settings class name, which is tried first, so both give settings. "Maze" is enough to reach
// the maze class. Changing the order of the classes, or naming a new one so that it contains an
// existing name, can change what old documents read as.
TEST(UserDocument, ChoosesTheFirstClassWhoseNameContainsTheType) {
    const struct {
        const char* Type;
        const std::type_info& Class;
    } cases[] = {
        {"", typeid(SettingsUserAppDataEntity)},
        {"UserAppDataEntity", typeid(SettingsUserAppDataEntity)},
        {"Maze", typeid(MazeUserAppDataEntity)},
        {"DressUpUserAppDataEntity", typeid(DressUpUserAppDataEntity)},
        {"CookingUserAppDataEntity", typeid(CookingUserAppDataEntity)},
    };
    for (const auto& each : cases) {
        const UserPtr user = UserFirestoreAdapter::Deserialize(UserDocument({DocumentMap{{"Type", each.Type}}}));
        ASSERT_EQ(user->UserAppData.size(), 1u) << each.Type;
        const UserAppDataEntity& record = *user->UserAppData.front();
        // typeid looks up the dynamic type because it is given a reference to a polymorphic
        // object; on the pointer it would name the static type.
        EXPECT_EQ(typeid(record), each.Class) << each.Type;
    }
}

TEST(UserDocument, GenderAndIntegersReadAsStored) {
    const struct {
        DocumentValue Stored;
        CharacterTypes Expected;
    } genders[] = {{"Male", CharacterTypes::Male},
                   {"male", CharacterTypes::Female},
                   {nullptr, CharacterTypes::Female},
                   {"Both", CharacterTypes::Both}};
    // The text is matched with case, so "male" is not Male. It falls back to Female, as does null,
    // and neither makes the read fail.
    for (const auto& each : genders) {
        const UserPtr user = UserFirestoreAdapter::Deserialize(
            UserDocument({DocumentMap{{"Type", "SharedUserAppDataEntity"}, {"Gender", each.Stored}}}));
        EXPECT_EQ(Only<SharedUserAppDataEntity>(*user).Gender, each.Expected);
    }

    // A 32-bit field keeps the low 32 bits of what is stored.
    const UserPtr user = UserFirestoreAdapter::Deserialize(
        UserDocument({DocumentMap{{"Type", "SharedUserAppDataEntity"}, {"Coins", std::int64_t{0x1'0000'0005}}}}));
    // 0x1'0000'0005 is 4,294,967,301, or 2^32 + 5. Cutting off the upper half leaves 5; the value
    // is neither clamped nor refused.
    EXPECT_EQ(Only<SharedUserAppDataEntity>(*user).Coins, 5);
}

// An unknown Type costs one entry, but a value of the wrong kind costs the whole user, since
// Deserialize throws and returns nothing. The cases are an integer where a bool belongs, a string
// where a list belongs, a Type that is not text, an entry without a Type and an entry that is not
// a map. No particular exception type is promised.
TEST(UserDocument, AWronglyTypedFieldFailsTheWholeRead) {
    const DocumentArray broken[] = {
        {DocumentMap{{"Type", "SettingsUserAppDataEntity"}, {"SoundEffectsEnabled", 1}}},
        {DocumentMap{{"Type", "MazeUserAppDataEntity"}, {"FinishedLevels", "level1"}}},
        {DocumentMap{{"Type", 3}}},
        {DocumentMap{}},
        {"not a map"},
    };
    for (const DocumentArray& appData : broken) {
        EXPECT_ANY_THROW(UserFirestoreAdapter::Deserialize(UserDocument(appData)));
    }
    DocumentSnapshot notAnArray = UserDocument({});
    // Here the list itself has the wrong kind, so there are no entries to read.
    notAnArray.Fields["UserAppData"] = "nothing";
    EXPECT_ANY_THROW(UserFirestoreAdapter::Deserialize(notAnArray));
}

TEST(UserDocument, WritesOnlyTheAppsThreeFieldsWithEmptyListsAsNull) {
    UserEntity user;
    // The id, the build number, the message token and the last map name are set to show that they
    // are left out: none of them appears in the expected map. A field added to an entity reaches
    // the backend only if Serialize writes it.
    user.Id = "uid-7";
    user.CreatedInAppBuildNumber = 9;
    auto shared = std::make_shared<SharedUserAppDataEntity>();
    shared->Coins = 12;
    shared->TotalCoinsEarned = 30;
    shared->Gender = CharacterTypes::Male;
    shared->MessageToken = "token";
    auto maze = std::make_shared<MazeUserAppDataEntity>();
    maze->FinishedLevels = {"a", "b"};
    maze->NumberOfRun = 4;
    maze->LastPlayedMapName = "Forest";
    user.UserAppData = {shared, maze};

    // Null stands for whatever is empty or unset: the shared record's container, the devices and
    // the install parameters. Reading takes null back as empty or absent, so the two directions
    // agree.
    const DocumentMap expected{
        {"UserAppData", DocumentArray{DocumentMap{{"Type", "SharedUserAppDataEntity"},
                                                  {"Coins", 12},
                                                  {"TotalCoinsEarned", 30},
                                                  {"Gender", "Male"},
                                                  {"DataContainer", nullptr}},
                                      DocumentMap{{"Type", "MazeUserAppDataEntity"},
                                                  {"FinishedLevels", DocumentArray{"a", "b"}},
                                                  {"NumberOfRun", 4}}}},
        {"UserDevicesData", nullptr},
        {"InstallLinkParams", nullptr},
    };
    // Both sides are compared as indented JSON, so a mismatch is printed as a line-by-line
    // difference.
    EXPECT_EQ(DocumentValue(UserFirestoreAdapter::Serialize(user)).ToJson().dump(2),
              DocumentValue(expected).ToJson().dump(2));
}

TEST(UserDocument, TheCacheKeepsWhatTheDocumentLacks) {
    UserEntity user;
    user.Id = "uid-7";
    auto maze = std::make_shared<MazeUserAppDataEntity>();
    maze->LastPlayedMapName = "Forest";
    user.UserAppData = {maze};

    // This goes through the entity's own JSON conversion and not through the adapter. The map name
    // must survive here because Serialize leaves it out, which makes this form the one place that
    // keeps it.
    const UserEntity cached = Json(user).get<UserEntity>();
    EXPECT_EQ(cached.Id, "uid-7");
    EXPECT_EQ(Only<MazeUserAppDataEntity>(cached).LastPlayedMapName, "Forest");
}

TEST(UserDocument, EachGamesEntryIsWrittenWithItsOwnKeysAndReadWithItsDefaults) {
    UserEntity user;
    auto settings = std::make_shared<SettingsUserAppDataEntity>();
    settings->SoundEffectsEnabled = false;
    auto hub = std::make_shared<WrapperUserAppDataEntity>();
    hub->FirstEntry = false;
    hub->TutorialStep = 3;
    auto runner = std::make_shared<RunnerUserAppDataEntity>();
    runner->NumberOfRun = 2;
    auto photo = std::make_shared<ARUserAppDataEntity>();
    photo->TutorialFinished = true;
    auto cooking = std::make_shared<CookingUserAppDataEntity>();
    cooking->NumberOfRun = 5;
    auto dressUp = std::make_shared<DressUpUserAppDataEntity>();
    dressUp->UnlockedItems = {"hat"};
    dressUp->CurrentlyEquippedInventoryItemIDs = {"hat"};
    // The order matters: entries are written in the order of this list, and the expected array
    // follows it.
    user.UserAppData = {settings, hub, runner, photo, cooking, dressUp};

    // Values still at their default are written too, such as the photo entry's NumberOfRun of 0,
    // so a stored entry has its full set of keys. The dress-up entry has two lists and no run
    // count.
    const DocumentArray written{
        DocumentMap{{"Type", "SettingsUserAppDataEntity"},
                    {"BackgroundMusicEnabled", true},
                    {"SoundEffectsEnabled", false},
                    {"PushNotificationsEnabled", true}},
        DocumentMap{{"Type", "WrapperUserAppDataEntity"},
                    {"FirstEntry", false},
                    {"TutorialFinished", false},
                    {"GenderIsConfirmed", false},
                    {"TutorialStep", 3}},
        DocumentMap{{"Type", "RunnerUserAppDataEntity"}, {"TutorialFinished", false}, {"NumberOfRun", 2}},
        DocumentMap{{"Type", "ARUserAppDataEntity"}, {"TutorialFinished", true}, {"NumberOfRun", 0}},
        DocumentMap{{"Type", "CookingUserAppDataEntity"}, {"TutorialFinished", false}, {"NumberOfRun", 5}},
        DocumentMap{{"Type", "DressUpUserAppDataEntity"},
                    {"TutorialFinished", false},
                    {"UnlockedItems", DocumentArray{"hat"}},
                    {"CurrentlyEquippedInventoryItemIDs", DocumentArray{"hat"}}},
    };
    EXPECT_EQ(DocumentValue(FieldOf(UserFirestoreAdapter::Serialize(user), "UserAppData")).ToJson().dump(2),
              DocumentValue(written).ToJson().dump(2));

    // Every key missing but one: the rest read as the defaults of a child who never played.
    const UserPtr read = UserFirestoreAdapter::Deserialize(UserDocument({
        DocumentMap{{"Type", "WrapperUserAppDataEntity"}, {"TutorialStep", 2}},
        DocumentMap{{"Type", "RunnerUserAppDataEntity"}, {"NumberOfRun", 1}},
        DocumentMap{{"Type", "CookingUserAppDataEntity"}, {"TutorialFinished", true}},
        DocumentMap{{"Type", "DressUpUserAppDataEntity"}, {"UnlockedItems", nullptr}},
        DocumentMap{{"Type", "MazeUserAppDataEntity"}},
    }));
    const auto& readHub = Only<WrapperUserAppDataEntity>(*read);
    // FirstEntry is the flag that defaults to true; the other hub flags start as false. A missing
    // key must therefore take the entity's default and not a plain false.
    EXPECT_TRUE(readHub.FirstEntry);
    EXPECT_FALSE(readHub.GenderIsConfirmed);
    EXPECT_EQ(readHub.TutorialStep, 2);
    EXPECT_FALSE(Only<RunnerUserAppDataEntity>(*read).TutorialFinished);
    EXPECT_EQ(Only<RunnerUserAppDataEntity>(*read).NumberOfRun, 1);
    EXPECT_EQ(Only<CookingUserAppDataEntity>(*read).NumberOfRun, 0);
    // UnlockedItems was stored as null and the equipped list was missing altogether; both read as
    // an empty list.
    EXPECT_TRUE(Only<DressUpUserAppDataEntity>(*read).UnlockedItems.empty());
    EXPECT_TRUE(Only<DressUpUserAppDataEntity>(*read).CurrentlyEquippedInventoryItemIDs.empty());
    const auto& readMaze = Only<MazeUserAppDataEntity>(*read);
    EXPECT_TRUE(readMaze.FinishedLevels.empty());
    EXPECT_EQ(readMaze.NumberOfRun, 0);
    // The document has no key for the map name, so a user read from the backend alone has it
    // empty.
    EXPECT_EQ(readMaze.LastPlayedMapName, "");
}

} // namespace Brindle
