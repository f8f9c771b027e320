/* A library with dynamic thread-local data, loaded with dlopen by
 * TlsExitCheck.c as the editor loads Qt's plugins. */
#include <stdlib.h>
#include <string.h>

__thread char block[48];

void touch(int v);
void hold(void);

void touch(int v)
{
    block[v % (int)sizeof block] = (char)v;
}

/* Memory reachable only through the thread-local block: no leak. */
void hold(void)
{
    void* p = malloc(33);
    memcpy(block + 8, &p, sizeof p);
}
