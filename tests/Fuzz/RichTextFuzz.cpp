// The engine's text markup, which reaches labels from content, translations and the names that users type: parsed,
// then set into a box and drawn as a label does.
#include "Engine/Rendering/DrawList.h"
#include "Engine/Text/RichText.h"
#include "Engine/Text/TextLayout.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brindle::Fuzz::QuietLog();
    using namespace Brindle;
    static const TextStyle style = [] {
        TextStyle fitted;
        fitted.MinimumSize = 20;
        fitted.OutlineWidth = 0.06f;
        fitted.InlineSprites.resize(3);
        return fitted;
    }();
    const std::string_view markup = Fuzz::AsText(data, size);
    const RichText text = RichText::Parse(markup, style);
    // A sprite's index may be any number, since the layout skips those that the style lacks; a link's must be one
    // of the text's own.
    for (const RichCharacter& character : text.Characters) {
        if (character.Link != RichCharacter::None && character.Link >= static_cast<int>(text.Links.size())) {
            __builtin_trap();
        }
    }
    (void)text.ShownText();

    TextLayout layout;
    layout.Build(markup, style, {{0, 0}, {600, 200}});
    DrawList list;
    list.Reset({640, 480});
    layout.Draw(list, Mat4(1));
    return 0;
}
