#pragma once
// A gaming runtime whose packaged files live in a fresh folder, for tests of
// locale tables: write the tables a test needs, register bundles, and settle()
// to let the reads complete (they never complete inside the call).
//   LocaleWorld world;
//   world.write("locale/en.xml", LocaleWorld::table({{"exit", "Quit?"}}));
//   auto en = world.registerBundle("en");
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "framework/gaming/GamingRuntime.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "support/ScopedEnv.h"
#include "support/TestPaths.h"

namespace corvath::gaming::test {

class LocaleWorld {
public:
    using Strings = std::initializer_list<std::pair<std::string, std::string>>;

    // A table with one `str` per pair, in order.
    static std::string table(Strings strings) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<strings>\n";
        for (const auto& [key, value] : strings)
            xml += "    <str key=\"" + key + "\" value=\"" + value + "\"/>\n";
        return xml + "</strings>\n";
    }

    void write(const std::string& path, const std::string& text) {
        const auto file = std::filesystem::path(root_) / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A bundle of the code reading "locale/<code>.xml", registered with the manager.
    std::shared_ptr<locale::LocaleBundle> registerBundle(const std::string& code) {
        auto bundle = std::make_shared<locale::LocaleBundle>(code, "locale/" + code + ".xml");
        manager()->register_(bundle);
        return bundle;
    }
    std::shared_ptr<locale::LocaleManager> manager() { return locale::LocaleManager::getInstance(); }
    // Runs what is pending (completed reads) without moving time.
    void settle() { runtime_.rt().advance(0); }
    GamingRuntime& runtime() { return runtime_; }

private:
    std::string root_ = support::makeTempDir("assets");
    support::ScopedEnv assets_{"PLATFORM_ASSET_ROOT", root_.c_str()};
    GamingRuntime runtime_;
};

}  // namespace corvath::gaming::test
