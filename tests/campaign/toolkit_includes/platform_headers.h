// Headers of the platform folder, by name and by a path of their own.
#include "file_chooser.h"
#include "../../../platform/toolkit_services.h"
