#pragma once
// Full type names as the game shows them: the C++ name demangled, with "::"
// written as "." ("TzUI::MainUI" -> "TzUI.MainUI", "QueryDB" stays "QueryDB").
#include <string>
#include <typeinfo>

namespace engine {

// Full name of a runtime type (cached; the reference stays valid for the whole run).
const std::string& TypeNameOf(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    return TypeNameOf(typeid(T));
}

// Demangles a compiler type name and turns "::" into "." (exposed for tests).
std::string DisplayTypeName(const char* mangled);

}  // namespace engine
