#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/android/LocalRef.h"

namespace kl {

class Log;

/// One operation's Java calls, written as a straight list of steps. After every step a pending
/// Java exception is cleared and logged with the step's name, and the operation counts as failed:
/// the steps after it do nothing and return null, so nothing runs with an exception pending and
/// nothing on the Java side can bring the game down.
class JniSteps {
public:
    /// A null `env` fails the operation before it begins; `log` may be null.
    JniSteps(JNIEnv* env, Log* log, std::string operation);
    JniSteps(const JniSteps&) = delete;
    JniSteps& operator=(const JniSteps&) = delete;

    JNIEnv* Env() const { return m_Env; }
    bool Ok() const { return m_Ok; }
    /// Fails the operation with a reason of the game's own (logged once, like an exception).
    void Fail(std::string_view step, std::string_view why);
    /// The first failure's log text, empty while all went well.
    const std::string& Error() const { return m_Error; }

    // Look-ups: a null answer fails the operation.
    LocalRef FindClass(const char* name);
    jmethodID Method(const LocalRef& cls, const char* name, const char* signature);
    jmethodID StaticMethod(const LocalRef& cls, const char* name, const char* signature);
    LocalRef StaticObjectField(const LocalRef& cls, const char* name, const char* signature);
    LocalRef String(const std::string& text);
    LocalRef New(const LocalRef& cls, jmethodID constructor, ...);

    /// Names a method looked up elsewhere (kept across calls), for the log.
    void Name(jmethodID method, const char* name) { m_MethodNames.emplace_back(method, name); }

    // Calls: a null object answer is a valid answer.
    LocalRef CallObject(jobject target, jmethodID method, ...);
    LocalRef CallStaticObject(const LocalRef& cls, jmethodID method, ...);
    void CallVoid(jobject target, jmethodID method, ...);
    void CallStaticVoid(const LocalRef& cls, jmethodID method, ...);
    bool CallBoolean(jobject target, jmethodID method, ...);

    /// The texts of a Java String[] (none for null).
    std::vector<std::string> Texts(const LocalRef& array);

    /// A Java string's text (modified UTF-8 as JNI gives it); empty for null.
    static std::string Text(JNIEnv* env, jstring text);

private:
    /// After a step: false (and the operation failed) when an exception is pending, or when a
    /// look-up gave nothing.
    bool Check(std::string_view step, bool answered = true);
    /// Clears the pending exception and returns its `toString`.
    std::string TakeException();
    /// The name a method was looked up by, for the log.
    std::string_view NameOf(jmethodID method) const;

    JNIEnv* m_Env;
    Log* m_Log;
    std::string m_Operation;
    std::string m_Error;
    std::vector<std::pair<jmethodID, std::string>> m_MethodNames;
    bool m_Ok = true;
};

}  // namespace kl
