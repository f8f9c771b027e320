/* The leak check at exit with threads still running that use a dlopen'ed
 * library's thread-local data: the runtime must neither crash nor miss the
 * leak planted here (tls_exit_check.sh reads the report). */
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static void (*touch)(int);
static void (*hold)(void);
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t cond = PTHREAD_COND_INITIALIZER;
static int started;

static void* run(void* arg)
{
    touch((int)(long)arg);
    hold();
    pthread_mutex_lock(&lock);
    ++started;
    pthread_cond_signal(&cond);
    pthread_mutex_unlock(&lock);
    for (;;)
        pause();
    return NULL;
}

void* volatile planted;
__attribute__((noinline)) void plant_leak(void);
__attribute__((noinline)) void plant_leak(void)
{
    planted = malloc(77);
    planted = NULL;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s LIBRARY THREADS\n", argv[0]);
        return 2;
    }
    void* lib = dlopen(argv[1], RTLD_NOW);
    if (!lib) {
        fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    touch = (void (*)(int))dlsym(lib, "touch");
    hold = (void (*)(void))dlsym(lib, "hold");
    if (!touch || !hold) {
        fprintf(stderr, "%s lacks touch or hold\n", argv[1]);
        return 2;
    }
    int threads = atoi(argv[2]);
    for (int i = 0; i < threads; ++i) {
        pthread_t t;
        if (pthread_create(&t, NULL, run, (void*)(long)i) != 0) {
            perror("pthread_create");
            return 2;
        }
    }
    pthread_mutex_lock(&lock);
    while (started < threads)
        pthread_cond_wait(&cond, &lock);
    pthread_mutex_unlock(&lock);
    plant_leak();
    /* The threads still run while the process exits. */
    return 0;
}
