/*
 * Keeps a small set of clouds drifting by recycling them through a cache. The constructor fills
 * the layer, the stage handlers join and leave the juggler, and the juggler then drives each step.
 * A cloud is either in the animated list and on the layer or in the cache, and a step moves it
 * between the two.
 */
#include "game/views/components/CloudsLayer.h"

#include "framework/core/Emberlith.h"
#include "framework/gaming/core/GameGlobals.h"
#include "game/views/ViewUtil.h"
#include "platform/display/GpuList.h"

namespace corvath::games::brambletap::views::components {

using emberlith::core::utils::classOf;
using emberlith::core::utils::Instance;

namespace {

// The starting clouds: picture and top-left corner in design units.
struct Start {
    std::shared_ptr<platform::display::Texture> (textures::CommonTextures::*picture)();
    double x, y;
};
constexpr Start START[CloudsLayer::MAX_CLOUDS] = {
    {&textures::CommonTextures::cloud1, 120, 24}, {&textures::CommonTextures::cloud2, 400, 180},
    {&textures::CommonTextures::cloud3, 60, 170}, {&textures::CommonTextures::cloud1, 210, 600},
    {&textures::CommonTextures::cloud2, 90, 350}, {&textures::CommonTextures::cloud3, 350, 500},
};

// The stage width the recycling test reads: the framework root's, else the globals'.
double stageWidth() {
    if (auto* root = emberlith::core::Emberlith::current()) return root->stageWidth();
    return gaming::core::GameGlobals::stageSize().x;
}

}  // namespace

CloudsLayer::CloudsLayer(bool animatable_)
    : animatable(animatable_),
      _commonTextureBundle(emberlith::core::textures::TextureBundle::get<textures::CommonTextures>()),
      _cloudsCache(classOf<Cloud>()) {
    _animatedClouds.reserve(MAX_CLOUDS);
    _removeClouds.reserve(MAX_CLOUDS);
    for (const Start& start : START) {
        // Nothing has been cached yet, so these calls carry the texture a new cloud is built from;
        // later calls pass none.
        _cloudHelper = _cloudsCache.getItemAs<Cloud>({((*_commonTextureBundle).*start.picture)()});
        _cloudHelper->show(*this, true, start.x, start.y);
        _animatedClouds.push_back(_cloudHelper);
    }
    _cloudHelper.reset();
    addedToStage_ = ViewUtil::onAddedToStage(*this, [this] { addedToStageHandler(); });
    removedFromStage_ = ViewUtil::onRemovedFromStage(*this, [this] { removedFromStageHandler(); });
}

CloudsLayer::~CloudsLayer() = default;

void CloudsLayer::addedToStageHandler() {
    if (!animatable) return;
    auto* gpu = platform::display::GpuList::current();
    if (!gpu) return;
    // The juggler is remembered so that the layer later leaves the very one it joined, whichever
    // list is current by then.
    juggler_ = gpu->jugglerPtr();
    // shared_from_this needs a shared_ptr that already owns the layer, so joining cannot be done
    // in the constructor.
    gpu->juggler().add(std::static_pointer_cast<CloudsLayer>(shared_from_this()));
}

void CloudsLayer::removedFromStageHandler() {
    // The lock fails if the layer never joined or the juggler is gone, and there is then nothing
    // to leave.
    if (auto juggler = juggler_.lock()) juggler->remove(this);
    juggler_.reset();
}

void CloudsLayer::advanceTime(double) {
    if (!animatable) return;
    // Counted before a cloud is added, so a newcomer is not moved in the step that brings it in.
    // With four clouds, the fifth goes to index 4 and the loop stops at 3; the sixth comes in the
    // next step.
    const size_t n = _animatedClouds.size();
    if (n < size_t(MAX_CLOUDS)) {
        // Clouds only leave into the cache, so it holds one whenever the layer is short.
        _cloudHelper = _cloudsCache.getItemAs<Cloud>();
        _cloudHelper->show(*this);
        _animatedClouds.push_back(_cloudHelper);
    }
    const double layerWidth = width();
    const double rightEdge = stageWidth();
    for (size_t i = 0; i < n; ++i) {
        _cloudHelper = _animatedClouds[i];
        _cloudHelper->move();
        // With layer and stage both 800 wide, a cloud at -800 or 800 stays, and one at -801 or 801
        // is marked.
        if (_cloudHelper->x() + layerWidth < 0 || _cloudHelper->x() > rightEdge)
            _removeClouds.push_back(_cloudHelper);
    }
    // Erasing waits until the loop above is over, since it would shift the indices that loop walks
    // by.
    for (const auto& cloud : _removeClouds) {
        removeElement(cloud);
        std::erase(_animatedClouds, cloud);
        _cloudsCache.cache(Instance(cloud));
    }
    _removeClouds.clear();
    // Lets go of the last cloud, so the helper holds no reference between steps.
    _cloudHelper.reset();
}

}  // namespace corvath::games::brambletap::views::components
