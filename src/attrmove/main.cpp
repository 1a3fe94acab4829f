/*
 * Hands the transaction to the launcher, whose result becomes the exit code.
 */
#include "attrmove/attrmove.h"
#include "companions/launcher/launcher.h"

int main(int argc, char** argv) {
  return talmerion::launch(talmerion::attrmove::TRANSACTION, argc, argv);
}
