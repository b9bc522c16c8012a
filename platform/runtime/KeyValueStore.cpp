#include "platform/runtime/KeyValueStore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <system_error>

#include "platform/runtime/AppStorage.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Trace.h"

namespace fs = std::filesystem;

namespace platform::runtime {

namespace {

std::map<std::string, std::shared_ptr<KeyValueStore>>& stores() {
    static std::map<std::string, std::shared_ptr<KeyValueStore>> s;
    return s;
}

void checkSegment(const std::string& s) {
    const bool ok =
        !s.empty() && s.size() <= 64 && s != "." && s != ".." && std::all_of(s.begin(), s.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
        });
    if (!ok) throw std::invalid_argument("Store name");
}

// The folder under <storage>/stores for a store path ("/", "/a/b" or "a/b").
fs::path folderFor(const std::string& storePath) {
    fs::path folder = AppStorage::root() / "stores";
    std::string_view rest = storePath;
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string seg(rest.substr(0, slash));
        checkSegment(seg);
        folder /= seg;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return folder;
}

// Whether j holds containers nested more than `levels` deep; the walk stops
// there, so it never recurses deeper than the limit.
bool deeperThan(const nlohmann::ordered_json& j, int levels) {
    if (!j.is_structured()) return false;
    if (levels == 0) return true;
    for (const auto& child : j)
        if (deeperThan(child, levels - 1)) return true;
    return false;
}

const std::string kTooDeep = "is nested more than " + std::to_string(KeyValueStore::kMaxDepth) + " deep";

// Replaces non-finite numbers by null; returns how many there were.
int nullNonFinite(nlohmann::ordered_json& j) {
    int n = 0;
    if (j.is_number_float() && !std::isfinite(j.get<double>())) {
        j = nullptr;
        return 1;
    }
    if (j.is_structured())
        for (auto& child : j) n += nullNonFinite(child);
    return n;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string name, fs::path file)
    : name_(std::move(name)), file_(std::move(file)) {}

std::shared_ptr<KeyValueStore> KeyValueStore::open(const std::string& name, const std::string& storePath) {
    checkSegment(name);
    const auto file = folderFor(storePath) / (name + ".json");
    auto& slot = stores()[file.string()];
    if (!slot) {
        slot = std::make_shared<KeyValueStore>(name, file);
        slot->read();
    }
    return slot;
}

void KeyValueStore::resetForTests() {
    stores().clear();
}

void KeyValueStore::read() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::string problem;
    const auto size = fs::file_size(file_, ec);
    if (ec) {
        problem = "cannot be read";
    } else if (size > kMaxFileBytes) {
        problem = "is over 16 MiB";
    } else {
        std::ifstream in(file_, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A container at callback depth d is nested d + 1 deep; deeper ones are
        // dropped as they start, so nothing too deep is ever built.
        bool tooDeep = false;
        auto limitDepth = [&tooDeep](int depth, nlohmann::ordered_json::parse_event_t event,
                                     nlohmann::ordered_json&) {
            using Event = nlohmann::ordered_json::parse_event_t;
            if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxDepth)
                tooDeep = true;
            return !tooDeep;
        };
        auto parsed = nlohmann::ordered_json::parse(text, limitDepth, false);
        if (!in.good() && !in.eof())
            problem = "cannot be read";
        else if (tooDeep)
            problem = kTooDeep;
        else if (parsed.is_discarded())
            problem = "is not valid JSON";
        else if (!parsed.is_object())
            problem = "does not hold an object";
        else
            data_ = std::move(parsed);
    }
    if (problem.empty()) return;
    auto aside = file_;
    aside += ".corrupt";
    fs::rename(file_, aside, ec);
    trace("[platform] store \"" + name_ + "\": " + file_.string() + " " + problem + "; moved aside as " +
          aside.filename().string() + (ec ? " (failed: " + ec.message() + ")" : "") + ", starting empty");
}

bool KeyValueStore::flush() {
    auto fail = [this](const std::string& error) {
        trace("[platform] store \"" + name_ + "\" not saved: " + error);
        return false;
    };
    // Checked before the copy, which recurses as deep as the data goes.
    if (deeperThan(data_, kMaxDepth)) return fail(kTooDeep);
    auto copy = data_;
    if (int n = nullNonFinite(copy); n > 0)
        trace("[platform] store \"" + name_ + "\": " + std::to_string(n) +
              " non-finite number(s) written as null");
    std::string text;
    bool faithful = true;
    try {
        text = copy.dump(1, '\t');
    } catch (const nlohmann::ordered_json::type_error&) {
        // A key or string that is not valid UTF-8: everything else is still
        // saved, with U+FFFD for the bad bytes, and the flush reports failure.
        text = copy.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace);
        faithful = false;
        trace("[platform] store \"" + name_ + "\": text that is not valid UTF-8 written with U+FFFD");
    }
    if (text.size() > kMaxFileBytes) return fail("would be over 16 MiB");
    const auto error = AtomicFile::write(file_, text);
    if (error.empty()) return faithful;
    return fail(error);
}

}  // namespace platform::runtime
