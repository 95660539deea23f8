/*
 * Stands in for a Java VM: native code gets a JNIEnv whose function table points at the static
 * functions of Table, and those find their FakeJni through the table's reserved slot. Objects,
 * references, methods and fields live in vectors and are named by position, which makes handles
 * plain numbers and leaves 0 for null. A call typically checks for a pending exception, resolves
 * its handles, renders its arguments, applies a scripted throw or answer and is then logged in
 * `calls`. Wrong use is noted in `misuse` instead of stopping the test. The script is keyed by
 * "pkg/Class.name", so it must be set before the native code makes the call.
 */
#include "platform/android/FakeJni.h"

#include <cstdint>

namespace kl::test {

namespace {

/// The type letters of a method's parameters and its return type, from its JNI signature.
struct Signature {
    // Whole type descriptors, not single letters: "(J[Ljava/lang/String;)V" gives "J" and
    // "[Ljava/lang/String;", with "V" as the result.
    std::vector<std::string> params;
    std::string result;
};

std::string OneType(const std::string& sig, std::size_t& i) {
    const std::size_t start = i;
    while (sig[i] == '[')
        ++i;
    if (sig[i] == 'L') i = sig.find(';', i);
    ++i;
    return sig.substr(start, i - start);
}

Signature Parse(const std::string& sig) {
    Signature s;
    std::size_t i = 1;  // after '('
    while (i < sig.size() && sig[i] != ')')
        s.params.push_back(OneType(sig, i));
    // Steps over the ')' so that the rest of the string is the return type; "()V" has no
    // parameters and gives "V".
    ++i;
    s.result = sig.substr(i);
    return s;
}

// Strips the leading L and the closing semicolon: "Ljava/io/File;" becomes "java/io/File". Arrays
// and primitives have no such name and fall back to Object.
std::string ClassOfType(const std::string& type) {
    if (type.size() > 2 && type.front() == 'L') return type.substr(1, type.size() - 2);
    return "java/lang/Object";
}

}  // namespace

// The C function table: each entry finds its fake through the table's reserved slot.
struct FakeJni::Table {
    static jclass FindClass(JNIEnv* env, const char* name) {
        auto& f = Of(env);
        if (!f.Usable("FindClass")) return nullptr;
        // Scripted absence is tested before anything is created, so a failed lookup leaves only
        // the pending error and no class reference for the caller to delete.
        if (f.m_MissingClasses.count(name)) {
            f.Raise("java/lang/NoClassDefFoundError", name);
            return nullptr;
        }
        const int cls = f.NewObject("java/lang/Class");
        // A class object has java/lang/Class as its own class; the class it stands for goes into
        // `classOf`, which Lookup and GetStaticFieldID read to build their keys.
        f.m_Objects[cls].classOf = name;
        return static_cast<jclass>(f.NewRef(cls, RefKind::Local));
    }
    static jclass GetObjectClass(JNIEnv* env, jobject obj) {
        auto& f = Of(env);
        if (!f.Usable("GetObjectClass")) return nullptr;
        const int object = f.Deref(obj, "GetObjectClass");
        const int cls = f.NewObject("java/lang/Class");
        // Works by object number on both sides because NewObject may have moved the vector's
        // storage. A null or dead `obj` resolves to object 0, whose class name is empty.
        f.m_Objects[cls].classOf = f.m_Objects[object].cls;
        return static_cast<jclass>(f.NewRef(cls, RefKind::Local));
    }
    static jmethodID GetMethodID(JNIEnv* env, jclass cls, const char* name, const char* sig) {
        return Lookup(env, cls, name, sig, false);
    }
    static jmethodID GetStaticMethodID(JNIEnv* env, jclass cls, const char* name, const char* sig) {
        return Lookup(env, cls, name, sig, true);
    }
    // Serves both kinds of method lookup, and misuse is reported as GetMethodID for either. Any
    // name and signature is accepted; looking the same method up twice adds two entries with
    // different ids but the same script key. Only `isStatic` tells Invoke later whether to expect
    // a target.
    static jmethodID Lookup(JNIEnv* env, jclass cls, const char* name, const char* sig,
                            bool isStatic) {
        auto& f = Of(env);
        if (!f.Usable("GetMethodID")) return nullptr;
        const int object = f.Deref(cls, "GetMethodID");
        if (!object) return nullptr;
        return f.AddMethod({f.m_Objects[object].classOf, name, sig, isStatic});
    }
    static jfieldID GetStaticFieldID(JNIEnv* env, jclass cls, const char* name, const char*) {
        auto& f = Of(env);
        if (!f.Usable("GetStaticFieldID")) return nullptr;
        const int object = f.Deref(cls, "GetStaticFieldID");
        if (!object) return nullptr;
        f.m_Fields.push_back(f.m_Objects[object].classOf + "." + name);
        // The id is the position plus one, so the first field is 1 and a null id stays
        // recognisable.
        return reinterpret_cast<jfieldID>(static_cast<std::uintptr_t>(f.m_Fields.size()));
    }
    // The class argument is not consulted: the key stored at lookup already names the class.
    static jobject GetStaticObjectField(JNIEnv* env, jclass, jfieldID id) {
        auto& f = Of(env);
        if (!f.Usable("GetStaticObjectField")) return nullptr;
        const auto index = reinterpret_cast<std::uintptr_t>(id);
        if (index == 0 || index > f.m_Fields.size()) {
            f.misuse.push_back("GetStaticObjectField: unknown field");
            return nullptr;
        }
        const std::string& key = f.m_Fields[index - 1];
        Call call;
        call.text = "get " + key;
        const auto it = f.m_FieldAnswers.find(key);
        // A field without a scripted value answers with its own key as text, so a test can see
        // which constant was passed on without scripting it.
        const int value =
            f.NewObject("java/lang/String", it == f.m_FieldAnswers.end() ? key : it->second);
        call.result = value;
        f.calls.push_back(call);
        return f.NewRef(value, RefKind::Local);
    }
    static jobject NewObjectV(JNIEnv* env, jclass cls, jmethodID id, va_list args) {
        auto& f = Of(env);
        if (!f.Usable("NewObject")) return nullptr;
        // Called for its side effect only: a dead class reference is recorded as misuse. The class
        // to construct comes from the method id.
        f.Deref(cls, "NewObject");
        const Method* m = f.MethodOf(id, "NewObject");
        if (!m) return nullptr;
        Call call;
        f.ReadArgs(*m, args, call);
        // ReadArgs leaves only the parenthesised arguments in `text`, so the prefix is added after
        // it.
        call.text = "new " + m->cls + call.text;
        // A constructor is scripted to throw under "pkg/Class.<init>". The attempt is still
        // logged, with result 0, after its arguments were read.
        if (f.MaybeThrow(m->cls + ".<init>")) {
            f.calls.push_back(call);
            return nullptr;
        }
        call.result = f.NewObject(m->cls);
        f.calls.push_back(call);
        return f.NewRef(call.result, RefKind::Local);
    }
    static jobject CallObjectMethodV(JNIEnv* env, jobject obj, jmethodID id, va_list args) {
        return Invoke(env, obj, id, args, "CallObjectMethod");
    }
    static jobject CallStaticObjectMethodV(JNIEnv* env, jclass, jmethodID id, va_list args) {
        // No target is passed; Invoke skips the target check because the method was looked up as
        // static.
        return Invoke(env, nullptr, id, args, "CallStaticObjectMethod");
    }
    static void CallVoidMethodV(JNIEnv* env, jobject obj, jmethodID id, va_list args) {
        Invoke(env, obj, id, args, "CallVoidMethod");
    }
    static void CallStaticVoidMethodV(JNIEnv* env, jclass, jmethodID id, va_list args) {
        Invoke(env, nullptr, id, args, "CallStaticVoidMethod");
    }
    static jboolean CallBooleanMethodV(JNIEnv* env, jobject obj, jmethodID id, va_list args) {
        // Stays false when Invoke returns early for a pending exception, an unknown method or a
        // scripted throw.
        bool answer = false;
        Invoke(env, obj, id, args, "CallBooleanMethod", &answer);
        return answer ? JNI_TRUE : JNI_FALSE;
    }
    // The common path of the Call...Method entries. Arguments are read before the throw is
    // considered, so a throwing call is logged with what it was given. `boolean` is passed only by
    // CallBooleanMethodV; the object answer comes back as the return value and is null for methods
    // returning a primitive or void.
    static jobject Invoke(JNIEnv* env, jobject obj, jmethodID id, va_list args, const char* where,
                          bool* boolean = nullptr) {
        auto& f = Of(env);
        if (!f.Usable(where)) return nullptr;
        const Method* m = f.MethodOf(id, where);
        if (!m) return nullptr;
        Call call;
        if (!m->isStatic) {
            // Deref takes null as legitimate, since arguments may be null, so a missing target has
            // to be reported here.
            if (!obj) f.misuse.push_back(std::string(where) + ": null target for " + m->name);
            call.target = f.Deref(obj, where);
        }
        f.ReadArgs(*m, args, call);
        const std::string key = m->cls + "." + m->name;
        call.text = key + call.text;
        if (f.MaybeThrow(key)) {
            f.calls.push_back(call);
            return nullptr;
        }
        if (boolean) {
            // True only when the first integer argument was scripted: after AnswerTrue(key, 3), a
            // call with 3 gives true, one with 4 or with no integer argument gives false.
            const auto it = f.m_TrueFor.find(key);
            *boolean = it != f.m_TrueFor.end() && !call.numberArgs.empty() &&
                       it->second.count(static_cast<int>(call.numberArgs.front()));
        }
        // Answer fills in `call.result`, so the call can be logged only afterwards.
        jobject answer = f.Answer(*m, call);
        f.calls.push_back(call);
        return answer;
    }
    static jsize GetArrayLength(JNIEnv* env, jarray array) {
        auto& f = Of(env);
        if (!f.Usable("GetArrayLength")) return 0;
        const int object = f.Deref(array, "GetArrayLength");
        // A null or dead array resolves to object 0, which has no elements, so its length is 0.
        return static_cast<jsize>(f.m_Objects[static_cast<std::size_t>(object)].elements.size());
    }
    static jobject GetObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index) {
        auto& f = Of(env);
        if (!f.Usable("GetObjectArrayElement")) return nullptr;
        const auto& elements =
            f.m_Objects[static_cast<std::size_t>(f.Deref(array, "GetObjectArrayElement"))].elements;
        // Throws as Java does, leaving an exception the caller must clear. An index of 2 into two
        // elements is already outside.
        if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) {
            f.Raise("java/lang/ArrayIndexOutOfBoundsException", std::to_string(index));
            return nullptr;
        }
        // Reading the same element twice gives two local references to one object, and each counts
        // in LiveLocals until deleted.
        return f.NewRef(elements[static_cast<std::size_t>(index)], RefKind::Local);
    }
    static jstring NewStringUTF(JNIEnv* env, const char* text) {
        auto& f = Of(env);
        if (!f.Usable("NewStringUTF")) return nullptr;
        return static_cast<jstring>(
            f.NewRef(f.NewObject("java/lang/String", text), RefKind::Local));
    }
    static const char* GetStringUTFChars(JNIEnv* env, jstring s, jboolean* isCopy) {
        auto& f = Of(env);
        if (!f.Usable("GetStringUTFChars")) return nullptr;
        const int object = f.Deref(s, "GetStringUTFChars");
        if (isCopy) *isCopy = JNI_TRUE;
        ++f.m_OpenStrings;
        // The characters are copied into a deque because its push_back leaves existing elements
        // where they are; pointers handed out earlier stay valid while more strings are opened.
        f.m_StringChars.push_back(f.m_Objects[object].text);
        return f.m_StringChars.back().c_str();
    }
    // Only the count goes down; the storage remains until the fake is destroyed. There is no
    // Usable check, because JNI permits releasing strings, deleting references and querying or
    // clearing exceptions while one is pending.
    static void ReleaseStringUTFChars(JNIEnv* env, jstring, const char*) {
        --Of(env).m_OpenStrings;
    }
    static void DeleteLocalRef(JNIEnv* env, jobject ref) { Delete(env, ref, RefKind::Local); }
    static void DeleteGlobalRef(JNIEnv* env, jobject ref) { Delete(env, ref, RefKind::Global); }
    // Deleting null is allowed and does nothing. A reference deleted twice, or through the
    // function for the other kind, is recorded and its state left as it was.
    static void Delete(JNIEnv* env, jobject ref, RefKind kind) {
        auto& f = Of(env);
        if (!ref) return;
        const auto index = reinterpret_cast<std::uintptr_t>(ref);
        if (index == 0 || index > f.m_Refs.size() || !f.m_Refs[index - 1].live ||
            f.m_Refs[index - 1].kind != kind) {
            f.misuse.push_back("delete of a dead, unknown or other kind of reference");
            return;
        }
        // The slot is marked and not reused, so a later use of this reference is still recognised
        // as dead.
        f.m_Refs[index - 1].live = false;
    }
    static jobject NewGlobalRef(JNIEnv* env, jobject ref) {
        auto& f = Of(env);
        if (!f.Usable("NewGlobalRef")) return nullptr;
        const int object = f.Deref(ref, "NewGlobalRef");
        // The new reference points at the same object number, so the object stays reachable after
        // its local reference is deleted. Null gives null.
        return object ? f.NewRef(object, RefKind::Global) : nullptr;
    }
    static jboolean ExceptionCheck(JNIEnv* env) { return Of(env).m_Pending ? JNI_TRUE : JNI_FALSE; }
    static jthrowable ExceptionOccurred(JNIEnv* env) {
        auto& f = Of(env);
        // Each query creates a fresh local reference that the caller must delete, and the
        // exception stays pending until ExceptionClear.
        return f.m_Pending ? static_cast<jthrowable>(f.NewRef(f.m_Pending, RefKind::Local))
                           : nullptr;
    }
    // Only the pending mark goes; the throwable object remains, so references to it can still be
    // asked for toString.
    static void ExceptionClear(JNIEnv* env) { Of(env).m_Pending = 0; }
};

