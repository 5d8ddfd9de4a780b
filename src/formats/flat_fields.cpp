/*
 * Walks nested JSON objects in two directions: one lists the dotted path of each leaf, the other
 * follows such a path back to its value and turns it into text. Both take the dot as the mark
 * between levels, so the keys themselves must hold none.
 */
#include "formats/flat_fields.hpp"

#include <cstdint>

namespace quelvandor {
namespace {

void add_names(const Json& object, const std::string& prefix, std::vector<std::string>& names) {
    for (const auto& [key, value] : object.items()) {
        std::string name = prefix.empty() ? key : prefix + "." + key;
        // An empty object counts as a leaf and keeps its name, though flat_text gives an empty
        // text for it.
        if (value.is_object() && !value.empty()) {
            add_names(value, name, names);
        } else {
            names.push_back(std::move(name));
        }
    }
}

}  // namespace

std::vector<std::string> flat_names(const Json& object) {
    std::vector<std::string> names;
    add_names(object, {}, names);
    return names;
}

std::string scalar_text(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get_ref<const std::string&>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    // Most of a day's values: to_string spares dump's serializer, set up anew for each.
    if (value.is_number_integer()) {
        return value.is_number_unsigned() ? std::to_string(value.get<std::uint64_t>())
                                          : std::to_string(value.get<std::int64_t>());
    }
    return value.dump();
}

std::string flat_text(const Json& object, std::string_view name) {
    const Json* value = &object;
    // For "year_bearer.number" the parts are [0, 11) and [12, 18); 18 is the size, so start
    // becomes 19 and the loop ends.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t dot = std::min(name.find('.', start), name.size());
        if (!value->is_object()) return {};
        const auto found = value->find(name.substr(start, dot - start));
        if (found == value->end()) return {};
        value = &*found;
        start = dot + 1;
    }
    return value->is_object() ? std::string() : scalar_text(*value);
}

}  // namespace quelvandor
