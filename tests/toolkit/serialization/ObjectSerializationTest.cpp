/*
 * Checks that a typed value survives the trip through text or bytes, that an empty value or text
 * gives an empty result, and that a wrong type or length throws.
 */
#include "toolkit/serialization/ObjectSerialization.h"

#include <gtest/gtest.h>

#include "toolkit/ToolkitDriver.h"
#include "toolkit/serialization/SerializableVector3.h"

namespace VelmarTools::SerializationUtils {
namespace {

using Points = std::vector<SerializableVector3>;

TEST(ObjectSerialization, ARegisteredValueComesBackEqual) {
    Testing::ToolkitDriver game;
    const auto text = EncodeToString(Value::Of(Points{Vec3(1, 2.5f, -3)}));
    EXPECT_EQ(DecodeFromString<Points>(*text)->at(0).ToString(), "[1, 2.5, -3]");
    EXPECT_EQ(EncodeToString(Value()), std::nullopt);
    EXPECT_FALSE(DecodeFromString<Points>(""));
}

TEST(ObjectSerialization, RefusesOtherTypesAndLengthsOutsideTheData) {
    Testing::ToolkitDriver game;
    auto bytes = SerializeToByteArray(Value::Of(7));
    const int length = static_cast<int>(bytes->size());
    bytes->push_back(0xFF);
    EXPECT_EQ(Deserialize<int>(bytes, length), 7);
    EXPECT_THROW(Deserialize<float>(bytes), InvalidConversionError);
    // The array now holds length + 1 bytes. One byte less cuts the value short, length + 2 reaches
    // past the end, and -2 is negative; none may be read.
    for (const int wrong : {length - 1, length + 2, -2}) {
        EXPECT_THROW(Deserialize<int>(bytes, wrong), FormatError) << wrong;
    }
}

}  // namespace
}  // namespace VelmarTools::SerializationUtils
