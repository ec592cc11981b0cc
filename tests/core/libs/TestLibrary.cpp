// A small library for the library loader's tests: answers its own id.
#define TEST_EXPORT extern "C" __attribute__((visibility("default")))

TEST_EXPORT int TestLibraryId()
{
    return TEST_LIBRARY_ID;
}
