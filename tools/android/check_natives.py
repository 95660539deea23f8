#!/usr/bin/env python3
"""Checks that the Java side and the native side of the Android glue agree.

Every `native` method the Java sources declare (android/app/src/main/java) must be defined in
the native sources (src/platform/android) under its JNI name with the same signature, and every
JNI export there must be declared in Java. Methods the native side looks up by name and
signature on our own Java classes must exist there with that signature.

Usage: check_natives.py [repository root]   (exit 0 when they agree, 1 with each problem)
"""
import re
import sys
from pathlib import Path

JAVA_TYPES = {"boolean": "Z", "byte": "B", "char": "C", "short": "S", "int": "I", "long": "J",
              "float": "F", "double": "D", "void": "V", "String": "Ljava/lang/String;",
              "Activity": "Landroid/app/Activity;", "Object": "Ljava/lang/Object;"}
C_TYPES = {"jboolean": "Z", "jbyte": "B", "jchar": "C", "jshort": "S", "jint": "I", "jlong": "J",
           "jfloat": "F", "jdouble": "D", "void": "V", "jstring": "Ljava/lang/String;"}


def java_type(name):
    name = name.strip()
    dims = name.count("[]")
    base = name.replace("[]", "").strip()
    if base in JAVA_TYPES:
        sig = JAVA_TYPES[base]
    elif "." in base:
        sig = "L" + base.replace(".", "/") + ";"
    else:
        raise ValueError("type %r: write it fully qualified or add it to JAVA_TYPES" % base)
    return "[" * dims + sig


def mangle(text):
    out = []
    for ch in text:
        if ch in "./":
            out.append("_")
        elif ch == "_":
            out.append("_1")
        elif ch == ";":
            out.append("_2")
        elif ch == "[":
            out.append("_3")
        elif ch.isascii() and ch.isalnum():
            out.append(ch)
        else:
            out.append("_0%04x" % ord(ch))
    return "".join(out)


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


METHOD = re.compile(r"((?:(?:public|protected|private|static|final|synchronized|native)\s+)*)"
                    r"([\w.\[\]]+)\s+(\w+)\s*\(([^()]*)\)\s*[{;]")


def java_methods(root):
    """(class in slash form, method name) -> list of (signature, is_static, is_native)."""
    methods = {}
    for path in sorted(root.rglob("*.java")):
        text = strip_comments(path.read_text(encoding="utf-8"))
        package = re.search(r"^\s*package\s+([\w.]+)\s*;", text, re.M)
        cls = (package.group(1) + "." if package else "") + path.stem
        for m in METHOD.finditer(text):
            modifiers, result, name, params = m.groups()
            if result in ("new", "return", "else") or name in ("if", "for", "while", "switch"):
                continue
            try:
                args = [p.strip() for p in params.split(",") if p.strip()]
                types = [re.sub(r"\bfinal\s+", "", a).rsplit(None, 1)[0] for a in args]
                sig = "(" + "".join(java_type(t) for t in types) + ")" + java_type(result)
            except (ValueError, IndexError) as e:
                if "native" in modifiers.split():
                    raise SystemExit("%s: %s: %s" % (path, name, e))
                continue
            methods.setdefault((cls.replace(".", "/"), name), []).append(
                (sig, "static" in modifiers.split(), "native" in modifiers.split()))
        # Constructors: ClassName(params) {
        for m in re.finditer(r"\b%s\s*\(([^()]*)\)\s*\{" % re.escape(path.stem), text):
            try:
                args = [p.strip() for p in m.group(1).split(",") if p.strip()]
                types = [re.sub(r"\bfinal\s+", "", a).rsplit(None, 1)[0] for a in args]
                sig = "(" + "".join(java_type(t) for t in types) + ")V"
            except (ValueError, IndexError):
                continue
            methods.setdefault((cls.replace(".", "/"), "<init>"), []).append((sig, False, False))
    return methods


EXPORT = re.compile(r"JNIEXPORT\s+(\w+)\s+JNICALL\s+(Java_\w+)\s*\(([^()]*)\)\s*\{")


def native_exports(root):
    """JNI name -> (signature or None where a jobject leaves it open, is_static, file)."""
    exports = {}
    for path in sorted(list(root.rglob("*.cpp")) + list(root.rglob("*.c"))):
        for m in EXPORT.finditer(strip_comments(path.read_text(encoding="utf-8"))):
            result, name, params = m.groups()
            types = [re.sub(r"\s*\w+$", "", p.strip()) if len(p.split()) > 1 and "*" not in
                     p.split()[-1] else p.strip() for p in params.split(",")]
            types = [t.replace(" ", "") for t in types]
            if len(types) < 2 or types[0] != "JNIEnv*" or types[1] not in ("jclass", "jobject"):
                raise SystemExit("%s: %s: a JNI export takes (JNIEnv*, jclass|jobject, ...)"
                                 % (path, name))
            sig = "("
            for t in types[2:]:
                if t not in C_TYPES:
                    sig = None
                    break
                sig += C_TYPES[t]
            if sig is not None:
                sig += ")" + C_TYPES.get(result, "?")
            exports[name] = (sig, types[1] == "jclass", path)
    return exports


LOOKUP = re.compile(r"\"(\w+|<init>)\"\s*,\s*\"(\([^\"]*\)[^\"]*)\"")


def native_lookups(root):
    """(method name, signature, file) for every look-up by name and signature."""
    found = []
    for path in sorted(root.rglob("*.cpp")):
        for m in LOOKUP.finditer(strip_comments(path.read_text(encoding="utf-8"))):
            found.append((m.group(1), m.group(2), path))
    return found


def check(repo):
    java = java_methods(repo / "android" / "app" / "src" / "main" / "java")
    exports = native_exports(repo / "src" / "platform" / "android")
    problems = []
    declared = set()
    for (cls, name), overloads in sorted(java.items()):
        for sig, is_static, is_native in overloads:
            if not is_native:
                continue
            jni_name = "Java_" + mangle(cls) + "_" + mangle(name)
            declared.add(jni_name)
            if jni_name not in exports:
                problems.append("%s.%s%s is declared native in Java but %s is not defined in "
                                "src/platform/android" % (cls, name, sig, jni_name))
                continue
            nsig, nstatic, path = exports[jni_name]
            if nsig is not None and nsig != sig:
                problems.append("%s: %s takes %s, Java declares %s" % (path, jni_name, nsig, sig))
            if nstatic != is_static:
                problems.append("%s: %s takes a %s, Java declares it %s" % (
                    path, jni_name, "jclass" if nstatic else "jobject",
                    "static" if is_static else "an instance method"))
    for jni_name, (_, _, path) in sorted(exports.items()):
        if jni_name not in declared:
            problems.append("%s: %s has no native declaration in the Java sources"
                            % (path, jni_name))
    ours = {}
    for (cls, name), overloads in java.items():
        ours.setdefault(name, set()).update(sig for sig, _, _ in overloads)
    for name, sig, path in native_lookups(repo / "src" / "platform" / "android"):
        # Framework methods are not ours to check; a name our Java declares must match it.
        if name in ours and name != "<init>" and sig not in ours[name]:
            problems.append("%s: looks up %s%s, the Java sources declare %s" % (
                path, name, sig, ", ".join(sorted(ours[name]))))
    return problems, len(declared)


def main():
    repo = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    problems, count = check(repo)
    for p in problems:
        print("check_natives: " + p, file=sys.stderr)
    if not problems:
        print("check_natives: %d native methods agree" % count)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