FakeJni::FakeJni() {
    // The way back from a bare JNIEnv to this object. It is a raw pointer to this instance, which
    // is why a FakeJni must stay at one address.
    m_Table.reserved0 = this;
    m_Table.FindClass = &Table::FindClass;
    m_Table.GetObjectClass = &Table::GetObjectClass;
    m_Table.GetMethodID = &Table::GetMethodID;
    m_Table.GetStaticMethodID = &Table::GetStaticMethodID;
    m_Table.GetStaticFieldID = &Table::GetStaticFieldID;
    m_Table.GetStaticObjectField = &Table::GetStaticObjectField;
    // The C++ wrappers in jni.h forward variadic calls such as NewObject and CallVoidMethod to the
    // V entries, so those are the ones filled. Entries not assigned here stay null: native code
    // that starts using another JNI function needs its entry added first.
    m_Table.NewObjectV = &Table::NewObjectV;
    m_Table.CallObjectMethodV = &Table::CallObjectMethodV;
    m_Table.CallStaticObjectMethodV = &Table::CallStaticObjectMethodV;
    m_Table.CallVoidMethodV = &Table::CallVoidMethodV;
    m_Table.CallBooleanMethodV = &Table::CallBooleanMethodV;
    m_Table.CallStaticVoidMethodV = &Table::CallStaticVoidMethodV;
    m_Table.NewStringUTF = &Table::NewStringUTF;
    m_Table.GetStringUTFChars = &Table::GetStringUTFChars;
    m_Table.ReleaseStringUTFChars = &Table::ReleaseStringUTFChars;
    m_Table.DeleteLocalRef = &Table::DeleteLocalRef;
    m_Table.DeleteGlobalRef = &Table::DeleteGlobalRef;
    m_Table.NewGlobalRef = &Table::NewGlobalRef;
    m_Table.ExceptionCheck = &Table::ExceptionCheck;
    m_Table.ExceptionOccurred = &Table::ExceptionOccurred;
    m_Table.ExceptionClear = &Table::ExceptionClear;
    m_Table.GetArrayLength = &Table::GetArrayLength;
    m_Table.GetObjectArrayElement = &Table::GetObjectArrayElement;
    m_Env.functions = &m_Table;
}

