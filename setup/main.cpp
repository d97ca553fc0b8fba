/*
 * Passes the command line to the platform, then runs the setup.
 */
#include "platform/vcl/forms.h"
#include "setup/installer.h"

int main(int argc, char** argv) {
  InitPlatform(argc, argv);
  return setup::RunSetup();
}
