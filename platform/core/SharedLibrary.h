#pragma once
// A shared library loaded while the game runs, for what only some runs need (sound, speech,
// writing PNGs): the program starts without it, and a run that never needs it never loads it.
//
// The library is opened with RTLD_NODELETE, so dlclose in the destructor gives back the handle
// but never unmaps the code. Unloading would not be sound for the libraries the game opens this
// way: they leave state behind that outlives their last handle (SDL_mixer's hooks into SDL's
// audio thread, espeak-ng's voice tables, the decoders each loads in turn), and LeakSanitizer
// could no longer name the library of an allocation made inside it.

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
#define SV_LIBRARY_FUNCTION(library, name) decltype(&::name) name = (library).function<decltype(::name)>(#name)
