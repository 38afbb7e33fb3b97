#pragma once

// The block lives in the host, whose own alerts keep their texts in it too.
#include "host/list/scrolling_block.h"
