/*
 * Generates the falling items of a play: a repeating tick on the game juggler tries to spawn a
 * box, then moves the randomizers on and schedules its successor. Tables of pointers to the
 * randomizer members drive spawning, box contents, missed items and advancing, so in the trial and
 * miss tables the row order sets the priority. A randomizer hears show() when its kind is given
 * out, then used() on a pick or unused() on a miss. Opening a box consults the same randomizers
 * for its contents, which fall from where the box was.
 */
#include "game/factories/LevelFactory.h"

#include <algorithm>
#include <cmath>

#include "game/model/Part.h"
#include "game/views/GameView.h"
#include "game/views/game/GameItem.h"
#include "game/views/game/GameJuggler.h"
#include "game/views/game/ItemClasses.h"
#include "platform/runtime/Random.h"

namespace corvath::games::brambletap::factories {

using views::game::ItemClasses;
using L = LevelFactory;

const std::array<LevelFactory::Slot, 15> LevelFactory::SLOTS = {{
    {"paperBoxRandomizer", &L::paperBoxRandomizer},
    {"paper3BoxRandomizer", &L::paper3BoxRandomizer},
    {"woodBoxRandomizer", &L::woodBoxRandomizer},
    {"metalBoxRandomizer", &L::metalBoxRandomizer},
    {"snowBlastRandomizer", &L::snowBlastRandomizer},
    {"timerPlusRandomizer", &L::timerPlusRandomizer},
    {"timerMinusRandomizer", &L::timerMinusRandomizer},
    {"tntBoxRandomizer", &L::tntBoxRandomizer},
    {"energyBoxRandomizer", &L::energyBoxRandomizer},
    {"slowTimeRandomizer", &L::slowTimeRandomizer},
    {"shieldBoxRandomizer", &L::shieldBoxRandomizer},
    {"fadeBoxRandomizer", &L::fadeBoxRandomizer},
    {"redLaserRandomizer", &L::redLaserRandomizer},
    {"blueLaserRandomizer", &L::blueLaserRandomizer},
    {"giftPartRandomizer", &L::giftPartRandomizer},
}};

// A row is reached only when the rows above it did not pass, so moving a box up makes it win more
// ticks. Paper boxes stand near the end and give way to the five kinds before them.
const std::array<LevelFactory::SpawnTrial, 7> LevelFactory::SPAWN_TRIALS = {{
    {&L::woodBoxRandomizer, Getter::WoodBox, true},
    {&L::metalBoxRandomizer, Getter::MetalBox, true},
    {&L::tntBoxRandomizer, Getter::TNTBox, false},
    {&L::energyBoxRandomizer, Getter::EnergyBox, false},
    {&L::shieldBoxRandomizer, Getter::ShieldBox, false},
    {&L::paperBoxRandomizer, Getter::PaperBox, true},
    {&L::fadeBoxRandomizer, Getter::FadeBox, true},
}};

const std::array<LevelFactory::ContentTrial, 5> LevelFactory::CONTENT_TRIALS = {{
    {&L::redLaserRandomizer, Getter::RedLaser},
    {&L::blueLaserRandomizer, Getter::BlueLaser},
    {&L::timerMinusRandomizer, Getter::TimeMinus},
    {&L::timerPlusRandomizer, Getter::TimePlus},
    {&L::slowTimeRandomizer, Getter::SlowTime},
}};

// The fading box is a green paper box by descent, so it comes before Box.
const std::array<LevelFactory::MissEntry, 13> LevelFactory::MISS_TABLE = {{
    {ItemClasses::METAL_BOX, &L::metalBoxRandomizer},
    {ItemClasses::WOOD_BOX, &L::woodBoxRandomizer},
    {ItemClasses::TNT_BOX, &L::tntBoxRandomizer},
    {ItemClasses::ENERGY_BOX, &L::energyBoxRandomizer},
    {ItemClasses::SHIELD_BOX, &L::shieldBoxRandomizer},
    {ItemClasses::FADE_BOX, &L::fadeBoxRandomizer},
    {ItemClasses::BOX, &L::paperBoxRandomizer},
    {ItemClasses::GIFT_PART, &L::giftPartRandomizer},
    {ItemClasses::TIME_PLUS, &L::timerPlusRandomizer},
    {ItemClasses::TIME_MINUS, &L::timerMinusRandomizer},
    {ItemClasses::RED_LASER, &L::redLaserRandomizer},
    {ItemClasses::BLUE_LASER, &L::blueLaserRandomizer},
    {ItemClasses::SLOW_TIME, &L::slowTimeRandomizer},
}};

const std::array<LevelFactory::RandomizerSlot, 15> LevelFactory::ADVANCE_ORDER = {
    &L::paperBoxRandomizer,  &L::woodBoxRandomizer,   &L::metalBoxRandomizer,  &L::tntBoxRandomizer,
    &L::energyBoxRandomizer, &L::shieldBoxRandomizer, &L::paper3BoxRandomizer, &L::fadeBoxRandomizer,
    &L::giftPartRandomizer,  &L::snowBlastRandomizer, &L::timerPlusRandomizer, &L::timerMinusRandomizer,
    &L::slowTimeRandomizer,  &L::redLaserRandomizer,  &L::blueLaserRandomizer,
};

// Each slot becomes a property under its name in SLOTS. A new randomizer therefore needs a row
// there to be set from a template, and one in ADVANCE_ORDER to move on with the ticks.
void LevelFactory::describeClass(emberlith::core::utils::ClassBuilder<LevelFactory>& c) {
    for (const Slot& slot : SLOTS) c.property(std::string(slot.name), slot.member);
}

LevelFactory::~LevelFactory() {
    stop();
}

GameFactory& LevelFactory::pool() const {
    return *game->factory;
}

void LevelFactory::start() {
    // Removing a pending tick first keeps a second start() from running two chains of ticks side
    // by side.
    stop();
    scheduleTick();
}

void LevelFactory::stop() {
    if (auto pending = std::exchange(_delayCall, nullptr)) {
        for (auto* juggler : pending->jugglers()) juggler->remove(pending.get());
    }
}

void LevelFactory::scheduleTick() {
    // The weak pointer lets the generator die while a tick is pending; the callback then does
    // nothing. It also means the object must be owned by a shared_ptr, or lock() fails and no tick
    // has any effect.
    std::weak_ptr<LevelFactory> weak = weak_from_this();
    _delayCall = game->juggler->delayCall(
        [weak] {
            if (auto self = weak.lock()) self->advancePath();
        },
        TICK_SEC);
}

void LevelFactory::advancePath() {
    // This call has already fired, so it is forgotten before new work begins; scheduleTick()
    // stores the next one.
    _delayCall = nullptr;
    if (auto box = getNextBox()) box->start();
    for (RandomizerSlot slot : ADVANCE_ORDER)
        if (auto* r = randomizer(slot)) r->advancePath(TICK_SEC);
    scheduleTick();
}

LevelFactory::ItemPtr LevelFactory::getNextBox() {
    for (const SpawnTrial& trial : SPAWN_TRIALS) {
        auto* r = randomizer(trial.slot);
        if (!r || !r->isReadyToShow()) continue;
        auto box = pool().get(trial.getter);
        // A pool with nothing to give ends the search for this tick, and show() is skipped so that
        // the randomizer does not count a box that never appeared.
        if (!box) return nullptr;
        r->show();
        // Written even when the answer is false, because a pooled box comes back as it was
        // released and could still carry the trap of its last fall.
        if (trial.trap) box->instance().setProperty(ItemClasses::SNOW_BLAST_ACTIVATED, snowBlastAvailable());
        return box;
    }
    return nullptr;
}

// A true answer uses up a trap, so ask once per box and not merely to look.
bool LevelFactory::snowBlastAvailable() {
    auto* r = randomizer(&L::snowBlastRandomizer);
    if (!r || !r->isReadyToShow()) return false;
    r->show();
    r->used();
    return true;
}

void LevelFactory::openBox(RandomizerSlot slot, const GameItem& box, int count, double overhead) {
    if (auto* r = randomizer(slot)) r->used();
    drop(getBoxInnerItems(count, overhead), box.x(), box.y());
}

void LevelFactory::pickPaperBox(const GameItem& box) {
    // The opened box is counted before the split is tried, so the three new boxes are reported on
    // top of it.
    if (auto* r = randomizer(&L::paperBoxRandomizer)) r->used();
    auto* split = randomizer(&L::paper3BoxRandomizer);
    if (split && split->isReadyToShow()) {
        split->show();
        split->used();
        drop(get3PaperBoxes(), box.x(), box.y());
    } else {
        drop(getBoxInnerItems(3, 1), box.x(), box.y());
    }
}

void LevelFactory::pickWoodBox(const GameItem& box) {
    openBox(&L::woodBoxRandomizer, box, 3, 1.1);
}

void LevelFactory::pickMetalBox(const GameItem& box) {
    openBox(&L::metalBoxRandomizer, box, 3, 1.2);
}

void LevelFactory::pickShieldBox(const GameItem& box) {
    openBox(&L::shieldBoxRandomizer, box, 3, 1.3);
}

void LevelFactory::pickFadeBox(const GameItem& box) {
    openBox(&L::fadeBoxRandomizer, box, 3, 1.4);
}

void LevelFactory::pickEnergyBox(const GameItem& box) {
    openBox(&L::energyBoxRandomizer, box, 5, 1.2);
}

void LevelFactory::collect(RandomizerSlot slot) {
    if (auto* r = randomizer(slot)) r->used();
}

void LevelFactory::pickTNT() {
    collect(&L::tntBoxRandomizer);
}
void LevelFactory::pickRedLaser() {
    collect(&L::redLaserRandomizer);
}
void LevelFactory::pickBlueLaser() {
    collect(&L::blueLaserRandomizer);
}
void LevelFactory::pickTimePlus() {
    collect(&L::timerPlusRandomizer);
}
void LevelFactory::pickTimeMinus() {
    collect(&L::timerMinusRandomizer);
}
void LevelFactory::pickSlowTime() {
    collect(&L::slowTimeRandomizer);
}

void LevelFactory::pickGiftPart(const std::shared_ptr<model::Part>& part) {
    collect(&L::giftPartRandomizer);
    // Compares pointers, so the part must be the same object that getGiftPart() put on the item,
    // not an equal copy.
    std::erase(availableGiftParts, part);
}

void LevelFactory::unuseItem(const GameItem& item) {
    for (const MissEntry& entry : MISS_TABLE) {
        // The first match ends the search, so a derived class must stand above its base: with BOX
        // higher up, a missed fading box would be charged to the paper randomizer.
        if (!item.isKindOf(entry.className)) continue;
        if (auto* r = randomizer(entry.slot)) r->unused();
        return;
    }
}

std::vector<LevelFactory::ItemPtr> LevelFactory::getBoxInnerItems(int count, double overhead) {
    // No part is left to give during the last part's flight to the toy: the
    // trial fails rather than drop a part-less or stale toy part.
    auto* parts = randomizer(&L::giftPartRandomizer);
    if (parts && !availableGiftParts.empty() && parts->isReadyToShow(overhead)) {
        auto gift = getGiftPart();
        // An empty result is not reported as shown, and it still ends the choice: the box then
        // drops nothing instead of falling through to candies.
        if (!gift.empty()) parts->show();
        return gift;
    }
    for (const ContentTrial& trial : CONTENT_TRIALS) {
        auto* r = randomizer(trial.slot);
        if (!r || !r->isReadyToShow()) continue;
        auto item = pool().get(trial.getter);
        if (!item) return {};
        r->show();
        return {item};
    }
    return getCandies(count);
}

std::vector<LevelFactory::ItemPtr> LevelFactory::getGiftPart() {
    auto gift = pool().getGiftPart();
    if (!gift || availableGiftParts.empty()) return {};
    const double n = static_cast<double>(availableGiftParts.size());
    // Maps the random number to 0 to n - 1 by rounding up: with n = 4, 0.6 gives ceil(1.4) = 2. A
    // draw of 0 gives -1, which max lifts to 0.
    const double index = std::max(0.0, std::ceil(platform::runtime::random() * n - 1));
    gift->instance().setProperty(ItemClasses::PART, availableGiftParts[static_cast<size_t>(index)]);
    return {gift};
}

std::vector<LevelFactory::ItemPtr> LevelFactory::get3PaperBoxes() {
    std::vector<ItemPtr> boxes;
    for (int i = 0; i < 3; ++i) {
        auto box = pool().getPaperBox();
        if (!box) break;
        // Each box of the split is reported as shown, since each will later be picked or missed by
        // itself.
        if (auto* r = randomizer(&L::paperBoxRandomizer)) r->show();
        boxes.push_back(box);
    }
    return boxes;
}

std::vector<LevelFactory::ItemPtr> LevelFactory::getCandies(int count) {
    // With count 3, a draw of 0.5 gives ceil(1.5) = 2 candies; a draw of 0 would give none, so max
    // keeps at least one.
    const int n = std::max(1, static_cast<int>(std::ceil(platform::runtime::random() * count)));
    std::vector<ItemPtr> candies;
    for (int i = 0; i < n; ++i)
        if (auto candy = pool().getCandy()) candies.push_back(candy);
    return candies;
}

void LevelFactory::drop(const std::vector<ItemPtr>& items, double x, double y) {
    const double n = static_cast<double>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // Each item gets a slice 2 / n wide. With three items, the second starts at 2/3 - 1 =
        // -1/3, and a draw of 0.5 adds 1/3 to put it at 0. A single item may land anywhere in the
        // range, and an empty list never reaches the division.
        const double ratio = static_cast<double>(i) * 2 / n + platform::runtime::random() * 2 / n - 1;
        items[i]->drop(x, y, ratio);
    }
}

}  // namespace corvath::games::brambletap::factories
