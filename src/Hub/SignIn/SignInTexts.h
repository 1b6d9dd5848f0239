#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle {
class FirebaseAuthController;
}

/// The keys of the sign-in screens' texts.
namespace Brindle::Hub::SignInTexts {
inline constexpr char UnknownError[] = "Localization/wrapper.signin.unknown-error";
inline constexpr char AuthCanceled[] = "Localization/wrapper.signin.auth-canceled";
inline constexpr char InvalidEmail[] = "Localization/wrapper.invalid-email.text";
inline constexpr char EmailAlreadyUsed[] = "Localization/wrapper.email-already-used.text";
} // namespace Brindle::Hub::SignInTexts

namespace Brindle::Hub {

/// Shows the invitation of a friend to a child who came by a referral link, and the usual words to anyone else.
class SignInTextSetterScript final : public Component {
public:
    SignInTextSetterScript(SceneObject& textWithoutInvitation, SceneObject& textWithInvitation)
        : TextWithoutInvitation(textWithoutInvitation), TextWithInvitation(textWithInvitation) {}
    void Construct(FirebaseAuthController& auth) { _firebaseAuthController = &auth; }

    SceneObject& TextWithoutInvitation;
    SceneObject& TextWithInvitation;

private:
    void OnEnable() override;

    FirebaseAuthController* _firebaseAuthController = nullptr;
};

enum class SignInType { TypeA, TypeB };

/// Which of the two layouts of the screen is shown. Only the second is in use.
class SignInTypeScript final : public Component {
public:
    SignInTypeScript(SceneObject* typeA, SceneObject& typeB) : SigninScreenTypeA(typeA), SigninScreenTypeB(typeB) {}

    void ShowSignInScreenType() { SigninScreenTypeB.SetActive(true); }
    static SignInType GetSignInType() { return SignInType::TypeB; }

    SceneObject* SigninScreenTypeA;
    SceneObject& SigninScreenTypeB;
};

} // namespace Brindle::Hub
