#pragma once

namespace talmerion::earlier {

enum class Direction { Forward = 2, Backward = 3 };

// Where a step through an ordered list goes.
enum class Move { First = 0, Last = 1, Next = 2, Prior = 3 };

constexpr Direction opposite(Direction direction) {
  return direction == Direction::Forward ? Direction::Backward : Direction::Forward;
}

// The step to the neighbour in a direction, and the one that starts a walk in that direction.
constexpr Move onward(Direction direction) {
  return direction == Direction::Forward ? Move::Next : Move::Prior;
}
constexpr Move start(Direction direction) {
  return direction == Direction::Forward ? Move::First : Move::Last;
}

constexpr Direction directionOf(Move move) {
  return move == Move::First || move == Move::Next ? Direction::Forward : Direction::Backward;
}
constexpr bool isStart(Move move) { return move == Move::First || move == Move::Last; }

}  // namespace talmerion::earlier
