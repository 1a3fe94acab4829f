/*
 * Starts the relationship description by handing LINKPRINT and the command line to the launcher.
 */
#include "companions/launcher/launcher.h"
#include "reports/reports.h"

int main(int argc, char** argv) {
  return talmerion::launch(talmerion::reports::LINKPRINT, argc, argv);
}
