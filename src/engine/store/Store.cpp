/*
 * Loads typed preferences from a JSON file into a map and writes the whole map back when it has
 * changed. Setters touch only memory and raise changed_; commit() prints the values and swaps the
 * new text in through a temporary file. Each swap keeps the former file under a second name where
 * the file system allows it, and load() falls back to that copy when the main file cannot be read
 * as a store. Clearing file_ turns saving off while reads and writes in memory go on.
 */
#include "engine/store/Store.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/scene/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// In the order of Store::Value's alternatives.
constexpr std::array<const char*, 3> kSections{"int", "float", "string"};
// With a change pending, a failed save makes the next 30 commits return at once and the 31st try
// again.
constexpr int kCommitsBetweenRetries = 30;

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

fs::path lastGoodCopy(const fs::path& file) {
    return withSuffix(file, ".previous");
}

template <class T>
bool fits(const Json& number) {
    // Compared as doubles, so a number too large for T is refused before get<T>() converts it. The
    // limits are taken as symmetric, which leaves out the lowest int, -2147483648; readValue()
    // admits that one itself.
    return std::abs(number.get<double>()) <= std::numeric_limits<T>::max();
}

std::optional<Store::Value> readValue(std::string_view section, const Json& value) {
    if (section == "int" && value.is_number_integer() &&
        (fits<int>(value) || value == std::numeric_limits<int>::min()))
        return value.get<int>();
    if (section == "float" && value.is_number() && fits<float>(value)) return value.get<float>();
    if (section == "string" && value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

/// Nothing if the file is no store. One bad value costs only its own key.
std::optional<Store::Values> readStore(const fs::path& file) {
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    // With exceptions off, malformed text yields a discarded value, which is no object and so
    // fails the next test.
    const Json document = Json::parse(std::ifstream(file), nullptr, false);
    if (!document.is_object()) return std::nullopt;

    Store::Values values;
    for (const auto& [section, entries] : document.items()) {
        if (!entries.is_object() || std::ranges::find(kSections, section) == kSections.end())
            return std::nullopt;
        for (const auto& [key, written] : entries.items()) {
            if (const auto value = readValue(section, written)) {
                // A key with valid values in two sections keeps the one visited last; the library
                // sorts object names, so string wins over int and int over float.
                values[key] = *value;
            } else {
                log::warning(file.string(), ": \"", key, "\" is no ", section, " and is ignored");
            }
        }
    }
    return values;
}

/// The double with the float's shortest digits, so that 0.1 is not written as 0.10000000149011612.
double withOwnDigits(float value) {
    std::array<char, 32> digits{};
    double widened = 0.0;
    std::from_chars(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr, widened);
    // 0.1f prints as 0.1 and is stored as that double. The largest float prints as 3.4028235e+38,
    // which as a double lies just above the float range, so fits() sends it back to plain
    // widening.
    return fits<float>(widened) && static_cast<float>(widened) == value ? widened : value;
}

std::string printStore(const Store::Values& values) {
    Json document;
    for (const char* section : kSections) document[section] = Json::object();
    for (const auto& [key, value] : values) {
        const auto* number = std::get_if<float>(&value);
        document[kSections.at(value.index())][key] =
            number ? Json(withOwnDigits(*number))
                   : std::visit([](const auto& held) { return Json(held); }, value);
    }
    // Text that is not valid UTF-8 would make dump() throw; replacing the bad bytes lets the rest
    // be saved.
    return document.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

/// An open file descriptor whose failures are exceptions.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        check(descriptor_ >= 0);
    }
    ~Descriptor() { ::close(descriptor_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t written = ::write(descriptor_, text.data(), text.size());
            check(written >= 0 || errno == EINTR);
            if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    void sync() const { check(::fsync(descriptor_) == 0); }

private:
    // Reads errno, so it must directly follow the system call it judges.
    static void check(bool succeeded) {
        if (!succeeded) throw std::system_error(errno, std::generic_category());
    }

    int descriptor_;
};

/// At every moment the name leads to the whole old text or the whole new one. A failure leaves nothing of
/// the new one behind.
void replaceFile(const fs::path& file, std::string_view text) {
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    const fs::path temporary = withSuffix(file, ".new");
    try {
        const Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        output.write(text);
        // The data must reach the disk before the rename, or a crash could leave the name on an
        // incomplete file.
        output.sync();
        // The spare copy is a courtesy; a file system without links must not stop the save.
        std::error_code ignored;
        if (fs::exists(file, ignored)) {
            // The link gives the old text a second name, so the rename below replaces only the
            // first. A link cannot overwrite, hence the removal.
            fs::remove(lastGoodCopy(file), ignored);
            fs::create_hard_link(file, lastGoodCopy(file), ignored);
        }
        fs::rename(temporary, file);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // The rename is a change to the folder, which needs its own sync to survive a power cut.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
}

}  // namespace

Store::Store(fs::path file) : file_(std::move(file)) {
    std::error_code ignored;
    if (file_.empty() || !fs::exists(file_, ignored)) return;
    // A folder or a device that was named by mistake must be neither set aside nor replaced.
    if (!fs::is_regular_file(file_, ignored))
        throw std::runtime_error(concat("the store ", file_.string(), " is not a file"));
    load();
}

void Store::load() {
    if (auto values = readStore(file_)) {
        values_ = std::move(*values);
        return;
    }

    std::error_code failure;
    fs::path aside = withSuffix(file_, ".unreadable");
    // Tries .unreadable, then .unreadable2 and so on, so files set aside earlier are kept.
    for (int number = 2; fs::exists(aside, failure); ++number)
        aside = withSuffix(file_, concat(".unreadable", number));
    fs::rename(file_, aside, failure);

    auto lastGood = readStore(lastGoodCopy(file_));
    const char* outcome = lastGood ? "going on with the last good copy" : "starting empty";
    if (lastGood) values_ = std::move(*lastGood);
    if (failure) {
        log::error(file_.string(), " is unreadable and cannot be set aside (", failure.message(), "); ",
                   outcome, ", and nothing will be saved");
        // Without a path commit() does nothing, which keeps the unreadable file from being
        // overwritten.
        file_.clear();
        return;
    }
    log::warning(file_.string(), " is unreadable and was set aside as ", aside.string(), "; ", outcome);
    // Recovered values are written back at once. The main name is free by now, so replaceFile()
    // leaves the last good copy alone.
    changed_ = !values_.empty();
    commit();
}

template <class T>
const T* Store::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Store::getInt(std::string_view key, int fallback) const {
    const auto* value = find<int>(key);
    return value ? *value : fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
    const auto* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Store::setFloat(std::string_view key, float value) {
    set(key, std::isfinite(value) ? value : 0.0f);
}

void Store::set(std::string_view key, Value value) {
    const auto existing = values_.find(key);
    // An equal value causes no write. Variants of different types are unequal, so int 1 over float
    // 1 counts as a change.
    if (existing != values_.end() && existing->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Store::remove(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Store::removeWithPrefix(std::string_view prefix) {
    changed_ |=
        std::erase_if(values_, [prefix](const auto& entry) { return entry.first.starts_with(prefix); }) > 0;
}

void Store::commit() {
    if (!changed_ || file_.empty()) return;
    if (commitsToSkip_ > 0) {
        --commitsToSkip_;
        return;
    }
    try {
        replaceFile(file_, printStore(values_));
        // Reached only after a successful save; an exception leaves the change pending for a
        // retry.
        changed_ = false;
        if (std::exchange(failing_, false)) log::info(file_.string(), " is being saved again");
    } catch (const std::system_error& failure) {
        commitsToSkip_ = kCommitsBetweenRetries;
        if (!std::exchange(failing_, true))
            log::error("cannot save ", file_.string(), ": ", failure.code().message());
    }
}

}  // namespace engine
