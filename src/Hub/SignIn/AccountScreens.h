#pragma once

namespace Brindle {
class Scene;
}

namespace Brindle::Hub {

/// Adds the sign-in screen, the age gate and the wrong-answer panel to the hub scene, all hidden, and binds
/// `SignInScreenScript`, `AgeVerificationScreenScript`, `InvalidTimedPanelScript` and `IQuestionsLoader`.
void AddAccountScreens(Scene& hub);

} // namespace Brindle::Hub
