#pragma once

#include <jni.h>

#include <utility>

namespace kl {

/// A JNI local reference deleted when it goes out of scope, so a routine that makes many
/// Java calls never runs the frame's local reference table full.
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, jobject ref) : m_Env(env), m_Ref(ref) {}
    ~LocalRef() { Reset(); }
    LocalRef(LocalRef&& other) noexcept
        : m_Env(other.m_Env), m_Ref(std::exchange(other.m_Ref, nullptr)) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Env = other.m_Env;
            m_Ref = std::exchange(other.m_Ref, nullptr);
        }
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;

    jobject get() const { return m_Ref; }
    jclass AsClass() const { return static_cast<jclass>(m_Ref); }
    jstring AsString() const { return static_cast<jstring>(m_Ref); }
    explicit operator bool() const { return m_Ref != nullptr; }

    void Reset() {
        if (m_Env && m_Ref) m_Env->DeleteLocalRef(m_Ref);
        m_Ref = nullptr;
    }

private:
    JNIEnv* m_Env = nullptr;
    jobject m_Ref = nullptr;
};

}  // namespace kl
