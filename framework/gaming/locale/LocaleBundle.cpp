/*
 * Fills a key-to-string table from a file read that finishes later, and substitutes tokens in
 * texts with it. load() starts the read, which ends in parse() or fail(); both drop the read
 * handle first, then set the table and loaded_, and run the stored callback last. An absent table
 * means unloaded, an empty one with loaded_ false means a read is under way.
 */
#include "framework/gaming/locale/LocaleBundle.h"

#include <utility>

#include "framework/core/utils/Log.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Xml.h"

namespace corvath::gaming::locale {

using emberlith::core::utils::Log;

namespace {

constexpr std::string_view TOKEN_OPEN = "${";
constexpr char TOKEN_CLOSE = '}';

}  // namespace

LocaleBundle::LocaleBundle(std::string locale, std::string path)
    : _locale(std::move(locale)), path_(std::move(path)) {}

LocaleBundle::~LocaleBundle() {
    if (reading_) reading_->cancel();
}

std::string LocaleBundle::localize(std::string_view text) const {
    if (!strings) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (true) {
        const size_t open = text.find(TOKEN_OPEN, pos);
        const size_t close = open == std::string_view::npos ? open : text.find(TOKEN_CLOSE, open + 2);
        // A "${" without a closing brace ends the scan and the tail is kept as it is. For
        // "${game_time}: " open is 0 and close 11, so the key is the 9 characters from index 2 and
        // the scan goes on at 12.
        if (close == std::string_view::npos) break;
        out.append(text, pos, open - pos);
        const std::string_view key = text.substr(open + 2, close - open - 2);
        const auto found = strings->find(std::string(key));
        if (found != strings->end() && !found->second.empty()) {
            out += found->second;
        } else {
            out.append(text, open, close + 1 - open);
            // loaded_ is tested first, so a miss during a read is neither logged nor remembered.
            // emplace() reports true only for a new key, and the set outlives reloads.
            if (found == strings->end() && loaded_ && reportedKeys_.emplace(key).second)
                Log::error("Locale {0} has no string for the key {1}", _locale, key);
        }
        pos = close + 1;
    }
    out.append(text, pos);
    return out;
}

void LocaleBundle::load(LoadCallback onLoaded, ErrorCallback onError) {
    if (reading_) reading_->cancel();
    callBack = std::move(onLoaded);
    errorCallBack_ = std::move(onError);
    strings = Strings{};
    loaded_ = false;
    // The handle is cancelled when the bundle goes, so the callbacks may use it.
    reading_ = platform::runtime::Files::loadText(path_);
    reading_->onComplete([this](std::string text) { parse(text); }).onError([this](const std::string& error) {
        fail("it could not be read (" + error + ")");
    });
}

void LocaleBundle::parse(const std::string& text) {
    reading_.reset();
    const auto xml = platform::runtime::parseXml(text);
    if (!xml) return fail("it is not well-formed XML (" + xml.error + ")");
    Strings read;
    for (const auto& str : xml.root().children("str"))
        read[str.attribute("key").value()] = str.attribute("value").value();
    strings = std::move(read);
    loaded_ = true;
    // Called through a copy, because the callback may call load() again, which replaces the member
    // while it runs.
    if (auto done = callBack) done(*this);
}

void LocaleBundle::fail(const std::string& reason) {
    reading_.reset();
    strings.reset();
    loaded_ = false;
    Log::error("Locale table {0} of locale {1} is not used: {2}", path_, _locale, reason);
    if (auto failed = errorCallBack_) failed(*this, reason);
}

void LocaleBundle::unload() {
    if (reading_) reading_->cancel();
    reading_.reset();
    strings.reset();
    loaded_ = false;
}

std::optional<binding::Value> LocaleBundle::getProperty(std::string_view name) const {
    if (name == "locale") return binding::Value(_locale);
    return INamedProperties::getProperty(name);
}

}  // namespace corvath::gaming::locale
