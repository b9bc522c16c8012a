/*
 * Reads one parsed JSON object through readStored as various types, checking both the value
 * returned and whether an error was logged. Absent and null entries fall back quietly; a value
 * that does not fit the requested type falls back with an error.
 */
#include "framework/gaming/model/StoredValue.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace corvath::gaming::model {
namespace {

TEST(StoredValue, ValuesOfTheRightTypeAreReadAndOthersFallBackWithAnError) {
    const auto data = StoreData::parse(R"({"flag": true, "count": 12, "negative": -2, "whole": 40.0,
        "half": 2.5, "name": "ru", "nothing": null, "huge": 5000000000, "list": [1]})");
    struct Case {
        const char* name;
        bool matches;
        bool logged;
    };
    support::LogCapture log;
    // The reads happen while this array is being initialised, so the log capture has to exist
    // before it.
    const Case cases[] = {
        {"bool", readStored(data, "flag", false) == true, false},
        {"missing key", readStored(data, "absent", 7) == 7, false},
        {"null", readStored<std::string>(data, "nothing", "en") == "en", false},
        {"unsigned", readStored<std::uint32_t>(data, "count", 0) == 12, false},
        {"negative for unsigned", readStored<std::uint32_t>(data, "negative", 3) == 3, true},
        {"whole float for integer", readStored<int>(data, "whole", 0) == 40, false},
        {"fraction for integer", readStored<int>(data, "half", 1) == 1, true},
        {"out of range", readStored<std::uint32_t>(data, "huge", 4) == 4, true},
        {"any number for real", readStored(data, "count", 0.5) == 12.0, false},
        {"text", readStored<std::string>(data, "name", "") == "ru", false},
        {"number for bool", readStored(data, "count", false) == false, true},
        {"list for text", readStored<std::string>(data, "list", "x") == "x", true},
    };
    size_t errors = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.matches);
        // A true flag adds 1, so the five mismatching cases give 5. Comparing exact totals also
        // catches an error logged by a case that should be quiet.
        errors += c.logged;
    }
    EXPECT_EQ(log.count("is of the wrong type"), errors);
    // 5000000000 is above the 32-bit unsigned maximum of 4294967295.
    EXPECT_TRUE(log.contains("Stored value huge is of the wrong type (number)"));
    EXPECT_EQ(readStored(StoreData::array(), "flag", true), true);
}

}  // namespace
}  // namespace corvath::gaming::model
