#pragma once

namespace talmerion {

// Code and messages name colours by slot; PARAMS.DAT says what each slot looks like.
inline constexpr int ATTRIBUTE_SLOTS = 18;

constexpr bool isSlot(int slot) { return slot >= 0 && slot < ATTRIBUTE_SLOTS; }

namespace Slot {
inline constexpr int Error = 0;
inline constexpr int LegendLabel = 1;
inline constexpr int Report = 2;
inline constexpr int Field = 3;
inline constexpr int Text = 4;
inline constexpr int Highlight = 5;
inline constexpr int Prompt = 6;
inline constexpr int Banner = 7;
inline constexpr int Title = 8;
inline constexpr int ListCursor = 9;
inline constexpr int Background = 10;
inline constexpr int LegendBlank = 11;
inline constexpr int LegendKey = 12;
inline constexpr int Rule = 13;
}  // namespace Slot

}  // namespace talmerion
