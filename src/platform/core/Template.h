#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kl {

class Object;

/// A builder for an object tree (ball, character body, effect). `build` fills the root object
/// the scene has just made (named after the template); created/enabled run once it returns.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// A reference to a template by name, as data files hold it; resolved against a library.
struct TemplateRef {
    std::string name;
    const Template* resolved = nullptr;

    explicit operator bool() const { return resolved != nullptr; }
    const Template& operator*() const { return *resolved; }
    const Template* operator->() const { return resolved; }
};

/// Templates by name, so data files can refer to them.
class TemplateLibrary {
public:
    void Add(Template t);
    const Template* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Template> m_Templates;
};

}  // namespace kl
