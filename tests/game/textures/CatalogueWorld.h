#pragma once
// What the catalogue tests share: a started framework root on a headless
// stage whose size gives the texture scale (the design canvas times the scale:
// 768 x 1024 draws at 1, 600 x 800 at 0.78125), a GPU context, the packaged
// assets, and no shared catalogue instance before or after.
//   CatalogueWorld world(0.5);
//   auto menu = TextureBundle::get<MenuTextures>();
//   ASSERT_TRUE(world.load({menu}));
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/core/textures/TextureBundle.h"
#include "platform/display/Texture.h"
#include "platform/vector/SymbolInfo.h"
#include "support/FrameworkRoot.h"

namespace catalogue_test {

class CatalogueWorld {
public:
    explicit CatalogueWorld(double textureScale = 1);
    ~CatalogueWorld();

    // Loads the bundles as one group on the virtual clock; false when that has
    // not completed after maxMs.
    bool load(const std::vector<std::shared_ptr<emberlith::core::textures::TextureBundle>>& bundles,
              double maxMs = 5000);
    // Runs the virtual clock until the future completes; false when it has
    // not after maxMs. It takes the future's completion callback.
    bool wait(const std::shared_ptr<emberlith::core::async::Future>& future, double maxMs = 5000);
    // Resizes the stage to draw at another texture scale from the next load on.
    void rescale(double textureScale);

private:
    std::unique_ptr<support::FrameworkRoot> framework_;
};

// Checks a texture drawn from the symbol at the texture scale (the content
// scale is 1 on these stages, so points are pixels): one of its own is the
// design size times the scale rounded up to whole pixels; an atlas entry is
// exactly the design size times the scale.
void expectOwnTexture(const std::shared_ptr<platform::display::Texture>& texture,
                      const platform::vector::SymbolInfo& symbol, double textureScale);
void expectAtlasEntry(const std::shared_ptr<platform::display::Texture>& texture,
                      const platform::vector::SymbolInfo& symbol, double textureScale);

// A getter of a catalogue and the drawing it shows.
template <class Catalogue>
struct Getter {
    std::shared_ptr<platform::display::Texture> (Catalogue::*get)();
    const platform::vector::SymbolInfo& symbol;
};

// Each getter gives the catalogue's own texture of its drawing at the scale,
// and so does a later instance's, when one is given.
template <class Catalogue>
void expectOwnTextures(Catalogue& catalogue, std::span<const Getter<Catalogue>> getters, double textureScale,
                       Catalogue* later = nullptr) {
    for (const Getter<Catalogue>& g : getters) {
        auto texture = (catalogue.*g.get)();
        EXPECT_EQ(texture, catalogue.getTexture(&g.symbol)) << g.symbol.shortName;
        if (later) {
            EXPECT_EQ((later->*g.get)(), texture) << g.symbol.shortName;
        }
        expectOwnTexture(texture, g.symbol, textureScale);
    }
}

// Each getter gives its drawing's entry of the atlas at the scale, and so does
// a later instance's, when one is given.
template <class Catalogue>
void expectAtlasEntries(Catalogue& catalogue, const std::string& atlasId,
                        std::span<const Getter<Catalogue>> getters, double textureScale,
                        Catalogue* later = nullptr) {
    auto atlas = catalogue.getTextureAtlas(atlasId);
    ASSERT_NE(atlas, nullptr) << atlasId;
    for (const Getter<Catalogue>& g : getters) {
        auto texture = (catalogue.*g.get)();
        EXPECT_EQ(texture, atlas->getTexture(g.symbol.shortName)) << g.symbol.shortName;
        if (later) {
            EXPECT_EQ((later->*g.get)(), texture) << g.symbol.shortName;
        }
        expectAtlasEntry(texture, g.symbol, textureScale);
    }
}

}  // namespace catalogue_test
