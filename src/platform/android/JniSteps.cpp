/*
 * Runs JNI calls one at a time and turns a Java exception or an empty look-up into a single logged
 * failure. Look-ups and calls return empty if m_Ok is already false; otherwise they make their JNI
 * call and hand the outcome to Check, which clears an exception and passes its text to Fail.
 * Nothing sets m_Ok back to true, so one object serves one operation. Method IDs are stored with
 * their names so that a failing call can be logged by name.
 */
#include "platform/android/JniSteps.h"

#include <cstdarg>
#include <utility>

#include "platform/core/Log.h"

namespace kl {

JniSteps::JniSteps(JNIEnv* env, Log* log, std::string operation)
    : m_Env(env), m_Log(log), m_Operation(std::move(operation)) {
    if (!m_Env) Fail("start", "no Java environment on this thread");
}

void JniSteps::Fail(std::string_view step, std::string_view why) {
    // Later failures are ignored, so m_Error names the step that broke the chain. An empty store
    // link gives "android: store page failed at settings: no store link or package".
    if (!m_Ok) return;
    m_Ok = false;
    m_Error =
        "android: " + m_Operation + " failed at " + std::string(step) + ": " + std::string(why);
    if (m_Log) m_Log->Write(m_Error);
}

std::string JniSteps::TakeException() {
    const jthrowable thrown = m_Env->ExceptionOccurred();
    // Must come before the calls below: JNI allows very few functions while an exception is
    // pending, and asking for the class or its toString is not among them.
    m_Env->ExceptionClear();
    if (!thrown) return "Java exception";
    const LocalRef thrownRef(m_Env, thrown);
    std::string text = "Java exception";
    const LocalRef cls(m_Env, m_Env->GetObjectClass(thrown));
    const jmethodID toString =
        cls ? m_Env->GetMethodID(cls.AsClass(), "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        const LocalRef described(m_Env, m_Env->CallObjectMethod(thrown, toString));
        if (!m_Env->ExceptionCheck() && described) text = Text(m_Env, described.AsString());
    }
    // Describing it may throw in turn; that one is dropped.
    if (m_Env->ExceptionCheck()) m_Env->ExceptionClear();
    return text;
}

// The view points into m_MethodNames, so it holds only until another name is added; Fail copies
// it. An ID that was never stored reads as "call".
std::string_view JniSteps::NameOf(jmethodID method) const {
    for (const auto& [id, name] : m_MethodNames)
        if (id == method) return name;
    return "call";
}

bool JniSteps::Check(std::string_view step, bool answered) {
    // Tested before the null answer, since a failed look-up usually does both: a missing class is
    // then logged with Java's own text, not as "not found".
    if (m_Env->ExceptionCheck()) {
        Fail(step, TakeException());
        return false;
    }
    if (!answered) {
        Fail(step, "not found");
        return false;
    }
    return true;
}

LocalRef JniSteps::FindClass(const char* name) {
    if (!m_Ok) return {};
    LocalRef cls(m_Env, m_Env->FindClass(name));
    if (!Check(name, static_cast<bool>(cls))) return {};
    return cls;
}

jmethodID JniSteps::Method(const LocalRef& cls, const char* name, const char* signature) {
    if (!m_Ok) return nullptr;
    const jmethodID id = m_Env->GetMethodID(cls.AsClass(), name, signature);
    if (!Check(name, id != nullptr)) return nullptr;
    // Stored only after the check, so a failed look-up adds no null ID.
    m_MethodNames.emplace_back(id, name);
    return id;
}

jmethodID JniSteps::StaticMethod(const LocalRef& cls, const char* name, const char* signature) {
    if (!m_Ok) return nullptr;
    const jmethodID id = m_Env->GetStaticMethodID(cls.AsClass(), name, signature);
    if (!Check(name, id != nullptr)) return nullptr;
    m_MethodNames.emplace_back(id, name);
    return id;
}

LocalRef JniSteps::StaticObjectField(const LocalRef& cls, const char* name, const char* signature) {
    if (!m_Ok) return {};
    const jfieldID id = m_Env->GetStaticFieldID(cls.AsClass(), name, signature);
    // A null field ID must not reach the read below. The value is checked as well, so a field
    // holding null fails the operation, unlike a call that returns null.
    if (!Check(name, id != nullptr)) return {};
    LocalRef value(m_Env, m_Env->GetStaticObjectField(cls.AsClass(), id));
    if (!Check(name, static_cast<bool>(value))) return {};
    return value;
}

LocalRef JniSteps::String(const std::string& text) {
    if (!m_Ok) return {};
    // JNI reads up to the first zero byte, as modified UTF-8.
    LocalRef value(m_Env, m_Env->NewStringUTF(text.c_str()));
    if (!Check("string", static_cast<bool>(value))) return {};
    return value;
}

// Variable arguments bypass type checking, so callers pass raw references from get() that match
// the constructor's signature. A failure is logged under the looked-up name, "<init>".
LocalRef JniSteps::New(const LocalRef& cls, jmethodID constructor, ...) {
    if (!m_Ok) return {};
    va_list args;
    va_start(args, constructor);
    LocalRef made(m_Env, m_Env->NewObjectV(cls.AsClass(), constructor, args));
    va_end(args);
    if (!Check(NameOf(constructor), static_cast<bool>(made))) return {};
    return made;
}

LocalRef JniSteps::CallObject(jobject target, jmethodID method, ...) {
    if (!m_Ok) return {};
    va_list args;
    va_start(args, method);
    LocalRef answer(m_Env, m_Env->CallObjectMethodV(target, method, args));
    va_end(args);
    // Only an exception fails this step. A null answer passes through, and the caller tells the
    // two apart with Ok.
    if (!Check(NameOf(method))) return {};
    return answer;
}

LocalRef JniSteps::CallStaticObject(const LocalRef& cls, jmethodID method, ...) {
    if (!m_Ok) return {};
    va_list args;
    va_start(args, method);
    LocalRef answer(m_Env, m_Env->CallStaticObjectMethodV(cls.AsClass(), method, args));
    va_end(args);
    if (!Check(NameOf(method))) return {};
    return answer;
}

void JniSteps::CallVoid(jobject target, jmethodID method, ...) {
    if (!m_Ok) return;
    va_list args;
    va_start(args, method);
    m_Env->CallVoidMethodV(target, method, args);
    va_end(args);
    Check(NameOf(method));
}

void JniSteps::CallStaticVoid(const LocalRef& cls, jmethodID method, ...) {
    if (!m_Ok) return;
    va_list args;
    va_start(args, method);
    m_Env->CallStaticVoidMethodV(cls.AsClass(), method, args);
    va_end(args);
    Check(NameOf(method));
}

bool JniSteps::CallBoolean(jobject target, jmethodID method, ...) {
    if (!m_Ok) return false;
    va_list args;
    va_start(args, method);
    const jboolean answer = m_Env->CallBooleanMethodV(target, method, args);
    va_end(args);
    // Check comes first, so the answer is ignored after an exception. False can therefore mean
    // either Java's false or a failure.
    return Check(NameOf(method)) && answer == JNI_TRUE;
}

std::vector<std::string> JniSteps::Texts(const LocalRef& array) {
    std::vector<std::string> out;
    if (!m_Ok || !array) return out;
    const auto items = static_cast<jobjectArray>(array.get());
    const jsize count = m_Env->GetArrayLength(items);
    // The check in the condition catches an exception left by the length call before an element is
    // asked for. Each element's reference is deleted at the end of its turn, so a long array does
    // not fill the reference table.
    for (jsize i = 0; i < count && Check("array"); ++i) {
        const LocalRef item(m_Env, m_Env->GetObjectArrayElement(items, i));
        if (!Check("array")) break;
        // A null element becomes an empty string, keeping the positions of the others.
        out.push_back(Text(m_Env, item.AsString()));
    }
    return out;
}

std::string JniSteps::Text(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        if (env->ExceptionCheck()) env->ExceptionClear();  // out of memory: no text
        return {};
    }
    // Copied before the release, after which the characters may no longer be read.
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

}  // namespace kl
