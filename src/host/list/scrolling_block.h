#pragma once

#include "host/list/list.h"

namespace kovira {

/// A block of texts that keeps every line, however long they are: as tall as its content while that fits its room, and
/// no taller than the room, in which it then scrolls. The room is what its parent gives it: a weight, a fixed or a
/// maximum height. It is as wide as its parent, and clips what has scrolled out of it.
List scrollingBlock(const View& content);

}  // namespace kovira
