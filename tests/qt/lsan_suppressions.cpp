// Under LeakSanitizer (a VIX_SANITIZE build) fontconfig's process-long
// caches would count as leaks; the sanitizer asks the program for this list.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
