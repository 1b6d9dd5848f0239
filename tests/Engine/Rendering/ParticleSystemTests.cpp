/*
 * Plays particle systems in simulated time and checks their particle counts, their state and the
 * painted pixels.
 */
#include "Engine/Rendering/ParticleSystem.h"
#include "Support/RenderingTest.h"

namespace Brindle {
namespace {

using ParticleSystemTest = RenderingTest;

TEST_F(ParticleSystemTest, AFireworkBurstsOnceSwitchesItselfOffAndCanBeUsedAgain) {
    auto& firework = World.CreateScript<ParticleSystem>(
        "Firework",
        ParticleSettings{
            .Duration = 0.1f, .Loops = false, .Rate = 0, .Burst = 20, .Ending = ParticleEnding::Deactivate});
    for (int use = 0; use < 2; ++use) {
        firework.Object().SetActive(true);
        firework.Play();
        // Emission ends after 0.1 seconds, but the system plays on while its particles live; by
        // 1.2 seconds they are gone and it deactivates its object.
        Advance(0.5);
        EXPECT_EQ(firework.ParticleCount(), 20);
        EXPECT_TRUE(firework.IsPlaying());
        Advance(0.7);
        EXPECT_FALSE(firework.IsPlaying());
        EXPECT_FALSE(firework.Object().IsActive());
    }
}

TEST_F(ParticleSystemTest, ARingEmitsAlongItsArcUntilStopped) {
    auto& ring = World.CreateScript<ParticleSystem>(
        "Ring",
        ParticleSettings{.Rate = 200, .Shape = EmitterShape::Ring, .Radius = 3, .Arc = 180, .Speed = {0}, .Size = {1}});
    Advance(2);
    // At 200 a second, about 200 left after two seconds means that each lives for about one; hence
    // the 1.1 seconds waited after Stop.
    EXPECT_NEAR(ring.ParticleCount(), 200, 5);
    // The half arc reaches one of two opposite points on the circle, and the centre stays empty.
    EXPECT_EQ(ScreenPixel(50, 80), White);
    EXPECT_EQ(ScreenPixel(50, 50), Black);
    EXPECT_EQ(ScreenPixel(50, 20), Black);

    ring.Stop();
    EXPECT_FALSE(ring.IsPlaying());
    EXPECT_GT(ring.ParticleCount(), 0);
    Advance(1.1);
    EXPECT_EQ(ring.ParticleCount(), 0);
}

} // namespace
} // namespace Brindle
