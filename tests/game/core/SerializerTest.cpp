/*
 * Pins down the serializer's byte format and checks that damaged input is refused in one defined
 * way. Expected bytes are written as hex text and turned into bytes for comparison, so that a
 * change in the format is noticed even if writing and reading still agree with each other. The
 * last test feeds randomly damaged data through both the byte and the text form.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "game/core/flow/GameManager_Serializer.h"

namespace {

using Serializer = GameManager_Serializer;
using Bytes = Serializer::Bytes;

// Reads two digits and skips one separator at a time, so the bytes must be exactly one character
// apart. A space at the end does no harm.
Bytes fromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 3)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// The closing space lets further bytes be appended directly.
const std::string kHeader = "00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 ";

TEST(Serializer, WritesTheStoredFormatByteForByte) {
    const std::string member = "01 00 00 00 07 6D 5F 76 61 6C 75 65 ";
    EXPECT_EQ(Serializer::ObjectToByteArraySerialize(30),
              fromHex(kHeader + "04 01 00 00 00 0C 53 79 73 74 65 6D 2E 49 6E 74 33 32 " + member +
                      "00 08 1E 00 00 00 0B"));
    EXPECT_EQ(Serializer::ObjectToByteArraySerialize(100.0f),
              fromHex(kHeader + "04 01 00 00 00 0D 53 79 73 74 65 6D 2E 53 69 6E 67 6C 65 " + member +
                      "00 0B 00 00 C8 42 0B"));
    EXPECT_EQ(Serializer::ObjectToByteArraySerialize("Bottle"),
              fromHex(kHeader + "06 01 00 00 00 06 42 6F 74 74 6C 65 0B"));

    EXPECT_EQ(Serializer::ObjectToStringSerialize("Bottle"), "AAEAAAD/////AQAAAAAAAAAGAQAAAAZCb3R0bGUL");
    // This one takes 25 bytes, one more than a multiple of three, hence the two padding signs;
    // "Bottle" takes 30 and needs none.
    EXPECT_EQ(Serializer::ObjectToStringSerialize("M"), "AAEAAAD/////AQAAAAAAAAAGAQAAAAFNCw==");

    // 128 is the first length that doesn't fit into seven bits, so it takes two bytes, 80 01. They
    // follow 17 header bytes and 5 more, at offset 22, and the first letter comes next.
    const Bytes longText = Serializer::ObjectToByteArraySerialize(std::string(128, 'a'));
    EXPECT_EQ(Bytes(longText.begin() + 22, longText.begin() + 25), fromHex("80 01 61"));
}

TEST(Serializer, ReadsBackWhatItWrote) {
    const auto check = []<class T>(const T& value) {
        EXPECT_EQ(Serializer::Deserialize<T>(Serializer::ObjectToStringSerialize(value)), value);
    };
    for (const int value : {0, -1, std::numeric_limits<int>::min()}) check(value);
    for (const float value : {-0.1f, 99.5f}) check(value);
    // The long text needs a length of three bytes, as 20000 is above the 16383 that two groups of
    // seven bits can hold.
    for (const std::string& value :
         std::vector<std::string>{"", "a", "ab", "손전등", std::string(20000, 'x')})
        check(value);
    EXPECT_EQ(Serializer::Deserialize<int>(""), 0);
}

TEST(Serializer, RefusesWhatItDidNotWrite) {
    EXPECT_THROW(Serializer::Deserialize<int>(Serializer::ObjectToStringSerialize(1.0f)),
                 Serializer::FormatError);
    for (const char* text : {"AAE", "AA*A", "====", "AAAA"})
        EXPECT_THROW(Serializer::Deserialize<int>(text), Serializer::FormatError) << text;
    // Lengths that promise more than the data holds must be refused, as must a text without its
    // closing byte: "02 41 0B" claims two letters, which leaves nothing to close it.
    for (const char* rest : {"FF FF FF FF 07 41 0B", "FF FF FF FF FF 01 0B", "02 41 0B", "01 41"}) {
        EXPECT_THROW(Serializer::Deserialize<std::string>(fromHex(kHeader + "06 01 00 00 00 " + rest)),
                     Serializer::FormatError)
            << rest;
    }
}

// Makes one to four random edits, since the upper bound of range() is excluded. It stops early
// once the input is empty, where no position is left to edit.
template <class Sequence>
Sequence mutated(Sequence input, engine::Random& random) {
    for (int edits = random.range(1, 5); edits > 0 && !input.empty(); --edits) {
        // Taken afresh for each edit, because inserting and erasing invalidate iterators.
        const auto at = input.begin() + random.range(0, static_cast<int>(input.size()));
        const auto noise = static_cast<typename Sequence::value_type>(random.range(0, 256));
        switch (random.range(0, 4)) {
            case 0: *at = noise; break;
            case 1: input.insert(at, noise); break;
            case 2: input.erase(at); break;
            default: input.erase(at, input.end());
        }
    }
    return input;
}

TEST(Serializer, SurvivesAFuzzer) {
    constexpr int kRounds = 20000;
    const std::vector<Serializer::Value> seeds{30, 100.0f, "Bottle", std::string(200, 'x')};
    engine::Random random;
    int accepted = 0;
    const auto read = [&accepted](const auto& input) {
        try {
            // A text that is accepted can't be longer than the input it came from. Any exception
            // other than FormatError escapes the handler and fails the test.
            EXPECT_LE(Serializer::Deserialize<std::string>(input).size(), input.size());
            ++accepted;
        } catch (const Serializer::FormatError&) {  // the one way in which it may fail
        }
    };
    for (int round = 0; round < kRounds; ++round) {
        read(mutated(Serializer::ObjectToByteArraySerialize(random.pick(seeds)), random));
        read(mutated(Serializer::ObjectToStringSerialize(random.pick(seeds)), random));
    }
    // Without a single accepted input the rounds would have exercised nothing but refusals.
    EXPECT_GT(accepted, 0) << "no input got past the header";
}

}  // namespace
