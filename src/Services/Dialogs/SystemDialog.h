#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/Place.h"

namespace Brindle {

class Button;
class UiRect;

/// A small dialog above everything else, with a badge, a title and a column of rows. It ends with one choice, and
/// then destroys itself. It runs on real time, so it also works in a paused game.
class SystemDialog final : public Component {
public:
    /// The choice of the back key.
    static constexpr int Dismissed = -1;

    static SystemDialog& Open(SceneObject& parent, std::string name, std::string_view icon, std::string title);

    /// The panel grows by each row.
    UiRect& AddRow(std::string name, float height);
    void AddText(std::string text);
    void AddChoice(std::string name, std::string caption, Color color, int choice);
    void CloseOnClick(Button& button, int choice);

    Task<int> Choice() const { return _choice.GetTask(); }

private:
    void Update() override;
    void Close(int choice);

    UiRect* _panel = nullptr;
    float _usedHeight = 0;
    TaskSource<int> _choice;
};

} // namespace Brindle
