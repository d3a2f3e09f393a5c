#include "MemoireLibre.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void RendreMemoireLibre()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
