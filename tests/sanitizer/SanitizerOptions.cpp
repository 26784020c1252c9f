// Linked into every program of the sanitizer builds, so the programs and the tests take the same
// options however they are started: any finding ends the program with an error status, and only
// the suppressions in suppressions.txt and tsan-suppressions.txt (inside system libraries) are
// let through. Options in the environment still come on top.

extern "C" {

__attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1";
}

__attribute__((visibility("default"), used)) const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

__attribute__((visibility("default"), used)) const char* __lsan_default_options()
{
    return "suppressions=" TIVONA_SANITIZER_SUPPRESSIONS ":print_suppressions=0";
}

__attribute__((visibility("default"), used)) const char* __tsan_default_options()
{
    // Qt, SDL and the C library are not built with the sanitizer: it sees their locks but not
    // their own memory work, so only what our code touches is checked for races. Qt starts the
    // help viewer with a clone that shares the memory until the viewer program replaces it;
    // the sanitizer takes that for a fork of a program with threads: it would end the program
    // at its next new thread, and it no longer watches the thread that started the viewer
    // (the viewer itself is watched in full).
    return "halt_on_error=1:ignore_noninstrumented_modules=1:die_after_fork=0"
           ":second_deadlock_stack=1:suppressions=" TIVONA_TSAN_SUPPRESSIONS
           ":print_suppressions=0";
}

}