FakeJni& FakeJni::Of(JNIEnv* env) {
    return *static_cast<FakeJni*>(env->functions->reserved0);
}

// The reference counts in LiveLocals until somebody deletes it, as one made by a Java call would.
jobject FakeJni::NewLocal(const std::string& cls, const std::string& text) {
    return NewRef(NewObject(cls, text), RefKind::Local);
}

jstring FakeJni::NewString(const std::string& text) {
    return static_cast<jstring>(NewLocal("java/lang/String", text));
}

void FakeJni::AnswerObject(const std::string& method, const std::string& cls) {
    // Scripting the same method again replaces the earlier answer; it does not queue a second one.
    m_ObjectAnswers[method] = cls;
}
void FakeJni::AnswerStrings(const std::string& method, std::vector<std::string> texts) {
    m_ArrayAnswers[method] = std::move(texts);
}
void FakeJni::AnswerTrue(const std::string& method, int argument) {
    // Arguments accumulate, so scripting 1 and then 3 makes the method true for both.
    m_TrueFor[method].insert(argument);
}
void FakeJni::AnswerField(const std::string& field, const std::string& text) {
    m_FieldAnswers[field] = text;
}
void FakeJni::Throw(const std::string& method, const std::string& cls, const std::string& message) {
    // The entry is not used up: the method throws at each call that gets as far as MaybeThrow.
    m_Throws[method] = {cls, message};
}
void FakeJni::MissingClass(const std::string& cls) {
    m_MissingClasses.insert(cls);
}

