/*
 * Checks the small base types at their limits: bit order, text longer than its capacity, numbers
 * that do not parse, and the wording of an error stop.
 */
#include <gtest/gtest.h>

#include <bit>

#include "base/byte_set.h"
#include "base/counted_string.h"
#include "base/error_stop.h"
#include "base/text.h"

namespace talmerion {
namespace {

TEST(ByteSet, StoresTheMostSignificantBitFirst) {
  // Value 0 is the top bit of byte 0, 0x80; value 9 is the second bit of byte 1, 0x40; and 255 is
  // the last bit of byte 31.
  const auto bytes = std::bit_cast<std::array<std::uint8_t, 32>>(BYTE_SET{0, 9, 255});
  EXPECT_EQ(bytes[0], 0x80);
  EXPECT_EQ(bytes[1], 0x40);
  EXPECT_EQ(bytes[31], 0x01);
  EXPECT_FALSE(BYTE_SET{0}.contains(256));
  // Where char is signed this is -1, and it still has to count as 255.
  EXPECT_TRUE(BYTE_SET{255}.contains('\xFF'));
}

TEST(CountedString, CannotOverflow) {
  const CountedString<3> text = "ABCDE";
  EXPECT_TRUE(text == "ABC");
  EXPECT_TRUE(text == std::string("ABC"));
  EXPECT_TRUE(text == CountedString<3>("ABC"));
  EXPECT_TRUE(text != CountedString<5>("ABCD"));
  // The length byte claims 99, and view still stops at the capacity of 3.
  EXPECT_EQ(std::bit_cast<CountedString<3>>(std::array<char, 4>{99, 'X', 'Y', 'Z'}).view(), "XYZ");
}

TEST(Text, ReadsOnlyWholeNumbers) {
  EXPECT_EQ(parseInteger(" -12 "), -12);
  for (const char* text : {"", "-", "1 2", "1x", "99999999999999999999"}) {
    EXPECT_EQ(parseInteger(text), std::nullopt) << text;
  }
}

TEST(ErrorStop, NamesTheStatusOnlyWhenThereIsOne) {
  EXPECT_EQ(ErrorStop("Stop", 5016).lines(), "? Error: Stop\n  Error Code 5016\n");
  EXPECT_EQ(ErrorStop("Stop", 5005, 255).lines(),
            "? Error: Stop\n  Error Code 5005, Status  00FF\n");
  EXPECT_EQ(ErrorStop("Cannot read \x1b]0;x\x07\xff", 5002).lines(),
            "? Error: Cannot read ?]0;x??\n  Error Code 5002\n");
  // One question mark stands for a whole character, whether it takes two bytes or three.
  EXPECT_EQ(ErrorStop("No file Caf\xc3\xa9 \xe2\x82\xac.", 5002).lines(),
            "? Error: No file Caf? ?.\n  Error Code 5002\n");
}

}  // namespace
}  // namespace talmerion
