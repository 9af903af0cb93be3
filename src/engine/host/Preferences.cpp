/*
 * Keeps the preferences in memory as a map of typed values and stores them as one JSON object.
 * Load fills the map when the Store is constructed; getters and setters then touch only memory,
 * and Flush writes the whole map if something has changed. Without a data folder the values last
 * only as long as the Store.
 */
#include "engine/host/Preferences.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/host/App.h"
#include "engine/host/Files.h"

namespace Engine::Preferences {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::filesystem::path File() {
    return App::dataFolder() / "preferences.json";
}

// Throws if the text is no JSON, its root is no object, or a value is of another kind, such as an
// array. One bad entry thus makes Load reject the whole file.
Values Parse(const std::string& text) {
    const Json document = Json::parse(text);
    Values values;
    for (const auto& [key, value] : document.get_ref<const Json::object_t&>()) {
        // JSON has no infinity or NaN: such a float was written as null, and is forgotten.
        if (value.is_null()) continue;
        if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values[key] = value.get<float>();
        } else {
            values[key] = value.get<std::string>();
        }
    }
    return values;
}

std::string Format(const Values& values) {
    Json document = Json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw an exception that
    // Flush does not catch.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

Values Load() {
    if (!App::hasDataFolder()) return {};
    try {
        const auto text = Files::Read(File());
        return text ? Parse(*text) : Values{};
    } catch (const std::exception& error) {
        Log::Error("The preferences in {} are damaged, using the defaults: {}", File().string(),
                   error.what());
    }
    try {
        // Flush writes to this same path, so the damaged file is moved out of its way first.
        Files::SetAside(File());
    } catch (const std::system_error& error) {
        Log::Error("Cannot set the preferences aside: {}", error.what());
    }
    return {};
}

struct Store {
    Values values = Load();
    bool changed = false;
};

Store& State() {
    return Service<Store>();
}

// The type must match exactly: after SetInt("a", 3), GetFloat("a") returns its fallback. Numbers
// keep their type on disk, as the float 2 is written as 2.0.
template <class T>
T Get(std::string_view key, T fallback) {
    const auto& values = State().values;
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    State().values.insert_or_assign(std::string(key), std::move(value));
    State().changed = true;
}

}  // namespace

bool Has(std::string_view key) {
    return State().values.contains(key);
}

void Remove(std::string_view key) {
    // Removing an absent key causes no write, and an earlier unsaved change stays marked.
    State().changed |= State().values.erase(std::string(key)) > 0;
}

void Clear() {
    State().values.clear();
    State().changed = true;
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}
float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}
std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Flush() {
    if (!State().changed || !App::hasDataFolder()) return;
    try {
        Files::WriteAtomically(File(), Format(State().values));
        // Reached only when the write has not thrown, so a failed one stays marked for the next
        // Flush.
        State().changed = false;
    } catch (const std::system_error& error) {
        Log::Error("The preferences are not saved: {}", error.what());
    }
}

}  // namespace Engine::Preferences
