#pragma once
// A fixed set of artwork symbols with lookups by short name ("CloseUpButton")
// and by qualified name, in the "::" form ("textures.buttons::CloseUpButton")
// or the dotted form ("textures.buttons.CloseUpButton"). The table keeps
// pointers only: the descriptors must outlive it (they are generated
// constants). Two symbols with one short or qualified name are a programming
// error and throw std::logic_error("Duplicate symbol name") at construction.
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/vector/SymbolInfo.h"

namespace platform::vector {

class SymbolTable {
public:
    explicit SymbolTable(std::span<const SymbolClass> symbols);

    // In the order given at construction.
    std::span<const SymbolClass> all() const { return symbols_; }
    size_t size() const { return symbols_.size(); }

    // Null when no symbol has the name.
    SymbolClass byShortName(std::string_view shortName) const;
    SymbolClass byQualifiedName(std::string_view qualifiedName) const;

private:
    std::vector<SymbolClass> symbols_;
    std::unordered_map<std::string_view, SymbolClass> byShort_;
    std::unordered_map<std::string_view, SymbolClass> byQualified_;
};

}  // namespace platform::vector
