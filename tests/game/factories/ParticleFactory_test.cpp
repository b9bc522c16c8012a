/*
 * Plays the particle effects on a running juggler with a GPU context and follows each system from
 * its start to its removal. The fixture starts the framework, waits for the shared textures and
 * gives the tests a container that already holds one child. Bursts run on the main juggler, while
 * snow runs on a juggler handed in by the caller, so pausing or slowing that one holds the snow
 * and leaves bursts alone. A finished system has to leave both its container and its juggler. Time
 * moves only when a test calls frames().
 */
#include "game/factories/ParticleFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/async/Future.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/SingletonLocator.h"
#include "framework/gaming/components/Particle.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "game/factories/EmbeddedParticles.h"
#include "game/textures/CommonTextures.h"
#include "platform/display/GpuList.h"
#include "support/FrameworkRoot.h"
#include "support/LogCapture.h"

namespace corvath::games::brambletap::factories {
namespace {

using emberlith::core::textures::TextureBundle;
using gaming::components::Particle;
using gaming::components::Sprite;
using gaming::core::GameGlobals;
using platform::display::Juggler;
using textures::CommonTextures;

// The step for following an effect; the limits on its running time allow slack in units of it.
constexpr double kFrameSec = 1.0 / 64;

// A started framework root at texture scale 1 with a GPU context, the
// loaded CommonTextures, a started GPU list whose juggler is the main one,
// the game's design DPI (240) on a 160 DPI screen, and a play-screen-sized
// container with one child already in it.
class ParticleFactoryTest : public ::testing::Test {
protected:
    ParticleFactoryTest() {
        GameGlobals::gp_internal::setDesignDPI(240);
        f.startWithGpuContext();
        gpu.start();
        // Shared with the callback, so the flag stays valid even if the load completes after the
        // constructor has returned.
        auto loaded = std::make_shared<bool>(false);
        common->load()->then([loaded] { *loaded = true; });
        // The load completes as the runtime's time advances, so time is stepped a millisecond at a
        // time, for at most 5 s.
        for (int ms = 0; !*loaded && ms < 5000; ++ms) f.rt.advance(1);
        // EXPECT and not ASSERT, because ASSERT returns from the function with a value and can't
        // be used in a constructor.
        EXPECT_TRUE(*loaded);
        game->setActualSize(768, 1024);
        // This child makes the resting count 1 and shows whether an effect is added above what was
        // there.
        game->addElement(std::make_shared<Sprite>());
    }
    ~ParticleFactoryTest() override {
        // These hold state for the whole process, which would otherwise reach the next test.
        emberlith::core::utils::SingletonLocator::resetForTests();
        TextureBundle::resetForTests();
        GameGlobals::gp_internal::resetForTests();
        gaming::core::SingletonLocator::resetForTests();
    }

    Juggler& main() { return gpu.juggler(); }
    void frames(double seconds) { f.rt.advance(seconds * 1000); }
    // The particle systems the container holds, bottom first.
    std::vector<std::shared_ptr<Particle>> particles() const {
        std::vector<std::shared_ptr<Particle>> out;
        for (int i = 0; i < game->numChildren(); ++i)
            if (auto p = std::dynamic_pointer_cast<Particle>(game->getChildAt(i))) out.push_back(p);
        return out;
    }

