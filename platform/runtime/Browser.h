#pragma once
// Opening a web page in the external browser. Only http and https addresses
// are opened; anything else is refused, logged, and gives false. The back end
// installs the opener: the system browser through SDL_OpenURL (no shell) in
// play, a RecordingBrowser in headless runs and tests. Without one installed,
// nothing opens (logged), so a test can never start a real browser.
//   Browser::open("https://example.com/game", "_blank");
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::runtime {

class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;
    virtual bool openUrl(const std::string& url, const std::string& target) = 0;
};

class Browser {
public:
    static bool open(const std::string& url, const std::string& target = "_blank");
    // Whether the address is one open() accepts.
    static bool isAllowedUrl(const std::string& url);
    // Returns the previous opener.
    static std::shared_ptr<BrowserOpener> setOpener(std::shared_ptr<BrowserOpener> opener);
};

// Keeps the (url, target) pairs in order; opens nothing.
class RecordingBrowser : public BrowserOpener {
public:
    bool openUrl(const std::string& url, const std::string& target) override;
    const std::vector<std::pair<std::string, std::string>>& opened() const { return opened_; }
    void clear() { opened_.clear(); }

private:
    std::vector<std::pair<std::string, std::string>> opened_;
};

// The system browser, through SDL_OpenURL.
class SdlBrowser : public BrowserOpener {
public:
    bool openUrl(const std::string& url, const std::string& target) override;
};

}  // namespace platform::runtime
