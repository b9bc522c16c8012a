#pragma once
// LocaleManager: the one manager of the registered locale bundles, taken from
// the game UI framework's SingletonLocator. It keeps the current bundle as an
// observable value, resolves the tokens of texts with it, and tells its
// listeners (every text field) when it changes, so texts follow a language
// switch by themselves:
//   auto locales = LocaleManager::getInstance();
//   locales->register_(std::make_shared<LocaleBundle>("en", "locale/en.xml"));
//   locales->setLocale("en");                        // current once the table has been read
//   locales->localize("${game_time}: ");             // "Time: "
//
// setLocale(code), with the latest request winning:
//   code of the table current or being read    nothing
//   code of the current table, while another   the other read is dropped; the
//   is being read                              current table stays
//   a registered code                          its table is read (an earlier read
//                                              is dropped); until it arrives the
//                                              current table stays and keeps its
//                                              strings; on arrival it becomes
//                                              current (listeners are told) and
//                                              the previous table is unloaded
//   an unregistered code                       logged; no table is current (texts
//                                              show their tokens)
// A table that cannot be read or parsed is logged by its bundle; the current
// table stays, and asking for that code again retries. Without a current
// table localize returns texts unchanged. Single-threaded; listeners run
// synchronously.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/gaming/binding/BindableObject.h"
#include "framework/gaming/locale/LocaleBundle.h"

namespace corvath::gaming::locale {

using binding::ListenerId;
using binding::ScopedListener;

class LocaleManager : public std::enable_shared_from_this<LocaleManager> {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.gaming.locale::LocaleManager";

    LocaleManager();
    LocaleManager(const LocaleManager&) = delete;
    LocaleManager& operator=(const LocaleManager&) = delete;

    static std::shared_ptr<LocaleManager> getInstance();

    // Stores the bundle under its locale code, replacing one of the same code
    // (`register` is a C++ keyword).
    void register_(std::shared_ptr<LocaleBundle> bundle);
    void setLocale(const std::string& locale);
    std::string localize(std::string_view text) const;

    // The listener hears a BindingEvent whose value is the new current bundle
    // (or null) whenever it changes, and at once while a bundle is current.
    [[nodiscard]] ListenerId bind(binding::IBinding::Listener listener);
    void unbind(ListenerId id);
    [[nodiscard]] ScopedListener scoped(ListenerId id) const { return _currentBundle->scoped(id); }

    // The current bundle, or null.
    std::shared_ptr<LocaleBundle> currentBundle() const { return _currentBundle->valueAs<LocaleBundle>(); }
    // The bundle whose table is being read, or null.
    const std::shared_ptr<LocaleBundle>& loadingBundle() const { return loading_; }

private:
    void loaded(LocaleBundle& bundle);
    void failed(LocaleBundle& bundle);
    void dropLoading();

    std::map<std::string, std::shared_ptr<LocaleBundle>, std::less<>> bundles;
    std::shared_ptr<binding::BindableObject> _currentBundle;
    std::shared_ptr<LocaleBundle> loading_;
};

}  // namespace corvath::gaming::locale
