/*
 * Hands the command line and pressRandomKeys to runTrials, whose result is the exit status.
 */
#include "survival/random_keys.h"

int main(int argc, char** argv) {
  using namespace talmerion::survival;
  return runTrials(argc, argv, pressRandomKeys);
}
