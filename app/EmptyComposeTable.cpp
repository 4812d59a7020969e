/*
 * Points XCOMPOSEFILE at /dev/null while the object lives, and unsets it afterwards only if the
 * constructor set it.
 */
#include "app/EmptyComposeTable.h"

#include <cstdlib>

namespace sv {
namespace {
constexpr const char* kVariable = "XCOMPOSEFILE";
}

EmptyComposeTable::EmptyComposeTable() {
    if (std::getenv(kVariable)) return;
    set_ = setenv(kVariable, "/dev/null", 0) == 0;
}

EmptyComposeTable::~EmptyComposeTable() {
    if (set_) unsetenv(kVariable);
}

}  // namespace sv
