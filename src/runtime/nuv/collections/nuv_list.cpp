/*
 * Builds the message for a bad index: 4 and 3 give "index: 4, size: 3".
 */
#include "runtime/nuv/collections/nuv_list.h"

namespace kovira::nuv {

std::string outOfRangeMessage(int index, int size) {
    return "index: " + std::to_string(index) + ", size: " + std::to_string(size);
}

}  // namespace kovira::nuv
