#pragma once

#include "Foundation/UI/Pages/PageDisplayers.h"

namespace Brindle {

/// The app's page templates, made for a full screen with a backdrop behind them.
///
///  - TypeId: 0 has a picture beside the text; 1 is one wide sheet. Nested pages are small cards in a row.
///  - CustomBackground is the page's picture: 0 games, 1 speaking, 2 clothes, 3 a bell.
///  - Icons: 0 next, 1 previous, 2 check, 3 close, 4 play, 5 microphone, 6 shop, 7 bell, 8 sound.
///  - CustomColor: 0 leaf (also the default), 1 sky, 2 violet, 3 coral.
PageTemplates StandardPageTemplates();

} // namespace Brindle
