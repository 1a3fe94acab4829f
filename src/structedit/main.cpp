/*
 * Starts the transaction through the launcher, whose result becomes the exit status.
 */
#include "companions/launcher/launcher.h"
#include "structedit/structedit.h"

int main(int argc, char** argv) {
  return talmerion::launch(talmerion::structedit::TRANSACTION, argc, argv);
}
