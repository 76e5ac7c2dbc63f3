/*
 * Holds one replaceable pointer to the host and falls back to a do-nothing object while it is
 * null.
 */
#include "yk/JavaSide.h"

namespace {

JavaSide* s_installed = nullptr;

} // namespace

JavaSide& JavaSide::current() {
    static JavaSide nobody;
    return s_installed ? *s_installed : nobody;
}

void JavaSide::install(JavaSide* side) {
    s_installed = side;
}
