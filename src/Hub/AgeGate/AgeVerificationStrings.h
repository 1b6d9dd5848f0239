/*
 * Holds the event names, parameter names and parameter values of the age gate's analytics as
 * compile-time character arrays, each a single object shared by the source files that include it.
 */
#pragma once

/// The analytics names of the age gate.
namespace Brindle::Hub::AgeVerificationStrings {
inline constexpr char AgeScreenShown[] = "age_screen_shown";
inline constexpr char AgeScreenClosed[] = "age_screen_closed";
inline constexpr char AgeScreenButtonTapped[] = "age_screen_button_tapped";
inline constexpr char AgeScreenSubmitted[] = "age_screen_submitted";
inline constexpr char AgeScreenErrorShown[] = "age_screen_error_shown";
inline constexpr char Source[] = "source";
inline constexpr char KeyTapped[] = "key_tapped";
inline constexpr char Answer[] = "answer";
inline constexpr char IsCorrect[] = "is_correct";
inline constexpr char True[] = "true";
inline constexpr char False[] = "false";
inline constexpr char SignupScreen[] = "signup_screen";
inline constexpr char ErrorScreen[] = "error_screen";
// NumpadScript sends this as the key_tapped value for its clear key, where a digit key sends its
// digit.
inline constexpr char Bksp[] = "bksp";
} // namespace Brindle::Hub::AgeVerificationStrings
