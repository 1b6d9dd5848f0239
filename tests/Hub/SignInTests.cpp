#include "Data/Local/UserData.h"
#include "Hub/AgeGate/AgeVerificationScreenScript.h"
#include "Hub/AgeGate/QuestionsLoader.h"
#include "Hub/SignIn/EnterEmailScript.h"
#include "Hub/SignIn/SignInButtonScript.h"
#include "Hub/SignIn/SignInScreenScript.h"
#include "HubTest.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "Platform/Backend/Accounts.h"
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
        EXPECT_TRUE(std::ranges::all_of(password, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            << password;
    }
    EXPECT_NE(first, second);
}

class SignInScreenTest : public HubTest {
protected:
    SignInScreenScript& Screen() { return GetInHub<SignInScreenScript>(); }
    AgeVerificationScreenScript& Gate() { return GetInHub<AgeVerificationScreenScript>(); }

    void Show(std::string context = "SignedOut") {
        Screen().ShowSignInScreen({}, std::move(context));
        Step(20);
    }
    void TypeEmail(std::string_view address) {
        Tap("Email");
        TypeText(address);
    }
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
        Advance(0.5);
        for (const char digit : digits) {
            Tap(std::string("Digit") + digit);
        }
        Tap("AgeGateConfirm");
    }
    void AwaitLinking() {
        ASSERT_TRUE(AdvanceUntil([&] { return !Get<AsyncOperationViewControllerScript>().IsLocked(); }));
        Step(3);
    }
    /// Types the address, answers the gate rightly if it asks, and waits for the linking.
    void SignUp(std::string_view address) {
        TypeEmail(address);
        Tap("SignInButton");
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
    EXPECT_TRUE(IsShown("Please enter a valid e-mail address."));
    Tap("SignInButton");
    EXPECT_FALSE(Gate().IsActive());
    EXPECT_TRUE(Find("EmailOutline")->IsActiveInHierarchy());

    Tap("Email");
    TypeText(".com");
    EXPECT_FALSE(IsShown("Please enter a valid e-mail address."));
    EXPECT_FALSE(Find("EmailOutline")->IsActiveInHierarchy());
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
    Answer("0");
    EXPECT_FALSE(Gate().IsActive());
    EXPECT_TRUE(IsShown("Not quite!"));
    EXPECT_THAT(Logged("age_screen_submitted"), ElementsAre(LoggedEvent{15, {{"answer", 0}, {"is_correct", "false"}}}));
    EXPECT_EQ(Logged("age_screen_error_shown").size(), 1u);

    Advance(4.8);
    EXPECT_FALSE(Gate().IsActive());
    Advance(0.4);
    EXPECT_TRUE(Gate().IsActive());
    EXPECT_FALSE(IsShown("Not quite!"));
    EXPECT_EQ(Logged("age_screen_shown").back(), (LoggedEvent{15, {{"source", "error_screen"}}}));
    EXPECT_FALSE(Auth().CurrentUser());
}

TEST_F(SignInScreenTest, ATakenAddressIsToldAndTheEarlierAccountIsKept) {
    Show();
    SignUp("taken@mail.com");
    const std::string password = Saved().CityWrapper.Password();
    ASSERT_EQ(password.size(), 10u);
    Screen().CloseSignInScreen();
    Auth().SignOut();
    Step(3);

    Show();
    SignUp("taken@mail.com");
    EXPECT_TRUE(IsShown("This e-mail address is already in use."));
    EXPECT_EQ(Saved().CityWrapper.Password(), password);
    EXPECT_EQ(Saved().CityWrapper.Email(), "Anonymous");
    EXPECT_EQ(std::ranges::count(BusEvents, "signup_successful"), 1) << "Only the first link succeeded";

    // The gate was passed on this button, so the next try links at once.
    Tap("SignInButton");
    EXPECT_FALSE(Gate().IsActive());
    AwaitLinking();
}

TEST_F(SignInScreenTest, ClosingWithoutAnAccountSignsInAnonymously) {
    Show("SignedOut");
    Tap("SignInClose");
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_THAT(BusEvents, testing::IsSupersetOf({"signin_closed", "enable_mini-games_buttons"}));
    ASSERT_TRUE(AdvanceUntil([&] { return Auth().CurrentUser() != nullptr; }));
    EXPECT_EQ(Saved().CityWrapper.Email(), "Anonymous");
}

TEST_F(SignInScreenTest, ANewShowForgetsTheAddressOfTheLastOne) {
    Show();
    TypeEmail("first@mail.com");
    Screen().CloseSignInScreen();
    Show();
    EXPECT_FALSE(IsShown("first@mail.com"));
}

} // namespace
} // namespace Brindle::Hub
