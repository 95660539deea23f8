/*
 * Points XCOMPOSEFILE at /dev/null on desktop Linux while one object lives; the destructor clears
 * the variable only if this constructor's own setenv succeeded.
 */
#include "app/ComposeTableOff.h"

#include <cstdlib>

namespace Brivo::Kickline::App {
namespace {

constexpr const char* kVariable = "XCOMPOSEFILE";

}  // namespace

ComposeTableOff::ComposeTableOff() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (std::getenv(kVariable) == nullptr) m_Set = ::setenv(kVariable, "/dev/null", 0) == 0;
#endif
}

ComposeTableOff::~ComposeTableOff() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (m_Set) ::unsetenv(kVariable);
#endif
}

}  // namespace Brivo::Kickline::App
