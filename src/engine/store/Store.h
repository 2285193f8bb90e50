#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The preferences store: ints, floats and strings by key. A key holds one value; reading a missing key, or
/// one of another type, gives the fallback. The game never flushes: the world commits at the end of each
/// frame that changed something, so a save made within one frame is on disk whole or not at all.
class Store {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// With an empty path nothing is kept. An unreadable file is set aside and the last good copy is used.
    /// Throws if the path leads to something that is no file.
    explicit Store(std::filesystem::path file = {});

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool has(std::string_view key) const { return values_.contains(key); }
    const Values& values() const { return values_; }

    void setInt(std::string_view key, int value) { set(key, value); }
    /// The file cannot hold an infinity or a NaN; they are stored as 0.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void remove(std::string_view key);
    void removeWithPrefix(std::string_view prefix);

    /// Writes the file if anything changed. A failure leaves the old file whole, is logged once, and is
    /// tried again by later calls.
    void commit();

private:
    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void load();

    std::filesystem::path file_;
    Values values_;
    bool changed_ = false;
    bool failing_ = false;
    int commitsToSkip_ = 0;  ///< spaces out the retries
};

}  // namespace engine