std::vector<std::string> FakeJni::Texts() const {
    std::vector<std::string> texts;
    for (const auto& c : calls)
        texts.push_back(c.text);
    return texts;
}

int FakeJni::LiveLocals() const {
    int n = 0;
    for (const auto& r : m_Refs)
        n += r.live && r.kind == RefKind::Local;
    return n;
}

int FakeJni::LiveGlobals() const {
    int n = 0;
    for (const auto& r : m_Refs)
        n += r.live && r.kind == RefKind::Global;
    return n;
}

int FakeJni::ObjectOf(jobject ref) const {
    const auto index = reinterpret_cast<std::uintptr_t>(ref);
    // References are numbered from 1, so number 1 is entry 0, and a value past the end was not
    // made by NewRef.
    if (index == 0 || index > m_Refs.size() || !m_Refs[index - 1].live) return 0;
    return m_Refs[index - 1].object;
}

std::string FakeJni::ClassOf(int object) const {
    // Object 0 is a real entry with empty strings, so it gives "" here; a number that was not
    // handed out makes `at` throw.
    return m_Objects.at(static_cast<std::size_t>(object)).cls;
}

std::string FakeJni::TextOf(int object) const {
    return m_Objects.at(static_cast<std::size_t>(object)).text;
}

// Searches from the newest call backwards. The prefix must include the bracket to tell "A.set("
// from "A.setText(". The pointer refers into `calls` and may dangle once another call is logged.
const FakeJni::Call* FakeJni::Find(const std::string& prefix) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->text.rfind(prefix, 0) == 0) return &*it;
    return nullptr;
}

