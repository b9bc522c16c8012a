/*
 * Tests named JSON stores: opening, editing the data in memory, flushing to a file and reading it
 * back. A name and path give one live object, so resetForTests is called whenever a test wants the
 * next open to read the file again. Limits on size and depth apply both to reading and to
 * flushing, so a store does not save what it could not load. Damaged files are set aside on open,
 * while a flush that fails on a limit or a rename leaves the earlier file as it was.
 */
#include "platform/runtime/KeyValueStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/runtime/AtomicFile.h"
#include "support/HeadlessRuntime.h"
#include "support/LogCapture.h"

using namespace platform::runtime;
namespace fs = std::filesystem;

namespace {
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writeFile(const fs::path& p, const std::string& s) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << s;
}
// A store file whose object holds arrays nested to `depth` levels in all.
std::string nestedText(int depth) {
    // The object itself is the first level, so it holds depth - 1 arrays: a depth of 3 gives
    // {"a":[[]]}.
    return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}
// Arrays nested `depth` levels deep, built without recursion.
nlohmann::ordered_json nestedValue(int depth) {
    auto v = nlohmann::ordered_json::array();
    // Starts at 1 because the empty array is already one level; a depth of 3 wraps it twice,
    // giving [[[]]]. Moving v avoids copying the nested value, which would recurse through its
    // levels.
    for (int i = 1; i < depth; ++i) v = nlohmann::ordered_json::array({std::move(v)});
    return v;
}
}  // namespace

TEST(KeyValueStore, OneLiveObjectPerNameThatRoundTripsInKeyOrder) {
    support::HeadlessRuntime rt;
    auto store = KeyValueStore::open("brambletap2013");
    // The path defaults to "/", so both calls name the same store; a different path under the same
    // name is a separate one.
    EXPECT_EQ(store, KeyValueStore::open("brambletap2013", "/"));
    EXPECT_NE(store, KeyValueStore::open("brambletap2013", "/other"));
    EXPECT_EQ(store->size(), 0u);
    auto& d = store->data();
    d["zeta"] = true;
    d["alpha"] = nlohmann::ordered_json::object({{"levelTank", {{"score", 12}}}});
    d["negative"] = -5;
    // Too large for a signed 32-bit integer, so it shows that the number comes back unsigned and
    // intact.
    d["big"] = 4'000'000'000u;
    d["ratio"] = 0.1;
    d["nothing"] = nullptr;
    d["name"] = "Ёлка";
    d["list"] = {1, "two", 3.5};
    ASSERT_TRUE(store->flush());
    const auto written = store->data().dump();

    // Without this reset, open would hand back the live object and the comparison would not
    // involve the file.
    KeyValueStore::resetForTests();
    auto reopened = KeyValueStore::open("brambletap2013");
    EXPECT_NE(reopened, store);
    EXPECT_EQ(reopened->data().dump(), written);
    EXPECT_EQ(reopened->size(), 8u);
    EXPECT_TRUE(reopened->data()["big"].is_number_unsigned());
    EXPECT_TRUE(reopened->data()["negative"].is_number_integer());
    // Keys keep the order of insertion, not of the alphabet: "zeta" was added before "alpha".
    EXPECT_EQ(reopened->data().begin().key(), "zeta");
    EXPECT_EQ(reopened->file(), fs::path(rt.storageDir()) / "stores" / "brambletap2013.json");
    reopened->clear();
    EXPECT_EQ(reopened->size(), 0u);
}

TEST(KeyValueStore, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string content;
        const char* why;
    };
    // The rows cover three kinds of damage: text that does not parse, valid JSON whose top level
    // is not an object, and input one step past a limit. The oversized row is all spaces and is
    // reported for its size, not as invalid JSON.
    const Case cases[] = {
        {"truncated", R"({"sound": true, "rooms": {"roomOne": )", "is not valid JSON"},
        {"not JSON", "hello", "is not valid JSON"},
        {"an array", "[1, 2]", "does not hold an object"},
        {"a number", "42", "does not hold an object"},
        {"oversized", std::string(KeyValueStore::kMaxFileBytes + 1, ' '), "is over 16 MiB"},
        {"nested too deeply", nestedText(KeyValueStore::kMaxDepth + 1), "is nested more than 32 deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::HeadlessRuntime rt;
        support::LogCapture log;
        const auto file = fs::path(rt.storageDir()) / "stores" / "model.json";
        // An earlier .corrupt file is already in the way, so setting the damaged one aside has to
        // replace it.
        writeFile(file.string() + ".corrupt", "older");
        writeFile(file, c.content);
        auto store = KeyValueStore::open("model");
        EXPECT_EQ(store->size(), 0u);
        EXPECT_TRUE(log.contains(c.why)) << log.text();
        EXPECT_TRUE(log.contains("moved aside as model.json.corrupt"));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(fs::file_size(file.string() + ".corrupt"), c.content.size());
        // The store must stay usable after the damage: the next flush creates a new file under the
        // normal name, holding only the new key.
        store->data()["fresh"] = 1;
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(nlohmann::json::parse(readFile(file)), nlohmann::json({{"fresh", 1}}));
    }
}

