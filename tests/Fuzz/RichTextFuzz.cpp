// The engine's text markup, which reaches labels from content, translations and the names that users type.
#include "Engine/Text/RichText.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brindle::Fuzz::QuietLog();
    using namespace Brindle;
    static const TextStyle style = [] {
        TextStyle withSprites;
        withSprites.InlineSprites.resize(3);
        return withSprites;
    }();
    const RichText text = RichText::Parse(Fuzz::AsText(data, size), style);
    // A sprite's index may be any number, since the layout skips those that the style lacks; a link's must be one
    // of the text's own.
    for (const RichCharacter& character : text.Characters) {
        if (character.Link != RichCharacter::None && character.Link >= static_cast<int>(text.Links.size())) {
            __builtin_trap();
        }
    }
    (void)text.ShownText();
    return 0;
}
