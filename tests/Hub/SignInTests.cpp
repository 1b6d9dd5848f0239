/*
 * Tests the sign-in screen together with the age gate that stands between its button and the
 * linking of an account, first through the e-mail and password helpers and then through taps and
 * typing. Show opens the screen, and SignUp takes the whole road: address, button, gate if it
 * appears, and the wait for the linking. The outcome is read from the accounts, the saved user
 * data and the logged events. The gate also has a fixture of its own, which opens it without the
 * sign-in screen.
 */
#include "Data/Local/UserData.h"
#include "Engine/Ui/Label.h"
#include "Hub/AgeGate/AgeVerificationScreenScript.h"
#include "Hub/AgeGate/QuestionsLoader.h"
#include "Hub/SignIn/EnterEmailScript.h"
#include "Hub/SignIn/SignInButtonScript.h"
#include "Hub/SignIn/SignInScreenScript.h"
#include "HubTest.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "Platform/Backend/Accounts.h"
#include "Platform/Device/RecordedSystem.h"
#include "Services/Accounts/FirebaseAuthController.h"

namespace Brindle::Hub {
namespace {

using testing::ElementsAre;

TEST(EmailTest, OnlyABareAddressWithASoundDomainIsAnEmail) {
    for (const auto& [text, isEmail] : std::initializer_list<std::pair<const char*, bool>>{
             {"mum@mail.com", true},
             {"first.last+tag@sub.mail.co", true},
             {"\"odd one\"@mail.com", true},
             {"", false},
             {"mum@mailcom", false},
             {"mum@mail.c", false},
             {"mum@mail..com", false},
             {"mum@.mail.com", false},
             {" mum@mail.com", false},
             {"mum@mail.com ", false},
             {"Mum <mum@mail.com>", false},
             {"mum.@mail.com", false},
             {"mum@@mail.com", false},
             {"mum", false},
         }) {
        EXPECT_EQ(EnterEmailScript::IsEmail(text), isEmail) << text;
    }
}

TEST(EmailTest, PasswordsAreTenLettersOrDigitsAndDiffer) {
    const std::string first = EnterEmailScript::GeneratePassword(10);
    const std::string second = EnterEmailScript::GeneratePassword(10);
    for (const std::string& password : {first, second}) {
        EXPECT_EQ(password.size(), 10u);
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        EXPECT_TRUE(std::ranges::all_of(password, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            << password;
    }
    EXPECT_NE(first, second);
}

class SignInScreenTest : public HubTest {
protected:
    SignInScreenScript& Screen() { return GetInHub<SignInScreenScript>(); }
    AgeVerificationScreenScript& Gate() { return GetInHub<AgeVerificationScreenScript>(); }

    // The context matters beyond the analytics: "SignedOut" makes an open screen forget the typed
    // address, while a game's name keeps it.
    void Show(std::string context = "SignedOut") {
        Screen().ShowSignInScreen({}, std::move(context));
        Step(20);
    }
    void TypeEmail(std::string_view address) {
        // The tap gives the field the focus. Typing appends to what is there, so a second call
        // continues the earlier text.
        Tap("Email");
        TypeText(address);
    }
    // Looks up the answer by the question the gate is showing, so it has to be called while that
    // question is up. An unknown question fails the test and gives an empty answer.
    std::string ExpectedAnswer() {
        const QuestionsScriptableObject questions = QuestionsScriptableObject::Load();
        for (const StringPair& pair : questions.Questions()) {
            if (pair.Key == Gate().Question()) {
                return pair.Value;
            }
        }
        ADD_FAILURE() << "No such question: " << Gate().Question();
        return {};
    }
    void Answer(const std::string& digits) {
        // Leaves the gate time to open before the first tap. An answer of "42" then taps Digit4,
        // Digit2 and the confirm button.
        Advance(0.5);
        for (const char digit : digits) {
            Tap(std::string("Digit") + digit);
        }
        Tap("AgeGateConfirm");
    }
    void AwaitLinking() {
        // The overlay's lock lasts as long as the linking, so its release marks the end, whether
        // the linking succeeded or failed.
        ASSERT_TRUE(AdvanceUntil([&] { return !Get<AsyncOperationViewControllerScript>().IsLocked(); }));
        Step(3);
    }
    /// Types the address, answers the gate rightly if it asks, and waits for the linking.
    void SignUp(std::string_view address) {
        TypeEmail(address);
        Tap("SignInButton");
        // The gate does not ask again once it has been passed on the open screen, so the answer is
        // given only if it shows.
        if (Gate().IsActive()) {
            Answer(ExpectedAnswer());
        }
        AwaitLinking();
    }
    std::vector<std::string> SignInMethods(const std::string& address) {
        return Await(Get<IAccounts>().SignInMethods(address));
    }
};

TEST_F(SignInScreenTest, ABadAddressIsToldAndNeverReachesTheGate) {
    Show();
    TypeEmail("mum@mail");
    // The complaint appears while typing, before the button is tapped.
    EXPECT_TRUE(IsShown("Please enter a valid e-mail address."));
    Tap("SignInButton");
    EXPECT_FALSE(Gate().IsActive());
    EXPECT_TRUE(Find("EmailOutline")->IsActiveInHierarchy());

    Tap("Email");
    TypeText(".com");
    EXPECT_FALSE(IsShown("Please enter a valid e-mail address."));
    EXPECT_FALSE(Find("EmailOutline")->IsActiveInHierarchy());
    // The field was tapped twice, which gives two focus events, but the start of the input is
    // logged only once for the showing.
    EXPECT_EQ(Logged("signin_email_input_started").size(), 1u);
    EXPECT_EQ(Logged("signin_email_input_focused").size(), 2u);
}

TEST_F(SignInScreenTest, WithoutAnAccountItSignsInAnonymouslyAndThenLinks) {
    ASSERT_FALSE(Auth().CurrentUser());
    int successes = 0;
    Screen().ShowSignInScreen([&] { ++successes; }, "maze");
    Step(20);
    EXPECT_THAT(BusEvents, testing::Contains("signin_page_shown"));

    SignUp("mum@mail.com");
    ASSERT_TRUE(Auth().CurrentUser());
    EXPECT_EQ(Auth().Status(), AuthenticationStatus::WasAlreadyAuthorized);
    EXPECT_EQ(Saved().CityWrapper.Email(), "mum@mail.com");
    EXPECT_THAT(SignInMethods("mum@mail.com"), ElementsAre("password"));
    // The anonymous sign-in and the linking are two operations, yet the caller hears of one
    // success.
    EXPECT_EQ(successes, 1);
    EXPECT_THAT(BusEvents, testing::Contains("signup_successful"));
    EXPECT_THAT(Logged("signin_button_tapped"), ElementsAre(LoggedEvent{15, {{"signin_provider", "Email"}}}));
    EXPECT_THAT(Logged("age_screen_shown"), ElementsAre(LoggedEvent{15, {{"source", "signup_screen"}}}));
    EXPECT_EQ(Logged("age_screen_submitted").size(), 1u);
}

TEST_F(SignInScreenTest, AWrongAnswerWaitsFiveSecondsAndAsksAgain) {
    Show();
    TypeEmail("dad@mail.com");
    Tap("SignInButton");
    ASSERT_TRUE(Gate().IsActive());
    // "0" serves as the wrong answer, and the event below logs it as the number 0.
    Answer("0");
    EXPECT_FALSE(Gate().IsActive());
    EXPECT_TRUE(IsShown("Not quite!"));
    // The sign-in's close, which stands out past its corner, does not peek past the panel above.
    EXPECT_FALSE(Find("SignInClose")->IsActiveInHierarchy());
    EXPECT_THAT(Logged("age_screen_submitted"), ElementsAre(LoggedEvent{15, {{"answer", 0}, {"is_correct", "false"}}}));
    EXPECT_EQ(Logged("age_screen_error_shown").size(), 1u);

    // The two waits enclose the five seconds: after 4.8 the gate is still away, and after 5.2 in
    // total it is back.
    Advance(4.8);
    EXPECT_FALSE(Gate().IsActive());
    Advance(0.4);
    EXPECT_TRUE(Gate().IsActive());
    EXPECT_FALSE(IsShown("Not quite!"));
    // The source tells this second showing from the first one, which logs "signup_screen".
    EXPECT_EQ(Logged("age_screen_shown").back(), (LoggedEvent{15, {{"source", "error_screen"}}}));
    EXPECT_FALSE(Auth().CurrentUser());
}

TEST_F(SignInScreenTest, ATakenAddressIsToldAndTheEarlierAccountIsKept) {
    auto& accounts = Get<IAccounts>();
    // Creates the account behind the screen's back, with a password this device does not have
    // saved. The sign-out then lets the test begin without a user.
    Await(accounts.CreateUser({"taken@mail.com", "not this device's"}));
    accounts.SignOut();
    Step(3);
    Show();
    SignUp("mine@mail.com");
    // Remembered before the failing attempt, to show that the attempt does not replace it.
    const std::string password = Saved().CityWrapper.Password();
    ASSERT_EQ(password.size(), 10u);
    const std::string user = Auth().CurrentUser()->UserId;
    Screen().CloseSignInScreen();

    Show();
    SignUp("taken@mail.com");
    EXPECT_TRUE(IsShown("This e-mail address is already in use."));
    // A failed link must leave the saved password and address alone, as they are what signs this
    // device back in to its earlier account.
    EXPECT_EQ(Saved().CityWrapper.Password(), password);
    EXPECT_EQ(Saved().CityWrapper.Email(), "mine@mail.com");
    EXPECT_EQ(Auth().CurrentUser()->UserId, user);
    EXPECT_EQ(std::ranges::count(BusEvents, "signup_successful"), 1) << "Only the first link succeeded";

    // The gate was passed on this button, so the next try links at once.
    Tap("SignInButton");
    EXPECT_FALSE(Gate().IsActive());
    AwaitLinking();
}

TEST_F(SignInScreenTest, AfterASignOutTheAddressOfThisDevicesAccountSignsBackIn) {
    Show();
    SignUp("mum@mail.com");
    const std::string linkedUser = Auth().CurrentUser()->UserId;
    Screen().CloseSignInScreen();
    Auth().SignOut();
    Step(3);

    Show();
    // The address is taken here too, but by the account whose password is still saved on this
    // device, so the attempt ends in a sign-in and not in the message about a used address.
    SignUp("mum@mail.com");
    // The user may be missing or a different one for a while, so both are tested until the linked
    // account is back.
    ASSERT_TRUE(AdvanceUntil([&] { return Auth().CurrentUser() && Auth().CurrentUser()->UserId == linkedUser; }));
    EXPECT_EQ(Saved().CityWrapper.Email(), "mum@mail.com");
    EXPECT_FALSE(IsShown("This e-mail address is already in use."));
}

TEST_F(SignInScreenTest, ClosingWithoutAnAccountSignsInAnonymously) {
    Show("SignedOut");
    Tap("SignInClose");
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_THAT(BusEvents, testing::IsSupersetOf({"signin_closed", "enable_mini-games_buttons"}));
    // The screen closes at once, while the anonymous sign-in it starts finishes later.
    ASSERT_TRUE(AdvanceUntil([&] { return Auth().CurrentUser() != nullptr; }));
    EXPECT_EQ(Saved().CityWrapper.Email(), "Anonymous");
}

TEST_F(SignInScreenTest, ANewShowOrASignOutForgetsTheAddressOfTheLastOne) {
    Show();
    TypeEmail("first@mail.com");
    Screen().CloseSignInScreen();
    Show();
    EXPECT_FALSE(IsShown("first@mail.com"));

    TypeEmail("second@mail.com");
    Show("maze");
    EXPECT_TRUE(IsShown("second@mail.com")) << "Shown again while open, it keeps what is typed";
    Show("SignedOut");
    EXPECT_FALSE(IsShown("second@mail.com"));
}

} // namespace
} // namespace Brindle::Hub

namespace Brindle::Hub {
namespace {

// Opens the gate directly, so a right or wrong answer has no sign-in screen to react to it.
class AgeGateTest : public HubTest {
protected:
    AgeGateTest() {
        Gate().SetActive(true);
        Advance(0.5);
    }
    AgeVerificationScreenScript& Gate() { return GetInHub<AgeVerificationScreenScript>(); }
    static std::string Typed() { return Find("Answer")->GetComponent<Label>()->Text(); }
    std::vector<std::string> KeysLogged() {
        std::vector<std::string> keys;
        // Gives the keys in the order they were tapped, and checks the mask of each event on the
        // way.
        for (const LoggedEvent& event : Logged("age_screen_button_tapped")) {
            EXPECT_EQ(event.Mask, 4);
            keys.push_back(std::get<std::optional<std::string>>(event.Parameters.at(0).Value()).value_or(""));
        }
        return keys;
    }
};

TEST_F(AgeGateTest, ThePadTakesNineDigitsAndTheConfirmWantsOne) {
    EXPECT_FALSE(CanTap("AgeGateConfirm"));
    // Clearing an empty answer changes nothing, but the tap is still logged as "bksp".
    Tap("DigitClear");
    EXPECT_FALSE(CanTap("AgeGateConfirm"));
    Tap("Digit1");
    Tap("Digit2");
    EXPECT_TRUE(CanTap("AgeGateConfirm"));
    // Each tap removes one digit, so the "12" typed above needs two.
    Tap("DigitClear");
    Tap("DigitClear");
    EXPECT_FALSE(CanTap("AgeGateConfirm"));
    // Ten digits are tapped and the last, 0, is dropped, leaving 987654321. The dropped tap still
    // shows up in the log.
    for (const char digit : std::string("9876543210")) {
        Tap(std::string("Digit") + digit);
    }
    EXPECT_EQ(Typed(), "987654321");
    // Nine digits stay at or below 999999999, which fits a 32-bit integer.
    EXPECT_EQ(Gate().GetAnswerAsInteger(), 987654321);
    EXPECT_THAT(KeysLogged(),
                ElementsAre("bksp", "1", "2", "bksp", "bksp", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"));
}

TEST_F(AgeGateTest, TheAnswerMustMatchAsTypedAndEachShowingAsksAgain) {
    bool isRight = false;
    Gate().OnRightAnswer.Add(this, [&] { isRight = true; });
    const QuestionsScriptableObject questions = QuestionsScriptableObject::Load();
    std::string answer;
    for (const StringPair& pair : questions.Questions()) {
        answer = pair.Key == Gate().Question() ? pair.Value : answer;
    }
    // With the answer "42" this types "042", which is the same number but not the same text.
    for (const char digit : "0" + answer) {
        Tap(std::string("Digit") + digit);
    }
    Tap("AgeGateConfirm");
    EXPECT_FALSE(isRight) << "A leading 0 is another answer";
    // Runs once more than the answer has digits, to take away the leading 0 as well: three times
    // for "42".
    for (int clear = 0; clear <= static_cast<int>(answer.size()); ++clear) {
        Tap("DigitClear");
    }
    for (const char digit : answer) {
        Tap(std::string("Digit") + digit);
    }
    Tap("AgeGateConfirm");
    EXPECT_TRUE(isRight);

    Tap("AgeGateClose");
    EXPECT_FALSE(Gate().IsActive());
    EXPECT_EQ(Logged("age_screen_closed").size(), 1u);
    Gate().SetActive(true);
    Step();
    EXPECT_EQ(Typed(), "") << "A new showing starts empty";
}

TEST_F(SignInScreenTest, TheTermsSentenceOpensEitherLink) {
    Show();
    Advance(0.5);
    const Label& terms = *Find("Terms")->GetComponent<Label>();
    const auto found = FindTappable("Terms");
    ASSERT_TRUE(found);
    std::vector<Vec2> points;
    std::set<std::string> seen;
    // Scans the label in a grid of 4 units and keeps the first point found on each link. Where the
    // links lie depends on how the sentence wraps, so no position is assumed.
    for (float x = found->ScreenBounds.Min.x; x < found->ScreenBounds.Max.x; x += 4) {
        for (float y = found->ScreenBounds.Min.y; y < found->ScreenBounds.Max.y; y += 4) {
            // The insert succeeds only for a link not seen before, so further points on the same
            // link add nothing.
            if (const auto link = terms.LinkAt({x, y}); link && seen.insert(*link).second) {
                points.push_back({x, y});
            }
        }
    }
    ASSERT_EQ(points.size(), 2u);
    for (const Vec2& point : points) {
        // The pointer is fed directly because tapping the label by name would press one fixed
        // point, not a chosen link.
        Input::FeedPointerDown(point);
        Step();
        Input::FeedPointerUp(point);
        Step();
    }
    EXPECT_THAT(Get<RecordedSystem>().OpenedUrls,
                testing::UnorderedElementsAre("https://brindle.invalid/terms", "https://brindle.invalid/privacy"));
    EXPECT_EQ(Logged("signin_tos_tapped").size(), 1u);
    EXPECT_EQ(Logged("signin_pp_tapped").size(), 1u);
}

} // namespace
} // namespace Brindle::Hub

namespace Brindle::Hub {
namespace {

TEST_F(SignInScreenTest, AnInvitedChildSeesTheInvitation) {
    Show();
    EXPECT_TRUE(Find("TextWithoutInvitation")->IsActiveInHierarchy());
    EXPECT_FALSE(Find("TextWithInvitation")->IsActiveInHierarchy());
    Screen().CloseSignInScreen();
    // Set while the screen is closed, since the choice between the two texts shows at the next
    // opening.
    Auth().InvitedBy = "friend";
    Show();
    EXPECT_FALSE(Find("TextWithoutInvitation")->IsActiveInHierarchy());
    EXPECT_TRUE(Find("TextWithInvitation")->IsActiveInHierarchy());
}

TEST_F(SignInScreenTest, EscapeClosesTheGateFirstAndThenTheScreen) {
    Show();
    TypeEmail("mum@mail.com");
    Tap("SignInButton");
    ASSERT_TRUE(Gate().IsActive());
    // While the gate is open the close button beneath it is hidden, so Escape has only the gate to
    // act on.
    EXPECT_FALSE(Find("SignInClose")->IsActiveInHierarchy());
    PressKey(Key::Escape);
    EXPECT_FALSE(Gate().IsActive());
    EXPECT_TRUE(Screen().IsShown());
    Step();
    EXPECT_TRUE(CanTap("SignInClose"));
    PressKey(Key::Escape);
    EXPECT_FALSE(Screen().IsShown());
    // Only the second Escape closed the screen: the first one must not log this event.
    EXPECT_EQ(std::ranges::count(BusEvents, "signin_closed"), 1);
}

} // namespace
} // namespace Brindle::Hub
