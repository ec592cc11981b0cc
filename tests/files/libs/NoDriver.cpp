// A library without the driver export.
extern "C" __attribute__((visibility("default"))) int NotADriver()
{
    return 1;
}
