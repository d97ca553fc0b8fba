// Commands of the main window that are still to be built; each moves to its own file when done.
#include "editor/main_form.h"
