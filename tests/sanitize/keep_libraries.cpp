// A library that is unloaded takes with it the pointers by which the leak checker finds what it allocated, and all
// of that then looks leaked: the GL driver's start-up strings, for one. Test programs built with the sanitizers
// therefore keep every library to the end.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
