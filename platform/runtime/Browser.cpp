/*
 * Checks a web address and hands it to the one opener installed for the process. Browser::open
 * tests the address before it looks for an opener, and returns false when either is lacking. Of
 * the two openers here, one records each request and reports success, the other passes the address
 * to SDL and ignores the target.
 */
#include "platform/runtime/Browser.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/runtime/Trace.h"

namespace platform::runtime {

namespace {
std::shared_ptr<BrowserOpener>& installed() {
    static std::shared_ptr<BrowserOpener> opener;
    return opener;
}

// The prefix must be given in lower case, since only the characters of s are lowered.
bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char p, char c) { return std::tolower(static_cast<unsigned char>(c)) == p; });
}
}  // namespace

bool Browser::isAllowedUrl(const std::string& url) {
    const bool scheme = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F || c == ' ';
    });
    const auto hostStart = url.find("//") + 2;
    return scheme && clean && url.size() > hostStart && url[hostStart] != '/';
}

bool Browser::open(const std::string& url, const std::string& target) {
    if (!isAllowedUrl(url)) {
        trace("[platform] refused to open a non-web address: " + url);
        return false;
    }
    // The copied pointer keeps the opener alive through the call even if it is replaced meanwhile.
    auto opener = installed();
    if (!opener) {
        trace("[platform] no browser available to open " + url);
        return false;
    }
    return opener->openUrl(url, target);
}

std::shared_ptr<BrowserOpener> Browser::setOpener(std::shared_ptr<BrowserOpener> opener) {
    // Gives back the previous opener, so a caller can reinstall it later.
    return std::exchange(installed(), std::move(opener));
}

bool RecordingBrowser::openUrl(const std::string& url, const std::string& target) {
    opened_.emplace_back(url, target);
    return true;
}

bool SdlBrowser::openUrl(const std::string& url, const std::string&) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        trace(std::string("[platform] could not open ") + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform::runtime
