/*
 * Checks the Base64 text form and the binary reader and writer under it, against fixed bytes as
 * well as by reading back. Damaged input has to throw FormatError before a bad length can cause a
 * huge allocation or a read past the end.
 */
#include "toolkit/serialization/SerializationUtils.h"

#include <gtest/gtest.h>

namespace VelmarTools::SerializationUtils {
namespace {

struct Word : IBinarySerializable {
    std::string text;

    void Write(BinaryWriter& bw) const override { bw.WriteString(text); }
    void Read(BinaryReader& br) override { text = br.ReadString(); }
};

TEST(Base64, EncodesEveryPaddingAndRefusesDamage) {
    const std::vector<std::pair<Bytes, std::string>> cases{
        {{0xFB}, "+w=="}, {{0xFF, 0xFE}, "//4="}, {{'f', 'o', 'o', 'b', 'a', 'r'}, "Zm9vYmFy"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeToString(bytes), text);
        EXPECT_EQ(DecodeFromString(text + "\r\n"), bytes);
    }
    EXPECT_EQ(DecodeFromString(EncodeToString(Bytes{})), std::nullopt);
    // In turn: a length that is not a multiple of four, a character outside the alphabet, too much
    // padding, and data after the padding.
    for (const char* text : {"Zm9", "Zm9*", "Z===", "Zg==Zg=="}) {
        EXPECT_THROW(DecodeFromString(text), FormatError) << text;
    }
}

TEST(BinaryStream, ValuesHaveTheStoredLayout) {
    BinaryWriter writer;
    writer.WriteInt32(-2);
    writer.WriteFloat(1);
    writer.WriteChar(u'€');
    writer.WriteString(std::string(300, 'a'));
    // The string's length is stored in groups of seven bits, lowest first: 300 = 2 * 128 + 44, so
    // 44 with the high bit set gives 0xAC, then 2. The 0xAC before it is the last byte of the euro
    // sign.
    EXPECT_EQ(Bytes(writer.bytes().begin(), writer.bytes().begin() + 14),
              (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0x80, 0x3F, 0xE2, 0x82, 0xAC, 0xAC, 2, 'a'}));
    EXPECT_THROW(writer.WriteChar(0xD800), FormatError);

    BinaryReader reader(writer.bytes());
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_EQ(reader.ReadFloat(), 1);
    EXPECT_EQ(reader.ReadChar(), u'€');
    EXPECT_EQ(reader.ReadString().size(), 300U);
    EXPECT_THROW(reader.ReadChar(), FormatError);
}

TEST(BinaryStream, ReadListReplacesItemsAndKeepsWhatCameBeforeAFailure) {
    std::vector<Word> words(2);
    words[0].text = "one";
    words[1].text = "two";
    BinaryWriter writer;
    WriteList(words, writer);

    BinaryReader whole(writer.bytes());
    ReadList(words, whole);
    ASSERT_EQ(words.size(), 2U);
    EXPECT_EQ(words[1].text, "two");

    // Without its last byte the second word cannot be read, so only the first remains in the list.
    BinaryReader cut(std::span(writer.bytes()).first(writer.bytes().size() - 1));
    EXPECT_THROW(ReadList(words, cut), FormatError);
    EXPECT_EQ(words.size(), 1U);
}

TEST(BinaryStream, LengthsAreBoundedByTheBytesLeft) {
    const Bytes hugeCount{0xFF, 0xFF, 0xFF, 0x7F, 0};
    BinaryReader list(hugeCount);
    std::vector<int> items;
    // The callback consumes no bytes, so only a check of the count against the bytes left can stop
    // this loop of 2,147,483,647 items.
    EXPECT_THROW(ReadList(items, list, [] { return 0; }), FormatError);

    // As a string length the first means 268,435,455 with one byte left; the second still
    // continues after five bytes, more than a 32-bit length can take.
    for (const Bytes& damaged : {hugeCount, Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0}}) {
        BinaryReader text(damaged);
        EXPECT_THROW(text.ReadString(), FormatError);
    }
}

}  // namespace
}  // namespace VelmarTools::SerializationUtils
