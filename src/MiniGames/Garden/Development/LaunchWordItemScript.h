/*
 * Declares the script of one launch row, which sits between the row's controls and the code that
 * starts the game. The launch script first sets the word and the default counts, then calls
 * ResetToDefault to show them, and reads the row back through the getters on launch.
 */
#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Brindle {
class Label;
class Slider;
class Toggle;
} // namespace Brindle

namespace Brindle::Garden {

/// One word of the launch scene: whether it is played, and its demonstrations and asks, or the defaults.
class LaunchWordItemScript final : public Component {
public:
    // Takes exactly one value; a count of 2 gives "LearningPractices(2)".
    static constexpr char LearningPracticesTextFormat[] = "LearningPractices({})";
    static constexpr char PracticesTextFormat[] = "Practices({})";

    // Groups the controls so that the constructor takes one argument. It is filled by position, so
    // the order of the members is part of its contract. The references cannot be reseated and need
    // the controls to live as long as the row.
    struct Parts {
        Label& WordNameText;
        Toggle& DefaultConfigToggle;
        Toggle& SelectedToggle;
        Label& LearningPracticesTitleText;
        Slider& LearningPracticesSlider;
        Label& PracticesTitleText;
        Slider& PracticesSlider;
    };

    explicit LaunchWordItemScript(Parts parts) : _parts(parts) {}

    bool IsSelected() const;
    bool IsUseDefaultPracticesAmount() const;
    int GetLearningPracticesAmount() const;
    int GetPracticesAmount() const;
    const std::string& GetLearningItemIdentifier() const { return _learningItemIdentifier; }
    void SetLearningItemIdentifier(std::string identifier) { _learningItemIdentifier = std::move(identifier); }
    void SetWordNameText(const std::string& text);
    // Stores the number without touching the slider; ResetToDefault makes it visible.
    void SetDefaultLearningPracticesAmount(int amount) { _defaultLearningPracticesAmount = amount; }
    void SetDefaultPracticesAmount(int amount) { _defaultPracticesAmount = amount; }
    void SetLearningPracticesAmount(int amount);
    void SetPracticesAmount(int amount);
    void SetDefaultConfigToggle(bool isOn);
    void ResetToDefault();

    void OnDefaultConfigToggleValueChanged(bool isOn);
    void OnPracticesSliderValueChanged(float value);
    void OnLearningPracticesSliderValueChanged(float value);

protected:
    void Awake() override;

private:
    Parts _parts;
    std::string _learningItemIdentifier;
    // These values hold until the launch script replaces them with the configured ones.
    int _defaultLearningPracticesAmount = 1;
    int _defaultPracticesAmount = 3;
    // The user's own counts, kept for the time the defaults are on. Dragging a slider does not
    // update them, so read the getters for the current counts.
    int _learningPracticesAmount = 1;
    int _practicesAmount = 3;
};

} // namespace Brindle::Garden
