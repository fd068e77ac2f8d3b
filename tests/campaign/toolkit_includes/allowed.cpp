// What the core may include: the standard library, the system and its own.
#include <queue>
#include <string>
#include <sys/stat.h>
#include "campaign_entry.h"
#include "toolkit_services.h"
