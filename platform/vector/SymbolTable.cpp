/*
 * Indexes one list of symbol descriptors by short and by qualified name. The map keys are views of
 * the descriptors' own text, and both spellings of a qualified name are answered from the index
 * keyed by the "::" form.
 */
#include "platform/vector/SymbolTable.h"

#include <stdexcept>
#include <string>

namespace platform::vector {

SymbolTable::SymbolTable(std::span<const SymbolClass> symbols) : symbols_(symbols.begin(), symbols.end()) {
    for (SymbolClass symbol : symbols_) {
        // emplace() keeps an existing entry and reports false, which is how a repeated name is
        // noticed.
        if (!byShort_.emplace(symbol->shortName, symbol).second ||
            !byQualified_.emplace(symbol->qualifiedName, symbol).second) {
            throw std::logic_error("Duplicate symbol name");
        }
    }
}

SymbolClass SymbolTable::byShortName(std::string_view shortName) const {
    auto it = byShort_.find(shortName);
    return it == byShort_.end() ? nullptr : it->second;
}

SymbolClass SymbolTable::byQualifiedName(std::string_view qualifiedName) const {
    if (qualifiedName.find("::") == std::string_view::npos) {
        // Dotted form: the last dot separates the class from its package.
        size_t dot = qualifiedName.rfind('.');
        if (dot == std::string_view::npos) return nullptr;
        std::string colons{qualifiedName.substr(0, dot)};
        colons += "::";
        colons += qualifiedName.substr(dot + 1);
        // "a.b.Close" arrives here as "a.b::Close"; it now contains "::", so the recursion stops
        // after one step.
        return byQualifiedName(colons);
    }
    auto it = byQualified_.find(qualifiedName);
    return it == byQualified_.end() ? nullptr : it->second;
}

}  // namespace platform::vector
