#pragma once
// A shared library loaded while the game runs, for what only some runs need (sound, speech,
// writing PNGs): the program starts without it, and a run that never needs it never loads it.
//
// The library is opened with RTLD_NODELETE: dlclose in the destructor gives the handle back,
// but the code stays mapped for the process. Unloading would not be sound here: some of what
// these libraries pull in is built never to unload (GLib and GObject, under SDL_mixer's MIDI
// decoder), a function pointer taken from a library could outlive its wrapper, and
// LeakSanitizer names the library of an allocation only while that library is mapped.

#include <memory>
#include <string>
#include <type_traits>

namespace sv {

class SharedLibrary {
public:
    // Throws std::runtime_error naming the library when it cannot be loaded.
    explicit SharedLibrary(std::string soname);

    const std::string& soname() const { return soname_; }

    // Throws std::runtime_error naming the library and the symbol when it lacks it.
    template <class Function>
    Function* function(const char* name) const {
        static_assert(std::is_function_v<Function>);
        return reinterpret_cast<Function*>(address(name));
    }

private:
    struct Close {
        void operator()(void* handle) const;
    };

    void* address(const char* name) const;

    std::string soname_;
    std::unique_ptr<void, Close> handle_;
};

}  // namespace sv

// Declares a member that points at the library's own `name`, typed by the prototype in the
// library's header, so a call that does not fit that prototype does not compile. `library`
// is the SharedLibrary member declared before it.
#ifdef __EMSCRIPTEN__
// A page loads no libraries while it runs: the ones it uses are linked into it.
#define SV_LIBRARY_FUNCTION(library, name) decltype(&::name) name = ((void)(library), &::name)
#else
#define SV_LIBRARY_FUNCTION(library, name) decltype(&::name) name = (library).function<decltype(::name)>(#name)
#endif
