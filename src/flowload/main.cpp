/*
 * Hands the command line to the launcher and returns its result as exit status.
 */
#include "companions/launcher/launcher.h"
#include "flowload/flowload.h"

int main(int argc, char** argv) {
  return talmerion::launch(talmerion::flowload::TRANSACTION, argc, argv);
}
