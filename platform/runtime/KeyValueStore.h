#pragma once
// Persistent local key/value stores, one JSON object per store. open(name,
// storePath) returns the same object for the same (name, path) for the whole
// process; the first open reads <storage>/stores/<path>/<name>.json (path "/"
// is the folder itself), and a missing file gives an empty store. data() is the
// live object, which keeps key order. flush() writes it synchronously and
// atomically (AtomicFile) and returns false (logged) on failure, leaving the
// previous file intact.
// Bad input: a file that cannot be parsed, whose top level is not an object,
// that is over 16 MiB or nested more than kMaxDepth deep (the top-level object
// counts as one) is logged and moved aside as <name>.json.corrupt (replacing
// an older one); the store starts empty and the next flush writes a good file.
// A flush never writes what the reader would refuse: data nested deeper than
// kMaxDepth, or whose text would be over 16 MiB, is not saved (logged, false).
// A leftover <name>.json.tmp is ignored. Non-finite numbers are written as
// null (logged). A key or string that is not valid UTF-8 is written with
// U+FFFD in place of its bad bytes (logged) and that flush returns false,
// since the file no longer holds exactly what was stored; flush never throws.
// Name and path segments must match [A-Za-z0-9_.-]{1,64} and not be "." or
// "..", else std::invalid_argument("Store name") is thrown.
//   auto store = KeyValueStore::open("brambletap2013");
//   store->data()["sound"] = true;
//   store->flush();
#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace platform::runtime {

class KeyValueStore {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
    // Stored values are shallow; a bound keeps copies and writes off the stack's edge.
    static constexpr int kMaxDepth = 32;

    static std::shared_ptr<KeyValueStore> open(const std::string& name, const std::string& storePath = "/");
    // Drops the process's stores, so the next open reads the file again.
    static void resetForTests();

    nlohmann::ordered_json& data() { return data_; }
    const nlohmann::ordered_json& data() const { return data_; }
    // The number of top-level keys.
    std::size_t size() const { return data_.size(); }
    bool flush();
    void clear() { data_ = nlohmann::ordered_json::object(); }

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }

    KeyValueStore(std::string name, std::filesystem::path file);

private:
    void read();

    std::string name_;
    std::filesystem::path file_;
    nlohmann::ordered_json data_ = nlohmann::ordered_json::object();
};

}  // namespace platform::runtime