// Objects are not erased, so a number keeps its meaning for the whole test. The first one made is
// 1, as entry 0 stands for null. Callers keep the number and not a C++ reference, because this
// push_back can move the vector.
int FakeJni::NewObject(const std::string& cls, const std::string& text) {
    m_Objects.push_back({cls, text, {}, {}});
    return static_cast<int>(m_Objects.size() - 1);
}

jobject FakeJni::NewRef(int object, RefKind kind) {
    m_Refs.push_back({object, kind, true});
    return reinterpret_cast<jobject>(static_cast<std::uintptr_t>(m_Refs.size()));
}

// Null is no misuse and gives 0, while a deleted or invented reference gives 0 as well but leaves
// a note naming the JNI function.
int FakeJni::Deref(jobject ref, const char* where) {
    if (!ref) return 0;
    const int object = ObjectOf(ref);
    if (!object) misuse.push_back(std::string(where) + ": dead or unknown reference");
    return object;
}

// Called first by the entries that JNI forbids while an exception is pending; on false they return
// a null or zero result without logging a call.
bool FakeJni::Usable(const char* where) {
    if (!m_Pending) return true;
    misuse.push_back(std::string(where) + " called with an exception pending");
    return false;
}

jmethodID FakeJni::AddMethod(Method m) {
    m_Methods.push_back(std::move(m));
    return reinterpret_cast<jmethodID>(static_cast<std::uintptr_t>(m_Methods.size()));
}

