/*
 * Tests loading of packaged files, from path resolution to the callback that delivers the content
 * or the error. AssetRoot builds a temporary asset folder and points PLATFORM_ASSET_ROOT at it;
 * Files resolves a requested path inside that folder or refuses it. A load only starts the work,
 * so the tests attach callbacks first and then advance the HeadlessRuntime to have them run.
 * Failures arrive through onError as text that repeats the path as it was requested.
 */
#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/vector/Bitmap.h"
#include "support/HeadlessRuntime.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/TestPaths.h"

using namespace platform::runtime;
namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& p, const std::string& content) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

// A private asset root with a few files and a symbolic link out of it.
struct AssetRoot {
    // Must stay declared before env: members are initialised in declaration order and env reads
    // dir. The extra "assets" level leaves a parent folder inside the temporary directory for
    // files that lie outside the root.
    fs::path dir = fs::path(support::makeTempDir("assets")) / "assets";
    support::ScopedEnv env{"PLATFORM_ASSET_ROOT", dir.c_str()};
    AssetRoot() {
        writeFile(dir / "locale/en.xml", "\xEF\xBB\xBF<strings/>");
        writeFile(dir / "textures/X.xml", "<TextureAtlas/>");
        // The length is given because the content starts with a zero byte; as a plain C string it
        // would be empty.
        writeFile(dir / "sounds/click.mp3", std::string("\x00\x01\x02", 3));
        writeFile(dir.parent_path() / "secret.txt", "secret");
        // "escape" looks like a folder in the root but leads to its parent, so "escape/secret.txt"
        // names an existing file that only link resolution shows to be outside.
        fs::create_directory_symlink(dir.parent_path(), dir / "escape");
    }
};

}  // namespace

TEST(Files, ResolvesPackagedPathsInsideTheRootAndRefusesEscapes) {
    AssetRoot root;
    // The temporary directory may itself be reached through a link, so the base is canonicalised
    // before resolved paths are compared with it.
    const auto base = fs::weakly_canonical(root.dir);
    struct Case {
        const char* path;
        const char* resolved;  // null: refused
    };
    // Leading ".." segments are dropped, so "../../a" gives "a". After a real segment they count:
    // "a/../b" steps back to the root and gives "b", but "a/../../b" would climb above it and is
    // refused. A path that names nothing below the root, such as "/", is refused too.
    const Case cases[] = {
        {"locale/en.xml", "locale/en.xml"},
        {"../textures/X.xml", "textures/X.xml"},
        {"/sounds/click.mp3", "sounds/click.mp3"},
        {"./a/./b", "a/b"},
        {"../../a", "a"},
        {"a/../b", "b"},
        {"//a", "a"},
        {"", nullptr},
        {"/", nullptr},
        {"..", nullptr},
        {"a/../../b", nullptr},
        {"a\\b", nullptr},
        {"C:/x", nullptr},
        {"http://host/x", nullptr},
        {"escape/secret.txt", nullptr},
    };
    support::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto p = Files::resolve(c.path);
        if (c.resolved) {
            ASSERT_TRUE(p);
            EXPECT_EQ(*p, base / c.resolved);
        } else {
            EXPECT_FALSE(p);
            EXPECT_TRUE(log.contains(std::string("[platform] refused path: ") + c.path));
        }
    }
    // The explicit length keeps the embedded zero byte. Cut at that byte the path would be just
    // "a", which is acceptable.
    EXPECT_FALSE(Files::resolve(std::string("a\0b", 3)));
}

TEST(Files, LoadsCompleteOnALaterTurnWithOneCallback) {
    AssetRoot root;
    support::HeadlessRuntime rt;
    std::string text;
    Bytes bytes;
    int errors = 0;
    Files::loadText("locale/en.xml").onComplete([&](std::string t) { text = t; }).onError([&](auto&) {
        ++errors;
    });
    Files::loadBytes("/sounds/click.mp3").onComplete([&](Bytes b) { bytes = b; });
    auto cancelled = Files::loadText("locale/en.xml");
    cancelled.onComplete([&](std::string) { ++errors; });
    // Cancelling before the loop turns must suppress the completion; the handler would otherwise
    // raise the error count checked below.
    cancelled.cancel();
    EXPECT_TRUE(text.empty()) << "never inside the call";
    // No time has to pass for a load without latency, but the loop must take a turn before
    // callbacks run.
    rt.advance(0);
    EXPECT_EQ(text, "<strings/>") << "the byte order mark is stripped";
    EXPECT_EQ(bytes, (Bytes{0, 1, 2}));
    EXPECT_EQ(errors, 0);
}

TEST(Files, EveryFailureCompletesWithItsErrorText) {
    AssetRoot root;
    fs::create_directories(root.dir / "big");
    { std::ofstream(root.dir / "big/huge.bin") << "x"; }
    // One byte over the limit is enough to be refused.
    fs::resize_file(root.dir / "big/huge.bin", Files::kMaxFileBytes + 1);  // sparse
    support::HeadlessRuntime rt;
    support::LogCapture log;
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"locale/missing.xml", "File not found: locale/missing.xml"},
        {"locale", "File not found: locale"},
        {"../../../etc", "File not found: ../../../etc"},  // leading ".." are dropped
        {"a/../../etc/passwd", "Refused path: a/../../etc/passwd"},
        {"big/huge.bin", "Too large: big/huge.bin"},
        {"textures/X.xml", "Decode error: textures/X.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        bool completed = false;
        // An empty optional is how a decoder reports failure. Only the textures/X.xml row gets
        // this far; the others fail before there are bytes to decode.
        Files::load<int>(c.path, [](Bytes&) {
            return std::optional<int>();
        }).onComplete([&](int) {
              completed = true;
          }).onError([&](const std::string& e) { error = e; });
        rt.advance(0);
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(completed);
        EXPECT_TRUE(log.contains(c.error) || log.contains("refused path")) << log.text();
    }
}

TEST(Files, IoLatencyDelaysCompletionOnTheLoopClock) {
    AssetRoot root;
    support::HeadlessRuntime rt;
    // Latency is measured on the virtual clock: 49 ms is still too early and one more reaches the
    // 50 exactly.
    Files::setIoLatency(50);
    bool done = false;
    Files::loadText("textures/X.xml").onComplete([&](std::string) { done = true; });
    rt.advance(49);
    EXPECT_FALSE(done);
    rt.advance(1);
    EXPECT_TRUE(done);
}

TEST(Files, ImagesAreDecodedAtLoad) {
    support::HeadlessRuntime rt;  // the repository's packaged assets
    std::shared_ptr<platform::vector::Bitmap> star;
    Files::loadImage("../textures/particles/star.png").onComplete([&](auto bitmap) { star = bitmap; });
    rt.advance(0);
    ASSERT_TRUE(star);
    EXPECT_GT(star->width(), 0);
    EXPECT_FALSE(star->isPremultiplied());

    // Created after the first load, this changes the asset root for the second one, so the root is
    // looked up anew and not fixed when the runtime starts.
    AssetRoot root;
    std::string error;
    Files::loadImage("textures/X.xml").onError([&](const std::string& e) { error = e; });
    rt.advance(0);
    EXPECT_EQ(error, "Decode error: textures/X.xml");
}
