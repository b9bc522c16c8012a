/*
 * Tries Browser::open on accepted and refused addresses, using the headless runtime's recording
 * opener to see what got through, and then again with no opener installed.
 */
#include "platform/runtime/Browser.h"

#include <gtest/gtest.h>

#include "support/HeadlessRuntime.h"
#include "support/LogCapture.h"

using namespace platform::runtime;

TEST(Browser, OpensOnlyWebAddressesAndHeadlessRecordsThem) {
    support::HeadlessRuntime rt;
    support::LogCapture log;
    struct Case {
        const char* url;
        bool opened;
    };
    for (auto c : {Case{"https://example.com/app", true}, Case{"HTTP://example.com", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"https://example.com/a b", false}, Case{"https://", false}, Case{"http:///x", false},
                   Case{"ftp://example.com", false}, Case{"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Browser::open(c.url), c.opened);
    }
    // An explicit target replaces the default: the two accepted table rows were opened without one
    // and are recorded as "_blank".
    EXPECT_TRUE(Browser::open("https://example.com/social", "_self"));
    using P = std::pair<std::string, std::string>;
    // The record holds accepted addresses only, in call order and with their spelling kept, so
    // "HTTP" stays in capitals.
    EXPECT_EQ(rt.browser().opened(), (std::vector<P>{{"https://example.com/app", "_blank"},
                                                     {"HTTP://example.com", "_blank"},
                                                     {"https://example.com/social", "_self"}}));
    EXPECT_TRUE(log.contains("refused to open a non-web address: file:///etc/passwd"));
}

TEST(Browser, NothingOpensWithoutAnInstalledOpener) {
    support::LogCapture log;
    // No HeadlessRuntime exists here, so even an acceptable address returns false and the reason
    // goes to the log.
    EXPECT_FALSE(Browser::open("https://example.com"));
    EXPECT_TRUE(log.contains("no browser available"));
}
