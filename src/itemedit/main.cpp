/*
 * Hands the transaction to the launcher and returns its result as exit code.
 */
#include "companions/launcher/launcher.h"
#include "itemedit/itemedit.h"

int main(int argc, char** argv) {
  return talmerion::launch(talmerion::itemedit::TRANSACTION, argc, argv);
}
