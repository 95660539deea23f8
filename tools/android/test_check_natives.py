#!/usr/bin/env python3
"""Cases for check_natives.py: a small Java class and native file, each case breaking them one way."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_natives  # noqa: E402

JAVA = """package com.example.game;
final class Bridge {
    void ask(String zone, long request) { }
    // private static native void commentedOut(int x);
    private static native void nativeAnswer(long handle, long request, String text);
    private native boolean native_flag(int value);
}
"""
NATIVE = """#include <jni.h>
extern "C" {
JNIEXPORT void JNICALL Java_com_example_game_Bridge_nativeAnswer(JNIEnv* env, jclass, jlong handle,
                                                                  jlong request, jstring text) {}
JNIEXPORT jboolean JNICALL Java_com_example_game_Bridge_native_1flag(JNIEnv*, jobject, jint v) {
    return 0;
}
}
void Call() { Method(cls, "ask", "(Ljava/lang/String;J)V"); Method(c, "startActivity", "(X)V"); }
"""

CASES = [
    ("agreeing sides", lambda j, n: (j, n), []),
    ("a Java native missing in C++",
     lambda j, n: (j.replace("    private native boolean",
                             "    private static native void nativeGone(int x);\n"
                             "    private native boolean"), n),
     ["nativeGone"]),
    ("a C++ export Java does not declare",
     lambda j, n: (j, n + "extern \"C\" JNIEXPORT void JNICALL "
                   "Java_com_example_game_Bridge_nativeExtra(JNIEnv*, jclass) {}\n"),
     ["nativeExtra has no native declaration"]),
    ("a parameter of another type",
     lambda j, n: (j, n.replace("jlong request, jstring text", "jlong request, jint text")),
     ["takes (JJI)V, Java declares (JJLjava/lang/String;)V"]),
    ("static in Java, instance in C++",
     lambda j, n: (j, n.replace("(JNIEnv* env, jclass, jlong handle", "(JNIEnv* env, jobject, "
                                "jlong handle")),
     ["takes a jobject, Java declares it static"]),
    ("a look-up of our method under another signature",
     lambda j, n: (j, n.replace('"ask", "(Ljava/lang/String;J)V"', '"ask", "(Ljava/lang/String;)V"')),
     ["looks up ask(Ljava/lang/String;)V"]),
]


class CheckNatives(unittest.TestCase):
    def test_cases(self):
        for name, change, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                root = Path(tmp)
                java, native = change(JAVA, NATIVE)
                jdir = root / "android/app/src/main/java/com/example/game"
                ndir = root / "src/platform/android"
                jdir.mkdir(parents=True)
                ndir.mkdir(parents=True)
                (jdir / "Bridge.java").write_text(java)
                (ndir / "Natives.cpp").write_text(native)
                problems, _ = check_natives.check(root)
                if not expected:
                    self.assertEqual(problems, [])
                for text in expected:
                    self.assertTrue(any(text in p for p in problems), (text, problems))
                self.assertEqual(len(problems), len(expected), problems)

    def test_the_repository_agrees(self):
        problems, count = check_natives.check(Path(__file__).resolve().parents[2])
        self.assertEqual(problems, [])
        self.assertGreater(count, 0)


if __name__ == "__main__":
    unittest.main()
