#include "DataTest.h"

#include "Data/Device/AppBackgroundStateManagerScript.h"
#include "Data/Device/GeoDataService.h"
#include "Data/Device/PermissionService.h"
#include "Platform/Backend/BackendError.h"
#include "Platform/Backend/BackendServices.h"
#include "Platform/Backend/DocumentStore.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Platform/Device/RecordedSystem.h"

namespace Brindle {
namespace {

using ::testing::ElementsAre;

/// Answers every call with what the test has set, so that each shape of a function's result can be tried.
class ScriptedFunctions final : public IBackendFunctions {
public:
    Task<std::optional<DocumentValue>> Call(std::string name, DocumentMap data) override {
        Calls.emplace_back(std::move(name), std::move(data));
        return TaskFromResult(Answer);
    }

    std::optional<DocumentValue> Answer;
    std::vector<std::pair<std::string, DocumentMap>> Calls;
};

class GeoDataTest : public DataTest {
protected:
    void SetUp() override { StartData(); }
};

TEST_F(GeoDataTest, AnUpdateStoresTheLocationInTheUserDocumentAndLogsIt) {
    Await(Get<IGeoDataService>().UpdateUsersGeoData());
    EXPECT_TRUE(HasLogged("GeoData has been updated"));
    const DocumentSnapshot user = Await(Get<IDocumentStore>().Get("Users/" + UserId));
    ASSERT_TRUE(user.Exists);
    const DocumentValue& geo = FieldOf(user.Fields, "UserGeoData");
    ASSERT_TRUE(geo.Is<DocumentMap>());
    EXPECT_TRUE(FieldOf(geo.As<DocumentMap>(), "TimeZone").Is<std::string>());
}

TEST_F(GeoDataTest, FailedAndCancelledCallsAreLoggedAndGiveAnEmptyRecord) {
    struct Case {
        CallOutcome Outcome;
        std::string_view Line;
        bool NamesTheCode;
    };
    for (const Case& each : {Case{CallOutcome::Fail, "Couldn't get GeoData, task was faulted", true},
                             Case{CallOutcome::Cancel, "Couldn't get GeoData, task was IsCanceled", false}}) {
        LogLines.clear();
        Get<BackendControls>()[BackendCall::Function].Outcome = each.Outcome;
        Await(Get<IGeoDataService>().UpdateUsersGeoData());
        // Each line names the method whose call failed.
        EXPECT_TRUE(HasLogged(LogLevel::Error, fmt::format("UpdateUsersGeoData()</color></b>: {}", each.Line)))
            << each.Line;
        EXPECT_EQ(HasLogged(LogLevel::Error, "UpdateUsersGeoData()</color></b>: <color=red>code: "), each.NamesTheCode)
            << each.Line;
        EXPECT_FALSE(HasLogged("GeoData has been updated"));

        LogLines.clear();
        const UserGeoData geo = Await(Get<IGeoDataService>().GetUsersGeoDataWithMaxMindAsync(UserId));
        EXPECT_TRUE(
            HasLogged(LogLevel::Error, fmt::format("GetUsersGeoDataWithMaxMindAsync()</color></b>: {}", each.Line)))
            << each.Line;
        EXPECT_EQ(geo.Country + geo.City + geo.TimeZone + geo.FullCountryName, "");
    }
}

TEST_F(GeoDataTest, TheLookUpSendsTheIdAndReadsTheThreeKeys) {
    ScriptedFunctions functions;
    GeoDataServiceFirebaseImpl service(functions);
    functions.Answer = DocumentMap{{"Country", "NZ"}, {"City", "Nelson"}, {"TimeZone", "Pacific/Auckland"}};
    const UserGeoData geo = Await(service.GetUsersGeoDataWithMaxMindAsync("child-1"));
    EXPECT_EQ(geo.Country, "NZ");
    EXPECT_EQ(geo.City, "Nelson");
    EXPECT_EQ(geo.TimeZone, "Pacific/Auckland");
    EXPECT_EQ(geo.FullCountryName, "");
    ASSERT_EQ(functions.Calls.size(), 1U);
    EXPECT_EQ(functions.Calls[0].first, "UpdateUserLocationData");
    EXPECT_EQ(functions.Calls[0].second, (DocumentMap{{"userId", "child-1"}}));

    functions.Answer.reset();
    EXPECT_EQ(Await(service.GetUsersGeoDataWithMaxMindAsync("child-1")).Country, "");
    EXPECT_TRUE(HasLogged(LogLevel::Error, "Couldn't get GeoData, result was null"));

    functions.Answer = DocumentMap{{"Country", "NZ"}, {"City", "Nelson"}};
    EXPECT_ANY_THROW(Await(service.GetUsersGeoDataWithMaxMindAsync("child-1")));
}

class PermissionServiceTest : public DataTest {
protected:
    ~PermissionServiceTest() override { StopEngine(); }

