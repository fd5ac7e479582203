// The browser's C library lacks euidaccess(); a page has one user, so its real and
// effective ids are the same and access() answers the same question.
#include <unistd.h>

extern "C" int euidaccess(const char* path, int mode) { return access(path, mode); }
