#pragma once
// LocaleBundle: the strings of one language, read from a packaged locale
// table, and the resolution of "${key}" tokens in texts.
//
// A table is UTF-8 XML: under the root element (whatever its name), each
// `str` child sets key := value from its `key` and `value` attributes, in
// document order, so a later key overwrites an earlier one; other elements
// are ignored. A value keeps its line breaks (written "&#10;").
//   <strings><str key="game_time" value="Time"/></strings>
//
//   state      load()                       file read and parsed    unreadable, malformed
//   unloaded   loading (empty strings)      -                       -
//   loading    loading again (the earlier   loaded, callback        unloaded, logged, error
//              read is dropped)                                     callback
//   loaded     loading                      -                       -
// unload() returns it to unloaded from any state and drops a read in flight;
// so does destroying it. The file is read on a later loop turn, never inside
// load().
//
// localize: without strings (unloaded) the text comes back unchanged.
// Otherwise every token "${" key "}" whose key has a non-empty value is
// replaced by that value (inserted values are not searched again); a token
// whose value is empty or missing stays as it is, and a missing key of a
// loaded table is logged once per bundle and key.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/gaming/binding/INamedProperties.h"
#include "platform/runtime/LoadHandle.h"

namespace corvath::gaming::locale {

class LocaleBundle : public binding::INamedProperties {
public:
    using Strings = std::unordered_map<std::string, std::string>;
    using LoadCallback = std::function<void(LocaleBundle& bundle)>;
    using ErrorCallback = std::function<void(LocaleBundle& bundle, const std::string& reason)>;

    // The locale code ("en") and the packaged path of its table ("locale/en.xml").
    LocaleBundle(std::string locale, std::string path);
    ~LocaleBundle() override;
    LocaleBundle(const LocaleBundle&) = delete;
    LocaleBundle& operator=(const LocaleBundle&) = delete;

    const std::string& locale() const { return _locale; }
    const std::string& path() const { return path_; }
    bool isLoaded() const { return loaded_; }

    std::string localize(std::string_view text) const;
    // Reads the table; callBack runs with the bundle once it has been parsed,
    // onError (after the logged error) when it could not be read or parsed.
    void load(LoadCallback callBack = {}, ErrorCallback onError = {});
    void unload();

    // "locale": the locale code.
    std::optional<binding::Value> getProperty(std::string_view name) const override;

private:
    void parse(const std::string& text);
    void fail(const std::string& reason);

    std::optional<Strings> strings;
    std::string _locale;
    std::string path_;
    LoadCallback callBack;
    ErrorCallback errorCallBack_;
    std::optional<platform::runtime::LoadHandle<std::string>> reading_;
    bool loaded_ = false;
    mutable std::set<std::string, std::less<>> reportedKeys_;
};

}  // namespace corvath::gaming::locale
