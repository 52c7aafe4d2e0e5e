// The link's signals are generated from its header.
#include "world/WorldLink.h"
