#pragma once

#include <jni.h>

#include <cstdarg>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/android/JniHost.h"

namespace kl::test {

/// A JNIEnv whose function table records what the glue asks of Java and answers from a script.
/// Objects are numbered; references to them are tracked as local or global, so a test sees
/// references left behind, used after deletion, or JNI used while an exception is pending.
/// Methods are keyed "pkg/Class.name" as they were looked up.
class FakeJni {
public:
    /// One call into Java: `text` reads `Class.method(args)`, with strings quoted, objects by
    /// their class, numbers in decimal; `new Class(args)` for constructors; `get Class.FIELD`.
    struct Call {
        std::string text;
        int target = 0;               // object called on (0: static or none)
        std::vector<int> objectArgs;  // object numbers of the object arguments (0: null)
        std::vector<long long> numberArgs;
        int result = 0;  // object returned (0: none)
    };

    FakeJni();
    FakeJni(const FakeJni&) = delete;
    FakeJni& operator=(const FakeJni&) = delete;

    JNIEnv* Env() { return &m_Env; }

    /// A new object of `cls` (slash form) and a local reference to it, as Java would hand one.
    jobject NewLocal(const std::string& cls, const std::string& text = "");
    jstring NewString(const std::string& text);

    // --- the script ---
    /// What a call of `method` returns: a new object of `cls` (empty: null).
    void AnswerObject(const std::string& method, const std::string& cls);
    /// What a call of `method` returning String[] gives: an array of these texts.
    void AnswerStrings(const std::string& method, std::vector<std::string> texts);
    /// The boolean methods that answer true, and for which single integer argument.
    void AnswerTrue(const std::string& method, int argument);
    /// The value of a static String field, keyed "pkg/Class.FIELD".
    void AnswerField(const std::string& field, const std::string& text);
    /// The call of `method` throws `cls` with `message` (it stays pending until cleared).
    void Throw(const std::string& method, const std::string& cls, const std::string& message);
    /// FindClass of `cls` fails with NoClassDefFoundError.
    void MissingClass(const std::string& cls);

    // --- what happened ---
    std::vector<Call> calls;
    /// JNI used wrongly: a call with an exception pending, a dead or unknown reference, a null
    /// method, a string's characters never released.
    std::vector<std::string> misuse;
    std::vector<std::string> Texts() const;
    int LiveLocals() const;
    int LiveGlobals() const;
    /// Strings whose characters were taken and not released.
    int OpenStrings() const { return m_OpenStrings; }
    bool ExceptionPending() const { return m_Pending != 0; }
    /// The object a reference points at (0 for null or a dead reference).
    int ObjectOf(jobject ref) const;
    std::string ClassOf(int object) const;
    std::string TextOf(int object) const;
    /// The last call whose text starts with `prefix`, or null.
    const Call* Find(const std::string& prefix) const;

    // Function table entries (static, so they fit the C table).
    struct Table;

private:
    enum class RefKind { Local, Global };
    struct Object {
        std::string cls;
        std::string text;
        std::string classOf;        // for class objects: the class they stand for
        std::vector<int> elements;  // for arrays
    };
    struct Ref {
        int object;
        RefKind kind;
        bool live;
    };
    struct Method {
        std::string cls;
        std::string name;
        std::string signature;
        bool isStatic;
    };

    static FakeJni& Of(JNIEnv* env);
    int NewObject(const std::string& cls, const std::string& text = "");
    jobject NewRef(int object, RefKind kind);
    /// The object behind a reference; records misuse for a dead or unknown one.
    int Deref(jobject ref, const char* where);
    bool Usable(const char* where);  // false (misuse) while an exception is pending
    jmethodID AddMethod(Method m);
    const Method* MethodOf(jmethodID id, const char* where);
    /// Reads the arguments of `m` from `args` into `call`, rendering them.
    void ReadArgs(const Method& m, va_list args, Call& call);
    /// Throws if scripted for `key`; true when it did.
    bool MaybeThrow(const std::string& key);
    void Raise(const std::string& cls, const std::string& message);
    jobject Answer(const Method& m, Call& call);
    std::string Describe(int object) const;

    JNIEnv m_Env{};
    JNINativeInterface_ m_Table{};
    std::vector<Object> m_Objects{{}};  // object 0 is null
    std::vector<Ref> m_Refs;
    std::vector<Method> m_Methods;
    std::vector<std::string> m_Fields;
    int m_Pending = 0;  // pending throwable
    int m_OpenStrings = 0;
    std::map<std::string, std::string> m_ObjectAnswers;
    std::map<std::string, std::set<int>> m_TrueFor;
    std::map<std::string, std::vector<std::string>> m_ArrayAnswers;
    std::map<std::string, std::string> m_FieldAnswers;
    std::map<std::string, std::pair<std::string, std::string>> m_Throws;
    std::set<std::string> m_MissingClasses;
    std::deque<std::string> m_StringChars;  // storage handed out by GetStringUTFChars
};

/// The engine's side as a test sets it: the fake's environment and a fresh activity each time.
class FakeHost : public JniHost {
public:
    explicit FakeHost(FakeJni& jni) : m_Jni(&jni) {}
    JNIEnv* Env() override { return noEnv ? nullptr : m_Jni->Env(); }
    jobject Activity() override {
        return noActivity ? nullptr : m_Jni->NewLocal("com/brivo/kickline/KicklineActivity");
    }
    bool noEnv = false;
    bool noActivity = false;

private:
    FakeJni* m_Jni;
};

}  // namespace kl::test
