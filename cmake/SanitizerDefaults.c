/* Compiled into every program of a sanitizer build (zq_sanitizer_defaults).
 *
 * The address sanitizer of clang before 17 (GCC before 14) misreads a block
 * of dynamic thread-local storage that glibc 2.25 and later hands out 16
 * bytes past a page boundary (Qt's plugins have such blocks): it takes the
 * allocator's chunk header before it for a range, and the leak check's
 * tracer faults scanning that range at exit. Without its __tls_get_addr
 * interceptor leaks are still found; tests/sanitizer/TlsExitCheck.c shows
 * both. Options in the environment still come after these. */
const char* __asan_default_options(void);
const char* __asan_default_options(void)
{
    return "intercept_tls_get_addr=0";
}
