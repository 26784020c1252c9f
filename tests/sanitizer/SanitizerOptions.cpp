// Linked into every program of the sanitizer build, so the programs and the tests take the same
// options however they are started: any finding ends the program with an error status, and only
// the suppressions in suppressions.txt (inside system libraries) are let through. Options in the
// environment still come on top.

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

}
