/*
 * Loads GameItemTextures and checks its single atlas entries, its one texture outside the atlas
 * and its lists of animation frames. expectEveryGetterAt goes through them at a given scale; the
 * first test calls it before and after a reload at another scale and then checks that the old
 * texture objects were filled again. The second test is about the lists themselves: a call makes a
 * new list, and a list taken before the first load is filled by that load.
 */
#include "game/textures/GameItemTextures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueWorld.h"
#include "artwork/textures/Symbols.h"

namespace corvath::games::brambletap::textures {
namespace {

namespace art = ::textures;
using catalogue_test::CatalogueWorld;
using emberlith::core::textures::TextureBundle;
using platform::display::Texture;
using TextureList = TextureBundle::TextureList;

const catalogue_test::Getter<GameItemTextures> ATLAS_ENTRIES[] = {
    {&GameItemTextures::timerPlus, art::effects::TimerPlus},
    {&GameItemTextures::timerMinus, art::effects::TimerMinus},
    {&GameItemTextures::timeMachine, art::effects::TimeMachine},
    {&GameItemTextures::shield, art::effects::Shield},
    {&GameItemTextures::frostEffect, art::effects::FrostEffect},
    {&GameItemTextures::candyLollipop, art::effects::CandyLollipop},
    {&GameItemTextures::candyJar, art::effects::CandyJar},
    {&GameItemTextures::candyHorn, art::effects::CandyHorn},
    {&GameItemTextures::candyBoy, art::effects::CandyBoy},
    {&GameItemTextures::laserEffectRedRight, art::effects::laserRed::LaserEffectRedRight},
    {&GameItemTextures::laserEffectRedLeft, art::effects::laserRed::LaserEffectRedLeft},
    {&GameItemTextures::laserEffectBlueRight, art::effects::laserBlue::LaserEffectBlueRight},
    {&GameItemTextures::laserEffectBlueLeft, art::effects::laserBlue::LaserEffectBlueLeft},
};

// The numbers are given one by one so that they can repeat: {1, 2, 3, 4, 3, 2} runs a beam forward
// and back again.
std::vector<std::string> numbered(const std::string& stem, std::vector<int> numbers) {
    std::vector<std::string> names;
    for (int n : numbers) names.push_back(stem + std::to_string(n));
    return names;
}
// Counts from 1, so upTo("PaperBoxRed", 13) ends with PaperBoxRed13, which is at index 12.
std::vector<std::string> upTo(const std::string& stem, int count) {
    std::vector<int> numbers;
    for (int n = 1; n <= count; ++n) numbers.push_back(n);
    return numbered(stem, numbers);
}

struct Frames {
    std::shared_ptr<TextureList> (GameItemTextures::*getter)();
    std::vector<std::string> names;  // in play order
};

// Built on the first call and kept, so the references stay valid. The order must not vary, because
// the reload test matches saved lists to these rows by index.
const std::vector<Frames>& frameLists() {
    static const std::vector<Frames> lists = {
        {&GameItemTextures::laserEffectRed, numbered("LaserEffectRedStringState", {1, 2, 3, 4, 3, 2})},
        {&GameItemTextures::laserEffectBlue, numbered("LaserEffectBlueStringState", {1, 2, 3, 4, 3, 2})},
        {&GameItemTextures::boxRed, upTo("PaperBoxRed", 13)},
        {&GameItemTextures::boxYellow, upTo("PaperBoxYellow", 13)},
        {&GameItemTextures::boxGreen, upTo("PaperBoxGreen", 13)},
        {&GameItemTextures::boxWood, upTo("box_brown_state_", 13)},
        {&GameItemTextures::boxWoodDamaged, upTo("BoxWoodDamaged", 13)},
        {&GameItemTextures::boxTnt, upTo("BoxWoodTnt", 13)},
        {&GameItemTextures::boxEnergy, upTo("EnergyBallPurpleState", 6)},
        {&GameItemTextures::boxMetal, upTo("box_metal_grey_state_", 13)},
        {&GameItemTextures::boxMetalDamagedA, upTo("BoxMetalDamagedA", 13)},
        {&GameItemTextures::boxMetalDamagedB, upTo("BoxMetalDamagedB", 13)},
        {&GameItemTextures::boxMetalDamagedC, upTo("BoxMetalDamagedC", 13)},
        {&GameItemTextures::boxMetalDamagedD, upTo("BoxMetalDamagedD", 13)},
    };
    return lists;
}

// Every getter shows its drawings at the texture scale; the frame lists show
// the atlas entries of their frame names, in play order.
void expectEveryGetterAt(GameItemTextures& items, double scale) {
    auto atlas = items.getTextureAtlas("game_items_atlas");
    ASSERT_NE(atlas, nullptr);
    // 13 single entries, 4 different drawings for each of the two beams, 11 box lists of 13 frames
    // and 6 energy frames: 13 + 8 + 143 + 6 = 170. No entry of the atlas is left without a check,
    // and a new one changes this number.
    EXPECT_EQ(atlas->names().size(), 170u);
    catalogue_test::expectAtlasEntries<GameItemTextures>(items, "game_items_atlas", ATLAS_ENTRIES, scale);
    // This drawing has a texture of its own, so its size is rounded up to whole pixels, unlike the
    // atlas entries.
    catalogue_test::expectOwnTexture(items.tNTCircle(), art::effects::tntbox::TNTCircle, scale);
    for (const Frames& f : frameLists()) {
        SCOPED_TRACE(f.names.front());
        auto list = (items.*f.getter)();
        // A fatal check, because the loop below indexes the list by the number of expected names.
        ASSERT_EQ(list->size(), f.names.size());
        for (size_t i = 0; i < f.names.size(); ++i) {
            EXPECT_EQ((*list)[i], atlas->getTexture(f.names[i])) << f.names[i];
            // The frame table holds names only, so the symbol with the design size is found by its
            // short name.
            catalogue_test::expectAtlasEntry((*list)[i], *art::symbols().byShortName(f.names[i]), scale);
        }
    }
}

TEST(GameItemTextures, EveryGetterShowsItsDrawingsAndAReloadAtAnotherScaleRefillsTheSameTextures) {
    CatalogueWorld world;
    auto items = TextureBundle::get<GameItemTextures>();
    EXPECT_EQ(items->shield(), nullptr);
    ASSERT_TRUE(world.load({items}));
    expectEveryGetterAt(*items, 1);
    EXPECT_EQ(items->tNTCircle()->nativeWidth(), 402);
    // Holding the textures across the unload also keeps their addresses taken, so a new texture
    // cannot pass the comparison below by landing on an old address.
    std::vector<std::shared_ptr<Texture>> kept = {items->shield(), items->tNTCircle()};
    std::vector<std::shared_ptr<TextureList>> lists;
    for (const Frames& f : frameLists()) lists.push_back((items.get()->*f.getter)());

    // The order counts: the old scale is unloaded first, and the new stage size takes effect with
    // the load that follows it.
    items->unload();
    world.rescale(0.78125);
    ASSERT_TRUE(world.load({items}));
    expectEveryGetterAt(*items, 0.78125);
    EXPECT_EQ(items->shield(), kept[0]);
    EXPECT_EQ(items->tNTCircle(), kept[1]);
    EXPECT_EQ(kept[1]->nativeWidth(), 315);  // 314.06 pixels, rounded up
    // A design width of 90 times 0.78125. As an atlas entry it keeps the fraction.
    EXPECT_DOUBLE_EQ(kept[0]->width(), 70.3125);
    // Compares contents, not list objects: the lists taken before the unload must hold the same
    // textures as lists fetched now.
    for (size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(*lists[i], *(items.get()->*frameLists()[i].getter)());
}

TEST(GameItemTextures, FrameListsAreNewListsEachTimeAndOneReadBeforeTheFirstLoadIsFilledByIt) {
    CatalogueWorld world(0.5);
    auto items = TextureBundle::get<GameItemTextures>();
    GameItemTextures later;
    // One list comes from the shared instance and one from the later instance, so the load has to
    // fill lists handed out by either.
    auto early = items->boxRed(), earlyLaser = later.laserEffectBlue();
    // The list is empty and not null, so a caller can hold it before anything is loaded.
    EXPECT_TRUE(early->empty());
    ASSERT_TRUE(world.load({items}));
    auto red = items->boxRed();
    // A different object with equal contents, so changing one list leaves the other as it is.
    EXPECT_NE(red, early);
    EXPECT_EQ(*early, *red);
    EXPECT_EQ(*earlyLaser, *items->laserEffectBlue());
    EXPECT_EQ(red->size(), 13u);
    EXPECT_EQ((*red)[12], items->getTextureAtlas("game_items_atlas")->getTexture("PaperBoxRed13"));

    // The energy ball's second frame is the smaller drawing; the beam never
    // shows an end drawing twice in a row when looped.
    auto energy = items->boxEnergy();
    ASSERT_EQ(energy->size(), 6u);
    // At scale 0.5 a design width of 67 gives 33.5, while the first frame is 75.833 wide by
    // design.
    EXPECT_DOUBLE_EQ((*energy)[1]->width(), 33.5);
    EXPECT_DOUBLE_EQ((*energy)[0]->width(), 75.833 / 2);
    auto beam = items->laserEffectRed();
    // Indexes 2 and 4 both show state 3 on either side of the turn at 4. The last frame is state 2
    // and the first is state 1, so the loop goes on without a repeat.
    EXPECT_EQ((*beam)[2], (*beam)[4]);
    EXPECT_NE((*beam)[5], (*beam)[0]);
}

}  // namespace
}  // namespace corvath::games::brambletap::textures