// The pointer reaches into `m_Methods` and holds only until the next method lookup adds to it.
const FakeJni::Method* FakeJni::MethodOf(jmethodID id, const char* where) {
    const auto index = reinterpret_cast<std::uintptr_t>(id);
    if (index == 0 || index > m_Methods.size()) {
        misuse.push_back(std::string(where) + ": null or unknown method");
        return nullptr;
    }
    return &m_Methods[index - 1];
}

// A String object with text Hi renders as "Hi" in quotes; another object shows only its class, so
// its text does not appear in `calls`.
std::string FakeJni::Describe(int object) const {
    if (!object) return "null";
    const auto& o = m_Objects[static_cast<std::size_t>(object)];
    if (o.cls == "java/lang/String") return "\"" + o.text + "\"";
    return o.cls;
}

// Walks the parameter types because a va_list carries no types itself: each va_arg must match the
// argument passed or the ones after it are misread. With "(Ljava/lang/String;I)V", the string Hi
// and 3 give the text ("Hi", 3), one object number and one integer.
void FakeJni::ReadArgs(const Method& m, va_list args, Call& call) {
    std::string text = "(";
    for (const auto& type : Parse(m.signature).params) {
        if (text.size() > 1) text += ", ";
        if (type[0] == 'L' || type[0] == '[') {
            const int object = Deref(va_arg(args, jobject), m.name.c_str());
            call.objectArgs.push_back(object);
            text += Describe(object);
        } else if (type[0] == 'J') {
            const long long n = va_arg(args, jlong);
            call.numberArgs.push_back(n);
            text += std::to_string(n);
        } else if (type[0] == 'F' || type[0] == 'D') {
            // A float travels through variadic arguments as a double, so both are read alike. The
            // value appears in the text only, 1.5 as 1.500000, and is not added to `numberArgs`.
            text += std::to_string(va_arg(args, double));
        } else {  // I Z B C S, promoted to int
            const long long n = va_arg(args, int);
            call.numberArgs.push_back(n);
            text += std::to_string(n);
        }
    }
    call.text = text + ")";
}

bool FakeJni::MaybeThrow(const std::string& key) {
    const auto it = m_Throws.find(key);
    if (it == m_Throws.end()) return false;
    Raise(it->second.first, it->second.second);
    return true;
}

void FakeJni::Raise(const std::string& cls, const std::string& message) {
    // toString of a Java throwable: "class.name: message".
    std::string dotted = cls;
    for (char& c : dotted)
        if (c == '/') c = '.';
    // The toString text is stored as the throwable's own text, so Answer can return it when native
    // code calls toString on it. For NoClassDefFoundError and "a/B" it is
    // "java.lang.NoClassDefFoundError: a/B".
    m_Pending = NewObject(cls, dotted + ": " + message);
}

// Makes the object a call returns, choosing in this order: toString of a live target, a scripted
// array, a scripted class, then the return type in the signature. Primitive and void results give
// null at once. Scripting both an array and a class for one method lets the array win.
jobject FakeJni::Answer(const Method& m, Call& call) {
    const std::string result = Parse(m.signature).result;
    if (result[0] != 'L' && result[0] != '[') return nullptr;
    if (m.name == "toString" && call.target) {
        call.result = NewObject("java/lang/String", m_Objects[call.target].text);
        return NewRef(call.result, RefKind::Local);
    }
    if (const auto array = m_ArrayAnswers.find(m.cls + "." + m.name);
        array != m_ArrayAnswers.end()) {
        call.result = NewObject(result);
        for (const auto& text : array->second) {
            const int element = NewObject("java/lang/String", text);
            // Indexed anew for each element, since creating the element's string may have moved
            // `m_Objects`.
            m_Objects[static_cast<std::size_t>(call.result)].elements.push_back(element);
        }
        return NewRef(call.result, RefKind::Local);
    }
    const auto it = m_ObjectAnswers.find(m.cls + "." + m.name);
    // Without a script a method still returns something usable: a new object of the declared
    // class, such as java/io/File for "Ljava/io/File;".
    std::string cls = ClassOfType(result);
    if (it != m_ObjectAnswers.end()) {
        // An empty class name scripts a null return, and `call.result` stays 0.
        if (it->second.empty()) return nullptr;
        cls = it->second;
    }
    call.result = NewObject(cls);
    return NewRef(call.result, RefKind::Local);
}

}  // namespace kl::test
