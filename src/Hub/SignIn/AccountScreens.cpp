/*
 * Builds the three overlays that guard and hold the sign-in: the age gate with its number pad, the
 * pause after a wrong answer, and the sign-in form. Each is a canvas of its own that starts
 * hidden, with a script on it that receives the controls it works with. AddAccountScreens builds
 * the form last, because its script takes references to the other two. It then binds all three,
 * and the questions, in the hub's services, where other code can resolve them.
 */
#include "Hub/SignIn/AccountScreens.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Localization.h"
#include "Engine/Ui/UiKit.h"
#include "Hub/AgeGate/AgeVerificationScreenScript.h"
#include "Hub/AgeGate/NumpadScript.h"
#include "Hub/AgeGate/QuestionsLoader.h"
#include "Hub/SignIn/EnterEmailScript.h"
#include "Hub/SignIn/InvalidTimedPanelScript.h"
#include "Hub/SignIn/SignInButtonScript.h"
#include "Hub/SignIn/SignInErrorMessageScript.h"
#include "Hub/SignIn/SignInScreenScript.h"
#include "Hub/SignIn/SignInTexts.h"
#include "Hub/SignIn/TermsAndPolicyScript.h"
#include "MiniGameFramework/Characters/PipScript.h"
#include "MiniGameFramework/Overlays/FadingPopup.h"
#include "MiniGameFramework/Overlays/OverlayOrder.h"

namespace Brindle::Hub {

namespace {

// Looks the words up once, while a screen is being built; the labels receive the finished string
// and not the key.
std::string Text(std::string_view key) {
    return Localization::Translate(key);
}

/// The words above the field: an invitation for a child who came by a friend's link.
SignInTextSetterScript& AddInvitationTexts(Ui::ParentRef parent, const Place& place) {
    // Both labels fill the same box, so only one of them may show at a time. The script gets both
    // objects to switch between them.
    UiRect& box = Ui::AddBox(parent, "Invitation", place);
    Label& plain = Ui::AddLabel(box, "TextWithoutInvitation", Place::Fill(), Text("Localization/wrapper.signin.text"),
                                Ui::BodyText);
    Label& invited = Ui::AddLabel(box, "TextWithInvitation", Place::Fill(),
                                  Text("Localization/wrapper.signin.text-invited"), Ui::BodyText, Palette::Violet);
    return box.Object().AddComponent<SignInTextSetterScript>(plain.Object(), invited.Object());
}

// The error line has to be built first, because the field's script takes a pointer to it.
EnterEmailScript& AddEmailField(Ui::ParentRef parent, SignInErrorMessageScript& errorMessage) {
    UiRect& box = Ui::AddBox(parent, "EmailBox", Place::Top({0, 430}, Ui::FieldSize + Vec2(0, 10)));
    // The inset of -12 lets the outline reach 12 past the box on each side, so it shows as a rim
    // round the field. It starts hidden.
    Image& outline = Ui::AddImage(box, "EmailOutline", Place::Fill(-12), "ui/box", Palette::Coral);
    outline.Object().SetActive(false);
    TextField& field = Ui::AddTextField(box, "Email", Place::Fill(), Text("Localization/wrapper.signin.placeholder"));
    field.CharacterLimit = 254;
    return box.Object().AddComponent<EnterEmailScript>(field, outline.Object(), &errorMessage);
}

SignInErrorMessageScript& AddErrorLine(Ui::ParentRef parent) {
    UiRect& line = Ui::AddBox(parent, "ErrorLine", Place::Top({0, 600}, {1150, 110}));
    // Hint and error share the whole line. The hint shows at first and the error is hidden and
    // empty, so whatever reveals one has to hide the other.
    Label& hint = Ui::AddLabel(line, "Hint", Place::Fill(), Text("Localization/wrapper.signin.hint"), Ui::SmallText,
                               Palette::Ink.WithAlpha(0.6f));
    Label& error = Ui::AddLabel(line, "ErrorMessage", Place::Fill(), {}, Ui::SmallText, Palette::Coral);
    error.Bold();
    error.Object().SetActive(false);
    // Sits on the error label itself and gets the hint as its counterpart.
    return error.Object().AddComponent<SignInErrorMessageScript>(&hint.Object());
}

TermsAndPolicyScript& AddTerms(Ui::ParentRef parent) {
    // Built without words. The script gets the label together with its links, which sit on the
    // same object.
    Label& terms = Ui::AddLabel(parent, "Terms", Place::Bottom({0, 0}, {1150, 120}), {}, Ui::SmallText);
    return terms.Object().AddComponent<TermsAndPolicyScript>(terms, terms.Object().AddComponent<LabelLinks>());
}

SignInScreenScript& AddSignInScreen(SceneObject& parent, AgeVerificationScreenScript& ageGate,
                                    InvalidTimedPanelScript& wrongAnswer) {
    Canvas& canvas = Ui::AddCanvas(parent, "SignIn", OverlayOrder::SignIn);
    Ui::AddDimmer(canvas);
    Image& panel = Ui::AddPanel(canvas, "SignInPanel", Place::Center({2200, 1300}));
    // The animation belongs to the panel and not to the canvas, so the dimmer behind it is left
    // out of the movement.
    Animator& animation = PopupAnimation::AddTo(panel.Object(), 0.2f);

    Image& badge = Ui::AddPlate(panel, "Picture", Place::Left({120, 0}, {640, 900}), Palette::Sky.WithAlpha(0.25f), 80);
    AddPip(badge.Object(), Place::Center({0, 100}, {500, 600}), PipMood::Happy);
    Image& mail = Ui::AddPlate(badge, "MailBadge", Place::Bottom({0, 60}, {200, 200}), Palette::Violet, 100);
    Ui::AddImage(mail, "MailIcon", Place::Fill(40), "mail");
    // SetRelative makes 14 a distance from where the badge stands; without it the badge would
    // travel to the height 14 instead.
    Tweens::LocalMoveY(mail.Object(), 14, 1.3f)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);

