#include "companions/launcher/launcher.h"
#include "diagcopy/diagcopy.h"

int main(int argc, char** argv) {
  return talmerion::launch(talmerion::diagcopy::TRANSACTION, argc, argv);
}
