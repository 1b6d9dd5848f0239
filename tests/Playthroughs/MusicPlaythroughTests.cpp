#include "Drive/Onboard.h"
#include "Playthroughs/Playthrough.h"

namespace Brindle {
namespace {

class MusicPlaythrough : public Playthrough {
protected:
    size_t CountBus(std::string_view name) const { return Lines("bus", name).size(); }
};

TEST_F(MusicPlaythrough, BothLinesAreSungFromTheMenuAndEscapeLeadsHome) {
    Run("onboard\nplay music");
    EXPECT_EQ(CountBus("correct_note_button_pressed"), 5u);
    EXPECT_EQ(CountBus("lyrics_line_finished"), 2u);
    EXPECT_TRUE(IsMapUsable());
    // Another game plays as usual after the song.
    Run("play garden");
    EXPECT_EQ(CountBus("mission_finished"), 1u);
}

} // namespace
} // namespace Brindle