    // No shared catalogue from an earlier test: dropped before anything else is made.
    struct Reset {
        // Members are made in the order they are declared. Standing first, this runs before the
        // framework root starts and before `common` fetches its bundle; further down it would drop
        // a bundle already in use.
        Reset() {
            emberlith::core::utils::SingletonLocator::resetForTests();
            TextureBundle::resetForTests();
        }
    } reset_;
    support::FrameworkRoot f;
    platform::display::GpuList gpu{nullptr, {0, 0, 64, 64}};
    std::shared_ptr<CommonTextures> common = TextureBundle::get<CommonTextures>();
    std::shared_ptr<Sprite> game = std::make_shared<Sprite>();
};

using Image = std::shared_ptr<platform::display::Texture> (CommonTextures::*)();

// One row of the effect table. Methods that take only a container and a point fit `play` as they
// are; the two that also need a duration are wrapped in lambdas that pass 0.5, and their emitsSec
// has to be the same 0.5.
struct Effect {
    const char* name;
    std::function<void(ParticleFactory&, Sprite&, double, double)> play;
    Image image;
    double alpha = 1;
    double emitsSec = ParticleFactory::BURST_SEC;
};

const Effect kEffects[] = {
    {"unfreeze", &ParticleFactory::playUnfreeze, &CommonTextures::blob},
    {"snowBlast", &ParticleFactory::playSnowBlast, &CommonTextures::snowflake},
    {"pickCandyJar", &ParticleFactory::playPickCandyJar, &CommonTextures::blob},
    {"fireBlast", &ParticleFactory::playFireBlast, &CommonTextures::star},
    {"pickCandyBoy", &ParticleFactory::playPickCandyBoy, &CommonTextures::blob},
    {"pickCandyHorn", &ParticleFactory::playPickCandyHorn, &CommonTextures::blob},
    {"pickLollipop", &ParticleFactory::playPickLollipop, &CommonTextures::blob},
    {"pickEnergy", &ParticleFactory::playPickEnergy, &CommonTextures::blob},
    {"pickGiftPart", &ParticleFactory::playPickGiftPart, &CommonTextures::blob},
    {"pickGreen", &ParticleFactory::playPickGreen, &CommonTextures::blob},
    {"pickRed", &ParticleFactory::playPickRed, &CommonTextures::blob},
    {"pickYellow", &ParticleFactory::playPickYellow, &CommonTextures::blob},
    {"pickWood", &ParticleFactory::playPickWood, &CommonTextures::blob},
    {"pickMetal", &ParticleFactory::playPickMetal, &CommonTextures::blob},
    {"smoke", &ParticleFactory::playSmoke, &CommonTextures::blob, 0.3},
    {"bestScore", [](ParticleFactory& pf, Sprite& c, double x, double y) { pf.playBestScore(c, 0.5, x, y); },
     &CommonTextures::blob, 1, 0.5},
    {"levelUnlock",
     [](ParticleFactory& pf, Sprite& c, double x, double y) { pf.playLevelUnlock(c, 0.5, x, y); },
     &CommonTextures::blob, 1, 0.5},
};

TEST_F(ParticleFactoryTest, EachEffectPlaysAtItsPointOnTopAndIsTakenAwayAfterCompletingOnce) {
    // In place before the factory is made, so that it catches anything logged while the
    // descriptions are parsed.
    support::LogCapture log;
    ParticleFactory factory;
    EXPECT_TRUE(log.lines().empty()) << "every description parses cleanly:\n" << log.text();
    // Whatever the main juggler holds before the first effect; each effect has to bring it back to
    // this number.
    const size_t jugglerBaseline = main().numObjects();
    for (const Effect& e : kEffects) {
        SCOPED_TRACE(e.name);
        e.play(factory, *game, 120, 300);
        ASSERT_EQ(game->numChildren(), 2);
        auto p = std::dynamic_pointer_cast<Particle>(game->getChildAt(1));
        ASSERT_NE(p, nullptr) << "on top of what the container held";
        EXPECT_EQ(p->x(), 120);
        EXPECT_EQ(p->y(), 300);
        EXPECT_EQ(p->texture(), ((*common).*e.image)());
        EXPECT_DOUBLE_EQ(p->alpha(), e.alpha);
        EXPECT_TRUE(p->isEmitting());
        EXPECT_TRUE(main().contains(p.get()));
        int completes = 0;
        static_cast<void>(
            p->addEventListener(Particle::COMPLETE, [&](platform::events::Event&) { ++completes; }));

        // The last particle is born as emission ends and lives at most its lifespan plus the
        // variance. The variance is taken without its sign, as it spreads both ways.
        const double longest = e.emitsSec + p->config().lifespan + std::abs(p->config().lifespanVariance);
        double elapsed = 0;
        int most = 0;
        // Goes one frame at a time to catch the peak number of particles. The 5 s limit ends the
        // loop if a system is never removed, and the checks after it then fail.
        while (game->numChildren() > 1 && elapsed < 5) {
            frames(kFrameSec);
            elapsed += kFrameSec;
            most = std::max(most, p->numParticles());
        }
        EXPECT_GE(most, 8) << "a burst one can see";
        EXPECT_EQ(completes, 1);
        // One frame of slack below and two above, because emission and removal are only seen at
        // frame steps.
        EXPECT_GE(elapsed, e.emitsSec - kFrameSec);
        EXPECT_LE(elapsed, longest + 2 * kFrameSec);
        EXPECT_EQ(game->numChildren(), 1);
        EXPECT_EQ(main().numObjects(), jugglerBaseline);
        // `p` is the test's own reference, so a count of 1 means the container, the juggler and
        // the factory have all let go.
        EXPECT_EQ(p.use_count(), 1) << "nothing else keeps a finished system";
    }
}

TEST_F(ParticleFactoryTest, BurstsInOneFrameAreEachTheirOwnSystem) {
    ParticleFactory factory;
    // No frame passes between the calls, so a factory that kept one system per effect would leave
    // a single one here, moved to x = 102.
    for (int i = 0; i < 3; ++i) factory.playPickRed(*game, 100 + i, 200);
    auto systems = particles();
    ASSERT_EQ(systems.size(), 3u);
    EXPECT_NE(systems[0], systems[1]);
    EXPECT_EQ(systems[2]->x(), 102);
    frames(2);
    EXPECT_TRUE(particles().empty());
}

TEST_F(ParticleFactoryTest, SizesAreTheDescribedOnesTimesTheDensityAndTextureScalesAndOneTwentyEight) {
    const platform::particles::ParticleConfig described =
        platform::particles::ParticleConfig::parse(embeddedParticle("pickRed"));
    struct Case {
        double designDPI;     // on a 160 DPI screen
        double textureScale;  // of the framework root
        double factor;        // on screen per described unit
    };
    // The factor is 1.28 * 160 / designDPI * textureScale. For 240 and 1 that is 1.28 * 0.6667 =
    // 0.8533; for 80 and 0.5 the doubling and the halving cancel out, which leaves 1.28.
    for (const Case& c :
         {Case{240, 1, 0.8533}, Case{160, 1, 1.28}, Case{240, 0.5, 0.4267}, Case{80, 0.5, 1.28}}) {
        SCOPED_TRACE(testing::Message() << c.designDPI << " " << c.textureScale);
        GameGlobals::gp_internal::setDesignDPI(c.designDPI);
        f.root._textureScale = c.textureScale;
        // Made after both scales are set, so they hold whether they are read when the factory is
        // built or when it plays.
        ParticleFactory factory;
        factory.playPickRed(*game, 0, 0);
        // Effects go on top, so the last system is this row's; those of earlier rows are still
        // there, as no frame passes. The container owns the system, so the reference outlives the
        // temporary vector.
        const platform::particles::ParticleSystem& p = *particles().back();
        EXPECT_NEAR(p.startSize(), described.startSize * c.factor, 0.01);
        EXPECT_NEAR(p.startSizeVariance(), described.startSizeVariance * c.factor, 0.01);
        EXPECT_NEAR(p.endSize(), described.endSize * c.factor, 0.01);
        EXPECT_NEAR(p.endSizeVariance(), described.endSizeVariance * c.factor, 0.01);
    }
}

class SnowfallTest : public ParticleFactoryTest {
protected:
    // The game juggler hangs under the main one, so its time runs only while it is attached, and
    // at its own time scale.
    SnowfallTest() { main().add(gameJuggler); }

