/*
 * Reads one file into memory and keeps its bytes until unload() or the next load(); what is made
 * from them is left to the subclass's build().
 */
#include "framework/core/textures/ByteFileLoader.h"

#include "framework/core/utils/Log.h"
#include "platform/runtime/Files.h"

namespace emberlith::core::textures {

ByteFileLoader::ByteFileLoader(std::string id, std::string path, std::string errorText)
    : id_(std::move(id)), path_(std::move(path)), errorText_(std::move(errorText)) {}

std::shared_ptr<async::Future> ByteFileLoader::load(const LoadTarget&) {
    unload();
    return fileLoader_.start(
        platform::runtime::Files::loadBytes(path_),
        [this](std::vector<uint8_t> bytes) {
            data_ = std::move(bytes);
            // Kept apart from the bytes, so that a file of zero length still counts as loaded.
            loaded_ = true;
            fileLoader_.finish();
        },
        [this](const std::string& error) {
            utils::Log::error(errorText_, error);
            fileLoader_.finish();
        });
}

void ByteFileLoader::unload() {
    fileLoader_.cancel();
    data_.clear();
    // clear() alone keeps the capacity; this asks for the memory back.
    data_.shrink_to_fit();
    loaded_ = false;
}

}  // namespace emberlith::core::textures
