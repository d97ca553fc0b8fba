/*
 * Sets up the platform with the command line before the editor runs, and returns the editor's
 * result as the exit code.
 */
#include "editor/quinvel.h"
#include "platform/vcl/forms.h"

int main(int argc, char** argv) {
  InitPlatform(argc, argv);
  return RunQuinvel();
}
