/*
 * Starts the framework on a stage sized for a texture scale, loads catalogues on the virtual clock
 * and checks the size of single textures. load() starts the bundles together and passes their
 * joined future to wait(), which moves the clock until it completes. The free functions at the end
 * tell a texture of its own from an atlas entry by isRoot().
 */
#include "CatalogueWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/core/async/Future.h"
#include "framework/core/utils/SingletonLocator.h"

namespace catalogue_test {

using emberlith::core::textures::TextureBundle;
using emberlith::core::utils::SingletonLocator;

namespace {
int sideAt(double textureScale, double designSide) {
    // The cast drops any fraction. At 0.78125 the sides come out whole: 768 gives 600 and 1024
    // gives 800.
    return int(designSide * textureScale);
}
}  // namespace

CatalogueWorld::CatalogueWorld(double textureScale) {
    // Both resets come before the root is made, so it cannot pick up instances left by an earlier
    // test.
    SingletonLocator::resetForTests();
    TextureBundle::resetForTests();
    framework_ = std::make_unique<support::FrameworkRoot>(support::HeadlessRuntimeOptions{
        .width = sideAt(textureScale, 768),
        .height = sideAt(textureScale, 1024),
        .maxWidth = 1024,
        .maxHeight = 1024,
    });
    framework_->startWithGpuContext();
}

CatalogueWorld::~CatalogueWorld() {
    // The body of a destructor runs before the members are destroyed, so the shared instances go
    // while the framework still stands.
    SingletonLocator::resetForTests();
    TextureBundle::resetForTests();
}

bool CatalogueWorld::load(const std::vector<std::shared_ptr<TextureBundle>>& bundles, double maxMs) {
    std::vector<std::shared_ptr<emberlith::core::async::Future>> loads;
    for (const auto& bundle : bundles) loads.push_back(bundle->load());
    return wait(emberlith::core::async::Future::forEach(std::move(loads)), maxMs);
}

bool CatalogueWorld::wait(const std::shared_ptr<emberlith::core::async::Future>& future, double maxMs) {
    bool done = false;
    future->then([&done] { done = true; });
    // Steps of one millisecond stop the clock right after the step in which the future completes.
    for (double waited = 0; !done && waited < maxMs; ++waited) framework_->rt.advance(1);
    return done;
}

void CatalogueWorld::rescale(double textureScale) {
    framework_->rt.runtime().resizeStage(sideAt(textureScale, 768), sideAt(textureScale, 1024));
    framework_->rt.advance(1);
}

void expectOwnTexture(const std::shared_ptr<platform::display::Texture>& texture,
                      const platform::vector::SymbolInfo& symbol, double textureScale) {
    const std::string name(symbol.shortName);
    // A null texture ends only this helper; the calling test goes on with its next check.
    ASSERT_NE(texture, nullptr) << name;
    EXPECT_TRUE(texture->isRoot()) << name;
    // A side of 402 at 0.78125 is 314.0625, so the texture must be 315 pixels wide.
    EXPECT_EQ(texture->nativeWidth(), std::ceil(symbol.viewWidth * textureScale)) << name;
    EXPECT_EQ(texture->nativeHeight(), std::ceil(symbol.viewHeight * textureScale)) << name;
}

void expectAtlasEntry(const std::shared_ptr<platform::display::Texture>& texture,
                      const platform::vector::SymbolInfo& symbol, double textureScale) {
    const std::string name(symbol.shortName);
    ASSERT_NE(texture, nullptr) << name;
    EXPECT_FALSE(texture->isRoot()) << name;
    // An entry keeps its fractional size, so it is compared within a small tolerance and not
    // rounded up.
    EXPECT_NEAR(texture->width(), symbol.viewWidth * textureScale, 1e-3) << name;
    EXPECT_NEAR(texture->height(), symbol.viewHeight * textureScale, 1e-3) << name;
    EXPECT_EQ(texture->scale(), 1) << name;
}

}  // namespace catalogue_test
