/*
 * Hands TRANSACTION and the command line to the launcher, whose result becomes the exit code.
 */
#include "companions/launcher/launcher.h"
#include "ldspds/schemabuild.h"

int main(int argc, char** argv) {
  return talmerion::launch(talmerion::ldspds::TRANSACTION, argc, argv);
}
