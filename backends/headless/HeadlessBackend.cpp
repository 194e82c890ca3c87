#include "backends/headless/HeadlessBackend.h"