    // Only the second of the two layouts is built and used.
    UiRect& typeB = Ui::AddBox(panel, "SigninScreenTypeB", Place::RightBand(1250, {120, 100}));
    canvas.Object().AddComponent<SignInTypeScript>(nullptr, typeB.Object());
    Ui::AddTitle(typeB, "SignInTitle", Place::TopBand(140), Text("Localization/wrapper.signin.title"));
    AddInvitationTexts(typeB, Place::TopBand(250, {0, 150, 0, 0}));
    // The order matters here: the field needs the error line, and the button needs the field.
    SignInErrorMessageScript& errorMessage = AddErrorLine(typeB);
    EnterEmailScript& email = AddEmailField(typeB, errorMessage);
    Button& signInButton = Ui::AddTextButton(typeB, "SignInButton", Place::Bottom({0, 170}, {820, 180}),
                                             Text("Localization/wrapper.signin.button"), Palette::Leaf, "check");
    auto& button = signInButton.Object().AddComponent<SignInButtonScript>(signInButton, &email);
    AddTerms(typeB);

    Button& close =
        Ui::AddIconButton(panel, "SignInClose", Place::TopRight({-50, -50}, Ui::RoundButton), "close", Palette::Coral);
    canvas.Object().SetActive(false);
    // Comes last, since Parts refers to the controls built above as well as to the two screens
    // passed in.
    return canvas.Object().AddComponent<SignInScreenScript>(SignInScreenScript::Parts{
        canvas.Object(), animation, close, button, errorMessage, email, ageGate, wrongAnswer});
}

NumpadScript& AddNumpad(Ui::ParentRef parent, Label& output) {
    // Three keys of 210 with two gaps of 30 fill the width of 690 exactly. Four rows need 930 of
    // the 950 in height, so larger keys or a fifth row would not fit.
    GridLayout& grid = Ui::AddGrid(parent, "Numpad", Place::Right({130, 0}, {690, 950}), {210, 210}, {30, 30}, 3);
    // Indexed by the digit and not by the place in the grid: the 0 is added last but stands at
    // index 0. All ten entries are filled before the script gets the array.
    std::array<Button*, 10> digits{};
    const auto addKey = [&](int digit) {
        Button& key = Ui::AddTextButton(grid, "Digit" + std::to_string(digit), {}, std::to_string(digit), Palette::Sky);
        // The pad plays the click itself, through the audio manager.
        key.PressSound.clear();
        key.Caption->SetFontSize(Ui::TitleText);
        digits[static_cast<size_t>(digit)] = &key;
    };
    for (int digit = 1; digit <= 9; ++digit) {
        addKey(digit);
    }
    // The grid fills up in the order of adding. After 1 to 9 have taken three rows, this key comes
    // first in the fourth, which puts the 0 in the middle, under the 8.
    Button& clear = Ui::AddIconButton(grid, "DigitClear", {}, "backspace", Palette::Sun);
    clear.PressSound.clear();
    addKey(0);
    return grid.Object().AddComponent<NumpadScript>(output, digits, clear);
}

AgeVerificationScreenScript& AddAgeGate(SceneObject& parent) {
    Canvas& canvas = Ui::AddCanvas(parent, "AgeGate", OverlayOrder::AgeGate);
    Ui::AddDimmer(canvas, 0.5f);
    Image& panel = Ui::AddPanel(canvas, "AgeGatePanel", Place::Center({2200, 1300}));
    Animator& animation = PopupAnimation::AddTo(panel.Object(), 0.2f);

    // The band of 1150, the pad of 690 and a margin of 130 on either side take 2100 of the panel's
    // 2200, which leaves 100 between words and pad.
    UiRect& words = Ui::AddBox(panel, "Words", Place::LeftBand(1150, {130, 110}));
    Image& badge = Ui::AddPlate(words, "Badge", Place::Top({0, 0}, {170, 170}), Palette::Violet, 85);
    Ui::AddImage(badge, "Icon", Place::Fill(35), "account");
    Ui::AddTitle(words, "AgeGateTitle", Place::Top({0, 190}, {1150, 130}), Text("Localization/wrapper.age-gate.title"));
    // Starts empty, as does the answer below. The rows are placed by hand: the question runs from
    // 340 to 540 and the answer box begins at 570, so a taller question needs the box moved down.
    Label& question =
        Ui::AddLabel(words, "Question", Place::Top({0, 340}, {1150, 200}), {}, Ui::TitleText * 0.8f, Palette::Night);
    question.Bold();
    Image& answerBox = Ui::AddImage(words, "AnswerBox", Place::Top({0, 570}, {700, 170}), "ui/text_field");
    Label& answer = Ui::AddLabel(answerBox, "Answer", Place::Fill({40, 10}), {}, Ui::TitleText);
    Button& confirm = Ui::AddTextButton(words, "AgeGateConfirm", Place::Bottom({0, 0}, {700, 180}),
                                        Text("Localization/wrapper.age-gate.confirm"), Palette::Leaf, "check");
    // The pad writes into the answer label, so that label must exist before it.
    NumpadScript& numpad = AddNumpad(panel, answer);
    Button& close =
        Ui::AddIconButton(panel, "AgeGateClose", Place::TopRight({-50, -50}, Ui::RoundButton), "close", Palette::Coral);

    canvas.Object().SetActive(false);
    return canvas.Object().AddComponent<AgeVerificationScreenScript>(question, numpad, confirm, close, &animation);
}

/// The pause after a wrong answer: a clock that runs down, and a friendly word.
InvalidTimedPanelScript& AddWrongAnswerPanel(SceneObject& parent) {
    // How long the pause lasts; the script gets it together with the ring that shows the time.
    constexpr float Seconds = 5;
    // One step above the age gate, so that the panel covers it. It is built without any button, so
    // a child has nothing to tap to cut the pause short.
    Canvas& canvas = Ui::AddCanvas(parent, "WrongAnswer", OverlayOrder::AgeGate + 1);
    Ui::AddDimmer(canvas, 0.5f);
    // As large as the age gate and the sign-in that it stands over, so that neither shows round its edges.
    Image& panel = Ui::AddPanel(canvas, "WrongAnswerPanel", Place::Center({2200, 1300}));
    AddPip(panel.Object(), Place::Left({170, 0}, {620, 750}), PipMood::Sad);
    UiRect& words = Ui::AddBox(panel, "Words", Place::RightBand(1200, {150, 150}));
    Ui::AddTitle(words, "WrongAnswerTitle", Place::TopBand(140), Text("Localization/wrapper.age-gate.wrong-title"));
    Ui::AddLabel(words, "WrongAnswerText", Place::Top({0, 190}, {1200, 300}),
                 Text("Localization/wrapper.age-gate.wrong-text"));
    Image& ring = Ui::AddProgressRing(words, "Countdown", Place::Bottom({0, 20}, {320, 320}), Palette::Sun);
    Ui::AddImage(ring, "Clock", Place::Center({150, 150}), "clock", Palette::Night);

    auto& script = canvas.Object().AddComponent<InvalidTimedPanelScript>(Seconds, &ring);
    canvas.Object().SetActive(false);
    return script;
}

} // namespace

void AddAccountScreens(Scene& hub) {
    SceneObject& root = hub.Root();
    // Both have to exist before the sign-in screen, which keeps them among its parts.
    AgeVerificationScreenScript& ageGate = AddAgeGate(root);
    InvalidTimedPanelScript& wrongAnswer = AddWrongAnswerPanel(root);
    SignInScreenScript& signIn = AddSignInScreen(root, ageGate, wrongAnswer);

    Container& services = hub.Services();
    // Bound as instances, because the screens already live in the hub's scene and everyone has to
    // reach the same ones.
    services.BindInstance(signIn);
    services.BindInstance(ageGate);
    services.BindInstance(wrongAnswer);
    // Bound under the interface, so that code asking for questions need not know where they are
    // loaded from.
    services.BindValue(QuestionsScriptableObject::Load()).As<IQuestionsLoader>();
}

} // namespace Brindle::Hub
