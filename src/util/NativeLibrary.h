#pragma once

#include <memory>
#include <string>

namespace orvane::Pellworth {

/// A shared library, loaded until unload() or the end of this object.
class NativeLibrary {
public:
    /// Takes a path, or the bare name of a system library. True also when a library is loaded already.
    bool load(const std::string& path);
    void unload() { handle_.reset(); }
    bool isLoaded() const { return handle_ != nullptr; }

    /// The exported function; null when there is none.
    template <class Function>
    Function* find(const char* name) const {
        return reinterpret_cast<Function*>(findSymbol(name));
    }

private:
    void* findSymbol(const char* name) const;

    std::shared_ptr<void> handle_;
};

}  // namespace orvane::Pellworth