    void SetUp() override {
        StartData();
        LoadScene([this](Scene& scene) {
            _camera = &scene.CreateScript<RequestAccessScript>("RequestCameraAccess", PermissionType::Camera);
            _microphone =
                &scene.CreateScript<RequestAccessScript>("RequestMicrophoneAccess", PermissionType::Microphone);
            _service = &scene.CreateScript<PermissionServiceImplScript>("PermissionService", *_camera, *_microphone);
        });
    }

    PermissionServiceImplScript& Service() { return *_service; }
    RequestAccessScript& Microphone() { return *_microphone; }

private:
    RequestAccessScript* _camera = nullptr;
    RequestAccessScript* _microphone = nullptr;
    PermissionServiceImplScript* _service = nullptr;
};

TEST_F(PermissionServiceTest, AGrantedMicrophoneAnswersTrueAFrameLaterWithoutAskingAndSwitchesTheRequesterOff) {
    Get<Permissions>().SetState(PermissionType::Microphone, PermissionState::Granted);
    EXPECT_TRUE(Service().IsMicrophonePermissionGranted());
    EXPECT_FALSE(Service().IsCameraPermissionGranted());

    const auto command = Service().RequestPermission(PermissionType::Microphone);
    EXPECT_TRUE(Microphone().IsEnabled());
    command->Start();
    EXPECT_FALSE(command->IsComplete());
    Step();
    EXPECT_TRUE(command->IsComplete());
    EXPECT_TRUE(command->Value);
    EXPECT_FALSE(Microphone().IsEnabled());
    EXPECT_TRUE(Get<RecordedSystem>().AskedPermissions.empty());
}

TEST_F(PermissionServiceTest, ARefusalAnswersFalseAndNeverAskAgainIsReported) {
    Get<RecordedSystem>().PermissionAnswer = PermissionState::NeverAskAgain;
    const auto command = Service().RequestPermission(PermissionType::Camera);
    command->Start();
    ASSERT_TRUE(AdvanceUntil([&] { return command->IsComplete(); }, 5));
    EXPECT_FALSE(command->Value);
    EXPECT_TRUE(Service().IsPermissionShouldNeverAsk(PermissionType::Camera));
    EXPECT_FALSE(Service().IsPermissionShouldNeverAsk(PermissionType::Microphone));
    EXPECT_THAT(Get<RecordedSystem>().AskedPermissions, ElementsAre(PermissionType::Camera));
}

TEST_F(PermissionServiceTest, AnUnknownPermissionTypeIsAProgrammingError) {
    const auto unknown = static_cast<PermissionType>(7);
    EXPECT_THROW((void)Service().IsPermissionGranted(unknown), std::out_of_range);
    EXPECT_THROW((void)Service().RequestPermission(unknown), std::out_of_range);
}

class AppStateTest : public DataTest {
protected:
    ~AppStateTest() override {
        Application::SetPaused(false);
        StopEngine();
    }

    std::vector<std::string> Raised;
};

TEST_F(AppStateTest, EachPauseRaisesBackgroundAndEachResumeForeground) {
    StartData();
    LoadScene([this](Scene& scene) {
        auto& manager = scene.CreateScript<AppBackgroundStateManagerScript>("AppBackgroundStateManager");
        manager.Background.Add(this, [this] { Raised.emplace_back("Background"); });
        manager.Foreground.Add(this, [this] { Raised.emplace_back("Foreground"); });
    });
    for (const bool isPaused : {true, false, true}) {
        Application::SetPaused(isPaused);
        Step();
    }
    EXPECT_THAT(Raised, ElementsAre("Background", "Foreground", "Background"));
}

} // namespace
} // namespace Brindle
