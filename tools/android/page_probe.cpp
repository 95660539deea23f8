// A shared library with code, read-only and writable data, so it has the LOAD segments a real
// one has; linked with the phone's page options and checked by check_page_align.py.
extern "C" const char* KlPageProbeName() {
    return "kickline page probe";
}

extern "C" int KlPageProbeCalls(int step) {
    static int calls = 0;
    calls += step;
    return calls;
}
