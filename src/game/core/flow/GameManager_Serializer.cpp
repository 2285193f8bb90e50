/*
 * Turns an int, a float or a string into framed records and then into Base64 text, and reads such
 * text back. Writing puts the value between a constant header and a constant end; reading decodes
 * the text and lets a Reader match the same constants in the same order. Because both directions
 * share them, changing a constant makes texts that are already stored unreadable. Input that does
 * not match ends in a FormatError, so no half-read value is returned.
 */
#include "game/core/flow/GameManager_Serializer.h"

#include <algorithm>
#include <bit>

namespace {

using Bytes = GameManager_Serializer::Bytes;
using FormatError = GameManager_Serializer::FormatError;
using namespace std::string_view_literals;

// A lone value always has the same records around it, so they are written and matched as they stand.
// Record 0: root object 1, header -1, version 1.0.
constexpr auto kHeader = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"sv;
// Record 6: object 1 is a string.
constexpr auto kStringRecord = "\6\1\0\0\0"sv;
// Record 4: object 1 is of a system class with one primitive member.
constexpr auto kIntRecord = "\4\1\0\0\0\x0CSystem.Int32\1\0\0\0\7m_value\0\x08"sv;
// Differs from the int record in the class name and the last byte; the reader tells the two apart
// by matching the whole record.
constexpr auto kFloatRecord = "\4\1\0\0\0\x0DSystem.Single\1\0\0\0\7m_value\0\x0B"sv;
constexpr auto kMessageEnd = "\x0B"sv;

// A string's length comes seven bits to a byte, the lowest first.
constexpr unsigned kLengthBits = 7;
// 128, the top bit of a byte: set on each byte of a length except the last.
constexpr unsigned kMoreFollows = 1U << kLengthBits;
// Five bytes carry up to 35 bits, which is why lengths are read into 64 bits.
constexpr unsigned kLongestLength = 5;

constexpr auto kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"sv;
constexpr unsigned kDigitBits = 6;
constexpr unsigned kDigitMask = (1U << kDigitBits) - 1;

void Append(Bytes& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Writes the lowest byte first whatever the machine's own order: 258 becomes 2, 1, 0, 0.
void AppendWord(Bytes& bytes, std::uint32_t word) {
    for (unsigned shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

// A length of 300 becomes 172, 2: the low seven bits are 44, plus 128 because more follows, and
// 300 >> 7 leaves 2. A length below 128, zero included, takes one byte.
void AppendLength(Bytes& bytes, std::size_t length) {
    for (; length >= kMoreFollows; length >>= kLengthBits)
        bytes.push_back(static_cast<std::uint8_t>(length | kMoreFollows));
    bytes.push_back(static_cast<std::uint8_t>(length));
}

/// Reads forward; Take() is the only way to the bytes, and it checks what is left.
class Reader {
public:
    // Holds a view and no copy, so the bytes must outlive the reader.
    explicit Reader(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    // The count is compared in 64 bits before it is used, so an oversized stored length throws
    // here and leaves the position unchanged.
    std::span<const std::uint8_t> Take(std::uint64_t count) {
        if (count > rest.size()) throw FormatError("the stored value is cut short");
        const auto taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    /// Moves past `expected` if that is what comes next.
    bool Accept(std::string_view expected) {
        // Matching moves a copy, so a failed match leaves this reader in place and Value() can try
        // the next kind of record.
        Reader ahead = *this;
        if (expected.size() > rest.size()) return false;
        // The letters are compared as unsigned bytes: where char is signed, the header's 0xFF
        // would be -1 and never equal the stored 255.
        if (!std::ranges::equal(ahead.Take(expected.size()), expected, {}, {},
                                [](char letter) { return static_cast<std::uint8_t>(letter); }))
            return false;
        *this = ahead;
        return true;
    }

    std::uint32_t Word() {
        std::uint32_t word = 0;
        for (unsigned shift = 0; shift < 32; shift += 8) word |= std::uint32_t{Take(1)[0]} << shift;
        return word;
    }

    // Undoes AppendLength: for 172, 2 it takes 44 from the first byte and adds 2 << 7, which gives
    // 300. A fifth byte that still announces another one is an error.
    std::uint64_t Length() {
        std::uint64_t length = 0;
        for (unsigned i = 0; i < kLongestLength; ++i) {
            const std::uint64_t byte = Take(1)[0];
            length |= (byte & (kMoreFollows - 1)) << (i * kLengthBits);
            if (byte < kMoreFollows) return length;
        }
        throw FormatError("the stored string's length does not end");
    }

    GameManager_Serializer::Value Value() {
        if (Accept(kIntRecord)) return std::bit_cast<int>(Word());
        if (Accept(kFloatRecord)) return std::bit_cast<float>(Word());
        if (!Accept(kStringRecord)) throw FormatError("the stored value is of no known type");
        // Take() refuses a length beyond the remaining bytes before the string is built, so a
        // damaged length causes no huge allocation.
        const auto letters = Take(Length());
        return std::string(letters.begin(), letters.end());
    }

private:
    std::span<const std::uint8_t> rest;
};

}  // namespace

Bytes GameManager_Serializer::ObjectToByteArraySerialize(const Value& obj) {
    Bytes bytes;
    Append(bytes, kHeader);
    if (const auto* text = std::get_if<std::string>(&obj)) {
        Append(bytes, kStringRecord);
        AppendLength(bytes, text->size());
        Append(bytes, *text);
    } else if (const int* integer = std::get_if<int>(&obj)) {
        Append(bytes, kIntRecord);
        AppendWord(bytes, std::bit_cast<std::uint32_t>(*integer));
    } else {
        Append(bytes, kFloatRecord);
        AppendWord(bytes, std::bit_cast<std::uint32_t>(std::get<float>(obj)));
    }
    Append(bytes, kMessageEnd);
    return bytes;
}

// Collects bytes in `bits` and writes a digit whenever six bits are waiting; `pending` counts
// those not yet written. Bits already written are shifted up and masked off, so their overflow
// does no harm. A final byte of 77 with nothing pending gives 77 >> 2 = 19, 'T', and leaves two
// bits.
std::string GameManager_Serializer::ObjectToStringSerialize(const Value& obj) {
    std::string text;
    unsigned bits = 0;
    unsigned pending = 0;
    for (const std::uint8_t byte : ObjectToByteArraySerialize(obj)) {
        bits = bits << 8U | byte;
        for (pending += 8; pending >= kDigitBits; pending -= kDigitBits)
            text += kBase64Digits[bits >> (pending - kDigitBits) & kDigitMask];
    }
    // The two or four bits left over are filled with zeros to a whole digit: after 77, (77 << 4) &
    // 63 = 16, 'Q', and the padding makes it "TQ==".
    if (pending > 0) text += kBase64Digits[bits << (kDigitBits - pending) & kDigitMask];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

Bytes GameManager_Serializer::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw FormatError("the stored text is not Base64");
    // At most two padding signs come off. One that remains is not among the digits, so the loop
    // below rejects it.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    Bytes bytes;
    unsigned bits = 0;
    unsigned pending = 0;
    for (const char letter : text) {
        const std::size_t digit = kBase64Digits.find(letter);
        if (digit == std::string_view::npos) throw FormatError("the stored text is not Base64");
        bits = bits << kDigitBits | static_cast<unsigned>(digit);
        pending += kDigitBits;
        // "TQ==" gives digits 19 and 16, twelve bits worth 1232; 1232 >> 4 restores 77, and the
        // four filler bits are dropped.
        if (pending >= 8) {
            pending -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> pending));
        }
    }
    return bytes;
}

// Header, record and end must follow one another. The type found here is the stored one;
// Deserialize() compares it with the type the caller asked for.
GameManager_Serializer::Value GameManager_Serializer::ReadValue(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    if (!reader.Accept(kHeader)) throw FormatError("the stored value has no header");
    Value value = reader.Value();
    if (!reader.Accept(kMessageEnd)) throw FormatError("the stored value has no end");
    return value;
}
