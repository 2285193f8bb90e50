#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Turns one value into a line of text for the store, and back: the Base64 form of its MS-NRBF records.
class GameManager_Serializer {
public:
    using Value = std::variant<int, float, std::string>;
    using Bytes = std::vector<std::uint8_t>;

    /// Thrown for a text that is not Base64, not those records, or a value of another type.
    class FormatError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static std::string ObjectToStringSerialize(const Value& obj);
    static Bytes ObjectToByteArraySerialize(const Value& obj);

    /// `T` is int, float or std::string. An empty text, as a missing key reads, gives `T{}`.
    template <class T>
    static T Deserialize(std::string_view text) {
        return text.empty() ? T{} : Deserialize<T>(std::span<const std::uint8_t>(FromBase64(text)));
    }
    template <class T>
    static T Deserialize(std::span<const std::uint8_t> byteData) {
        Value value = ReadValue(byteData);
        if (!std::holds_alternative<T>(value)) throw FormatError("the stored value is of another type");
        return std::get<T>(std::move(value));
    }

private:
    static Bytes FromBase64(std::string_view text);
    static Value ReadValue(std::span<const std::uint8_t> bytes);
};
