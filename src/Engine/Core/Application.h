#pragma once

#include "Engine/Core/Event.h"

/// The state of the app as a whole. The shell sets it, and scripts listen.
namespace Brindle::Application {

/// Raised with true when the window is minimised, and with false when it is back.
Event<bool>& OnPauseChanged();
bool IsPaused();
void SetPaused(bool isPaused);

Event<bool>& OnFocusChanged();
bool IsFocused();
void SetFocused(bool isFocused);

/// Raised once, while every scene and service still exists.
Event<>& OnQuit();
void RequestQuit();
bool IsQuitRequested();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// True when the app was opened in a development scene. QA aids show only then.
bool IsDevelopment();
void EnableDevelopment();

} // namespace Brindle::Application
