#pragma once
// What the texture tests share: a started framework root on a headless
// runtime of a chosen stage size (so a chosen texture scale), a GPU context,
// and a fresh asset root in a temporary folder into which a test writes the
// files its bundles read ("textures/a.xml" is read as "../textures/a.xml").
//   TextureTestWorld world({.width = 384, .height = 512});      // texture scale 0.5
//   world.write("textures/a.xml", "<TextureAtlas>...</TextureAtlas>");
//   ASSERT_TRUE(world.waitFor(bundle->load()));
//   EXPECT_EQ(world.pixels(*texture)->pixel(1, 1), 0xFFFF0000u);
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/async/Future.h"
#include "framework/core/textures/TextureBundle.h"
#include "platform/display/Texture.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/SymbolInfo.h"
#include "support/FrameworkRoot.h"
#include "support/ScopedEnv.h"

namespace texture_test {

struct WorldOptions {
    int width = 768;  // the stage: 768 x 1024 draws at texture scale 1
    int height = 1024;
};

class TextureTestWorld {
public:
    explicit TextureTestWorld(const WorldOptions& options = {});
    ~TextureTestWorld();

    support::FrameworkRoot& framework() { return *framework_; }
    platform::runtime::VirtualLoop& loop() { return framework_->rt.loop(); }
    const std::string& assetRoot() const { return assetRoot_; }

    // Writes a file under the asset root (folders made as needed).
    void write(const std::string& path, std::string_view bytes) const;
    void write(const std::string& path, const std::vector<uint8_t>& bytes) const;
    // A PNG of one straight ARGB colour, or of columns of the given colours.
    void writePng(const std::string& path, int width, int height, const std::vector<uint32_t>& columns) const;

    // Advances the loop 1 ms at a time until the future completes; false when
    // it has not after maxMs. Progress ratios reported meanwhile are kept.
    bool waitFor(const std::shared_ptr<emberlith::core::async::Future>& future, double maxMs = 3000);
    const std::vector<double>& progress() const { return progress_; }

    // The texture copied at its pixel size onto a cleared screen and read back
    // (straight ARGB, alpha included).
    std::shared_ptr<platform::vector::Bitmap> pixels(const platform::display::Texture& texture);
    // Its pixel at the centre.
    uint32_t centre(const platform::display::Texture& texture);

private:
    std::string assetRoot_;
    std::unique_ptr<support::ScopedEnv> env_;
    std::unique_ptr<support::FrameworkRoot> framework_;
    std::vector<double> progress_;
};

// An animated GIF of same-sized frames, each of one opaque colour (0xRRGGBB).
std::vector<uint8_t> gifOf(int width, int height, const std::vector<uint32_t>& frameColors);
// A PNG file's bytes.
std::vector<uint8_t> pngOf(int width, int height, uint32_t argb);

// A local artwork symbol: a view size drawn in equal vertical bands of the
// given colours ("#rrggbb"), left to right. It is its own descriptor.
struct TestSymbolText {
    std::string qualifiedName_, shortName_, svg_;
};
struct TestSymbol : private TestSymbolText, platform::vector::SymbolInfo {
    TestSymbol(std::string qualifiedName, double width, double height, const std::vector<std::string>& bands);
    TestSymbol(const TestSymbol&) = delete;
    TestSymbol& operator=(const TestSymbol&) = delete;
    operator platform::vector::SymbolClass() const { return this; }
};

// A catalogue whose registrations a test writes: regTextures() runs `script`
// (set it before the first use; every world starts without shared instances).
struct Scripted : emberlith::core::textures::TextureBundle {
    static constexpr std::string_view QUALIFIED_NAME = "test.textures::Scripted";
    static inline std::function<void(Scripted&)> script;
    static inline int hookRuns = 0;

    using TextureBundle::regArmatureFactory;
    using TextureBundle::regBitmapTexture;
    using TextureBundle::regBitmapTextureAtlas;
    using TextureBundle::regGputexTexture;
    using TextureBundle::regGputexTextureAtlas;
    using TextureBundle::regReelTexture;
    using TextureBundle::regReelTextureAtlas;
    using TextureBundle::regVectartTexture;
    using TextureBundle::regVectartTextureAtlas;

protected:
    void regTextures() override {
        ++hookRuns;
        if (script) script(*this);
    }
};

// The shared Scripted bundle with these registrations.
std::shared_ptr<Scripted> scripted(std::function<void(Scripted&)> registrations);

}  // namespace texture_test
