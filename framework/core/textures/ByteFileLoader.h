#pragma once
// ByteFileLoader: the part the compressed and skeletal loaders share: the
// raw bytes of one packaged file. A read error logs the subclass's error text
// with the reason as "{0}" and the load completes without data.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/textures/FileLoad.h"
#include "framework/core/textures/ITextureLoader.h"

namespace emberlith::core::textures {

class ByteFileLoader : public ITextureLoader {
public:
    TextureKey id() const override { return id_; }
    // The file's bytes; empty before the load, after a failed one and after unload().
    const std::vector<uint8_t>& data() const { return data_; }
    bool hasData() const { return loaded_; }
    const std::string& path() const { return path_; }

    // The target is ignored.
    std::shared_ptr<async::Future> load(const LoadTarget& target = {}) override;
    void unload() override;

protected:
    ByteFileLoader(std::string id, std::string path, std::string errorText);

private:
    FileLoad<std::vector<uint8_t>> fileLoader_;  // with the load's completer
    std::string id_;
    std::string path_;
    std::string errorText_;
    std::vector<uint8_t> data_;
    bool loaded_ = false;
};

}  // namespace emberlith::core::textures