    ParticleFactory factory;
    std::shared_ptr<Juggler> gameJuggler = std::make_shared<Juggler>();
};

TEST_F(SnowfallTest, CoversTheScreenAndWaitsForTheGameJugglerWhileABurstPlaysOn) {
    // A wait of 0.3 s and then 5 s of emission, both measured in the game juggler's time.
    factory.playSnow(*game, gameJuggler, 0.3, 5);
    factory.playPickRed(*game, 10, 10);
    auto snow = particles().front();
    EXPECT_EQ(snow->texture(), common->snowflake());
    // A centre of 384 with a spread of 384 covers 0 to 768, and 512 with 512 covers 0 to 1024,
    // which is the container's full size.
    EXPECT_EQ(snow->emitterX(), 384);
    EXPECT_EQ(snow->emitterXVariance(), 384);
    EXPECT_EQ(snow->emitterY(), 512);
    EXPECT_EQ(snow->emitterYVariance(), 512);
    EXPECT_TRUE(gameJuggler->contains(snow.get()));

    // Detached, the game juggler gets no time: 3 s go by and none of the 0.3 s wait is spent.
    main().remove(gameJuggler);  // the pause pop-up
    frames(3);
    EXPECT_EQ(particles().size(), 1u) << "the burst ended behind the pause";
    EXPECT_FALSE(snow->isEmitting());
    main().add(gameJuggler);
    frames(0.25);
    EXPECT_FALSE(snow->isEmitting());
    frames(0.1);
    EXPECT_TRUE(snow->isEmitting()) << "0.3 s of game time after the trap";

    // Of the 0.35 s of game time run so far, about 0.05 s were snow, so 4.95 s remain: 4.95 / 0.4
    // = 12.375 s. After 12.3 s it is still snowing, and after 12.6 s it has stopped.
    gameJuggler->setTimeScale(0.4);  // slow motion: 5 s of snow last 12.5 s
    frames(12.3);
    EXPECT_TRUE(snow->isEmitting());
    frames(0.3);
    EXPECT_FALSE(snow->isEmitting());
    // At 0.4 this is 4 s of game time, in which the last flakes die out and the system is removed.
    frames(10);
    EXPECT_TRUE(particles().empty());
    EXPECT_EQ(gameJuggler->numObjects(), 0u);
}

TEST_F(SnowfallTest, ClearSnowTakesAWaitingAndAFallingSnowfallAway) {
    factory.playSnow(*game, gameJuggler, 0.3, 5);
    // Takes the first snowfall past its 0.3 s wait. The second is added only afterwards, so one is
    // falling and one still waiting when the snow is cleared.
    frames(1);
    factory.playSnow(*game, gameJuggler, 0.3, 5);
    ASSERT_EQ(particles().size(), 2u);
    EXPECT_TRUE(particles()[0]->isEmitting());
    factory.clearSnow();
    EXPECT_TRUE(particles().empty());
    EXPECT_EQ(gameJuggler->numObjects(), 0u) << "the pending start went with it";
    // A start left behind would be due after 0.3 s, so a full second would bring it to light.
    frames(1);
    EXPECT_EQ(game->numChildren(), 1);
}

}  // namespace
}  // namespace corvath::games::brambletap::factories
