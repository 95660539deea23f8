#pragma once

namespace kl {
class TemplateLibrary;
}
namespace Brivo::Kickline::Catalog {
struct Content;
}

namespace Brivo::Kickline::Scenes {

/// Registers every template the catalogue names (balls, character bodies) and the effects.
/// The library must outlive every scene; templates refer to one another through it.
void RegisterTemplates(kl::TemplateLibrary& library, const Catalog::Content& content);

}  // namespace Brivo::Kickline::Scenes
