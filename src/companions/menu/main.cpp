/*
 * Passes the arguments after the program name on to runCommand.
 */
#include "companions/menu/command_line.h"

int main(int argc, char** argv) { return talmerion::menu::runCommand({argv + 1, argv + argc}); }
