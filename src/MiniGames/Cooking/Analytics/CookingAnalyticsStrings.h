/*
 * Holds the texts under which the cooking game's events are logged, in groups: event names first,
 * then parameter keys, then the values that some parameters take. CookingGameAnalytics combines
 * them, one event name with pairs of key and value. The texts are what gets logged, so changing
 * one splits new events from those already stored, while renaming a constant does not.
 */
#pragma once

/// Every name of the cooking game's analytics.
namespace Brindle::Cooking::CookingAnalyticsStrings {

inline constexpr char CookingStarted[] = "cooking_run_started";
inline constexpr char CookingCustomerArrived[] = "cooking_customer_arrived";
inline constexpr char CookingFruitTapped[] = "cooking_fruit_tapped";
inline constexpr char CookingCuttingBoardButtonTapped[] = "cooking_cutting_board_button_tapped";
inline constexpr char CookingBlenderButtonTapped[] = "cooking_blender_button_tapped";
inline constexpr char CookingExtraIngredientTapped[] = "cooking_extra_ingredient_tapped";
inline constexpr char CookingHintOpened[] = "cooking_hint_opened";
inline constexpr char CookingHintClosed[] = "cooking_hint_closed";
inline constexpr char CookingTutorialFinished[] = "cooking_tutorial_finished";
inline constexpr char CookingPatienceMeterUp[] = "cooking_patience_meter_up";
inline constexpr char CookingCorrectDrinkServed[] = "cooking_correct_drink_served";
inline constexpr char CookingIncorrectDrinkServed[] = "cooking_incorrect_drink_served";
inline constexpr char CookingRunFinished[] = "cooking_run_finished";
inline constexpr char CookingTimerTapped[] = "cooking_timer_tapped";
inline constexpr char CookingCustomerTapped[] = "cooking_customer_tapped";
inline constexpr char CookingIngredientOnBoardTapped[] = "cooking_ingredient_on_board_tapped";
inline constexpr char CookingBlenderTapped[] = "cooking_blender_tapped";
// This text serves twice, as the logged event and as the bus message that CookingGameAnalytics
// listens for, so the senders of that message must use the same text.
inline constexpr char CookingVoiceoverInterrupted[] = "cooking_voiceover_interrupted";

inline constexpr char Source[] = "source";
inline constexpr char UxLoadTime[] = "ux_loader_time";
inline constexpr char FruitName[] = "fruit_name";
// The fruit event sends this as the text "True" or "False", the cutting board event as a boolean.
inline constexpr char IsLegitimateAction[] = "is_legitimate_action";
inline constexpr char ActionName[] = "action_name";
inline constexpr char IngredientName[] = "ingredient_name";
// Shared by three events, in milliseconds each time: how long a hint was open, the time until the
// tutorial was completed, and the length of the run.
inline constexpr char RunTime[] = "run_time";
inline constexpr char NumberOfCorrectDrinks[] = "number_of_correct_drinks";
inline constexpr char Coins[] = "coins";
inline constexpr char Stars[] = "stars";
inline constexpr char InterruptedVoiceoverType[] = "interrupted_voiceover_type";

inline constexpr char Wrapper[] = "wrapper";
inline constexpr char EndGame[] = "end_game";
inline constexpr char Menu[] = "menu";

// Values for the action name. Compost is sent for both the board and the blender, so only the
// event name tells them apart.
inline constexpr char Prepare[] = "prepare";
inline constexpr char PutBack[] = "put_back";
inline constexpr char AddToBlender[] = "add_to_blender";
inline constexpr char Compost[] = "compost";
inline constexpr char Blend[] = "blend";
inline constexpr char Serve[] = "serve";

inline constexpr char Prompt[] = "prompt";
inline constexpr char Action[] = "action";
inline constexpr char Feedback[] = "feedback";
// Sent when the child taps a customer's speak button.
inline constexpr char RepeatOrder[] = "repeat_order";

} // namespace Brindle::Cooking::CookingAnalyticsStrings