TEST(KeyValueStore, AFailedFlushKeepsThePreviousFileAndALeftoverTmpIsIgnored) {
    support::HeadlessRuntime rt;
    support::LogCapture log;
    auto store = KeyValueStore::open("model");
    store->data()["level"] = 1;
    ASSERT_TRUE(store->flush());
    const auto file = store->file();
    const auto before = readFile(file);

    store->data()["level"] = 2;
    AtomicFile::failRenamesForTests(true);  // as if the process died between write and rename
    EXPECT_FALSE(store->flush());
    AtomicFile::failRenamesForTests(false);
    EXPECT_EQ(readFile(file), before);
    EXPECT_TRUE(log.contains("store \"model\" not saved"));

    // Drops the live object, whose level is still 2 in memory, so the next open shows what the
    // file holds.
    KeyValueStore::resetForTests();
    auto reopened = KeyValueStore::open("model");
    EXPECT_EQ(reopened->data()["level"], 1) << "the leftover .tmp is not read";
    // The failed flush left its .tmp behind and opening does not remove it. The next successful
    // flush reuses that name and renames it away.
    EXPECT_TRUE(fs::exists(file.string() + ".tmp"));
    reopened->data()["level"] = 3;
    ASSERT_TRUE(reopened->flush());
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST(KeyValueStore, AFileNestedToTheDepthLimitLoadsAndSavesAgain) {
    support::HeadlessRuntime rt;
    const auto file = fs::path(rt.storageDir()) / "stores" / "model.json";
    // The limit is inclusive: exactly kMaxDepth levels are read and can be flushed again, while
    // one more is refused.
    writeFile(file, nestedText(KeyValueStore::kMaxDepth));
    auto store = KeyValueStore::open("model");
    ASSERT_EQ(store->size(), 1u);
    const auto loaded = store->data().dump();
    ASSERT_TRUE(store->flush());
    KeyValueStore::resetForTests();
    EXPECT_EQ(KeyValueStore::open("model")->data().dump(), loaded);
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt"));
}

TEST(KeyValueStore, AFlushTheReaderWouldRefuseFailsAndKeepsThePreviousFile) {
    struct Case {
        const char* name;
        // A function and not a value, so each large or deep value is built only when its own row
        // runs.
        std::function<nlohmann::ordered_json()> value;
        const char* why;
    };
    const Case cases[] = {
        {"one level too deep", [] { return nestedValue(KeyValueStore::kMaxDepth); },
         "is nested more than 32 deep"},
        {"deep enough to overflow a copy", [] { return nestedValue(100'000); },
         "is nested more than 32 deep"},
        {"over 16 MiB", [] { return std::string(KeyValueStore::kMaxFileBytes, 'x'); },
         "would be over 16 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::HeadlessRuntime rt;
        auto store = KeyValueStore::open("model");
        store->data()["level"] = 1;
        ASSERT_TRUE(store->flush());
        const auto before = readFile(store->file());

        support::LogCapture log;
        store->data()["bad"] = c.value();
        EXPECT_FALSE(store->flush());
        EXPECT_TRUE(log.contains(std::string("store \"model\" not saved: ") + c.why)) << log.text();
        EXPECT_EQ(readFile(store->file()), before);
        // A refused flush leaves the data in memory as it was, so removing the offending entry is
        // enough to make the store savable again.
        store->data().erase("bad");
        EXPECT_TRUE(store->flush());
    }
}

TEST(KeyValueStore, NonFiniteNumbersAreWrittenAsNull) {
    support::HeadlessRuntime rt;
    support::LogCapture log;
    auto store = KeyValueStore::open("model");
    store->data()["nan"] = std::nan("");
    // The inner braces form an object, because their one element is a pair that starts with a
    // string. The count of 2 below therefore includes a number below the top level.
    store->data()["deep"] = {{"inf", INFINITY}};
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(log.contains("2 non-finite number(s) written as null"));
    KeyValueStore::resetForTests();
    auto again = KeyValueStore::open("model");
    EXPECT_TRUE(again->data()["nan"].is_null());
    EXPECT_TRUE(again->data()["deep"]["inf"].is_null());
}

TEST(KeyValueStore, TextThatIsNotUtf8FailsTheFlushButTheRestIsSaved) {
    support::HeadlessRuntime rt;
    support::LogCapture log;
    auto store = KeyValueStore::open("model");
    store->data()["score"] = 12;
    // The byte FF cannot occur in UTF-8, and the C3 in the key below opens a two-byte sequence
    // that is not finished. Values and keys are both covered.
    store->data()["name"] = "Bo\xFF";
    store->data()["deep"] = {{"key\xC3", true}};
    // False here does not mean that nothing was written: the file is saved with U+FFFD in place of
    // the bad bytes, and the result reports that the text was altered.
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(log.contains("not valid UTF-8"));
    KeyValueStore::resetForTests();
    auto again = KeyValueStore::open("model");
    EXPECT_EQ(again->data()["score"], 12);
    EXPECT_EQ(again->data()["name"], "Bo\uFFFD");
    EXPECT_EQ(again->data()["deep"]["key\uFFFD"], true);
}

TEST(KeyValueStore, RefusesNamesThatCouldLeaveTheStoreFolder) {
    support::HeadlessRuntime rt;
    // The long name uses only an accepted letter, so it is refused for its length.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "x\ny", "name with space", "ü",
                            "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(KeyValueStore::open(bad), std::invalid_argument);
    }
    // Slashes are allowed in the path, but the segments between them are checked one by one;
    // "/a//b" fails on its empty segment.
    for (const char* badPath : {"/..", "/a/../b", "/a b", "/a//b"}) {
        SCOPED_TRACE(badPath);
        EXPECT_THROW(KeyValueStore::open("ok", badPath), std::invalid_argument);
    }
    EXPECT_NO_THROW(KeyValueStore::open("brambletap2013", "/game/saves"));
}
