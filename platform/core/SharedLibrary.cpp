#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

namespace sv {
namespace {

std::string lastError() {
    const char* error = dlerror();
    return error ? error : "no reason given";
}

}  // namespace

void SharedLibrary::Close::operator()(void* handle) const { dlclose(handle); }

#ifdef __EMSCRIPTEN__
// Linked into the page (SV_LIBRARY_FUNCTION takes its functions directly): nothing to open.
SharedLibrary::SharedLibrary(std::string soname) : soname_(std::move(soname)) {}
#else
// RTLD_NOW: a library whose own dependencies are missing fails here, not at its first call.
SharedLibrary::SharedLibrary(std::string soname)
    : soname_(std::move(soname)), handle_(dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (!handle_) throw std::runtime_error("cannot load " + soname_ + " (" + lastError() + ")");
}
#endif

void* SharedLibrary::address(const char* name) const {
    dlerror();
    void* found = dlsym(handle_.get(), name);
    if (!found) throw std::runtime_error(soname_ + " has no " + name + " (" + lastError() + ")");
    return found;
}

}  // namespace sv
